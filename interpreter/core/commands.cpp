// The player's commands: HELP, LOOK, INVENTORY, SAVE, RESTORE, QUIT and RESTART, each
// taken only when the player's line is exactly its word or its one-letter form.
#include "commands.h"

#include <string>
#include <string_view>

#include "console.h"
#include "display.h"
#include "game.h"
#include "saves.h"
#include "startup.h"
#include "story_lines.h"
#include "text_codec.h"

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
  bool any = false;
  for (const std::string& entry : game.objtable) {
    if (entry.empty() || entry.front() == adv::kNotCarriedMark || entry.front() == adv::kFlagObjectMark) continue;
    // Code 4 is the diamond of the console's character set.
    game.console.printLine("\x04 " + entry);
    any = true;
  }
  if (!any) game.console.printLine("You are not carrying anything.");
}

// QUIT and RESTART ask once and insist on an answer beginning with y or n.
void confirmAndEnd(Game& game) {
  Console& con = game.console;
  std::string word = game.inputline;
  if (word == "Q") {
    word = "QUIT";
  } else if (word.size() == 1) {
    word = "RESTART";
  }
  con.print("Are you sure you want to " + adv::toLower(word) + "? (y/n) ");
  for (;;) {
    const std::string answer = con.InputField(">");
    const char first = answer.empty() ? '\0' : adv::upperChar(answer.front());
    if (first == 'N') return;
    if (first == 'Y') {
      if (word == "RESTART") throw RestartRequested{};
      game.gamestate = 2;
      return;
    }
    con.print("Please answer yes or no");
  }
}

struct Command {
  std::string_view word;
  void (*run)(Game&);
};

// The order in which the words are compared.
constexpr Command kCommands[] = {
    {"SAVE", SaveDialog},    {"S", SaveDialog},
    {"LOAD", RestoreDialog}, {"R", RestoreDialog},  {"RESTORE", RestoreDialog},
    {"QUIT", confirmAndEnd}, {"Q", confirmAndEnd},  {"RESTART", confirmAndEnd}, {"X", confirmAndEnd},
    {"LOOK", look},          {"L", look},
    {"HELP", help},          {"H", help},
    {"INVENTORY", inventory}, {"I", inventory},
};

}  // namespace

bool PlayerCommand(Game& game) {
  for (const Command& command : kCommands) {
    if (game.inputline == command.word) {
      command.run(game);
      return true;
    }
  }
  return false;
}

}  // namespace pagelot
