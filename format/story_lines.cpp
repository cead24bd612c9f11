// Recognising the line kinds of a story file.
#include "story_lines.h"

namespace adv {

bool startsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

char firstChar(std::string_view line) { return line.empty() ? '\0' : line.front(); }

bool isTextLine(std::string_view line) {
  switch (firstChar(line)) {
    case '\0': case '*': case '#': case kPickUpMark: case kDropMark: case kOptionMark: case kLinkMark:
      return false;
    default:
      return line != "\r";
  }
}

bool isStartLine(std::string_view line) { return startsWith(line, kStartPrefix); }
bool isEndLine(std::string_view line) { return startsWith(line, kEndPrefix); }
bool isRecordHeader(std::string_view line) { return startsWith(line, kHeaderPrefix); }

namespace {
std::string from(std::string_view line, std::size_t pos) {
  return pos < line.size() ? std::string(line.substr(pos)) : std::string();
}
}  // namespace

std::string startParagraph(std::string_view startLine) { return from(startLine, kStartPrefix.size()); }
std::string headerName(std::string_view headerLine) { return from(headerLine, kHeaderPrefix.size()); }
std::string endTitle(std::string_view endLine) { return from(endLine, kEndPrefix.size()); }
std::string divertTarget(std::string_view flagLine) { return from(flagLine, 4); }

FlagWord flagWord(std::string_view line) {
  if (firstChar(line) != '#') return FlagWord::None;
  const std::string_view word = line.substr(1, 3);
  if (word == "win") return FlagWord::Win;
  if (word == "die") return FlagWord::Die;
  if (word == "ret") return FlagWord::Ret;
  if (word == "div") return FlagWord::Div;
  if (word == "end") return FlagWord::End;
  return FlagWord::None;
}

std::optional<MarkedLine> splitMarkedLine(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const std::size_t second = line.find(line.front(), 1);
  if (second == std::string_view::npos) return std::nullopt;
  return MarkedLine{std::string(line.substr(1, second - 1)), std::string(line.substr(second + 1))};
}

TargetAndConditions splitTarget(std::string_view rest) {
  TargetAndConditions out;
  std::size_t mark = rest.find(kConditionMark);
  out.target = std::string(rest.substr(0, mark));
  while (mark != std::string_view::npos) {
    out.hasConditions = true;
    const std::size_t next = rest.find(kConditionMark, mark + 1);
    out.conditions.emplace_back(rest.substr(mark + 1, next == std::string_view::npos ? std::string_view::npos : next - mark - 1));
    mark = next;
  }
  return out;
}

bool beginsTextParagraph(std::string_view line) { return startsWith(line, kTextIndent); }

}  // namespace adv
