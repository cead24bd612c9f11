// The words of the front matter that both editions print: how to play, and what the
// Adventure Sheet holds. They follow what the story uses (items, codewords, returns).
#pragma once

#include <string>
#include <vector>

#include "edition.h"

namespace print {

enum class Medium { Paper, Screen };

// The paragraphs of the "How to Play" page; a "turn to" among them is a link.
std::vector<std::vector<Run>> howToPlay(const Edition& edition, Medium medium);

// "A gamebook in 35 sections".
std::string sectionsLine(const Edition& edition);

// The headings, in the book's language: bookWords(edition.language, Msg::PrintHowToPlay),
// PrintSheet, PrintItemsBox, PrintCodewordsBox and PrintLastChoiceBox.

}  // namespace print
