// What of a story is prose, the names it knows, its word list and the choice of dictionary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary_choice.h"
#include "program_run.h"
#include "speller.h"
#include "story_dictionary.h"
#include "story_prose.h"
#include "story_spelling.h"

namespace spelling {
namespace {

// Every line kind, each with a misspelling planted: only the text's and the option texts'
// count. The text's continuation line and a text line after the options are prose too.
const std::string kStory =
    "#startHalll\r\n"
    "* Halll\r\n"
    "   The keepr climbs the stair, and the wind is\r\n"
    "cooold tonight.\r\n"
    ">LAMPP\r\n"
    "<ROPPE\r\n"
    "+Go upstiars+Towr Roomm~@KEYY~-SEENN\r\n"
    "+Leave+Halll\r\n"
    ":LAMPP:Darkk Cellarr\r\n"
    "* Towr Roomm\r\n"
    "#divDarkk Cellarr\r\n"
    "* Darkk Cellarr\r\n"
    "#die\r\n"
    "%%\r\n"
    "erased recrd\r\n"
    "#endNewGamme\r\n";

// Gives the unknown words of a story as one line of text, in the way the tests below compare them:
// the names are gathered from the story itself, handed to a SpellChecker, and unknownWords walks
// the prose with it. The English speller is kept between calls because loading a dictionary is
// slow, while the StoryWords is new each time, so no name leaks from one story into the next. The
// remaining tests cover the word list file and the choice of dictionary, without this helper.
std::string wrongWords(std::string_view story) {
  Speller* speller = nullptr;
  static std::unique_ptr<Speller> english;
  if (!english) {
    std::string error;
    english = Speller::open(*findDictionary("en_US", dictionaryFolders(), ""), error);
  }
  speller = english.get();
  StoryWords words;
  words.setNames(storyNames(story));
  SpellChecker checker(*speller, words);
  std::string out;
  for (const UnknownWord& w : unknownWords(story, checker, false)) {
    if (!out.empty()) out += ' ';
    out += w.word;
  }
  return out;
}

TEST(StoryProse, OnlyTextAndOptionTextsAreChecked) {
  // "Halll" and the other planted names are passed over for being names or for standing outside
  // the prose, as do "recrd" in the erased part and "NewGamme" on the end line.
  EXPECT_EQ(wrongWords(kStory), "keepr cooold upstiars");
  const std::vector<ProsePiece> pieces = prosePieces(kStory);
  // Two text lines and two options. The count is asserted first because the lines below index into
  // the list.
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0].paragraph, "Halll");
  EXPECT_EQ(pieces[0].line, 3u);
  EXPECT_EQ(pieces[2].field, ProseField::Option);
  // Option rows count from 0 within the paragraph.
  EXPECT_EQ(pieces[2].row, 0);
  EXPECT_EQ(pieces[2].text, "Go upstiars");
  EXPECT_EQ(pieces[3].text, "Leave");
}

TEST(StoryProse, TheStorysNamesAreItsOwnWords) {
  const std::vector<std::string> names = storyNames(kStory);
  // "KEYY" and "-SEENN" come from the one condition "@KEYY~-SEENN": the "@" is taken off, the "-"
  // stays part of the name.
  for (const char* name : {"Halll", "Towr Roomm", "LAMPP", "ROPPE", "KEYY", "-SEENN", "Darkk Cellarr"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  // So the text may use them, in any case.
  EXPECT_EQ(wrongWords("#start\r\n* Halll\r\n   The lampp lies in the Towr Roomm, on the roppe.\r\n>LAMPP\r\n"
                       "<ROPPE\r\n+Up+Towr Roomm\r\n* Other\r\n   The lampp is gone.\r\n#end\r\n"),
            "");
  // The counterpart: without a line that names LAMPP the same word is unknown.
  EXPECT_EQ(wrongWords("#start\r\n* Other\r\n   The lampp is here.\r\n#end\r\n"), "lampp");
}

TEST(StoryProse, AWordWrongInManyPlacesIsOneWordWithItsCount) {
  std::string story = "#start\r\n";
  for (int i = 0; i < 5; ++i) story += "* P" + std::to_string(i) + "\r\n   Recieve it, recieve it.\r\n";
  story += "#end\r\n";
  StoryWords words;
  std::string error;
  auto speller = Speller::open(*findDictionary("en_US", dictionaryFolders(), ""), error);
  SpellChecker checker(*speller, words);
  const auto unknown = unknownWords(story, checker, true);
  ASSERT_EQ(unknown.size(), 1u);
  // Spellings that differ only in case are one word, shown as it was first met. Each of the 5
  // paragraphs holds it twice, which gives a count of 10 but lists each paragraph once.
  EXPECT_EQ(unknown[0].word, "Recieve");
  EXPECT_EQ(unknown[0].count, 10u);
  EXPECT_EQ(unknown[0].paragraphs, (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4"}));
  // The guess takes over the capital of the word shown.
  EXPECT_EQ(unknown[0].suggestions.front(), "Receive");
}

TEST(WordList, IsReadSortedAndKeepsWhatItCannotUse) {
  const WordListRead read = parseWordList("\xEF\xBB\xBFZorblax\r\n\r\n  glimmerfen \nbad\xFF\nZorblax\nÖskar", "x.words");
  // The byte order mark, the blank line, the outer spaces and the second "Zorblax" are gone, and
  // the last line counts without a line end. The order is by bytes: capitals, then small letters,
  // then "Ö", which begins with C3.
  EXPECT_EQ(read.words, (std::vector<std::string>{"Zorblax", "bad\xFF", "glimmerfen", "Öskar"}));
  ASSERT_EQ(read.problems.size(), 1u);
  // The blank line is counted, so the number agrees with what a text editor shows.
  EXPECT_EQ(read.problems[0], "x.words:4: not UTF-8 text; the line is kept but spells nothing");
  EXPECT_EQ(wordListText({"b", "a", "b", ""}), "a\nb\n");
  EXPECT_EQ(wordsPathFor("stories/lighthouse.adv"), "stories/lighthouse.words");
  EXPECT_EQ(wordsPathFor("notes"), "notes.words");
}

TEST(WordList, IsWrittenWholeAndReadBack) {
  ScratchDir dir;
  const std::string path = (dir.path() / "s.words").string();
  std::string error;
  ASSERT_TRUE(writeWordList(path, {"Thrask", "Öskar", "glimmerfen", "Thrask"}, error)) << error;
  EXPECT_EQ(dir.read("s.words"), "Thrask\nglimmerfen\nÖskar\n");
  EXPECT_EQ(readWordList(path).words, (std::vector<std::string>{"Thrask", "glimmerfen", "Öskar"}));
  // Nothing but the list itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  EXPECT_FALSE(writeWordList((dir.path() / "no-such-folder" / "s.words").string(), {"a"}, error));
  EXPECT_NE(error.find("cannot be written"), std::string::npos);
  // A list that is not there is told apart by `exists`.
  EXPECT_FALSE(readWordList((dir.path() / "missing.words").string()).exists);
}

struct ChoiceCase {
  const char* given;        // the command line's, "" for none
  const char* spelling;     // the story's spelling setting
  const char* language;     // the story's language
  const char* system;       // the system's language
  const char* dictionary;   // the dictionary chosen, "" for none
  const char* package;      // the package named when there is none
};

TEST(DictionaryChoice, FollowsTheCommandLineTheStoryAndTheSystem) {
  // The command line goes first, then the spelling setting, then the story's language, then the
  // system's. A bare "en" takes its region from the system when that is English too (en_GB), else
  // it becomes en_US. Only the system's language gives way quietly to en_US: "nl_NL" as the
  // system's is replaced, but given on the command line it yields no dictionary and a package to
  // install.
  const ChoiceCase cases[] = {
      {"", "", "", "", "en_US", ""},
      {"", "", "", "de_DE", "de_DE", ""},
      {"", "", "", "nl_NL", "en_US", ""},  // the system's language without a dictionary
      {"", "", "en", "en_GB", "en_GB", ""},
      {"", "", "en", "", "en_US", ""},
      {"", "", "de", "", "de_DE", ""},
      {"", "", "fr", "", "fr", ""},
      {"", "en_GB", "de", "", "en_GB", ""},
      {"de_DE", "en_GB", "en", "", "de_DE", ""},
      {"fr_CA", "", "", "", "fr_CA", ""},
      {"nl_NL", "", "", "", "", "hunspell-nl"},
      {"", "de_AT", "", "", "", "hunspell-de-at"},
      {"", "", "pt", "", "", "hunspell-pt-pt"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(std::string(c.given) + "/" + c.spelling + "/" + c.language + "/" + c.system);
    adv::StorySettings settings;
    // An empty column leaves the setting unset, which is not the same as setting it to an empty
    // text.
    if (*c.spelling) settings.set(adv::kSettingSpellingLanguage, c.spelling);
    if (*c.language) settings.set(adv::kSettingLanguage, c.language);
    const std::optional<std::string> given = *c.given ? std::optional<std::string>(c.given) : std::nullopt;
    const DictionaryChoice choice = chooseDictionary(given, settings, dictionaryFolders(), c.system);
    EXPECT_EQ(choice.files ? choice.files->language : "", c.dictionary);
    if (*c.package) {
      EXPECT_NE(choice.problem.find(std::string("install the Debian package ") + c.package), std::string::npos)
          << choice.problem;
    }
  }
  // The character set and the "@" part are cut off; "C" and "POSIX" name no language and give an
  // empty text.
  EXPECT_EQ(localeLanguage("de_DE.UTF-8@euro"), "de_DE");
  EXPECT_EQ(localeLanguage("C.UTF-8"), "");
  EXPECT_EQ(localeLanguage("POSIX"), "");
  EXPECT_EQ(localeLanguage("it"), "it");
}

}  // namespace
}  // namespace spelling
