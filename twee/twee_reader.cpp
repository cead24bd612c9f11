// The Twee reader: the input split into passages at "::" headers, each header taken apart.
#include "twee_reader.h"

#include <cstdint>
#include <unordered_set>

#include "text_codec.h"

namespace twee {

namespace {

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The end of an escaped chunk: the first unescaped character of `stops`, or npos.
std::size_t findUnescaped(std::string_view s, std::size_t from, std::string_view stops) {
  for (std::size_t i = from; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
      continue;
    }
    if (stops.find(s[i]) != std::string_view::npos) return i;
  }
  return std::string_view::npos;
}

// A name's end: trailing blanks are separators unless escaped.
std::string_view trimName(std::string_view raw) {
  while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) raw.remove_prefix(1);
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r')) {
    // A blank after an odd number of backslashes is escaped.
    std::size_t slashes = 0;
    while (slashes + 1 < raw.size() && raw[raw.size() - 2 - slashes] == '\\') ++slashes;
    if (slashes % 2 == 1) break;
    raw.remove_suffix(1);
  }
  return raw;
}

struct Header {
  bool ok = false;
  std::string name;
  std::vector<std::string> tags;
  std::string_view metadata;  // the JSON chunk, or empty
};

Header readHeader(std::string_view line, std::size_t lineNo, std::vector<Message>& messages) {
  Header h;
  std::string_view rest = line.substr(2);
  std::size_t stop = findUnescaped(rest, 0, "[{");
  // A Twee2 position ("<12,34>") after the name.
  std::string_view nameRaw = rest.substr(0, stop);
  if (stop == std::string_view::npos) {
    const std::size_t lt = nameRaw.rfind('<');
    if (lt != std::string_view::npos && trimBlanks(nameRaw.substr(lt)).back() == '>' &&
        trimBlanks(nameRaw.substr(lt)).find_first_not_of("<>0123456789,. ") == std::string_view::npos)
      nameRaw = nameRaw.substr(0, lt);
  }
  h.name = unescapeTwee(trimName(nameRaw));
  if (h.name.empty()) {
    messages.push_back({lineNo, "passage header without a name: the passage is left out"});
    return h;
  }
  if (stop != std::string_view::npos && rest[stop] == '[') {
    const std::size_t close = findUnescaped(rest, stop + 1, "]");
    if (close == std::string_view::npos) {
      messages.push_back({lineNo, "the tag block of passage \"" + h.name + "\" is not closed: its tags are left out"});
      stop = std::string_view::npos;
    } else {
      std::string_view block = rest.substr(stop + 1, close - stop - 1);
      while (!block.empty()) {
        const std::size_t space = block.find_first_of(" \t");
        const std::string_view tag = block.substr(0, space);
        if (!tag.empty()) h.tags.push_back(unescapeTwee(tag));
        if (space == std::string_view::npos) break;
        block.remove_prefix(space + 1);
      }
      stop = findUnescaped(rest, close + 1, "{");
      const std::string_view between = trimBlanks(rest.substr(close + 1, stop == std::string_view::npos ? rest.npos : stop - close - 1));
      if (!between.empty() && between.front() != '<')
        messages.push_back({lineNo, "text after the tag block of passage \"" + h.name + "\" is left out"});
    }
  }
  if (stop != std::string_view::npos) h.metadata = trimBlanks(rest.substr(stop));
  h.ok = true;
  return h;
}

std::optional<JsonValue> readMetadata(std::string_view chunk, std::size_t line, const std::string& name,
                                      std::vector<Message>& messages) {
  if (chunk.empty()) return std::nullopt;
  JsonValue value;
  JsonError error;
  if (!parseJson(chunk, value, error)) {
    messages.push_back({line, "the metadata of passage \"" + name + "\" is not JSON (" + error.message +
                                  "): it is left out"});
    return std::nullopt;
  }
  if (value.type != JsonValue::Type::Object) {
    messages.push_back({line, "the metadata of passage \"" + name + "\" is not a JSON object: it is left out"});
    return std::nullopt;
  }
  return value;
}

// The lines of a text, without their line ends (LF, or CR LF).
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) return lines;
    text.remove_prefix(lf + 1);
  }
}

}  // namespace

bool Passage::hasTag(std::string_view tag) const {
  for (const std::string& t : tags)
    if (t == tag) return true;
  return false;
}

std::string unescapeTwee(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

std::string escapeTwee(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool edgeBlank = (c == ' ' || c == '\t') && (i == 0 || i + 1 == text.size());
    if (c == '\\' || c == '[' || c == ']' || c == '{' || c == '}' || edgeBlank) out += '\\';
    out += c;
  }
  return out;
}

std::string normalizedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')) continue;
    out += text[i] == '\r' ? '\n' : text[i];  // a CR alone ends a line, as old Mac files have it
  }
  while (!out.empty()) {
    const std::size_t lf = out.rfind('\n');
    const std::string_view last = std::string_view(out).substr(lf == std::string::npos ? 0 : lf + 1);
    if (!trimBlanks(last).empty()) break;
    out.erase(lf == std::string::npos ? 0 : lf);
  }
  return out;
}

std::string textFingerprint(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : normalizedText(text)) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int i = 60; i >= 0; i -= 4) out += kHex[(h >> i) & 15];
  return out;
}

ReadResult decodeText(std::string_view bytes, std::string& text, std::vector<Message>& messages) {
  ReadResult result;
  if (bytes.find('\0') != std::string_view::npos) {
    result.refusal = "a binary file, not a Twee file or a Twine story";
    return result;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    result.refusal = "an empty file, not a Twee file or a Twine story";
    return result;
  }
  if (adv::isValidUtf8(bytes)) {
    text = std::string(bytes);
  } else {
    text = adv::cp1252ToUtf8(bytes);
    messages.push_back({0, "the file is not UTF-8: it is read as Windows-1252"});
  }
  result.ok = true;
  return result;
}

void applyStoryData(const JsonValue& data, std::size_t line, TweeStory& story, std::vector<Message>& messages) {
  auto text = [&](const char* name, std::string& out) {
    const JsonValue* v = data.member(name);
    if (v == nullptr) return;
    if (v->isString()) out = v->text;
    else messages.push_back({line, std::string("StoryData's \"") + name + "\" is not a string: it is left out"});
  };
  text("ifid", story.ifid);
  text("format", story.format);
  text("format-version", story.formatVersion);
  std::string start;
  if (data.member("start") != nullptr) {
    text("start", start);
    if (data.member("start")->isString()) {
      story.start = start;
      story.startLine = line;
    }
  }
  if (const JsonValue* kit = data.member("kit"); kit != nullptr && kit->type == JsonValue::Type::Object)
    story.kitData = *kit;
}

ReadResult readTwee(std::string_view bytes, TweeStory& story, std::vector<Message>& messages) {
  story = TweeStory();
  std::string text;
  ReadResult result = decodeText(bytes, text, messages);
  if (!result.ok) return result;
  const std::vector<std::string_view> lines = splitLines(text);

  std::unordered_set<std::string> seen;
  bool anyHeader = false;
  bool strayReported = false;
  for (std::size_t i = 0; i < lines.size();) {
    const std::string_view line = lines[i];
    if (line.substr(0, 2) != "::") {
      if (!anyHeader && !strayReported && !trimBlanks(line).empty()) {
        messages.push_back({i + 1, "text before the first passage header is left out"});
        strayReported = true;
      }
      ++i;
      continue;
    }
    anyHeader = true;
    const std::size_t headerLine = i + 1;
    const Header header = readHeader(line, headerLine, messages);
    std::size_t end = i + 1;
    while (end < lines.size() && lines[end].substr(0, 2) != "::") ++end;
    std::size_t last = end;
    while (last > i + 1 && trimBlanks(lines[last - 1]).empty()) --last;
    std::string content;
    for (std::size_t k = i + 1; k < last; ++k) {
      if (k > i + 1) content += '\n';
      content += lines[k];
    }
    content = normalizedText(content);
    i = end;
    if (!header.ok) continue;

    if (header.name == "StoryTitle") {
      story.title = std::string(trimBlanks(content));
      continue;
    }
    if (header.name == "StoryData") {
      story.storyDataLine = headerLine;
      JsonValue data;
      JsonError error;
      if (!parseJson(content, data, error) || data.type != JsonValue::Type::Object) {
        const std::string why = error.message.empty() ? "not a JSON object" : error.message;
        // The error's line within the passage, counted from its header.
        std::size_t errorLine = headerLine + 1;
        for (std::size_t k = 0; k < error.offset && k < content.size(); ++k)
          if (content[k] == '\n') ++errorLine;
        messages.push_back({errorLine, "StoryData is not JSON (" + why + "): it is left out"});
        continue;
      }
      applyStoryData(data, headerLine, story, messages);
      continue;
    }
    if (!seen.insert(header.name).second) {
      messages.push_back({headerLine, "a second passage named \"" + header.name + "\" is left out"});
      continue;
    }
    Passage passage;
    passage.name = header.name;
    passage.tags = header.tags;
    passage.metadata = readMetadata(header.metadata, headerLine, header.name, messages);
    passage.text = std::move(content);
    passage.headerLine = headerLine;
    passage.textLine = headerLine + 1;
    story.passages.push_back(std::move(passage));
  }
  if (!anyHeader) {
    result.ok = false;
    result.refusal = "not a Twee file: no line is a passage header (\"::\" and a name)";
    return result;
  }
  return result;
}

}  // namespace twee
