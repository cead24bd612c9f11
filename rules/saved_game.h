// Saved games as pagelot keeps them: how a typed name becomes a save file's name, the
// save file (the story's length, the paragraph shown last, the object table) written
// whole and read back with every check, and the words of the SAVE and RESTORE dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "messages.h"

namespace pagelot {

inline constexpr std::string_view kSaveExtension = ".sav";
inline constexpr std::string_view kNamePrompt = "Enter an 8 letter filename:";
inline constexpr std::string_view kConvertingDot = "(Converting . to _)";
inline constexpr std::string_view kSaveNameInvalid = "Save name invalid.";
inline constexpr std::string_view kLoadFileNotFound = "Load file not found.";
inline constexpr std::string_view kInvalidSaveFile = "Invalid save file.";
inline constexpr std::string_view kCancelAnswer = "Q";  // compared in capitals
inline constexpr std::string_view kListAnswer = "*";

// The lines the SAVE dialog opens with: "(Default is NAME;" and "Q to cancel, * to
// list)", or the second alone behind "(" when there is no default.
// The dialogs' words are in the story's language; the English constants above are its
// own wording.
std::vector<std::string> saveDialogLines(const std::string& savename, Language language = Language::En);
// The one line the RESTORE dialog opens with.
std::string restoreDialogLine(const std::string& savename, Language language = Language::En);
std::string savedAsLine(const std::string& name, Language language = Language::En);
std::string loadedFromLine(const std::string& name, Language language = Language::En);

// A typed name made into a save file's name: the default for an empty answer, a ".sav"
// ending dropped, every dot turned into "_" (each one announced with kConvertingDot),
// cut to 8 characters, ".sav" added.
struct SaveName {
  std::string name;
  int dots = 0;  // how many times kConvertingDot is shown
};
SaveName formSaveName(std::string typed, const std::string& savename);

// A save stays in the current folder: a "/" would reach into another one, and a NUL
// byte would silently cut the name the system sees.
bool staysInCurrentDirectory(std::string_view fileName);

// Writes the save file whole before it replaces any file of that name. 0 or errno.
int writeSaveFile(const std::string& path, std::int64_t storyLength, const std::string& prevpara,
                  const std::vector<std::string>& objtable);

enum class LoadResult { Loaded, NotFound, Invalid, Unreadable };
struct SavedGame {
  std::string paragraph;
  std::vector<std::string> objects;
  std::string problem;  // why an unreadable file could not be read
};
// Reads and checks a whole save file before the game is touched: line 1 must hold the
// story's length, a paragraph must be named, and a line for every object of the story
// must follow, naming that object carried or not. Lines after them are not read.
LoadResult loadSaveFile(const std::string& path, std::int64_t storyLength, const std::vector<std::string>& objtable,
                        SavedGame& saved);

}  // namespace pagelot
