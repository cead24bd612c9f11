// The words of a text as a spell checker sees them, in the Windows-1252 bytes a story holds:
// letters (accented ones too), with an apostrophe of either kind or a hyphen inside a word
// belonging to it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace spelling {

// The right single quote, which typesetters and word processors use as the apostrophe.
inline constexpr char kCurlyApostrophe = '\x92';

// A word of a text: where it begins and how many bytes it has.
struct WordSpan {
  std::size_t at = 0;
  std::size_t length = 0;
  bool operator==(const WordSpan&) const = default;
};

// Every word of `text`, in order. An apostrophe (' or ’) or a hyphen joins two letters
// or digits into one word; at either end of a word it is punctuation (a quote, a dash).
std::vector<WordSpan> wordsIn(std::string_view text);

// A word with a digit in it ("2nd", "B52") is a number or a code, not prose.
bool holdsDigit(std::string_view word);

// The word with its curly apostrophes made straight: "don’t" and "don't" are one word.
std::string straightened(std::string_view word);

// The word in lower case, with straight apostrophes: the form the story's own words are
// compared in (an object name in capitals is the same word in the text).
std::string folded(std::string_view word);

// The parts of a hyphenated word, as spans within it.
std::vector<WordSpan> hyphenParts(std::string_view word);

}  // namespace spelling
