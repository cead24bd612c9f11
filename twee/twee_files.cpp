// Reading the input, running the import or export, writing the result, and the messages.
#include "twee_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "command_parser.h"
#include "line_file.h"
#include "story_export.h"
#include "story_import.h"
#include "story_language.h"

namespace twee {

namespace {

namespace fs = std::filesystem;

// Binary mode hands over the line ends as they stand in the file. An empty file counts as read and
// gives an empty string, since only the input stream's state is tested.
bool readFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  bytes = out.str();
  return !in.bad();
}

// Replaces just the last extension, so "tale.v2.html" becomes "tale.v2.adv"; a name without one
// has the extension added.
std::string withExtension(const std::string& path, const char* extension) {
  fs::path p(path);
  p.replace_extension(extension);
  return p.string();
}

std::vector<std::string> formatted(const std::string& file, std::vector<Message> messages) {
  std::stable_sort(messages.begin(), messages.end(), [](const Message& a, const Message& b) { return a.line < b.line; });
  std::vector<std::string> out;
  out.reserve(messages.size());
  for (const Message& m : messages) {
    std::string& line = out.emplace_back(file);
    if (m.line > 0) line += ":" + std::to_string(m.line);
    line += ": warning: ";
    line += m.text;
  }
  return out;
}

// Refuses to replace a file unless forced, and a folder always.
bool mayWrite(const std::string& output, bool force, Outcome& outcome) {
  // Passing an error code keeps a missing file or an unreadable folder from throwing. A status
  // that cannot be found out counts as not existing, and the write that follows then reports the
  // failure.
  std::error_code ec;
  const fs::file_status status = fs::status(output, ec);
  if (fs::is_directory(status)) {
    outcome.error = output + ": error: a folder, not a file";
    return false;
  }
  if (fs::exists(status) && !force) {
    outcome.error = output + ": error: the file exists; give --force to replace it";
    return false;
  }
  return true;
}

// The callers pass either lines or bytes and null for the other: an import writes line by line, an
// export its Twee text as one piece. A failed open and a failed commit end in the same error.
bool writeWhole(const std::string& output, const std::vector<std::string>* lines, const std::string* bytes,
                Outcome& outcome) {
  adv::AtomicLineWriter writer(output);
  if (writer.open()) {
    if (lines != nullptr)
      for (const std::string& line : *lines) writer.writeLine(line);
    if (bytes != nullptr) writer.write(*bytes);
    if (writer.commit()) return true;
  }
  // The writer's own error is preferred, and errno stands in when the writer reports 0.
  outcome.error = output + ": error: cannot be written (" + std::strerror(writer.error() != 0 ? writer.error() : errno) + ")";
  return false;
}

}  // namespace

std::string defaultImportOutput(const std::string& input) { return withExtension(input, ".adv"); }
std::string defaultExportOutput(const std::string& story) { return withExtension(story, ".twee"); }

Outcome importTweeFile(const std::string& input, const std::string& output, bool force) {
  Outcome outcome;
  outcome.output = output;
  std::string bytes;
  if (!readFile(input, bytes)) {
    outcome.error = input + ": error: cannot be read (" + std::strerror(errno) + ")";
    return outcome;
  }
  // Compares the files themselves, so another spelling of the same path is caught too. The error
  // code makes an output that does not exist yet count as different instead of throwing. Since
  // force plays no part here, --force cannot lift this check.
  if (fs::equivalent(input, output, *std::make_unique<std::error_code>())) {
    outcome.error = output + ": error: the story would replace the file it is made from";
    return outcome;
  }
  ImportResult result = importStory(bytes);
  // Has to come before the next line, which moves the messages away.
  outcome.summary = messageSummary(result.messages);
  outcome.messages = formatted(input, std::move(result.messages));
  // Tested after the messages are formatted, so that a refused input still shows its warnings.
  if (!result.read.ok) {
    outcome.error = input + (result.read.refusalLine > 0 ? ":" + std::to_string(result.read.refusalLine) : "") +
                    ": error: " + result.read.refusal;
    return outcome;
  }
  if (!mayWrite(output, force, outcome)) return outcome;
  const std::vector<std::string> lines = storyFileLines(result.story);
  if (!writeWhole(output, &lines, nullptr, outcome)) return outcome;
  outcome.paragraphs = result.story.records.size();
  outcome.written = true;
  return outcome;
}

Outcome exportTweeFile(const std::string& story, const std::string& output, bool force) {
  Outcome outcome;
  outcome.output = output;
  std::vector<std::string> lines;
  if (!adv::readAllLines(story, lines)) {
    outcome.error = story + ": error: cannot be read (" + std::strerror(errno) + ")";
    return outcome;
  }
  if (fs::equivalent(story, output, *std::make_unique<std::error_code>())) {
    outcome.error = output + ": error: the Twee file would replace the story it is made from";
    return outcome;
  }
  // The use links speak the language the story's settings name.
  ExportResult result = exportStory(lines, fs::path(story).stem().string(), pagelot::storyLanguage(story));
  outcome.messages = formatted(story, result.messages);
  if (!result.ok) {
    outcome.error = story + ": error: " + result.refusal;
    return outcome;
  }
  if (!mayWrite(output, force, outcome)) return outcome;
  if (!writeWhole(output, nullptr, &result.twee, outcome)) return outcome;
  outcome.written = true;
  // Counts the story's lines that begin with "* " in the first column; an indented star is text
  // and does not count.
  for (const std::string& line : lines) outcome.paragraphs += line.rfind("* ", 0) == 0 ? 1 : 0;
  return outcome;
}

// Expects argv[1] to be there, as it picks the direction: "--import-twee" imports and any other
// value exports. Parsing starts at index 2, after that option. Returns 0 when the file was written
// and 1 when it was not, unless the parser ends the run with a status of its own.
int tweeFromCommandLine(int argc, char** argv) {
  const std::string option = argv[1];
  const bool import = option == "--import-twee";
  std::string input, output;
  bool force = false;
  adv::CommandParser parser("scrivano", option, import ? kImportSummary : kExportSummary);
  if (import) {
    parser.argument("FILE.twee|FILE.html", input, "the Twee source, or the HTML of a published Twine story");
    parser.text("--output", output, "STORY.adv", "the story written (default: the Twee file's name with .adv)");
  } else {
    parser.argument("STORY.adv", input, "the story file");
    parser.text("--output", output, "FILE.twee", "the Twee file written (default: the story's name with .twee)");
  }
  parser.flag("--force", force, "replace a file that is already there");
  if (const auto status = parser.parse(argc, argv, 2)) return *status;
  // Has to wait for the parser, because the default name is made from the input's.
  if (output.empty()) output = import ? defaultImportOutput(input) : defaultExportOutput(input);
  const Outcome outcome = import ? importTweeFile(input, output, force) : exportTweeFile(input, output, force);
  for (const std::string& line : outcome.messages) std::cout << line << '\n';
  if (!outcome.written) {
    // Flushed so that the warnings on standard output appear ahead of the error on standard error.
    std::cout.flush();
    std::cerr << outcome.error << '\n';
    return 1;
  }
  std::cout << input << ": " << outcome.paragraphs << (outcome.paragraphs == 1 ? " paragraph" : " paragraphs")
            << " written to " << outcome.output << "; " << outcome.messages.size()
            << (outcome.messages.size() == 1 ? " warning" : " warnings") << '\n';
  // Only an import fills in the summary, so an export ends with the line above.
  if (!outcome.summary.empty()) std::cout << input << ": " << outcome.summary << '\n';
  return 0;
}

}  // namespace twee
