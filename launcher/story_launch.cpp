// Load and the clean-up tick of the launcher, over plain POSIX file calls.
#include "story_launch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "story_language.h"

namespace ludovan {
namespace {

bool isFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isExecutableFile(const std::string& path) { return isFile(path) && ::access(path.c_str(), X_OK) == 0; }

// The first line of a regular file; false when there is none to read.
bool firstLine(const std::string& path, std::string& line) {
  if (!isFile(path)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  line.clear();
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(file)) != EOF && c != '\n') {
    any = true;
    if (line.size() < 64) line.push_back(static_cast<char>(c));
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed && (any || c == '\n');
}

// Copies from over to, replacing it only once the copy is whole: the copy is written
// beside to and renamed over it, so a program running from the old file is not
// disturbed. The copy keeps from's permissions, run bit included. 0 or errno.
int copyFile(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat st {};
  if (::fstat(in, &st) != 0) {
    const int e = errno;
    ::close(in);
    return e;
  }
  std::string temp = to + ".XXXXXX";
  const int out = ::mkostemp(temp.data(), O_CLOEXEC);
  if (out < 0) {
    const int e = errno;
    ::close(in);
    return e;
  }
  int error = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    for (ssize_t done = 0; done < n && !error;) {
      const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno != EINTR) error = errno;
      if (w > 0) done += w;
    }
    if (error) break;
  }
  if (!error && ::fchmod(out, st.st_mode & 07777) != 0) error = errno;
  if (!error && ::fsync(out) != 0) error = errno;
  if (::close(out) != 0 && !error) error = errno;
  ::close(in);
  if (!error && ::rename(temp.c_str(), to.c_str()) != 0) error = errno;
  if (error) ::unlink(temp.c_str());
  return error;
}

// Deleting a file that is already gone succeeds: what the clean-up wants is its absence.
int removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno; }

std::string currentDirectory() {
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? std::string() : dir.string();
}

std::string withSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string because(const char* what, const std::string& path, int error) {
  return std::string(what) + " " + path + ": " + std::strerror(error);
}

// Takes back what a failed start placed, and goes home.
void undoPlaced(LauncherState& s, bool placedCopy) {
  if (s.flagtwo) removeFile(s.pat + kShortName);
  if (placedCopy) removeFile(s.pat + kInterpreter);
  if (s.copyflag) removeFile(s.thepath + kBackup);
  s.copyflag = false;
  s.flagtwo = false;
  if (!s.thepath.empty() && ::chdir(s.thepath.c_str()) != 0) {
    // Nowhere better to be; the next tick tries again.
  }
}

}  // namespace

LoadOutcome Load(LauncherState& s, const std::string& listPath, const std::string& chosen) {
  struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
  } busy(s.busyflag);

  // Nothing of the state changes until the start goes ahead: a refused file must not
  // point a clean-up that is still pending at another folder.
  std::string name = chosen;
  const std::string pat = withSlash(listPath);
  std::string line;
  if (firstLine(pat + name, line) && line.compare(0, 6, "#start") != 0) return {LoadResult::WrongFormat, kWrongFormat};

  const std::string here = currentDirectory();
  if (here.empty()) return {LoadResult::Failed, "The launcher's current folder cannot be read."};
  const std::string thepath = withSlash(here);
  // The interpreter to place: the launcher folder's own, or else the kit's.
  const bool ownpagelot = isExecutableFile(thepath + kInterpreter);
  const std::string source = ownpagelot ? thepath + kInterpreter : consolewin::findPagelot();
  if (source.empty()) {
    return {LoadResult::Failed, "The interpreter pagelot was found neither in this folder, nor beside ludovan, nor on the PATH."};
  }

  const bool ourCopyThere = s.copyflag && s.pat == pat;
  s.pat = pat;
  s.copyflag = false;
  s.thepath = thepath;
  s.ownpagelot = ownpagelot;

  std::string program = source;
  bool placedCopy = false;
  if (s.thepath != s.pat) {
    // A "pagelot" in the story's folder that this launcher did not place there belongs
    // to someone: it is neither replaced nor removed, and the game runs the kit's
    // interpreter from where it lies.
    const bool present = std::filesystem::exists(std::filesystem::symlink_status(s.pat + kInterpreter));
    const bool foreign = present && !ourCopyThere;
    if (!foreign) {
      s.copyflag = true;
      if (const int e = copyFile(source, s.pat + kInterpreter)) {
        s.copyflag = false;
        return {LoadResult::Failed, because("The interpreter could not be copied to", s.pat, e)};
      }
      placedCopy = true;
      if (const int e = copyFile(source, s.thepath + kBackup)) {
        undoPlaced(s, placedCopy);
        return {LoadResult::Failed, because("The interpreter's backup could not be written in", s.thepath, e)};
      }
      program = std::string("./") + kInterpreter;
    }
  } else if (s.ownpagelot) {
    program = std::string("./") + kInterpreter;
  }

  if (::chdir(s.pat.c_str()) != 0) {
    const int e = errno;
    undoPlaced(s, placedCopy);
    return {LoadResult::Failed, because("The story's folder cannot be entered:", s.pat, e)};
  }

  s.flagtwo = false;
  // The copy has no settings file beside it: the story's language goes on the command line.
  std::optional<pagelot::Language> language;
  if (name.size() > 8) {
    if (const pagelot::Language l = pagelot::storyLanguage(name); l != pagelot::Language::En) language = l;
    s.flagtwo = true;
    if (const int e = copyFile(name, kShortName)) {
      undoPlaced(s, placedCopy);
      return {LoadResult::Failed, because("The story could not be copied to", s.pat + kShortName, e)};
    }
    name = kShortName;
  }

  std::vector<std::string> command{program};
  if (language) command.insert(command.end(), {"--language", std::string(pagelot::languageCode(*language))});
  if (!name.empty()) command.push_back(name);
  const consolewin::StartResult started = s.game.start(command);
  if (!started.ok()) {
    undoPlaced(s, placedCopy);
    if (started.failure == consolewin::StartFailure::NoTerminal) {
      return {LoadResult::Failed, "No terminal window can be opened: neither x-terminal-emulator nor xterm is installed."};
    }
    return {LoadResult::Failed, std::string("The terminal window could not be started: ") + std::strerror(started.error)};
  }
  // The game has its own current directory now. Going home at once means a second Load
  // before the next tick still takes the launcher's folder for thepath, not the story's.
  if (::chdir(s.thepath.c_str()) != 0) {
    // The next tick tries again.
  }
  return {};
}

void Timer1Tick(LauncherState& s) {
  if (s.busyflag) return;
  if (s.thepath.empty() || ::chdir(s.thepath.c_str()) != 0) return;
  if (!s.copyflag && !s.flagtwo) return;
  // Linux lets a running program's file be deleted, so the end is asked of the game.
  if (!s.game.ended()) return;
  if (s.copyflag) {
    if (removeFile(s.pat + kInterpreter) != 0) return;
    if (s.ownpagelot && copyFile(kBackup, kInterpreter) != 0) return;
    if (removeFile(kBackup) != 0) return;
  }
  if (s.flagtwo && removeFile(s.pat + "/" + kShortName) != 0) return;
  s.copyflag = false;
  s.flagtwo = false;
}

}  // namespace ludovan
