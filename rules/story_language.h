// Which language the kit speaks to a story's player: the one a command was told
// (--language LL), else the one the story's settings name, else English.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages.h"

namespace pagelot {

// The language for the story at storyPath (its settings file lies beside it). A
// settings file that is missing, damaged or names no language gives English.
Language storyLanguage(const std::string& storyPath, std::optional<Language> chosen = std::nullopt);

// What --help says of a command's "--language" option, and the codes it takes.
inline constexpr const char* kLanguageOptionHelp =
    "the language the kit speaks to the player: en, de, fr, it or es (default: the story's settings, else en)";
inline const std::vector<std::string> kLanguageOptionCodes = {"en", "de", "fr", "it", "es"};

}  // namespace pagelot
