// The spell check from the command line: the story, its settings and word list read, the
// dictionary chosen, and one line for each unknown word.
#include "spell_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "command_parser.h"
#include "dictionary_choice.h"
#include "story_dictionary.h"
#include "story_lines.h"
#include "story_prose.h"
#include "story_settings.h"
#include "story_spelling.h"
#include "text_codec.h"
#include "whole_file.h"

namespace spelling {

namespace {

// Takes one spell check from its arguments to its exit code. spellFromCommandLine reads the story,
// then the settings, which have a say in the dictionary, and opens the Speller before it fills the
// StoryWords that the SpellChecker is built on. unknownWords then gives one record per word, which
// reportLine, with plural's help, makes into a UTF-8 line. Words and summary go to standard output
// and the problems met on the way to standard error, so a script can read the words alone.
std::string plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// STORY, paragraph "Hall": unknown word "recieve" (receive?)
std::string reportLine(const std::string& story, const UnknownWord& unknown) {
  // Relies on each record naming at least one paragraph, since front() on an empty vector is
  // undefined.
  std::string line = story + ", paragraph \"" + adv::cp1252ToUtf8(unknown.paragraphs.front()) + "\"";
  // The first paragraph is already named, so three paragraphs read as "and 2 others".
  if (unknown.paragraphs.size() > 1) line += " and " + plural(unknown.paragraphs.size() - 1, "other", "others");
  line += ": unknown word \"" + adv::cp1252ToUtf8(unknown.word) + "\"";
  if (!unknown.suggestions.empty()) line += " (" + adv::cp1252ToUtf8(unknown.suggestions.front()) + "?)";
  if (unknown.count > 1) line += ", " + std::to_string(unknown.count) + " times";
  return line;
}

}  // namespace

int spellFromCommandLine(int argc, char** argv) {
  std::string storyPath, languageCode;
  bool listOnly = false;
  adv::CommandParser parser("scrivano", "--spell", kSpellSummary);
  parser.argument("STORY", storyPath, "the story file (.adv)");
  parser.text("--language", languageCode, "LL_CC",
              "the dictionary's language, such as en_GB or de_DE (default: the story's settings, else the "
              "system's locale, else English)");
  parser.flag("--list", listOnly, "print only the unknown words, one a line, for scripts");
  // A value here is the exit code itself; the run ends before any file is read.
  if (const auto status = parser.parse(argc, argv, 2)) return *status;
  std::optional<std::string> language;
  // An option left out stays nullopt, which lets chooseDictionary turn to the settings; an
  // optional holding "" would pass them over.
  if (!languageCode.empty()) {
    if (!adv::isSpellingLanguage(languageCode))
      return parser.refuse("\"" + languageCode + "\" is not a language such as en_US, de_DE or fr");
    language = languageCode;
  }
  const std::optional<std::string> story = storyPath;

  std::string bytes;
  if (!adv::readWholeFile(*story, bytes)) {
    std::fprintf(stderr, "%s: cannot be read (%s)\n", story->c_str(), std::strerror(errno));
    return 2;
  }
  if (!adv::isStartLine(bytes)) {
    std::fprintf(stderr, "%s: not a story file (its first line does not begin with \"#start\")\n", story->c_str());
    return 2;
  }
  const adv::SettingsRead settings = adv::readStorySettings(adv::settingsPathFor(*story));
  // Problems in the settings are printed but do not stop the check, unlike a missing dictionary
  // below.
  for (const std::string& problem : settings.problems) std::fprintf(stderr, "%s\n", problem.c_str());

  const DictionaryChoice choice = chooseDictionary(language, settings.settings, dictionaryFolders(), systemLanguage());
  if (!choice.files) {
    std::fprintf(stderr, "%s: %s\n", story->c_str(), choice.problem.c_str());
    return 2;
  }
  std::string error;
  std::unique_ptr<Speller> speller = Speller::open(*choice.files, error);
  if (!speller) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }

  const WordListRead list = readWordList(wordsPathFor(*story));
  for (const std::string& problem : list.problems) std::fprintf(stderr, "%s\n", problem.c_str());
  StoryWords words;
  // The story's names and its word list are both in place before unknownWords puts the checker to
  // work.
  words.setNames(storyNames(bytes));
  words.setListed(list.words);
  SpellChecker checker(*speller, words);
  const std::vector<UnknownWord> unknown = unknownWords(bytes, checker, !listOnly);

  std::size_t places = 0;
  for (const UnknownWord& word : unknown) {
    // Adds up occurrences, not words: counts of 3 and 1 give "2 unknown words in 4 places".
    places += word.count;
    std::cout << (listOnly ? adv::cp1252ToUtf8(word.word) : reportLine(*story, word)) << '\n';
  }
  // With --list the summary is left out, so that every line printed is a word.
  if (!listOnly) {
    std::cout << *story << ": ";
    if (unknown.empty())
      std::cout << "no unknown words";
    else
      std::cout << plural(unknown.size(), "unknown word", "unknown words") << " in " << plural(places, "place", "places");
    std::cout << " (" << speller->language() << ")\n";
  }
  std::cout.flush();
  // Unknown words give 1, apart from the 2 of a check that could not be made, so a script can tell
  // them from a failure.
  return unknown.empty() ? 0 : 1;
}

}  // namespace spelling
