// Spelling a story: the words it knows besides the dictionary's (its own names, its word
// list, the words the author chose to ignore), which words of a text are wrong, and the
// unknown words of a whole story, each once with where and how often it stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "prose_words.h"
#include "speller.h"

namespace spelling {

// The story's own words, compared in lower case with straight apostrophes.
class StoryWords {
 public:
  // The story's names (Windows-1252), each split into its words.
  void setNames(const std::vector<std::string>& names);
  // The word list's entries (UTF-8); an entry of several words knows each.
  void setListed(const std::vector<std::string>& entries);
  void addListed(std::string_view word);  // Windows-1252
  // "Ignore in This Story": known until the story is closed, written nowhere.
  void ignore(std::string_view word);     // Windows-1252
  bool knows(std::string_view word) const;  // Windows-1252

 private:
  static void addWords(std::unordered_set<std::string>& set, std::string_view text);
  std::unordered_set<std::string> names_, listed_, ignored_;
};

class SpellChecker {
 public:
  SpellChecker(Speller& speller, const StoryWords& words) : speller_(speller), words_(words) {}

  // Is a word (as wordsIn finds it) spelled right? A hyphenated word is when the dictionary
  // or the story knows it whole, or knows each of its parts.
  bool isRight(std::string_view word);
  // The wrong words of a Windows-1252 text; of a hyphenated word, only its wrong parts.
  std::vector<WordSpan> misspelled(std::string_view text);
  std::vector<std::string> suggestions(std::string_view word, std::size_t most = 6);

  Speller& speller() { return speller_; }

 private:
  bool known(const std::string& straight);

  Speller& speller_;
  const StoryWords& words_;
};

// An unknown word of a story, with every place it stands.
struct UnknownWord {
  std::string word;  // Windows-1252, as first met
  std::vector<std::string> suggestions;
  std::size_t count = 0;
  std::vector<std::string> paragraphs;  // each once, in the order met
  std::uint32_t firstLine = 0;
};

// The story's unknown words, in the order first met; words differing only in case or in
// the kind of apostrophe are one.
std::vector<UnknownWord> unknownWords(std::string_view story, SpellChecker& checker, bool withSuggestions);

// Each word's guesses, on as many threads as help (each with a dictionary of its own):
// Hunspell takes some milliseconds a guess, and a story of invented names has hundreds.
void addSuggestions(std::vector<UnknownWord>& words, Speller& speller, std::size_t most = 6);

}  // namespace spelling
