// One Hunspell dictionary, asked about words in the Windows-1252 bytes a story holds. The
// answers are remembered: a story repeats its words, and Hunspell takes microseconds a word.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary_choice.h"

class Hunspell;

namespace spelling {

class Speller {
 public:
  // Nothing (and `error` saying why) when the dictionary cannot be read.
  static std::unique_ptr<Speller> open(const DictionaryFiles& files, std::string& error);
  ~Speller();
  Speller(const Speller&) = delete;
  Speller& operator=(const Speller&) = delete;

  const std::string& language() const { return files_.language; }
  const DictionaryFiles& files() const { return files_; }

  // Does the dictionary know the word (Windows-1252, apostrophes straight)?
  bool accepts(std::string_view word);
  // Its best guesses, in Windows-1252, at most `most` (those the story's character set
  // cannot hold left out).
  std::vector<std::string> suggestions(std::string_view word, std::size_t most = 6);

 private:
  Speller() = default;
  // The word in the dictionary's own encoding; false when that encoding cannot hold it.
  bool toDictionary(std::string_view word, std::string& out);
  bool fromDictionary(std::string_view word, std::string& out);

  std::unique_ptr<Hunspell> hunspell_;
  DictionaryFiles files_;
  std::string encoding_;  // the dictionary's, as its affix file names it
  bool utf8_ = true;
  std::unordered_map<std::string, bool> answers_;
};

}  // namespace spelling
