// The paragraph engine: find a paragraph's record in the story file, apply its lines,
// show it, and take the player's line as an object use, an option letter or a command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play_rules.h"

namespace pagelot {

struct Game;

// Plays until the game is won, lost or quit, then closes the story file and ends the
// program through ExitScreen and ProgramEnd. Never returns.
[[noreturn]] void RunEngine(Game& game);

// Empties the record buffers and positions the reader just behind the header of
// nextpara, searching from where the reader stands round the file once more. A missing
// paragraph is reported and prevpara is looked for instead; when that is empty or
// missing too, the game ends (gamestate 2). Returns whether a record was found.
bool FindPara(Game& game);

// Reads and applies the lines of the current record until it ends or the game ends.
void ReadPara(Game& game);

// The passes over inputline: object use, option letter, command, carried object, message.
void InterpretInput(Game& game);


}  // namespace pagelot
