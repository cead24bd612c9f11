// The page maker: pagelot's start-up checks on the story, the template filled, the page
// written whole and renamed into place.
#include "web_page.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "json_text.h"
#include "kit_files.h"
#include "line_file.h"
#include "play_rules.h"
#include "story_language.h"
#include "text_codec.h"
#include "story_reader.h"
#include "story_start.h"

namespace webpage {

namespace {

constexpr std::string_view kBytesPlace = "@STORY_BYTES@";
constexpr std::string_view kNamePlace = "@STORY_NAME@";
constexpr std::string_view kTitlePlace = "@STORY_TITLE@";
constexpr std::string_view kAuthorPlace = "@STORY_AUTHOR@";
constexpr std::string_view kPackingPlace = "@STORY_PACKING@";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// 0 or errno.
int readWhole(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return errno ? errno : EIO;
  bytes.clear();
  char block[1 << 16];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) bytes.append(block, n);
  const int err = std::ferror(f) ? (errno ? errno : EIO) : 0;
  std::fclose(f);
  return err;
}

bool samePlace(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

std::size_t count(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

void replaceAll(std::string& text, std::string_view what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// Text for an element's content: nothing in it can be read as markup.
std::string htmlText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string baseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string kitTemplatePath() { return adv::findKitFile(kTemplateName); }

std::string defaultPagePath(const std::string& storyPath) {
  const std::size_t slash = storyPath.rfind('/');
  const std::size_t dot = storyPath.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? storyPath.substr(0, dot) : storyPath) + ".html";
}

std::string base64(const std::string& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const auto n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]) << 16 |
                                              static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                              static_cast<unsigned char>(bytes[i + 2]));
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += kAlphabet[n >> 6 & 63];
    out += kAlphabet[n & 63];
  }
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]) << 16);
    if (rest == 2) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::string pageWordsJson(pagelot::Language language) {
  std::string json = "{";
  for (std::size_t k = 0; k < pagelot::kMessageCount; ++k) {
    const auto key = static_cast<pagelot::Msg>(k);
    if (!pagelot::messageKey(key).starts_with("Web")) continue;
    if (json.size() > 1) json += ',';
    adv::appendJsonString(json, pagelot::messageKey(key));
    json += ':';
    adv::appendJsonString(json, pagelot::messageUtf8(language, key));
  }
  return json + "}";
}

std::string fillLanguage(std::string page, pagelot::Language language) {
  replaceAll(page, "@STORY_LANGUAGE@", std::string(pagelot::languageCode(language)));
  replaceAll(page, "@PAGE_WORDS@", pageWordsJson(language));
  replaceAll(page, "@NOSCRIPT_WORDS@", htmlText(pagelot::messageUtf8(language, pagelot::Msg::WebNoScript)));
  // The tab's title until the script puts the story's in (and for good without scripts).
  replaceAll(page, "@PAGE_TITLE@", htmlText(pagelot::messageUtf8(language, pagelot::Msg::WebDefaultTitle)));
  return page;
}

std::string base85(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() / 4 * 5 + 5);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::size_t n = std::min<std::size_t>(4, bytes.size() - i);
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k)
      value = value << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    char digits[5];
    for (int k = 4; k >= 0; --k) {
      digits[k] = kBase85Alphabet[value % 85];
      value /= 85;
    }
    out.append(digits, n + 1);  // a last group of n bytes needs n + 1 digits
  }
  return out;
}

std::string deflated(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

std::string fillTemplate(const std::string& templateText, const std::string& storyBytes, const std::string& storyName,
                         const PageFacts& facts) {
  const std::string packed = deflated(storyBytes);
  // Each place is filled with base64, so that no text of the author's is ever read as markup.
  const std::pair<std::string_view, std::string> places[] = {
      {kBytesPlace, packed.empty() ? base64(storyBytes) : base85(packed)},
      {kNamePlace, base64(storyName)},
      {kTitlePlace, base64(facts.title)},
      {kAuthorPlace, base64(facts.author)},
      {kPackingPlace, packed.empty() ? "" : "deflate-base85"},
  };
  std::vector<std::pair<std::size_t, std::size_t>> order;  // where each place stands, and which
  for (std::size_t i = 0; i < std::size(places); ++i) {
    if (count(templateText, places[i].first) != 1) return {};
    order.emplace_back(templateText.find(places[i].first), i);
  }
  std::sort(order.begin(), order.end());
  std::string page;
  page.reserve(templateText.size() + places[0].second.size());
  std::size_t from = 0;
  for (const auto& [at, which] : order) {
    page.append(templateText, from, at - from);
    page += places[which].second;
    from = at + places[which].first.size();
  }
  page.append(templateText, from, std::string::npos);
  return page;
}

Published publishWebPage(const std::string& storyPath, const std::string& pagePath, const std::string& templatePath,
                         std::optional<pagelot::Language> chosen, const PageFacts& facts) {
  Published result;
  const pagelot::Language language = pagelot::storyLanguage(storyPath, chosen);
  // pagelot's own start-up decides: a story it refuses gets its words and no page.
  {
    pagelot::StoryReader reader;
    std::string refusal;
    if (const int code = reader.open(storyPath); code != 0) {
      refusal = code == pagelot::kFileNotFound ? pagelot::message(language, pagelot::Msg::NoSuchFile)
                                                : pagelot::errorLine(code);
    } else {
      pagelot::PlayState play;
      play.language = language;
      std::string savename;
      refusal = pagelot::startStory(reader, play, savename);
    }
    if (!refusal.empty()) {
      result.message = adv::cp1252ToUtf8(pagelot::refusalForAuthor(refusal));
      result.refused = true;
      return result;
    }
  }
  std::string story;
  if (const int err = readWhole(storyPath, story); err != 0) {
    result.message = "The story file " + quoted(storyPath) + " cannot be read: " + std::strerror(err) + ".";
    return result;
  }
  std::string templateText;
  if (const int err = readWhole(templatePath, templateText); err != 0) {
    result.message = "The kit's web page template " + quoted(templatePath) + " cannot be read: " +
                     std::strerror(err) + ".";
    return result;
  }
  const std::string page = fillLanguage(fillTemplate(templateText, story, baseName(storyPath), facts), language);
  if (page.empty()) {
    result.message = "The kit's web page template " + quoted(templatePath) + " is damaged: it has no place for the story.";
    return result;
  }
  if (samePlace(storyPath, pagePath)) {
    result.message = "The web page would replace the story file " + quoted(storyPath) + " itself: choose another name.";
    return result;
  }
  adv::AtomicLineWriter writer(pagePath);
  if (writer.open()) {
    writer.write(page);
    if (writer.commit()) {
      result.ok = true;
      return result;
    }
  }
  result.message = "The web page " + quoted(pagePath) + " cannot be written: " + std::strerror(writer.error()) + ".";
  return result;
}

}  // namespace webpage
