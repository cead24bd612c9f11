// The story's settings: what belongs to a story but not to its format (the title and
// author for the web page and the book, the story's language, the spelling language, the
// print edition's choices), kept in a small plain-text file beside the story.
//
// The file is INI-like and UTF-8, for people to read and keep under version control:
//
//   # Settings of lighthouse.adv
//   [story]
//   title = The Keeper of the Light
//   language = de
//
// Lines it does not know (other keys, other sections, comments, blank lines) are kept as
// they were when the file is written again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adv {

// The keys the kit itself reads; any other key is kept as it stands.
struct SettingKey {
  std::string_view section;
  std::string_view key;
};
inline constexpr SettingKey kSettingTitle{"story", "title"};
inline constexpr SettingKey kSettingAuthor{"story", "author"};
inline constexpr SettingKey kSettingLanguage{"story", "language"};         // en de fr it es
inline constexpr SettingKey kSettingSpellingLanguage{"spelling", "language"};  // en_US, de_DE, ...
// The print edition's choices: the book's form and the printed book's page size.
inline constexpr SettingKey kSettingPrintFormat{"print", "format"};  // pdf epub
inline constexpr SettingKey kSettingPrintPage{"print", "page"};      // a5 6x9 letter
inline constexpr std::string_view kPrintFormats[] = {"pdf", "epub"};
inline constexpr std::string_view kPrintPages[] = {"a5", "6x9", "letter"};

// The languages a story can be written in; English when none is set.
inline constexpr std::string_view kStoryLanguages[] = {"en", "de", "fr", "it", "es"};
bool isStoryLanguage(std::string_view code);
// "en_US", "de_DE", "fr": two lower-case letters, optionally "_" and two capitals.
bool isSpellingLanguage(std::string_view code);

class StorySettings {
 public:
  std::optional<std::string> value(SettingKey key) const;
  std::string valueOr(SettingKey key, std::string_view fallback) const;
  // Sets the value in place, or adds the key at the end of its section (the section is
  // added at the end of the file when it is not there yet).
  void set(SettingKey key, std::string_view value);
  void remove(SettingKey key);
  bool empty() const;

  // The file's text, as written (lines end with CR LF).
  std::string text() const;

  struct Line {
    std::string raw;      // the line as it stands in the file
    std::string section;  // the section it belongs to
    std::string key;      // empty for comments, blank lines and section headers
    std::string value;
  };
  std::vector<Line> lines;
};

// "stories/lighthouse.adv" -> "stories/lighthouse.settings"; a name without ".adv" gets
// ".settings" added.
std::string settingsPathFor(std::string_view storyPath);

struct SettingsRead {
  StorySettings settings;  // empty (every default) when the file is missing or damaged
  bool exists = false;
  bool damaged = false;
  std::vector<std::string> problems;  // "FILE:LINE: message", one a problem
};

// Reads the file. A damaged file (a line that is neither a section, a key, a comment nor
// blank; text that is not UTF-8; a value the kit cannot use for one of its own keys)
// gives its problems, and the defaults are used.
SettingsRead readStorySettings(const std::string& path);
SettingsRead parseStorySettings(std::string_view text, std::string_view fileName);

// Writes the settings whole, then swaps the file in. A file on disk that is damaged is
// not replaced unless replaceDamaged is set, so that nothing the author wrote is lost
// without being asked; error then says why.
bool writeStorySettings(const std::string& path, const StorySettings& settings, std::string& error,
                        bool replaceDamaged = false);

// A command's choice: its command-line option when given, else the story's setting,
// else the fallback.
std::string chooseSetting(const std::optional<std::string>& fromCommandLine, const StorySettings& settings,
                          SettingKey key, std::string_view fallback);

}  // namespace adv
