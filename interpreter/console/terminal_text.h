// What the ncurses frontend shows, as plain functions: the glyph of each screen byte, the
// page left readable in the terminal after the run, and the message for a small window.
#pragma once

#include <string>
#include <vector>

#include "virtual_screen.h"

namespace pagelot {

// The character a screen byte shows as. Printable bytes show as Windows-1252; control
// bytes show as the text-mode glyphs of the same codes (byte 4 as "♦"), so that nothing
// that reaches the terminal is a control character.
char32_t screenGlyph(unsigned char byte);

// The shown page from its first to its last non-blank row, each row without trailing
// blanks and ended by "\n", in UTF-8; empty when the page is blank.
std::string pageTranscript(const VirtualScreen& screen);

// The text shown instead of the screen while the terminal is smaller than 80x25, in
// lines of at most `columns` characters (words longer than that are cut).
std::vector<std::string> tooSmallMessage(int columns, int rows);

}  // namespace pagelot
