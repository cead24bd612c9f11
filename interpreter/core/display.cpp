// Paragraph display: text lines, wrapped options, and the pause every twenty lines.
#include "display.h"

#include <algorithm>

#include "console.h"
#include "game.h"


namespace pagelot {

namespace {

constexpr std::size_t kScreenWidth = 80;

void countLine(Game& game) {
  if (++game.linecount > 19) {
    More(game);
    game.linecount = 0;
  }
}

}  // namespace

void ShowPara(Game& game) {
  if (game.textlines.empty() && game.options.empty()) return;
  Console& con = game.console;
  for (const std::string& line : game.textlines) {
    con.printLine(line);
    // The line filled its row and the cursor had already moved on: no empty row.
    if (line.size() == kScreenWidth) con.moveCursor(con.row() - 1, 1);
    countLine(game);
  }
  con.printLine();
  ++game.linecount;

  std::array<std::string, kMaxWrappedLines> wrapped;
  for (std::size_t i = 0; i < game.options.size(); ++i) {
    const int n = FNWrap(game.options[i].text, wrapped);
    con.print(game.letters[i]);
    con.print(") ");
    for (int j = 0; j < n; ++j) {
      con.printLine(wrapped[static_cast<std::size_t>(j)]);
      countLine(game);
    }
  }
}

void More(Game& game) {
  Console& con = game.console;
  con.FlushKeys();
  int row = con.row();
  const int column = con.column();
  // Without a terminal the pause is silent: no prompt, nothing to erase.
  if (con.plainMode()) {
    con.WaitKey();
    return;
  }
  con.setColour(kLightGrey, kBlue);
  const std::string& prompt = message(game.language, Msg::MorePrompt);
  con.printLine(prompt);
  // At the bottom row the prompt's line break scrolls the page: the prompt, and the
  // place where output goes on, moved up with it.
  if (con.row() <= row) --row;
  con.WaitKey();
  con.setColour(kGreen, kBlue);
  con.moveCursor(row, column);
  con.printLine(std::string(std::max<std::size_t>(29, prompt.size() + 3), ' '));
  con.moveCursor(row, column);
}

}  // namespace pagelot
