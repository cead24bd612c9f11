// pagelot: plays a gamebook story file on the console (or on pipes, in plain mode).
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "command_options.h"
#include "console.h"
#include "frontend.h"
#include "game.h"
#include "run.h"
#include "story_language.h"

namespace {

constexpr const char* kUsage =
    "usage: pagelot [STORY]      play a story (with no story, pagelot asks for one)\n"
    "       pagelot '*STORY'     play it, then delete the file pagelot in this folder\n"
    "       pagelot --language LL [STORY]\n"
    "                            speak to the player in en, de, fr, it or es, whatever\n"
    "                            the story's settings say\n"
    "       pagelot --help | --version\n";

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  std::optional<pagelot::Language> language;
  if (argc >= 2) {
    const bool languageGiven = std::string_view(argv[1]) == "--language";
    const adv::CommonOption answer = adv::answerCommonOption("pagelot", kUsage, argv[1], languageGiven);
    if (answer != adv::CommonOption::None) return adv::commonOptionStatus(answer);
    if (languageGiven) {
      std::string error = "--language needs a value";
      if (argc >= 3) language = pagelot::languageOption(argv[2], error);
      if (!language) {
        std::fprintf(stderr, "pagelot: %s\n%s", error.c_str(), kUsage);
        return 2;
      }
      first = 3;
    }
  }
  // The whole argument text after the program name (and the language), leading blanks removed.
  std::string commandLine;
  for (int i = first; i < argc; ++i) {
    if (i > first) commandLine += ' ';
    commandLine += argv[i];
  }
  commandLine.erase(0, commandLine.find_first_not_of(' '));

  std::unique_ptr<pagelot::Frontend> frontend = pagelot::makeFrontend();
  pagelot::Console console(*frontend);
  pagelot::Game game(console);
  game.commandLine = commandLine;
  game.languageOption = language;
  const int status = pagelot::runProgram(game);
  frontend->shutdown();
  return status;
}
