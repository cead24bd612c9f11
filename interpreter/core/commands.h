// The player's prompt cycle and commands: HELP, LOOK, INVENTORY, SAVE, RESTORE, QUIT, RESTART.
#pragma once

namespace pagelot {

struct Game;

// Repeats the ">" prompt until nextpara is set or the game has ended.
void CommandPrompt(Game& game);

// The command pass of InterpretInput: carries out inputline if it is a command word.
// Returns whether it was one.
bool PlayerCommand(Game& game);

}  // namespace pagelot
