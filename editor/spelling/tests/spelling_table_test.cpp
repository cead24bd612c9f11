// Which words of a text are wrong, with Hunspell's real dictionaries: right and wrong words
// in English, German and French, apostrophes of both kinds, hyphenated words, the story's
// own names and the words of its list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "dictionary_choice.h"
#include "speller.h"
#include "story_spelling.h"
#include "text_codec.h"

namespace spelling {
namespace {

// One row of a table that is run through the real dictionaries: the text is turned into the
// story's Windows-1252 bytes, a SpellChecker marks the wrong spans, and these are turned back into
// UTF-8 and joined for comparison with `wrong`. The names and listed words below go into one
// StoryWords that serves every row, whatever its language. The later tests use the same cached
// spellers with an empty StoryWords.
struct TextCase {
  const char* language;
  const char* text;   // UTF-8, as the window shows it
  const char* wrong;  // the wrong words, UTF-8, one space between them
};

// The story these texts belong to: its names and its word list.
const std::vector<std::string> kNames = {"Mira", "Zorblax Tower", "QUORBLE", "-SEEN", "Vell-Harrow", "Ermite"};
const std::vector<std::string> kListed = {"glimmerfen", "Thrask"};

// Rows worth knowing before changing how words are cut: an apostrophe inside a word belongs to it,
// one at its end does not ("dont’" is reported as "dont"). Of a hyphenated word only the wrong
// half is reported ("knwon"), while a French elision is reported whole ("s’aproche"). A name of
// several words counts word by word, so "Zorblax" is right alone but "Zorblaxian" is not. Words
// with digits are passed over.
const TextCase kCases[] = {
    {"en_US", "The keeper climbs the winding stair.", ""},
    {"en_US", "She could not recieve the letter.", "recieve"},
    {"en_US", "Recieve it, and teh rest.", "Recieve teh"},
    {"en_US", "I don't know.", ""},
    {"en_US", "I don’t know.", ""},
    {"en_US", "I dont’ know.", "dont"},
    {"en_US", "‘Hello,’ she said, 'goodbye.'", ""},
    {"en_US", "A well-known tale.", ""},
    {"en_US", "A well-knwon tale.", "knwon"},
    {"en_US", "A so-so day, a ne'er-do-well.", ""},
    {"en_US", "— a dash – and a hyphen-free line -", ""},
    {"en_US", "Mira climbs the Zorblax Tower.", ""},
    {"en_US", "Mira’s lantern and Mira's map.", ""},
    {"en_US", "The quorble shines; the QUORBLE hums.", ""},
    {"en_US", "Vell-Harrow and vell and harrow.", ""},
    {"en_US", "Zorblaxian cheese.", "Zorblaxian"},
    {"en_US", "The glimmerfen glows; Thrask waits.", ""},
    {"en_US", "The glimerfen glows.", "glimerfen"},
    {"en_US", "Room 101 on the 2nd floor, gate B52.", ""},
    {"en_US", "You have seen it.", ""},
    {"en_GB", "The colour of the harbour.", ""},
    {"en_US", "The colour of the harbour.", "colour harbour"},
    {"de_DE", "Der Leuchtturmwärter steigt die Treppe hinauf.", ""},
    {"de_DE", "Er hat die Tür geöffnet, und draußen weht der Wind.", ""},
    {"de_DE", "Er hat die Tür geöfnet.", "geöfnet"},
    {"de_DE", "Mira öffnet den Zorblax-Turm.", ""},
    {"de_DE", "Die Treppe ist dunkel.", ""},
    {"de_DE", "The keeper climbs the stair.", "The keeper climbs the stair"},
    {"fr", "L’homme s’approche de l’île.", ""},
    {"fr", "L'homme s'approche de l'île.", ""},
    {"fr", "L’homme s’aproche.", "s’aproche"},
    {"fr", "Il voit l’Ermite et Mira.", ""},
    {"fr", "C’est-à-dire, peut-être.", ""},
};

class SpellingTable : public ::testing::Test {
 protected:
  static Speller& speller(const std::string& language) {
    // Shared by the whole test program, so each dictionary is loaded once. The map owns the
    // spellers, which keeps the returned reference valid between tests.
    static std::map<std::string, std::unique_ptr<Speller>> open;
    auto& slot = open[language];
    if (!slot) {
      const auto files = findDictionary(language, dictionaryFolders(), "");
      // A missing dictionary fails the test that asked for it instead of skipping its rows. The
      // slot stays empty, so the next call tries again.
      if (!files) throw std::runtime_error("no dictionary for " + language);
      std::string error;
      slot = Speller::open(*files, error);
      if (!slot) throw std::runtime_error(error);
    }
    return *slot;
  }
};

TEST_F(SpellingTable, FindsTheWrongWordsOfEachText) {
  StoryWords words;
  words.setNames(kNames);
  words.setListed(kListed);
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.text);
    SpellChecker checker(speller(c.language), words);
    const std::string text = adv::utf8ToCp1252(c.text);
    std::string wrong;
    for (const WordSpan& span : checker.misspelled(text)) {
      if (!wrong.empty()) wrong += ' ';
      // Spans count bytes of the converted text, so they must be cut from `text` and not from the
      // row. In "Er hat die Tür geöfnet." the wrong word is at 15 with length 7; in UTF-8 it would
      // be at 16 with length 8.
      wrong += adv::cp1252ToUtf8(text.substr(span.at, span.length));
    }
    EXPECT_EQ(wrong, c.wrong);
  }
}

TEST_F(SpellingTable, SuggestsTheWordMeant) {
  StoryWords words;
  SpellChecker english(speller("en_US"), words);
  const auto guesses = english.suggestions("recieve");
  ASSERT_FALSE(guesses.empty());
  EXPECT_EQ(guesses.front(), "receive");
  // The German dictionary is in ISO 8859-1: its guesses come back as the story's bytes.
  SpellChecker german(speller("de_DE"), words);
  const auto umlaut = german.suggestions(adv::utf8ToCp1252("Tuer"));
  // Looked for anywhere in the list, since the order of the guesses is Hunspell's.
  EXPECT_NE(std::find(umlaut.begin(), umlaut.end(), adv::utf8ToCp1252("Tür")), umlaut.end());
}

TEST_F(SpellingTable, AWordIgnoredInTheStoryIsRightInEveryCase) {
  StoryWords words;
  SpellChecker checker(speller("en_US"), words);
  EXPECT_FALSE(checker.isRight("Grumblewick"));
  // The checker was made before this call and still sees the word, so it must go on reading the
  // StoryWords it was given and not a copy taken at the start.
  words.ignore("grumblewick");
  EXPECT_TRUE(checker.isRight("Grumblewick"));
  EXPECT_TRUE(checker.isRight("GRUMBLEWICK"));
  // Case is ignored beyond ASCII as well: Ö and ö are the bytes D6 and F6 here.
  words.addListed(adv::utf8ToCp1252("Öskar"));
  EXPECT_TRUE(checker.isRight(adv::utf8ToCp1252("öskar")));
}

}  // namespace
}  // namespace spelling
