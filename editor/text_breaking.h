// How a paragraph's text is broken into the lines of its record.
#pragma once

#include <string>
#include <vector>

namespace scrivano {

// The text lines for des (Windows-1252, CR LF between the author's text paragraphs): each
// text paragraph starts with three spaces, no line is longer than 80 characters, a long
// text paragraph breaks at its last space within 81 characters (the space is dropped), and
// a run of more than 80 characters without a space is cut after 80 characters.
std::vector<std::string> breakParagraphText(std::string des);

}  // namespace scrivano
