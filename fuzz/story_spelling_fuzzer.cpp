// Fuzz target: what spelling reads from outside, without a dictionary: a story's prose and
// names (the input as a story file), and a story's word list (the input as one). The words
// found lie inside their texts, begin and end with a letter or digit, and the story's own
// names are known to it; a word list read, written and read again is the same list.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "fuzz_support.h"
#include "prose_words.h"
#include "story_dictionary.h"
#include "story_prose.h"
#include "story_spelling.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

bool wordEdge(char c) {
  const auto b = static_cast<unsigned char>(c);
  return c != '\'' && c != '-' && c != spelling::kCurlyApostrophe && (b >= 0x80 || std::isalnum(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  const char* const begin = bytes.data();

  for (const spelling::ProsePiece& piece : spelling::prosePieces(bytes)) {
    require(piece.text.data() >= begin && piece.text.data() + piece.text.size() <= begin + bytes.size());
    for (const spelling::WordSpan& span : spelling::wordsIn(piece.text)) {
      require(span.length > 0 && span.at + span.length <= piece.text.size());
      require(wordEdge(piece.text[span.at]) && wordEdge(piece.text[span.at + span.length - 1]));
    }
  }
  spelling::StoryWords words;
  const std::vector<std::string> names = spelling::storyNames(bytes);
  words.setNames(names);
  for (const std::string& name : names)
    for (const spelling::WordSpan& span : spelling::wordsIn(name)) require(words.knows(name.substr(span.at, span.length)));

  const spelling::WordListRead list = spelling::parseWordList(bytes, "fuzz.words");
  require(std::is_sorted(list.words.begin(), list.words.end()));
  bool bomFirst = false;
  for (const std::string& w : list.words) bomFirst = bomFirst || w.starts_with("\xEF\xBB\xBF");
  if (!bomFirst) require(spelling::parseWordList(spelling::wordListText(list.words), "again").words == list.words);
  words.setListed(list.words);
  return 0;
}
