// The save file's name, its writing and its checked reading, and the dialogs' words.
#include "saved_game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>

#include "line_file.h"
#include "play_state.h"
#include "story_lines.h"
#include "story_reader.h"
#include "story_start.h"

namespace pagelot {

namespace {

constexpr std::size_t kMaxNameLength = 8;

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The number at the start of a line: blanks skipped, then an optional sign and digits;
// a line that does not start with a number counts as 0. Far too many digits give -1,
// which no story length equals.
std::int64_t leadingNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  std::int64_t value = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    if (value > (INT64_MAX - 9) / 10) return -1;
    value = value * 10 + (line[i] - '0');
  }
  return negative ? -value : value;
}

// Whether a saved entry can stand for this object table entry: the same object, carried
// or not. An object named with a leading "@" is ambiguous in the table, so both readings
// of the entry are accepted.
bool sameObject(const std::string& saved, const std::string& entry) {
  const bool marked = !entry.empty() && entry.front() == adv::kNotCarriedMark;
  const std::string_view bare = marked ? std::string_view(entry).substr(1) : std::string_view(entry);
  if (saved == entry || saved == bare) return true;
  return saved.size() == bare.size() + 1 && saved.front() == adv::kNotCarriedMark &&
         std::string_view(saved).substr(1) == bare;
}

LoadResult unreadable(SavedGame& saved, std::string problem) {
  saved.problem = std::move(problem);
  return LoadResult::Unreadable;
}

}  // namespace

std::vector<std::string> saveDialogLines(const std::string& savename, Language language) {
  if (savename.empty()) return {message(language, Msg::ListHintAlone)};
  return {say(language, Msg::SaveDefault, {savename}), message(language, Msg::SaveHint)};
}

std::string restoreDialogLine(const std::string& savename, Language language) {
  if (savename.empty()) return message(language, Msg::ListHintAlone);
  return say(language, Msg::RestoreDefault, {savename});
}

std::string savedAsLine(const std::string& name, Language language) { return say(language, Msg::SavedAs, {name}); }
std::string loadedFromLine(const std::string& name, Language language) {
  return say(language, Msg::LoadedFrom, {name});
}

SaveName formSaveName(std::string name, const std::string& savename) {
  SaveName formed;
  if (name.empty()) name = savename;
  if (endsWith(name, kSaveExtension)) name.resize(name.size() - kSaveExtension.size());
  for (char& c : name) {
    if (c == '.') {
      ++formed.dots;
      c = '_';
    }
  }
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  formed.name = name + std::string(kSaveExtension);
  return formed;
}

bool staysInCurrentDirectory(std::string_view fileName) {
  return fileName.find('/') == std::string_view::npos && fileName.find('\0') == std::string_view::npos;
}

int writeSaveFile(const std::string& path, std::int64_t storyLength, const std::string& prevpara,
                  const std::vector<std::string>& objtable) {
  adv::AtomicLineWriter writer(path);
  if (!writer.open()) return writer.error() ? writer.error() : EIO;
  writer.writeLine(numberForm(storyLength));
  writer.writeLine(prevpara);
  for (const std::string& entry : objtable) writer.writeLine(entry);
  if (!writer.commit()) return writer.error() ? writer.error() : EIO;
  return 0;
}

LoadResult loadSaveFile(const std::string& path, std::int64_t storyLength, const std::vector<std::string>& objtable,
                        SavedGame& saved) {
  // Looked at without blocking first, so that a pipe or device of that name cannot
  // hang the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    return err == ENOENT ? LoadResult::NotFound : unreadable(saved, std::strerror(err));
  }
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  ::close(fd);
  if (!known || !S_ISREG(st.st_mode)) {
    return unreadable(saved, known && S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file");
  }

  StoryReader file;
  if (const int code = file.open(path); code != 0) {
    return code == kFileNotFound ? LoadResult::NotFound : unreadable(saved, "the file cannot be opened");
  }
  const std::size_t count = objtable.size();
  std::vector<std::string> lines;
  lines.reserve(count + 2);
  std::string line;
  // Only as many lines as this story has objects are read; the rest is ignored.
  while (lines.size() < count + 2) {
    if (const int code = file.readLine(line); code != 0) {
      return code == kReadPastEnd ? LoadResult::Invalid : unreadable(saved, "the file cannot be read");
    }
    lines.push_back(line);
    if (lines.size() == 1 && leadingNumber(line) != storyLength) return LoadResult::Invalid;
  }
  // No paragraph is named "": such a save would load and then show nothing.
  if (lines[1].empty()) return LoadResult::Invalid;
  for (std::size_t i = 0; i < count; ++i) {
    if (!sameObject(lines[i + 2], objtable[i])) return LoadResult::Invalid;
  }
  saved.paragraph = std::move(lines[1]);
  saved.objects.assign(std::make_move_iterator(lines.begin() + 2), std::make_move_iterator(lines.end()));
  return LoadResult::Loaded;
}

}  // namespace pagelot
