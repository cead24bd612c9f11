// The player's commands: HELP, LOOK, INVENTORY, SAVE, RESTORE, QUIT and RESTART, each
// taken only when the player's line is exactly its word or its one-letter form.
#include "commands.h"

#include <string>

#include "console.h"
#include "display.h"
#include "game.h"
#include "player_input.h"
#include "saves.h"
#include "startup.h"

namespace pagelot {

namespace {

void help(Game& game) {
  TitleScreen(game);
  More(game);
  game.console.MainScreen();
}

// The paragraph is entered again from the story file, so its lines take effect again.
void look(Game& game) { game.nextpara = game.prevpara; }

void inventory(Game& game) {
  for (const std::string& line : inventoryLines(game.objtable, game.language)) game.console.printLine(line);
}

// QUIT and RESTART ask once and insist on an answer beginning with y or n.
void confirmAndEnd(Game& game, Command command) {
  Console& con = game.console;
  con.print(confirmQuestion(command, game.language));
  for (;;) {
    switch (confirmation(con.InputField(">"), game.language)) {
      case Confirmation::No:
        return;
      case Confirmation::Yes:
        if (command == Command::Restart) throw RestartRequested{};
        game.gamestate = 2;
        return;
      case Confirmation::Neither:
        con.print(yesOrNo(game.language));
        break;
    }
  }
}

}  // namespace

bool PlayerCommand(Game& game) {
  const Command command = commandFor(game.inputline, game.language);
  switch (command) {
    case Command::None:
      return false;
    case Command::Save:
      SaveDialog(game);
      break;
    case Command::Restore:
      RestoreDialog(game);
      break;
    case Command::Quit:
    case Command::Restart:
      confirmAndEnd(game, command);
      break;
    case Command::Look:
      look(game);
      break;
    case Command::Help:
      help(game);
      break;
    case Command::Inventory:
      inventory(game);
      break;
  }
  return true;
}

}  // namespace pagelot
