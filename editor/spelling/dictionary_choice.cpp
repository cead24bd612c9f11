// Finding the dictionary of a language among the system's Hunspell dictionaries.
#include "dictionary_choice.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace spelling {

namespace {

// Turns a language, asked for or defaulted, into an .aff and .dic pair on disk. chooseDictionary
// settles which language is wanted and hands it to findDictionary, which tries names from the most
// to the least specific through filesIn. When no pair turns up, debianPackageFor supplies the
// package named in the problem text. The environment is read in dictionaryFolders and
// systemLanguage alone; the caller runs them first and passes their results in.
constexpr std::string_view kSystemFolder = "/usr/share/hunspell";

// Compares plain ASCII ranges, so the process locale has no say. "C" (one letter) and "POSIX"
// (five) already fail on length.
bool lowerLetters(std::string_view s) {
  return s.size() >= 2 && s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
bool upperLetters(std::string_view s) {
  return s.size() == 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Without an underscore find gives npos and substr takes everything: "en_GB" gives "en", "fr"
// stays "fr".
std::string_view languagePart(std::string_view language) { return language.substr(0, language.find('_')); }

// The error_code overload turns a missing path or a closed folder into false instead of an
// exception.
bool readable(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Both files must stand in the same folder, and the first folder with a full pair wins, so the
// order of `folders` is the order of preference.
std::optional<DictionaryFiles> filesIn(const std::vector<std::string>& folders, std::string_view name) {
  for (const std::string& folder : folders) {
    const std::filesystem::path base = std::filesystem::path(folder) / std::string(name);
    std::filesystem::path aff = base, dic = base;
    // += glues the suffix to the last name; / would begin a new path component.
    aff += ".aff";
    dic += ".dic";
    if (readable(aff) && readable(dic)) return DictionaryFiles{std::string(name), aff.string(), dic.string()};
  }
  return std::nullopt;
}

// The usual country of a language, where its speakers have many.
std::string_view usualCountry(std::string_view language) {
  static constexpr std::pair<std::string_view, std::string_view> kUsual[] = {
      {"en", "US"}, {"de", "DE"}, {"fr", "FR"}, {"it", "IT"}, {"es", "ES"}, {"pt", "PT"},
      {"nl", "NL"}, {"sv", "SE"}, {"da", "DK"}, {"pl", "PL"}, {"cs", "CZ"}, {"ca", "ES"}};
  for (const auto& [lang, country] : kUsual)
    if (lang == language) return country;
  // An empty view means no usual country is listed; callers test for it before building a name.
  return {};
}

}  // namespace

std::vector<std::string> dictionaryFolders() {
  std::vector<std::string> out;
  if (const char* env = std::getenv("DICPATH"); env != nullptr) {
    std::string_view rest = env;
    // Empty parts are dropped: "/a::/b" gives "/a" and "/b".
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view part = rest.substr(0, colon);
      if (!part.empty()) out.emplace_back(part);
      // Needed for the last part: npos + 1 wraps to 0, so remove_prefix would take nothing away
      // and the loop would not end.
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  out.emplace_back(kSystemFolder);
  return out;
}

std::string localeLanguage(std::string_view locale) {
  // For "de_DE.UTF-8@euro" the first of "." or "@" is at 5, which leaves "de_DE".
  const std::size_t end = locale.find_first_of(".@");
  const std::string_view name = locale.substr(0, end);
  const std::size_t underscore = name.find('_');
  const std::string_view lang = name.substr(0, underscore);
  if (!lowerLetters(lang)) return {};
  if (underscore == std::string_view::npos) return std::string(lang);
  const std::string_view country = name.substr(underscore + 1);
  // A country not written as two capitals is dropped and the language kept: "es_419" gives "es".
  if (!upperLetters(country)) return std::string(lang);
  return std::string(name);
}

std::string systemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides, even if it names no language: with
    // LC_ALL=C the result is "" and LANG is not looked at.
    if (value != nullptr && *value != '\0') return localeLanguage(value);
  }
  return {};
}

std::optional<DictionaryFiles> findDictionary(std::string_view language, const std::vector<std::string>& folders,
                                              std::string_view systemLang) {
  if (language.empty()) return std::nullopt;
  if (auto exact = filesIn(folders, language)) return exact;
  const std::string lang(languagePart(language));
  if (language.find('_') != std::string_view::npos) {
    // A country without a dictionary of its own is spelled as the language's.
    if (auto plain = filesIn(folders, lang)) return plain;
    // A request with a country stops here, so it is not answered with another country's spelling.
    return std::nullopt;
  }
  // The length test asks for a system language with more than the bare language: for "en", "en_GB"
  // is tried, while a plain "en" would only repeat the exact lookup that failed above.
  if (languagePart(systemLang) == lang && systemLang.size() > lang.size())
    if (auto own = filesIn(folders, systemLang)) return own;
  if (const std::string_view country = usualCountry(lang); !country.empty())
    if (auto usual = filesIn(folders, lang + "_" + std::string(country))) return usual;
  // Any country's, the first by name, so that the choice is the same every time.
  std::vector<std::string> names;
  for (const std::string& folder : folders) {
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty range and the search goes on to the
    // next.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      const std::string stem = entry.path().stem().string();
      // Comparing the stem with its own localeLanguage keeps pure language_COUNTRY names:
      // "de_DE_extra" comes back as "de", differs, and is left out.
      if (entry.path().extension() == ".dic" && stem.starts_with(lang + "_") && localeLanguage(stem) == stem)
        names.push_back(stem);
    }
  }
  // Directory order is unspecified, hence the sort. A name found in two folders appears twice,
  // which changes nothing, as filesIn gives the same answer for both.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    if (auto files = filesIn(folders, name)) return files;
  return std::nullopt;
}

std::string debianPackageFor(std::string_view language) {
  // Debian packs these languages by country; every other language in one package.
  static constexpr std::string_view kByCountry[] = {"en_US", "en_GB", "en_AU", "en_CA", "en_ZA",
                                                    "de_DE", "de_AT", "de_CH", "pt_BR", "pt_PT"};
  // "pt_BR" is in the list and stays whole. "en_NZ" is not: it is cut to "en", whose usual "en_US"
  // is listed, so the result is "hunspell-en-us". "fr_CA" ends as "hunspell-fr".
  std::string name(language);
  if (std::find(std::begin(kByCountry), std::end(kByCountry), language) == std::end(kByCountry)) {
    name = std::string(languagePart(language));
    if (const std::string_view country = usualCountry(name);
        !country.empty() && std::find(std::begin(kByCountry), std::end(kByCountry), name + "_" + std::string(country)) !=
                                std::end(kByCountry))
      name += "_" + std::string(country);
  }
  // Debian package names allow neither capitals nor underscores.
  for (char& c : name) c = c == '_' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return "hunspell-" + name;
}

DictionaryChoice chooseDictionary(const std::optional<std::string>& given, const adv::StorySettings& settings,
                                  const std::vector<std::string>& folders, std::string_view systemLang) {
  DictionaryChoice choice;
  std::optional<std::string> asked = given;
  if (!asked) asked = settings.value(adv::kSettingSpellingLanguage);
  if (!asked) asked = settings.value(adv::kSettingLanguage);
  // An empty string counts as an answer above: a `given` of "" passes over both settings and lands
  // in the default branch.
  if (asked && !asked->empty()) {
    choice.language = *asked;
    // A language somebody asked for gets no substitute; if it is not found, the problem names it
    // and not English.
    choice.files = findDictionary(choice.language, folders, systemLang);
  } else {
    if (!systemLang.empty()) {
      choice.files = findDictionary(systemLang, folders, systemLang);
      choice.language = std::string(systemLang);
    }
    // Replaces the system's language as well as its files, so a failure here is reported for the
    // default language.
    if (!choice.files) {
      choice.language = std::string(kDefaultLanguage);
      choice.files = findDictionary(choice.language, folders, systemLang);
    }
  }
  if (!choice.files)
    choice.problem = "no Hunspell dictionary for \"" + choice.language + "\" is installed: install the Debian package " +
                     debianPackageFor(choice.language) + " (spelling is off until then)";
  return choice;
}

}  // namespace spelling
