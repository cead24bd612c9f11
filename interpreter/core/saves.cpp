// Saved games: the SAVE and RESTORE dialogs, how a typed name becomes a file name, and
// the save file (story length, paragraph shown last, the object table).
#include "saves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console.h"
#include "game.h"
#include "line_file.h"
#include "startup.h"
#include "story_reader.h"
#include "story_lines.h"
#include "text_codec.h"

namespace pagelot {

namespace {

constexpr std::string_view kSaveExtension = ".sav";
constexpr std::string_view kNamePrompt = "Enter an 8 letter filename:";
constexpr std::size_t kMaxNameLength = 8;

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The typed name made into a save file name: the default for an empty answer, a ".sav"
// ending dropped, every dot turned into "_" (each one announced), cut to 8, ".sav" added.
std::string saveFileName(Console& con, std::string name, const std::string& savename) {
  if (name.empty()) name = savename;
  if (endsWith(name, kSaveExtension)) name.resize(name.size() - kSaveExtension.size());
  for (char& c : name) {
    if (c == '.') {
      con.printLine("(Converting . to _)");
      c = '_';
    }
  }
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  return name + std::string(kSaveExtension);
}

// A save stays in the current directory: a "/" would reach into another folder, and a
// NUL byte would silently cut the name the system sees.
bool staysInCurrentDirectory(std::string_view fileName) {
  return fileName.find('/') == std::string_view::npos && fileName.find('\0') == std::string_view::npos;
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

// The listing offered by "*": no saved game is no failure here, the dialog asks again.
void listSaves(Console& con) {
  (void)con.ListFiles("*.sav");
  con.printLine();
}

// Writes the save file whole before it replaces any file of that name. Returns 0 or errno.
int writeSaveFile(const Game& game, const std::string& path) {
  adv::AtomicLineWriter writer(path);
  if (!writer.open()) return writer.error() ? writer.error() : EIO;
  writer.writeLine(numberForm(game.reader.length()));
  writer.writeLine(game.prevpara);
  for (const std::string& entry : game.objtable) writer.writeLine(entry);
  if (!writer.commit()) return writer.error() ? writer.error() : EIO;
  return 0;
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

enum class LoadResult { Loaded, NotFound, Invalid, Unreadable };

struct SavedGame {
  std::string paragraph;
  std::vector<std::string> objects;
  std::string problem;  // why an unreadable file could not be read
};

LoadResult unreadable(SavedGame& saved, std::string problem) {
  saved.problem = std::move(problem);
  return LoadResult::Unreadable;
}

// Reads and checks a whole save file before the game is touched: line 1 must hold the
// story file's length, and a line for the paragraph and for every object must follow.
LoadResult loadSaveFile(const Game& game, const std::string& path, SavedGame& saved) {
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
  const std::size_t count = game.objtable.size();
  std::vector<std::string> lines;
  lines.reserve(count + 2);
  std::string line;
  // Only as many lines as this story has objects are read; the rest is ignored.
  while (lines.size() < count + 2) {
    if (const int code = file.readLine(line); code != 0) {
      return code == kReadPastEnd ? LoadResult::Invalid : unreadable(saved, "the file cannot be read");
    }
    lines.push_back(line);
    if (lines.size() == 1 && leadingNumber(line) != game.reader.length()) return LoadResult::Invalid;
  }
  // No paragraph is named "": such a save would load and then show nothing.
  if (lines[1].empty()) return LoadResult::Invalid;
  for (std::size_t i = 0; i < count; ++i) {
    if (!sameObject(lines[i + 2], game.objtable[i])) return LoadResult::Invalid;
  }
  saved.paragraph = std::move(lines[1]);
  saved.objects.assign(std::make_move_iterator(lines.begin() + 2), std::make_move_iterator(lines.end()));
  return LoadResult::Loaded;
}

}  // namespace

void SaveDialog(Game& game) {
  Console& con = game.console;
  con.OverlayScreen();
  con.clearPage();
  game.errcontext = 1;
  std::string typed;
  for (;;) {
    con.print("(");
    if (!game.savename.empty()) con.printLine("Default is " + game.savename + ";");
    con.printLine("Q to cancel, * to list)");
    typed = con.InputField(kNamePrompt);
    if (adv::toUpper(typed) == "Q") return;
    if (typed != "*") break;
    listSaves(con);
  }

  // The default offered next time is the name formed now, whether or not the save works.
  game.savename = saveFileName(con, typed, game.savename);
  const std::string& name = game.savename;
  if (!staysInCurrentDirectory(name)) {
    FailureHandler(game, kFileNotFound);
    return;
  }
  // Typed names are Windows-1252; the file system's names are UTF-8.
  if (const int err = writeSaveFile(game, adv::cp1252ToUtf8(name)); err != 0) {
    if (err == ENOENT) {  // the name or its folder does not exist: the name is refused
      FailureHandler(game, kFileNotFound);
      return;
    }
    game.errcontext = -1;
    con.MainScreen();
    con.printLine("Could not save the game: " + std::string(std::strerror(err)) + ".");
    return;
  }
  con.MainScreen();
  con.printLine("Saved as " + name);
}

void RestoreDialog(Game& game) {
  Console& con = game.console;
  con.OverlayScreen();
  con.clearPage();
  game.errcontext = 2;
  std::string typed;
  for (;;) {
    con.print("(");
    if (!game.savename.empty()) con.print("Default name is " + game.savename + ", ");
    con.printLine("Q to cancel, * to list)");
    typed = con.InputField(kNamePrompt);
    if (typed == "*") {
      listSaves(con);
      continue;
    }
    if (adv::toUpper(typed) == "Q") return;
    break;
  }

  const std::string name = saveFileName(con, typed, game.savename);
  if (!staysInCurrentDirectory(name)) {
    FailureHandler(game, kFileNotFound);
    return;
  }
  SavedGame saved;
  switch (loadSaveFile(game, adv::cp1252ToUtf8(name), saved)) {
    case LoadResult::NotFound:
      FailureHandler(game, kFileNotFound);
      return;
    case LoadResult::Invalid:
      con.MainScreen();
      con.printLine("Invalid save file.");
      return;
    case LoadResult::Unreadable:
      game.errcontext = -1;
      con.MainScreen();
      con.printLine("Could not load the game: " + saved.problem + ".");
      return;
    case LoadResult::Loaded:
      break;
  }
  game.nextpara = std::move(saved.paragraph);
  game.objtable = std::move(saved.objects);
  con.MainScreen();
  con.printLine("Loaded from " + name + " successful.");
  con.printLine();
}

}  // namespace pagelot
