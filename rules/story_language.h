// Which language the kit speaks to a story's player: the one a command was told
// (--language LL), else the one the story's settings name, else English.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "messages.h"

namespace pagelot {

// The language for the story at storyPath (its settings file lies beside it). A
// settings file that is missing, damaged or names no language gives English.
Language storyLanguage(const std::string& storyPath, std::optional<Language> chosen = std::nullopt);

// The value of a "--language" option: nullopt, with error set, for a code that is not
// one of the five.
std::optional<Language> languageOption(std::string_view code, std::string& error);

}  // namespace pagelot
