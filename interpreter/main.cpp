// pagelot: plays a gamebook story file on the console (or on pipes, in plain mode).
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    "       pagelot --plain ...  play in line mode, even in a terminal: text as a scroll of\n"
    "                            lines, each key wait answered by Enter (for screen readers)\n"
    "       pagelot --language LL ...\n"
    "                            speak to the player in en, de, fr, it or es, whatever\n"
    "                            the story's settings say\n"
    "       pagelot --help | --version\n";

}  // namespace

int main(int argc, char** argv) {
  // pagelot's own options come first, in either order; the rest is the story's name.
  bool lineModeAsked = false;
  std::optional<pagelot::Language> language;
  int first = 1;
  for (;;) {
    const std::string_view arg = first < argc ? std::string_view(argv[first]) : std::string_view();
    if (arg == "--plain" && !lineModeAsked) {
      lineModeAsked = true;
      ++first;
    } else if (arg == "--language" && !language) {
      std::string error = "--language needs a value";
      if (first + 1 < argc) language = pagelot::languageOption(argv[first + 1], error);
      if (!language) {
        std::fprintf(stderr, "pagelot: %s\n%s", error.c_str(), kUsage);
        return 2;
      }
      first += 2;
    } else {
      break;
    }
  }
  if (first < argc) {
    const adv::CommonOption answer = adv::answerCommonOption("pagelot", kUsage, argv[first], false);
    if (answer != adv::CommonOption::None) return adv::commonOptionStatus(answer);
  }
  // The whole argument text after the program name and its options, leading blanks removed.
  std::string commandLine;
  for (int i = first; i < argc; ++i) {
    if (i > first) commandLine += ' ';
    commandLine += argv[i];
  }
  commandLine.erase(0, commandLine.find_first_not_of(' '));

  std::unique_ptr<pagelot::Frontend> frontend = pagelot::makeFrontend(lineModeAsked);
  pagelot::Console console(*frontend);
  pagelot::Game game(console);
  game.commandLine = commandLine;
  game.languageOption = language;
  const int status = pagelot::runProgram(game);
  frontend->shutdown();
  return status;
}
