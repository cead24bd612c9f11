// Looking up the tables: each built once into an array by key, in both encodings.
#include "messages.h"

#include <array>

#include "text_codec.h"

namespace pagelot {

MessageTable englishMessages();
MessageTable germanMessages();
MessageTable frenchMessages();
MessageTable italianMessages();
MessageTable spanishMessages();

namespace {

constexpr std::string_view kCodes[] = {"en", "de", "fr", "it", "es"};

constexpr std::string_view kKeyNames[] = {
#define KIT_MESSAGE_NAME(name) #name,
    KIT_MESSAGE_KEYS(KIT_MESSAGE_NAME)
#undef KIT_MESSAGE_NAME
};

struct Texts {
  std::array<std::string_view, kMessageCount> utf8{};
  std::array<std::string, kMessageCount> cp1252{};
};

// A key a table leaves out reads as the English text, so that a player never sees a
// blank; the tables' test makes sure no key is left out.
const Texts& texts(Language language) {
  static const std::array<Texts, 5> all = [] {
    std::array<Texts, 5> built{};
    for (const Language l : kLanguages) {
      Texts& t = built[static_cast<std::size_t>(l)];
      const MessageTable table = messageTable(l);
      for (std::size_t i = 0; i < table.size; ++i) t.utf8[static_cast<std::size_t>(table.entries[i].key)] = table.entries[i].text;
    }
    const Texts& english = built[0];
    for (Texts& t : built) {
      for (std::size_t k = 0; k < kMessageCount; ++k) {
        if (t.utf8[k].data() == nullptr) t.utf8[k] = english.utf8[k];
        t.cp1252[k] = adv::utf8ToCp1252(t.utf8[k]);
      }
    }
    return built;
  }();
  return all[static_cast<std::size_t>(language)];
}

}  // namespace

std::optional<Language> languageNamed(std::string_view code) {
  for (std::size_t i = 0; i < std::size(kCodes); ++i) {
    if (code == kCodes[i]) return kLanguages[i];
  }
  return std::nullopt;
}

std::string_view languageCode(Language language) { return kCodes[static_cast<std::size_t>(language)]; }

std::string_view messageKey(Msg key) { return kKeyNames[static_cast<std::size_t>(key)]; }

std::string_view messageUtf8(Language language, Msg key) {
  return texts(language).utf8[static_cast<std::size_t>(key)];
}

const std::string& message(Language language, Msg key) { return texts(language).cp1252[static_cast<std::size_t>(key)]; }

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
      if (n < values.size()) {
        out += *(values.begin() + n);
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

MessageTable messageTable(Language language) {
  switch (language) {
    case Language::De:
      return germanMessages();
    case Language::Fr:
      return frenchMessages();
    case Language::It:
      return italianMessages();
    case Language::Es:
      return spanishMessages();
    case Language::En:
      break;
  }
  return englishMessages();
}

}  // namespace pagelot
