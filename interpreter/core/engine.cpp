// The paragraph engine: the play rules over the story reader and the console, and the
// passes over the player's line.
#include "engine.h"

#include <algorithm>

#include "commands.h"
#include "console.h"
#include "display.h"
#include "game.h"
#include "paragraph_play.h"
#include "startup.h"
#include "story_lines.h"

namespace pagelot {

namespace {

// The story file as the play rules read it; every failure goes to FailureHandler.
class ReaderSource : public ParagraphSource {
 public:
  explicit ReaderSource(Game& game) : game_(game) {}

  // One pass from where the reader stands, on past the end line, and once more through
  // the whole file.
  bool findHeader(const std::string& header) override {
    int wraps = 0;
    while (wraps < 2) {
      bool atEnd = false;
      if (const int code = game_.reader.skipTo(header, atEnd); code != 0) {
        FailureHandler(game_, code);
        return false;
      }
      if (!atEnd) return true;
      rewind();
      ++wraps;
    }
    return false;
  }
  void readLine(std::string& line) override {
    if (const int code = game_.reader.readLine(line); code != 0) FailureHandler(game_, code);
  }
  void rewind() override {
    if (const int code = game_.reader.rewind(); code != 0) FailureHandler(game_, code);
  }

 private:
  Game& game_;
};

class ConsoleEvents : public PlayEvents {
 public:
  explicit ConsoleEvents(Game& game) : game_(game) {}
  void show(PlayState&) override { ShowPara(game_); }
  void printLine(std::string_view line) override { game_.console.printLine(line); }

 private:
  Game& game_;
};

}  // namespace

bool FindPara(Game& game) {
  ReaderSource source(game);
  ConsoleEvents events(game);
  return FindPara(game, source, events);
}

void ReadPara(Game& game) {
  ReaderSource source(game);
  ConsoleEvents events(game);
  ReadPara(game, source, events);
}

void InterpretInput(Game& game) {
  auto decided = [&game] { return !game.nextpara.empty() || game.gamestate != 0; };
  const std::string& input = game.inputline;

  // 1 and 2. Object use, then option letter.
  if (std::optional<std::string> target = chosenTarget(game, input)) game.nextpara = std::move(*target);
  if (decided()) return;

  // 3. Player command.
  if (PlayerCommand(game) || decided()) return;

  // 4. A carried object with no use here; flags are never reported.
  for (const std::string& entry : game.objtable) {
    if (!entry.empty() && entry.front() != adv::kFlagObjectMark && entry == input) {
      game.console.printLine("That wouldn't be much use here.");
      return;
    }
  }
  if (input.empty()) return;

  // 5. Nothing known.
  const bool isLetter = std::find(game.letters.begin(), game.letters.end(), input) != game.letters.end();
  game.console.printLine(isLetter ? "That's not an available option." : "That's not a command you can use.");
}

void RunEngine(Game& game) {
  while (game.gamestate == 0) {
    FindPara(game);
    ReadPara(game);
    ShowPara(game);
    game.prevpara = game.nextpara;
    game.nextpara.clear();
    CommandPrompt(game);
  }
  game.reader.close();
  game.console.ExitScreen();
  ProgramEnd(game);
}

}  // namespace pagelot
