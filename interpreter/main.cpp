// pagelot: plays a gamebook story file on the console (or on pipes, in plain mode).
#include <memory>
#include <string>

#include "console.h"
#include "frontend.h"
#include "game.h"
#include "run.h"

int main(int argc, char** argv) {
  // The whole argument text after the program name, leading blanks removed.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  commandLine.erase(0, commandLine.find_first_not_of(' '));

  std::unique_ptr<pagelot::Frontend> frontend = pagelot::makeFrontend();
  pagelot::Console console(*frontend);
  pagelot::Game game(console);
  game.commandLine = commandLine;
  const int status = pagelot::runProgram(game);
  frontend->shutdown();
  return status;
}
