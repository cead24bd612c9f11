// ludovan's logic: Load starts a story in pagelot in the story's own folder, and the
// one-second tick removes what Load placed there once that game has ended.
#pragma once

#include <string>

#include "console_window.h"

namespace ludovan {

inline constexpr const char* kInterpreter = "pagelot";
inline constexpr const char* kBackup = "Qpagelo";
inline constexpr const char* kShortName = "jizztsw.ppp";
inline constexpr const char* kWrongFormat = "File not in correct format";
inline constexpr const char* kLoadErrorTitle = "Load Error";

// The form's state between events.
struct LauncherState {
  std::string thepath;  // the launcher's current directory and "/", taken at the last start
  std::string pat;      // the chosen story's folder and "/"
  bool copyflag = false;  // an interpreter copy in pat and the backup "Qpagelo" to remove
  bool flagtwo = false;   // a short-name copy "jizztsw.ppp" in pat to remove
  bool busyflag = false;  // a start is in progress; the tick waits
  // The launcher's folder held a "pagelot" of its own, which the clean-up puts back from
  // the backup. Without one, the kit's interpreter was copied and nothing is put back.
  bool ownpagelot = false;
  consolewin::GameWatch game;  // the latest game, followed to its end
};

enum class LoadResult { Started, WrongFormat, Failed };

struct LoadOutcome {
  LoadResult result = LoadResult::Started;
  std::string message;  // for Failed: what to tell the player
};

// A click on "Load": the story name chosen in the file list (possibly empty) in the
// folder the file list shows.
LoadOutcome Load(LauncherState& s, const std::string& listPath, const std::string& name);

// One tick of Timer1.
void Timer1Tick(LauncherState& s);

}  // namespace ludovan
