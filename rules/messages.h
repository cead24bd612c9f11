// The kit's words to a player in the story's language: one table of messages for each
// language, looked up by key (message_keys.h). English is the kit's own wording; every
// other table says the same things as a writer of that language would.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "message_keys.h"

namespace pagelot {

enum class Language : std::uint8_t { En, De, Fr, It, Es };
inline constexpr Language kLanguages[] = {Language::En, Language::De, Language::Fr, Language::It, Language::Es};

// "de" -> Language::De; nullopt for a code that is not one of the five.
std::optional<Language> languageNamed(std::string_view code);
std::string_view languageCode(Language language);

enum class Msg : std::uint16_t {
#define KIT_MESSAGE_ENUM(name) name,
  KIT_MESSAGE_KEYS(KIT_MESSAGE_ENUM)
#undef KIT_MESSAGE_ENUM
      Count
};
inline constexpr std::size_t kMessageCount = static_cast<std::size_t>(Msg::Count);

// The key's name, as the tables and the web page know it ("NoUseHere").
std::string_view messageKey(Msg key);

// The message in UTF-8, as its table holds it.
std::string_view messageUtf8(Language language, Msg key);
// The message in Windows-1252, as pagelot's screen and the story's files hold text.
const std::string& message(Language language, Msg key);

// The text with %1, %2, ... replaced by the values in order (a place with no value, or
// "%%", is left as it stands). Values are put in as they are, never read for places.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);
inline std::string say(Language language, Msg key, std::initializer_list<std::string_view> values) {
  return fill(message(language, key), values);
}

// One language's table as written: key and UTF-8 text, in any order.
struct MessageEntry {
  Msg key;
  const char* text;
};
struct MessageTable {
  const MessageEntry* entries;
  std::size_t size;
};
MessageTable messageTable(Language language);

}  // namespace pagelot
