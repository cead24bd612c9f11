// The interpreter's console: two 80x25 pages held in a VirtualScreen, one cursor,
// keys from a Frontend. The interpreter core talks only to this class; the frontend
// (ncurses, plain stream, or a script in tests) draws the screen and supplies keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frontend.h"
#include "typed_line.h"  // firstField: what InputField returns
#include "virtual_screen.h"

namespace pagelot {

// Colours of the 16-colour text palette used by the kit.
enum Colour : std::uint8_t { kBlack = 0, kBlue = 1, kGreen = 2, kLightGrey = 7 };

class Console {
 public:
  explicit Console(Frontend& frontend);

  // Both pages cleared green on blue, story page shown.
  void InitScreen();
  // Prints Windows-1252 text at the cursor, no line break.
  void print(std::string_view text);
  // Prints the text, then a line break.
  void printLine(std::string_view text = {});
  void setColour(int foreground, int background);
  // Clears the page being written; cursor to row 1, column 1.
  void clearPage();
  // Remembers the story page's cursor row in savedrow, then shows and writes the overlay page.
  void OverlayScreen();
  // Shows and writes the story page; if savedrow > 0 the cursor goes to column 1 of that row.
  void MainScreen();
  // Discards the keys waiting. Plain mode: returns at once.
  void FlushKeys();
  // Waits for any key and consumes it. Plain mode: returns at once, consuming nothing,
  // unless a person types at a terminal (--plain there): then Enter answers it.
  // Throws EndOfInput when the frontend has no more keys (a test script ran out).
  void WaitKey();
  // Prints the prompt, reads a line with the line editor (255 characters at most;
  // Backspace and Left remove the last one, Escape the whole line, Enter ends it), ends
  // the line and returns its first field. Plain mode reads one line of standard input
  // and prints it (a terminal where a person types has shown it already). Throws
  // EndOfInput when the frontend has no more input.
  std::string InputField(std::string_view prompt);
  // Lists the names in the current directory matching pattern ("*" wildcard, no regard
  // to case, name order). Returns 0, or 53 when nothing matched (after the opening line break).
  int ListFiles(std::string_view pattern);
  // The story's language for the frontend's own words.
  void useLanguage(Language language) { frontend_.useLanguage(language); }
  // exitText ("Press any key to exit." in the story's language), a key, then a black screen.
  void ExitScreen();

  // True when there is no screen to draw (stdin or stdout is not a terminal): all text
  // goes to standard output as printed and key waits return at once. The paragraph
  // display's pause checks it: in plain mode it prints no prompt and does not wait.
  bool plainMode() const;

  // Cursor, 1-based.
  int row() const;
  int column() const;
  void moveCursor(int row, int column);

  int savedrow = 0;
  std::string exitText = "Press any key to exit.";

  VirtualScreen& screen() { return screen_; }
  const VirtualScreen& screen() const { return screen_; }

 private:
  void lineBreak();
  void changed();

  Frontend& frontend_;
  VirtualScreen screen_;
};

}  // namespace pagelot
