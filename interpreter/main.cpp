// pagelot: plays a gamebook story file on the console (or on pipes, in plain mode).
#include <memory>
#include <string>
#include <vector>

#include "command_parser.h"
#include "console.h"
#include "frontend.h"
#include "game.h"
#include "run.h"
#include "story_language.h"

int main(int argc, char** argv) {
  std::vector<std::string> words;
  bool lineModeAsked = false;
  adv::CommandParser parser("pagelot", "", "Plays a gamebook story in the terminal.");
  parser.flag("--plain", lineModeAsked,
              "line mode, even in a terminal: a scroll of lines, each key wait answered by Enter");
  std::string language;
  parser.choice("--language", language, pagelot::kLanguageOptionCodes, pagelot::kLanguageOptionHelp);
  parser.restOfLine(words, "STORY", "the story file (asked for when not given); '*STORY': then delete ./pagelot");
  parser.version();
  if (const auto status = parser.parse(argc, argv, 1)) return *status;
  // The whole argument text after the program name, leading blanks removed.
  std::string commandLine;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) commandLine += ' ';
    commandLine += words[i];
  }
  commandLine.erase(0, commandLine.find_first_not_of(' '));

  std::unique_ptr<pagelot::Frontend> frontend = pagelot::makeFrontend(lineModeAsked);
  pagelot::Console console(*frontend);
  pagelot::Game game(console);
  game.commandLine = commandLine;
  game.languageOption = pagelot::languageNamed(language);
  const int status = pagelot::runProgram(game);
  frontend->shutdown();
  return status;
}
