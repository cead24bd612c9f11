// Which Hunspell dictionary spells a story: the language asked for (the command line, the
// story's spelling setting, the story's language, the system's locale, else English), the
// dictionary files that serve it, and, when none does, the Debian package that brings one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story_settings.h"

namespace spelling {

inline constexpr std::string_view kDefaultLanguage = "en_US";

// A dictionary's two files: the affix file and the word list.
struct DictionaryFiles {
  std::string language;  // the file name without its extension: "en_GB", "fr"
  std::string affixPath;
  std::string wordsPath;
};

// The folders dictionaries are looked for in: those of DICPATH (as the hunspell program
// takes it, separated by ":"), then the system's.
std::vector<std::string> dictionaryFolders();

// "de_DE.UTF-8@euro" -> "de_DE", "fr_CA" -> "fr_CA", "it" -> "it"; "C", "POSIX" and anything
// that names no language -> "".
std::string localeLanguage(std::string_view locale);
// The system's language as its locale says it (LC_ALL, then LC_MESSAGES, then LANG).
std::string systemLanguage();

// The dictionary files for a language ("en_US", or "en" for the best English one: the
// system's own country first, then the language's usual one, then any), or nothing.
std::optional<DictionaryFiles> findDictionary(std::string_view language, const std::vector<std::string>& folders,
                                              std::string_view systemLanguage);

// The Debian package whose dictionary spells the language: "hunspell-en-gb", "hunspell-fr".
std::string debianPackageFor(std::string_view language);

struct DictionaryChoice {
  std::string language;  // what was asked for, or chosen by default
  std::optional<DictionaryFiles> files;
  std::string problem;  // why there are no files, naming the package that brings them
};

// The story's dictionary. `given` is the command line's --language (or the window's own
// choice); the settings are the story's. A language chosen by nobody (no option, no
// setting) is the system's when it has a dictionary, else English.
DictionaryChoice chooseDictionary(const std::optional<std::string>& given, const adv::StorySettings& settings,
                                  const std::vector<std::string>& folders, std::string_view systemLanguage);

}  // namespace spelling
