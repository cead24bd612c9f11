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

int FNWrap(std::string_view text, std::array<std::string, kMaxWrappedLines>& wrapped) {
  if (text.size() < 78) {
    wrapped[0] = std::string(text);
    return 1;
  }
  int n = 0;
  std::string t = "   ";
  t += text;
  while (t.size() > kScreenWidth && n < kMaxWrappedLines) {
    // The last blank at or before column 81. When only indentation stands before it,
    // the word after it is too long for a line: it is cut hard at the line's end
    // (cutting at the blank would never make the text shorter).
    const std::size_t p = t.rfind(' ', kScreenWidth);
    if (p != std::string::npos && t.find_first_not_of(' ') < p) {
      wrapped[static_cast<std::size_t>(n++)] = t.substr(0, p);
      t = "     " + t.substr(p);
    } else {
      wrapped[static_cast<std::size_t>(n++)] = t.substr(0, kScreenWidth);
      t = "      " + t.substr(kScreenWidth);
    }
  }
  if (n < kMaxWrappedLines) wrapped[static_cast<std::size_t>(n++)] = t;
  wrapped[0].erase(0, 3);
  return n;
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
