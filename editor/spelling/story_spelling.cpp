// Which words of a story are wrong.
#include "story_spelling.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_map>

#include "story_prose.h"
#include "text_codec.h"

namespace spelling {

namespace {

// "l'" "d'" "qu'" "dell'": an elided article or pronoun in front of a word.
constexpr std::size_t kLongestElision = 4;

}  // namespace

// Adds each word of the text whole and, when it is hyphenated, each part too, so the name
// "Jean-Luc" makes "jean-luc", "jean" and "luc" known. Keys are folded here and in knows(); the
// two must go on folding alike or lookups miss.
void StoryWords::addWords(std::unordered_set<std::string>& set, std::string_view text) {
  for (const WordSpan& span : wordsIn(text)) {
    const std::string_view word = text.substr(span.at, span.length);
    set.insert(folded(word));
    for (const WordSpan& part : hyphenParts(word))
      if (part.length < word.size()) set.insert(folded(word.substr(part.at, part.length)));
  }
}

void StoryWords::setNames(const std::vector<std::string>& names) {
  names_.clear();
  for (const std::string& name : names) addWords(names_, name);
}

void StoryWords::setListed(const std::vector<std::string>& entries) {
  listed_.clear();
  for (const std::string& entry : entries) {
    bool lossless = true;
    const std::string bytes = adv::utf8ToCp1252(entry, &lossless);
    // An entry with a character outside Windows-1252 is skipped whole, since its converted bytes
    // would no longer be the author's word.
    if (lossless) addWords(listed_, bytes);
  }
}

void StoryWords::addListed(std::string_view word) { addWords(listed_, word); }
void StoryWords::ignore(std::string_view word) { addWords(ignored_, word); }

bool StoryWords::knows(std::string_view word) const {
  const std::string key = folded(word);
  if (names_.contains(key) || listed_.contains(key) || ignored_.contains(key)) return true;
  // A name's possessive ("Mira's", "Jonas'") and an elision before a name ("l'Ermite").
  const auto ownWord = [this](const std::string& w) {
    return names_.contains(w) || listed_.contains(w) || ignored_.contains(w);
  };
  // "mira's" is looked up again as "mira".
  if (key.ends_with("'s") && ownWord(key.substr(0, key.size() - 2))) return true;
  // The first apostrophe must have one to four characters before it: "l'ermite" (1) and
  // "dell'orso" (4) are tried as "ermite" and "orso", while "quell'orso" (5) is not split.
  if (const std::size_t mark = key.find('\''); mark != std::string::npos && mark > 0 && mark <= kLongestElision &&
                                               ownWord(key.substr(mark + 1)))
    return true;
  return false;
}

// The story's own sets are asked first, so the dictionary is consulted only for words they lack.
bool SpellChecker::known(const std::string& straight) {
  return words_.knows(straight) || speller_.accepts(straight);
}

// A word with a digit counts as right unseen, and so does such a part of a compound. Otherwise the
// whole word is tried before its parts, and one unknown part makes it wrong.
bool SpellChecker::isRight(std::string_view word) {
  if (holdsDigit(word)) return true;
  const std::string straight = straightened(word);
  if (known(straight)) return true;
  const std::vector<WordSpan> parts = hyphenParts(straight);
  if (parts.size() < 2) return false;
  for (const WordSpan& part : parts)
    if (!holdsDigit(straight.substr(part.at, part.length)) && !known(straight.substr(part.at, part.length))) return false;
  return true;
}

std::vector<WordSpan> SpellChecker::misspelled(std::string_view text) {
  std::vector<WordSpan> out;
  for (const WordSpan& span : wordsIn(text)) {
    const std::string_view word = text.substr(span.at, span.length);
    if (isRight(word)) continue;
    const std::vector<WordSpan> parts = hyphenParts(word);
    if (parts.size() < 2) {
      out.push_back(span);
      continue;
    }
    // A compound the dictionary does not know whole: its parts that are wrong, or the
    // whole when each part is right on its own but not together.
    const std::size_t before = out.size();
    // Part offsets count from the start of the word, so the word's own offset is added: in a
    // "well-knwon" at 10, the part at 5 is reported at 15 with length 5.
    for (const WordSpan& part : parts)
      if (!isRight(word.substr(part.at, part.length))) out.push_back({span.at + part.at, part.length});
    if (out.size() == before) out.push_back(span);
  }
  return out;
}

std::vector<std::string> SpellChecker::suggestions(std::string_view word, std::size_t most) {
  return speller_.suggestions(straightened(word), most);
}

std::vector<UnknownWord> unknownWords(std::string_view story, SpellChecker& checker, bool withSuggestions) {
  std::vector<UnknownWord> out;
  std::unordered_map<std::string, std::size_t> index;
  std::unordered_set<std::string> places;
  for (const ProsePiece& piece : prosePieces(story)) {
    for (const WordSpan& span : checker.misspelled(piece.text)) {
      const std::string_view word = piece.text.substr(span.at, span.length);
      // `index` maps a folded word to its place in `out`. out.size() is read before the push
      // below, so it is the place a new entry will get; for a word already met, emplace() changes
      // nothing and gives the old place.
      const auto [it, added] = index.emplace(folded(word), out.size());
      if (added) out.push_back({std::string(word), {}, 0, {}, piece.line});
      UnknownWord& unknown = out[it->second];
      ++unknown.count;
      if (unknown.paragraphs.empty() || unknown.paragraphs.back() != piece.paragraph) {
        // Two records of one name are the one paragraph.
        std::string place = std::to_string(it->second);
        // Ends the number, so that word 1 in paragraph "2x" and word 12 in paragraph "x" make
        // different keys.
        place += '\n';
        place += piece.paragraph;
        if (places.insert(std::move(place)).second) unknown.paragraphs.emplace_back(piece.paragraph);
      }
    }
  }
  if (withSuggestions) addSuggestions(out, checker.speller());
  return out;
}

void addSuggestions(std::vector<UnknownWord>& words, Speller& speller, std::size_t most) {
  // A few words are guessed sooner than another dictionary is read.
  constexpr std::size_t kWordsAThread = 8;
  constexpr unsigned kMostThreads = 8;
  std::atomic<std::size_t> next{0};
  const auto guess = [&](Speller& own) {
    // The shared counter hands each index to one thread only, so no two write the same element.
    // The vector itself must not grow or shrink meanwhile.
    for (std::size_t i = next++; i < words.size(); i = next++)
      words[i].suggestions = own.suggestions(straightened(words[i].word), most);
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // Counts the calling thread: 40 words on 4 cores give min(5, 8, 4) = 4, so three threads are
  // started. Below 16 words none is.
  const std::size_t wanted = std::min<std::size_t>({words.size() / kWordsAThread, kMostThreads, cores});
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < wanted; ++t)
    threads.emplace_back([&] {
      std::string error;
      // A thread that cannot open its dictionary takes no index, so its share falls to the others,
      // at the least to the caller below.
      if (std::unique_ptr<Speller> own = Speller::open(speller.files(), error)) guess(*own);
    });
  guess(speller);
  // The threads use this function's locals by reference, so they must finish before it returns.
  for (std::thread& thread : threads) thread.join();
}

}  // namespace spelling
