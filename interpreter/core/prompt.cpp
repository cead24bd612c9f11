// The ">" prompt cycle: one typed line at a time until a paragraph is chosen or the game ends.
#include "commands.h"
#include "console.h"
#include "engine.h"
#include "game.h"
#include "text_codec.h"

namespace pagelot {

void CommandPrompt(Game& game) {
  while (game.nextpara.empty() && game.gamestate == 0) {
    game.console.MainScreen();
    game.console.printLine();
    game.inputline = adv::toUpper(game.console.InputField(">"));
    game.linecount = 0;
    InterpretInput(game);
  }
}

}  // namespace pagelot
