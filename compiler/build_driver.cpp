// The build step: writes "advgame.h" (and "exer.bat") and explains the outcome.
#include "language_block.h"
#include "story_language.h"
#include "build_driver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "kit_files.h"
#include "line_file.h"
#include "text_codec.h"
#include "whole_file.h"
#include "z5_capacity.h"

namespace compiler {
namespace {

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

const char* gameKind(BuildTarget target) { return target == BuildTarget::Glulx ? "Glulx game" : "Z5 story"; }

std::string absolutePath(const std::string& path, const std::string& currentDir) {
  if (!path.empty() && path[0] == '/') return path;
  return (currentDir == "/" ? std::string("/") : currentDir + "/") + path;
}

std::string joinDir(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

// Copies the kit's game source into place byte for byte, whole or not at all.
bool copyWhole(const std::string& from, const std::string& to, int& error) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) {
    error = errno;
    return false;
  }
  std::string bytes;
  char buffer[8192];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
  const bool readOk = !std::ferror(in);
  std::fclose(in);
  if (!readOk) {
    error = EIO;
    return false;
  }
  adv::AtomicLineWriter out(to);
  if (!out.open()) {
    error = out.error();
    return false;
  }
  out.write(bytes);
  if (!out.commit()) {
    error = out.error();
    return false;
  }
  return true;
}

// A "maingame.if" left by an older kit has no Glulx part. It stays as it is (it may be
// the author's own) and the kit's game source is built instead, copied beside it, so
// that its Include still finds "advgame.h" there. False, with the reason, when that
// cannot be done.
bool useGlulxGameSource(BuildPlan& plan, const std::string& currentDir, const std::string& gameSource,
                        const std::string& kitGameSource) {
  std::string bytes;
  if (!adv::readWholeFile(gameSource, bytes)) {
    plan.error = "The Inform game source " + quoted(gameSource) + " cannot be read: " + std::strerror(errno) + ".";
    return false;
  }
  if (hasGlulxPart(bytes)) return true;
  const std::string why = "The Inform game source \"maingame.if\" in " + quoted(currentDir) +
                          " comes from an older kit and cannot build a Glulx game";
  std::string kitBytes;
  if (!adv::readWholeFile(kitGameSource, kitBytes)) {
    plan.error = why + ", and the kit's own was not found at " + quoted(kitGameSource) + ".";
    return false;
  }
  if (!hasGlulxPart(kitBytes)) {
    plan.error = why + ", and neither can the kit's own at " + quoted(kitGameSource) + ".";
    return false;
  }
  int error = 0;
  const std::string copy = joinDir(currentDir, kKitGameSourceCopy);
  if (!copyWhole(kitGameSource, copy, error)) {
    plan.error = why + ", and the kit's own cannot be copied there as " + quoted(kKitGameSourceCopy) + ": " +
                 std::strerror(error) + ".";
    return false;
  }
  plan.values.gameSource = kKitGameSourceCopy;
  plan.notes.push_back(why + ": built the kit's own instead, copied there as " + quoted(kKitGameSourceCopy) + ".");
  return true;
}

}  // namespace

// The generated file is the kit's, not the author's work, and Inform reads it at once:
// it is written over in place and cut to its new length, without the sync and rename
// that the author's files get. Writing over the old pages is far cheaper than
// truncating the file first and having the system find new ones.
bool writeGeneratedFile(const std::string& path, const std::string& bytes, int& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno;
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    error = errno;
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    error = errno;
    return false;
  }
  error = 0;
  return true;
}

std::string currentDirectory() {
  std::string buffer(PATH_MAX, '\0');
  if (!::getcwd(buffer.data(), buffer.size())) return ".";
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (fileExists(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::string();
}

bool programOnPath(const std::string& name) { return !findOnPath(name).empty(); }

std::string kitPackerPath() {
  const std::string beside = adv::findKitFile(adv::programDirectory(), "", "pagelot-pack");
  if (fileExists(beside) && ::access(beside.c_str(), X_OK) == 0) return beside;
  return findOnPath("pagelot-pack");
}

std::string kitGameSourcePath() { return adv::findKitFile("maingame.if"); }

bool hasGlulxPart(const std::string& gameSourceBytes) {
  return gameSourceBytes.find("TARGET_GLULX") != std::string::npos;
}

BuildPlan prepareBuild(const std::string& storyPath, int exeflag, const std::string& currentDir,
                       const std::string& kitGameSource, BuildTarget target,
                       std::optional<pagelot::Language> language) {
  BuildPlan plan;
  plan.exe = exeflag != 0 && target == BuildTarget::Z5;
  plan.values.target = target;
  if (storyPath.empty()) {
    plan.error = "The story has not been saved yet: save it, then compile.";
    return plan;
  }
  if (!adv::readWholeFile(storyPath, plan.storyBytes)) {
    const int readError = errno;
    plan.error = "The story file " + quoted(storyPath) + " cannot be read: " + std::strerror(readError) + ".";
    return plan;
  }
  // Without Jzexe the kit's packer packs the story as saved, with no Inform build: the
  // program plays the story itself, so any story pagelot plays, of any size, is packed.
  if (plan.exe && !programOnPath("Jzexe")) {
    if (const std::string kitPacker = kitPackerPath(); !kitPacker.empty()) {
      const std::string story = absolutePath(storyPath, currentDir);
      plan.values.storyDirectory = story.substr(0, story.rfind('/') + 1);
      plan.values.gameFileName = story.substr(story.rfind('/') + 1);
      plan.command = {kitPacker, "--from-story", story};
      plan.packOnly = true;
      plan.packedProgram = story.size() > 4 && story.ends_with(".adv") ? story.substr(0, story.size() - 4) : story;
      plan.ready = true;
      return plan;
    }
  }
  const std::vector<std::string_view> story = splitStoryLines(plan.storyBytes);
  if (const std::string problem = compiler::storyFormatProblem(story); !problem.empty()) {
    plan.error = quoted(storyPath) + ": " + problem;
    return plan;
  }
  plan.include = generateInclude(story);
  if (const pagelot::Language spoken = pagelot::storyLanguage(storyPath, language); spoken != pagelot::Language::En) {
    const std::string words = languageBlock(spoken, target);
    plan.include.text += words;
    // Those lines come from no paragraph.
    for (const char c : words) {
      if (c == '\n') plan.include.lineParagraph.push_back(0);
    }
  }

  int error = 0;
  const std::string includePath = joinDir(currentDir, "advgame.h");
  if (!writeGeneratedFile(includePath, plan.include.text, error)) {
    plan.error = "\"advgame.h\" cannot be written in " + quoted(currentDir) + ": " + std::strerror(error) + ".";
    return plan;
  }
  plan.values = computeBuildValues(absolutePath(storyPath, currentDir), currentDir, plan.include.objectCount, target);
  const std::string gameSource = joinDir(currentDir, "maingame.if");
  if (!fileExists(gameSource)) {
    if (!fileExists(kitGameSource)) {
      plan.error = "The Inform game source \"maingame.if\" is not in " + quoted(currentDir) +
                   " and the kit's copy was not found at " + quoted(kitGameSource) + ".";
      return plan;
    }
    if (!copyWhole(kitGameSource, gameSource, error)) {
      plan.error = "The kit's \"maingame.if\" cannot be copied into " + quoted(currentDir) + ": " +
                   std::strerror(error) + ".";
      return plan;
    }
    plan.notes.push_back("Copied the kit's \"maingame.if\" into " + quoted(currentDir) + ".");
  }
  if (target == BuildTarget::Glulx && !useGlulxGameSource(plan, currentDir, gameSource, kitGameSource)) return plan;

  plan.command = compilerArguments(plan.values);
  if (plan.exe) {
    // Jzexe, where there is one, packs as it always has (the kit's own packer, when
    // there is no Jzexe, needs no build: see above).
    const bool jzexe = programOnPath("Jzexe");
    if (!adv::writeAllLines(joinDir(currentDir, "exer.bat"), exerBatLines(plan.values, packerArguments(plan.values)),
                            &error)) {
      plan.error = "\"exer.bat\" cannot be written in " + quoted(currentDir) + ": " + std::strerror(error) + ".";
      return plan;
    }
    plan.packerMissing = !jzexe;
    // Without a compiler to run, the compiler itself is started, so that its failure to
    // start is told as such rather than as a packer's complaint about a missing story.
    if (!plan.packerMissing && programOnPath("inform")) plan.command = {"/bin/sh", "exer.bat"};
  }
  plan.ready = true;
  return plan;
}

std::string buildSuccess(const BuildPlan& plan) {
  if (plan.packedProgram.empty()) return std::string();
  return "The story as last saved is packed into the program " + quoted(plan.packedProgram) +
         ", which plays it on its own: no other file of the kit is needed.";
}

std::string startFailure(const BuildPlan& plan, int error) {
  if (plan.packOnly)
    return "The kit's packer " + quoted(plan.command[0]) + " could not be started: " + std::strerror(error) +
           ". No program was made.";
  const std::string what = plan.command.size() > 1 && plan.command[0] == "/bin/sh"
                               ? std::string("\"exer.bat\" could not be run by /bin/sh")
                               : std::string("The Inform compiler \"inform\" could not be started");
  std::string message = what + ": " + std::strerror(error) + ".";
  if (error == ENOENT && plan.command[0] == "inform") {
    message += " Install the Inform 6 compiler (Debian package inform6-compiler) so that \"inform\" is on PATH.";
  }
  return message + " Nothing was compiled: no " + targetName(plan.values.target) + " build.";
}

namespace {

// The line of "advgame.h" an Inform message is about (counted as the kit writes the
// file), or 0 when it names none of them.
std::size_t includeLineOf(const BuildPlan& plan, const std::string& message) {
  const std::string marker = "\"advgame.h\", line ";
  const std::size_t at = message.find(marker);
  if (at == std::string::npos) return 0;
  // Inform 6.41 counts the CR and the LF of a line end as two line breaks, so in the
  // CR LF "advgame.h" its line L is line (L + 1) / 2.
  const long reported = std::strtol(message.c_str() + at + marker.size(), nullptr, 10);
  const long number = (reported + 1) / 2;
  if (number < 1 || static_cast<std::size_t>(number) > plan.include.lineParagraph.size()) return 0;
  return static_cast<std::size_t>(number);
}

// The paragraph a line of "advgame.h" comes from ("" for the start line, the title and the objects).
const std::string& paragraphOfLine(const BuildPlan& plan, std::size_t number) {
  return plan.include.paragraphNames[plan.include.lineParagraph[number - 1]];
}

}  // namespace

std::vector<std::string> explainCompilerErrors(const BuildPlan& plan, const std::string& toolOutput) {
  std::vector<std::string> lines;
  std::istringstream in(toolOutput);
  std::string line;
  std::vector<std::string> mentioned;
  while (std::getline(in, line)) {
    const std::size_t number = includeLineOf(plan, line);
    if (number == 0) continue;
    const std::string& paragraph = paragraphOfLine(plan, number);
    const std::string text = paragraph.empty()
                                 ? "advgame.h line " + std::to_string(number) + " comes from the story's start line, end line or objects."
                                 : "advgame.h line " + std::to_string(number) + " comes from paragraph " + quoted(paragraph) + ".";
    bool already = false;
    for (const std::string& m : mentioned) already = already || m == text;
    if (!already) {
      mentioned.push_back(text);
      lines.push_back(text);
    }
  }
  for (const NameProblem& problem : generateInclude(splitStoryLines(plan.storyBytes), true).problems) {
    const bool isName = problem.what != "flag line" && problem.what != "game title";
    std::string text = "The " + problem.what + (isName ? " name " : " ") + quoted(problem.name);
    if (!problem.paragraph.empty()) text += " in paragraph " + quoted(problem.paragraph);
    text += " cannot be compiled: " + problem.reason + ".";
    lines.push_back(text);
  }
  return lines;
}

namespace {

const char* const kUseGlulx =
    "Compile the story to a Glulx game instead (\"Compile to Glulx file\" in the Compilation menu, or scrivano "
    "--compile-glulx)";

}  // namespace

std::vector<std::string> explainZ5Limits(const BuildPlan& plan, const std::string& toolOutput) {
  std::vector<std::string> lines;
  if (plan.values.target != BuildTarget::Z5) return lines;
  // The include file's objects less the five the count starts from: the paragraphs,
  // options and objects of the story.
  const std::string objects = withThousands(plan.include.objectCount - 5);
  if (toolOutput.find("overflowed the maximum readable-memory size") != std::string::npos) {
    lines.push_back("The story is too large for the Z-machine: its " + objects +
                    " paragraphs, options and objects need more than the 64 KB a Z5 story keeps for them. " +
                    kUseGlulx + ", which has no such limit.");
  } else if (toolOutput.find("exceeds version-5 limit") != std::string::npos) {
    lines.push_back(std::string("The story is too large for the Z-machine: its text and its ") + objects +
                    " paragraphs, options and objects need more than the 256 KB a Z5 file holds. " + kUseGlulx +
                    ", which has no such limit.");
  }
  // Inform names each sign it refuses by its code: "(ISO Latin1) $b0".
  std::istringstream in(toolOutput);
  std::string line;
  std::vector<std::string> signs;  // each sign once, with where it first stands
  const std::string marker = "(ISO Latin1) $";
  while (std::getline(in, line)) {
    if (line.find("Zcharacter table") == std::string::npos) continue;
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    const long code = std::strtol(line.c_str() + at + marker.size(), nullptr, 16);
    if (code <= 0 || code > 0xFF) continue;
    std::string sign;
    adv::appendUtf8(sign, static_cast<char32_t>(code));
    sign = quoted(sign);
    bool already = false;
    for (const std::string& s : signs) already = already || s.compare(0, sign.size(), sign) == 0;
    if (already) continue;
    if (const std::size_t number = includeLineOf(plan, line); number != 0) {
      const std::string& paragraph = paragraphOfLine(plan, number);
      sign += paragraph.empty() ? " (in the title or an object's name)" : " (in paragraph " + quoted(paragraph) + ")";
    }
    signs.push_back(sign);
  }
  if (!signs.empty()) {
    const bool one = signs.size() == 1;
    std::string list;
    for (std::size_t i = 0; i < signs.size(); ++i) {
      list += (i == 0 ? "" : i + 1 == signs.size() ? " and " : ", ") + signs[i];
    }
    lines.push_back(std::string("A Z5 story cannot show ") + (one ? "the sign " : "the signs ") + list +
                    ": the Z-machine's table of characters has no room for " + (one ? "it. " : "them. ") +
                    kUseGlulx + ", which shows " + (one ? "it" : "them") + ", or write " + (one ? "it" : "them") +
                    " another way.");
  }
  return lines;
}

std::string withoutWithdrawnSettingNotes(const std::string& toolOutput) {
  std::string out;
  std::size_t from = 0;
  while (from < toolOutput.size()) {
    std::size_t end = toolOutput.find('\n', from);
    end = end == std::string::npos ? toolOutput.size() : end + 1;
    const std::string_view line(toolOutput.data() + from, end - from);
    const bool withdrawn = line.find("is no longer needed and has been withdrawn") != std::string_view::npos &&
                           (line.find("\"MAX_INDIV_PROP_TABLE_SIZE\"") != std::string_view::npos ||
                            line.find("\"MAX_OBJECTS\"") != std::string_view::npos);
    if (!withdrawn) out.append(line);
    from = end;
  }
  return out;
}

std::string buildOutcome(const BuildPlan& plan, int exitCode, const std::string& rawOutput, bool quoteOutput) {
  const std::string toolOutput = withoutWithdrawnSettingNotes(rawOutput);
  if (plan.packOnly) {
    if (exitCode == 0) return std::string();
    return "The story " + quoted(plan.values.storyDirectory + plan.values.gameFileName) +
           " could not be packed into a program" + (quoteOutput ? ":\n" + toolOutput : std::string("."));
  }
  const bool viaShell = plan.command.size() > 1 && plan.command[0] == "/bin/sh";
  // Through exer.bat the status is the packer's, so the compiler's own words tell
  // whether it made the story.
  const bool compileFailed =
      viaShell ? toolOutput.find("Error:") != std::string::npos ||
                     toolOutput.find("(no output)") != std::string::npos ||
                     toolOutput.find("Fatal error") != std::string::npos
               : exitCode != 0;
  const std::string story = plan.values.storyDirectory + plan.values.gameFileName;
  if (compileFailed) {
    std::string message = std::string("The Inform compiler could not build the ") + gameKind(plan.values.target) + " " +
                          quoted(story) + ".";
    if (!viaShell && exitCode > 128) {
      message = "The Inform compiler stopped unexpectedly (signal " + std::to_string(exitCode - 128) + ").";
    } else if (exitCode < 0) {
      message = "The Inform compiler stopped unexpectedly.";
    }
    // What the Z-machine cannot hold is said first: the compiler's own words are long.
    const std::vector<std::string> limits = explainZ5Limits(plan, toolOutput);
    for (const std::string& line : limits) message += "\n" + line;
    if (quoteOutput) message += (limits.empty() ? " It said:\n" : "\nIt said:\n") + toolOutput;
    for (const std::string& line : explainCompilerErrors(plan, toolOutput)) message += "\n" + line;
    return message;
  }
  if (plan.exe && plan.packerMissing) {
    return "The Z5 story " + quoted(story) +
           " was built, but neither the packer \"Jzexe\" nor the kit's packer \"pagelot-pack\" was found, so no "
           "executable was made.";
  }
  if (exitCode != 0) {
    return "The Z5 story " + quoted(story) + " was built, but packing it failed (exit status " +
           std::to_string(exitCode) + ")" + (quoteOutput ? ":\n" + toolOutput : std::string("."));
  }
  return std::string();
}

}  // namespace compiler
