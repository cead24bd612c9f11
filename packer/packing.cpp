// Packing a story: the checks, the program's name and its whole-or-nothing write.
#include "story_language.h"
#include "packing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kit_files.h"
#include "packed_story.h"
#include "play_state.h"
#include "story_lines.h"
#include "story_reader.h"
#include "whole_file.h"

#ifndef KIT_PLAYER_FROM_BINDIR
#define KIT_PLAYER_FROM_BINDIR ""
#endif

namespace packer {
namespace {

// Puts text between double quotes with no escaping, which suits messages meant for people to read.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The size test must come first: for a text shorter than end the subtraction would wrap around and
// compare would throw.
bool endsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What keeps the player from playing the story; "" for a story it plays. Read by
// pagelot's own story reader, with start-up's checks. (No "Error:" in the words: a build
// through "exer.bat" takes that for the compiler's.)
std::string storyProblem(const std::string& path) {
  pagelot::StoryReader reader;
  if (const int code = reader.open(path); code != 0) {
    return code == pagelot::kFileNotFound ? "there is no such file." : "it cannot be read (failure " + std::to_string(code) + ").";
  }
  std::string first;
  if (reader.readLine(first) != 0 || !adv::isStartLine(first)) return "its first line does not begin with \"#start\".";
  // The line is the bare prefix, "#start" with nothing after it, which passes the test above but
  // gives the player nowhere to begin.
  if (first == adv::kStartPrefix) return "its first line names no starting paragraph.";
  // Walks the story to its end, so one cut short is refused here and not halfway through play.
  // Unless atEnd was set, each turn reads one line; first is only a place to put it, as its text
  // is no longer needed.
  for (bool atEnd = false; !atEnd;) {
    if (reader.skipToObjectLine(atEnd) != 0) return "it ends before its \"#end\" line.";
    if (!atEnd && reader.readLine(first) != 0) return "it ends before its \"#end\" line.";
  }
  return std::string();
}

// The process's mask can only be read by setting it, so it is set to 0 and put back at once. With
// a mask of 022 the result is 0755.
mode_t runnableMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0777 & ~mask;
}

// Writes the parts into a temporary file beside path, then renames it over path, so a
// failed write leaves any older program whole, and one that is being played goes on.
bool writeProgram(const std::string& path, const std::string& player, const std::string& story,
                  const std::string& trailer, int& error) {
  // The temporary file must be in the same folder, as rename cannot cross file systems. mkstemp
  // fills in the X's within this string, so the later rename and unlink use the real name.
  std::string temporary = path + ".pack-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = errno;
    return false;
  }
  // mkstemp creates the file with mode 0600, which nobody could run.
  bool ok = ::fchmod(fd, runnableMode()) == 0;
  // The order is part of the format: the trailer's offset counts the bytes of player, and the
  // trailer is looked for at the file's end.
  for (const std::string* part : {&player, &story, &trailer}) {
    // write may take fewer bytes than it was given, so done counts what is written and the rest is
    // tried again. The break below leaves only this inner loop; testing ok keeps the later parts
    // from being written after a failure.
    for (std::size_t done = 0; ok && done < part->size();) {
      const ssize_t n = ::write(fd, part->data() + done, part->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = false;
        // A write that returns 0 sets no errno, so one is supplied for the caller's message.
        if (n == 0) errno = EIO;
        break;
      }
      done += static_cast<std::size_t>(n);
    }
  }
  // The bytes are forced to disk before the rename, so that a crash cannot leave the program's
  // name on a file with its contents missing.
  ok = ok && ::fsync(fd) == 0;
  // Saved before close and unlink, either of which may overwrite errno.
  error = ok ? 0 : errno;
  // close can report a write that failed late. It counts only when all went well before, so the
  // first error is the one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace

std::string programPathFor(const std::string& zcodePath) {
  if (!endsWith(zcodePath, ".z5")) return std::string();
  const std::string program = zcodePath.substr(0, zcodePath.size() - 3);
  // ".z5" leaves nothing and "books/.z5" leaves "books/"; neither holds a name for the program.
  if (program.empty() || program.back() == '/') return std::string();
  return program;
}

std::string storyPathFor(const std::string& zcodePath) {
  return endsWith(zcodePath, ".z5") ? zcodePath.substr(0, zcodePath.size() - 3) + ".adv" : zcodePath + ".adv";
}

namespace {
// Declared ahead because both public functions end in it. The result passed in must already have
// its program path set.
PackResult packInto(PackResult result, const std::string& storyPath, const std::string& playerPath,
                    std::optional<pagelot::Language> language);
}  // namespace

PackResult packStory(const std::string& zcodePath, const std::string& storyPath, const std::string& playerPath,
                     std::optional<pagelot::Language> language) {
  PackResult result;
  result.program = programPathFor(zcodePath);
  if (result.program.empty()) {
    result.message = "The Z-code path " + quoted(zcodePath) +
                     " does not end in a file name and \".z5\", so the program cannot be named after it.";
    return result;
  }
  struct stat st {};
  // Only the file's presence and kind are checked, not its contents. stat follows links, so a link
  // to a regular file passes and a folder does not.
  if (::stat(zcodePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    result.message = "There is no Z-code story " + quoted(zcodePath) +
                     ": the Inform compiler did not make it, so nothing was packed.";
    return result;
  }
  return packInto(result, storyPath, playerPath, language);
}

PackResult packStoryAlone(const std::string& storyPath, const std::string& playerPath,
                          std::optional<pagelot::Language> language) {
  PackResult result;
  const std::string stem = endsWith(storyPath, ".adv") ? storyPath.substr(0, storyPath.size() - 4) : storyPath;
  // The ".z5" is added only to go through the same name check: "books/quest.adv" becomes
  // "books/quest.z5", then "books/quest".
  result.program = programPathFor(stem + ".z5");
  // A story without ".adv" would give a program of the same path, and the final rename would
  // replace the story itself.
  if (result.program.empty() || result.program == storyPath) {
    result.message = "The story path " + quoted(storyPath) +
                     " does not end in a file name and \".adv\", so the program cannot be named after it.";
    return result;
  }
  return packInto(result, storyPath, playerPath, language);
}

namespace {

// The story and the player written together as result.program.
PackResult packInto(PackResult result, const std::string& storyPath, const std::string& playerPath,
                    std::optional<pagelot::Language> language) {
  if (const std::string problem = storyProblem(storyPath); !problem.empty()) {
    result.message = "The story file " + quoted(storyPath) + " cannot be packed: " + problem;
    return result;
  }
  std::string story;
  std::string player;
  if (!adv::readWholeFile(storyPath, story)) {
    result.message = "The story file " + quoted(storyPath) + " cannot be read: " + std::strerror(errno) + ".";
    return result;
  }
  if (!adv::readWholeFile(playerPath, player)) {
    result.message = "The kit's player " + quoted(playerPath) + " cannot be read: " + std::strerror(errno) +
                     ". Is the kit installed whole?";
    return result;
  }
  if (hasTrailer(player)) {
    result.message = "The player " + quoted(playerPath) + " already holds a story; the kit's own player is needed.";
    return result;
  }
  // The story's language goes with it, since the packed program has no settings file
  // beside it; an English story's program is laid out as it always was.
  if (const pagelot::Language spoken = pagelot::storyLanguage(storyPath, language); spoken != pagelot::Language::En) {
    // Appended to the player's bytes, so player.size() below counts the block too and the
    // trailer's offset still points at the story's first byte.
    player += languageBlock(pagelot::languageCode(spoken));
  }
  int error = 0;
  if (!writeProgram(result.program, player, story, makeTrailer(static_cast<std::int64_t>(player.size()), story),
                    error)) {
    result.message = "The program " + quoted(result.program) + " cannot be written: " + std::strerror(error) + ".";
    return result;
  }
  result.ok = true;
  result.message = "Packed " + quoted(storyPath) + " into the program " + quoted(result.program) + " (" +
                   std::to_string(player.size() + story.size() + kTrailerSize) + " bytes).";
  return result;
}

}  // namespace

std::string kitPlayerPath() {
  return adv::findKitFile(adv::programDirectory(), KIT_PLAYER_FROM_BINDIR, kPlayerName);
}

}  // namespace packer
