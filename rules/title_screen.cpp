// The title screen's lines: the program's name stays, the rest is the language's.
#include "title_screen.h"

namespace pagelot {

std::vector<std::string> titleScreenLines(Language language) {
  std::vector<std::string> lines{"", "        PAGELOT ", "       ---------", ""};
  for (const Msg key : {Msg::TitleSubtitle, Msg::TitleCredits}) lines.push_back(message(language, key));
  lines.emplace_back();
  for (const Msg key : {Msg::TitleCommandSummary, Msg::TitleLook, Msg::TitleInventory, Msg::TitleSave,
                        Msg::TitleRestore, Msg::TitleQuit, Msg::TitleRestart, Msg::TitleHelp}) {
    lines.push_back(message(language, key));
  }
  lines.emplace_back();
  lines.push_back(message(language, Msg::TitleHowTo1));
  lines.push_back(message(language, Msg::TitleHowTo2));
  lines.emplace_back();
  return lines;
}

}  // namespace pagelot
