// pagelot: plays a gamebook story file on the console (or on pipes, in plain mode).
#include <memory>
#include <string>
#include <string_view>

#include "command_options.h"
#include "console.h"
#include "frontend.h"
#include "game.h"
#include "run.h"

namespace {

constexpr const char* kUsage =
    "usage: pagelot [STORY]      play a story (with no story, pagelot asks for one)\n"
    "       pagelot '*STORY'     play it, then delete the file pagelot in this folder\n"
    "       pagelot --plain ...  play in line mode, even in a terminal: text as a scroll of\n"
    "                            lines, each key wait answered by Enter (for screen readers)\n"
    "       pagelot --help | --version\n";

}  // namespace

int main(int argc, char** argv) {
  const bool lineModeAsked = argc >= 2 && std::string_view(argv[1]) == "--plain";
  if (lineModeAsked) {
    --argc;
    ++argv;
  }
  if (argc >= 2) {
    const adv::CommonOption answer = adv::answerCommonOption("pagelot", kUsage, argv[1], false);
    if (answer != adv::CommonOption::None) return adv::commonOptionStatus(answer);
  }
  // The whole argument text after the program name, leading blanks removed.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  commandLine.erase(0, commandLine.find_first_not_of(' '));

  std::unique_ptr<pagelot::Frontend> frontend = pagelot::makeFrontend(lineModeAsked);
  pagelot::Console console(*frontend);
  pagelot::Game game(console);
  game.commandLine = commandLine;
  const int status = pagelot::runProgram(game);
  frontend->shutdown();
  return status;
}
