// Picks the frontend for a run: the terminal when there is one on both ends, else plain mode.
#include <unistd.h>

#include <cstdio>

#include "frontend.h"
#include "ncurses_frontend.h"
#include "plain_frontend.h"

namespace pagelot {

std::unique_ptr<Frontend> makeFrontend(bool lineModeAsked) {
  if (lineModeAsked) return std::make_unique<PlainFrontend>(stdin, stdout, isatty(STDIN_FILENO) != 0);
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    if (std::unique_ptr<NcursesFrontend> terminal = NcursesFrontend::open()) return terminal;
  }
  return std::make_unique<PlainFrontend>(stdin, stdout);
}

}  // namespace pagelot
