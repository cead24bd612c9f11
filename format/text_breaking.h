// How a paragraph's text is broken into the lines of its record: the editor writes records by
// this rule, and so does every other part that writes a story the editor could have written.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace adv {

// The longest line of a record's text: one line of pagelot's 80-column screen.
inline constexpr std::size_t kMaxTextLineLength = 80;

// The text lines for des (Windows-1252, CR LF between the author's text paragraphs): each
// text paragraph starts with three spaces, no line is longer than 80 characters, a long
// text paragraph breaks at its last space within 81 characters (the space is dropped), and
// a run of more than 80 characters without a space is cut after 80 characters. A break
// never leaves a continuation line that reads back as another kind of line (a mark such
// as "*" or "+" first) or that begins with a blank: the break moves back to an earlier
// space, else to an earlier character, else the rest starts a new text paragraph.
std::vector<std::string> breakParagraphText(std::string des);

}  // namespace adv
