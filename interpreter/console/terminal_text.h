// What the ncurses frontend shows, as plain functions: the glyph of each screen byte, the
// page left readable in the terminal after the run, and the message for a small window.
#pragma once

#include <string>
#include <vector>

#include "messages.h"
#include "virtual_screen.h"

namespace pagelot {

// The character a screen byte shows as. Printable bytes show as Windows-1252; control
// bytes show as the text-mode glyphs of the same codes (byte 4 as "♦"), so that nothing
// that reaches the terminal is a control character.
char32_t screenGlyph(unsigned char byte);

// The shown page from its first to its last non-blank row, each row without trailing
// blanks and ended by "\n", in UTF-8; empty when the page is blank.
std::string pageTranscript(const VirtualScreen& screen);

// The fewest rows a terminal needs: the screen has 25, and one that is blank or holds
// nothing new can be left out (see firstRowShown).
inline constexpr int kLeastRows = VirtualScreen::kRows - 1;

// The text shown instead of the screen while the terminal is smaller than 80x24, in the
// story's language, as UTF-8 lines of at most `columns` characters (words longer than
// that are cut); program is the running program's name.
std::vector<std::string> tooSmallMessage(int columns, int rows, const std::string& program = "pagelot",
                                         Language language = Language::En);

// The first screen row a terminal of `rows` rows shows, so that every row with text and
// the cursor's row are in it: on 24 rows the blank 25th (or 1st) row is left out. When
// text fills all 25 rows, the 24 around the cursor are shown, the rows below the cursor
// first.
int firstRowShown(const VirtualScreen& screen, int rows);

}  // namespace pagelot
