// The run loop of pagelot: start-up and engine, again on RESTART, until the program ends.
#pragma once

namespace pagelot {

struct Game;

// Runs the program on game.commandLine and returns its exit status.
int runProgram(Game& game);

}  // namespace pagelot
