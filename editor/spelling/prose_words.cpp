// Word boundaries and case folding over Windows-1252 bytes.
#include "prose_words.h"

#include <array>

namespace spelling {

namespace {

// Per Windows-1252 byte: is it a letter, and its lower-case byte.
struct ByteTable {
  std::array<bool, 256> letter{};
  std::array<unsigned char, 256> lower{};
  ByteTable() {
    // Each byte begins as its own lower case, so digits, hyphens and punctuation pass through
    // folded unchanged.
    for (int b = 0; b < 256; ++b) lower[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    const auto pair = [this](int upper, int lowerByte) {
      letter[static_cast<std::size_t>(upper)] = letter[static_cast<std::size_t>(lowerByte)] = true;
      lower[static_cast<std::size_t>(upper)] = static_cast<unsigned char>(lowerByte);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    // À to Þ, but for the multiplication sign, are the capitals of à to þ.
    for (int c = 0xC0; c <= 0xDE; ++c)
      if (c != 0xD7) pair(c, c + 32);
    pair(0x8A, 0x9A);  // Š š
    pair(0x8C, 0x9C);  // Œ œ
    pair(0x8E, 0x9E);  // Ž ž
    pair(0x9F, 0xFF);  // Ÿ ÿ
    // ß has no capital in Windows-1252, so it is marked as a letter without a pair.
    letter[0xDF] = true;  // ß
  }
};

const ByteTable& table() {
  // Built at the first call and then only read; C++ makes this initialization happen once even
  // between threads.
  static const ByteTable instance;
  return instance;
}

// char may be signed, so without the cast an accented letter would give a negative index.
bool isLetter(char c) { return table().letter[static_cast<unsigned char>(c)]; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordChar(char c) { return isLetter(c) || isDigit(c); }
bool isJoiner(char c) { return c == '\'' || c == kCurlyApostrophe || c == '-'; }

}  // namespace

std::vector<WordSpan> wordsIn(std::string_view text) {
  std::vector<WordSpan> out;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    if (!isWordChar(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < n) {
      if (isWordChar(text[i])) {
        ++i;
      } else if (isJoiner(text[i]) && i + 1 < n && isWordChar(text[i + 1])) {
        // Steps over the joiner and the character after it, already known to belong to the word.
        // In "'don't'" the outer quotes stay out: the span is at 1, length 5. "yes--no" gives two
        // words, as a hyphen follows the first hyphen.
        i += 2;
      } else {
        break;
      }
    }
    out.push_back({start, i - start});
  }
  return out;
}

bool holdsDigit(std::string_view word) {
  for (char c : word)
    if (isDigit(c)) return true;
  return false;
}

std::string straightened(std::string_view word) {
  std::string out(word);
  for (char& c : out)
    if (c == kCurlyApostrophe) c = '\'';
  return out;
}

std::string folded(std::string_view word) {
  std::string out(word.size(), '\0');
  const auto& lower = table().lower;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // One byte in, one byte out, so offsets in the folded word match those in the original.
    const char c = word[i] == kCurlyApostrophe ? '\'' : word[i];
    out[i] = static_cast<char>(lower[static_cast<unsigned char>(c)]);
  }
  return out;
}

std::vector<WordSpan> hyphenParts(std::string_view word) {
  std::vector<WordSpan> out;
  std::size_t start = 0;
  // Runs one step past the end to close the last part. Empty parts are skipped: "a--b" gives {0,
  // 1} and {3, 1}.
  for (std::size_t i = 0; i <= word.size(); ++i) {
    if (i < word.size() && word[i] != '-') continue;
    if (i > start) out.push_back({start, i - start});
    start = i + 1;
  }
  return out;
}

}  // namespace spelling
