// Reading a story's lines by kind, for its prose and its names.
#include "story_prose.h"

#include <unordered_set>

#include "story_lines.h"

namespace spelling {

namespace {

// Calls f(line, number) for each line, without its line end (CR LF or LF alone).
template <typename F>
void forEachLine(std::string_view bytes, F f) {
  std::uint32_t number = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line, ++number);
    at = end + 1;
  }
}

bool endsRecord(std::string_view line) {
  const char c = adv::firstChar(line);
  return c == '*' || c == adv::kEraseMark || adv::isEndLine(line);
}

}  // namespace

std::vector<ProsePiece> prosePieces(std::string_view story) {
  std::vector<ProsePiece> out;
  bool inRecord = false;
  std::string_view paragraph;
  int row = 0;
  forEachLine(story, [&](std::string_view line, std::uint32_t number) {
    if (adv::isRecordHeader(line)) {
      inRecord = true;
      paragraph = line.substr(adv::kHeaderPrefix.size());
      row = 0;
      return;
    }
    if (endsRecord(line)) {
      inRecord = false;
      return;
    }
    if (!inRecord || line.empty()) return;
    switch (line[0]) {
      case adv::kOptionMark: {
        const std::string_view rest = line.substr(1);
        out.push_back({paragraph, ProseField::Option, row++, number, rest.substr(0, rest.find(adv::kOptionMark))});
        return;
      }
      case adv::kPickUpMark:
      case adv::kDropMark:
      case adv::kLinkMark:
      case '#':
        return;
      default:
        out.push_back({paragraph, ProseField::Text, -1, number, line});
    }
  });
  return out;
}

std::vector<std::string> storyNames(std::string_view story) {
  std::vector<std::string> out;
  std::unordered_set<std::string> seen;
  const auto add = [&](std::string_view name) {
    if (!name.empty() && name.front() == adv::kNotCarriedMark) name.remove_prefix(1);
    if (name.empty()) return;
    std::string key(name);
    if (seen.insert(key).second) out.push_back(std::move(key));
  };
  const auto addTargets = [&](std::string_view rest) {
    const adv::TargetAndConditions parts = adv::splitTarget(rest);
    add(parts.target);
    for (const std::string& condition : parts.conditions) add(condition);
  };
  forEachLine(story, [&](std::string_view line, std::uint32_t) {
    if (adv::isRecordHeader(line)) return add(adv::headerName(line));
    if (adv::isStartLine(line)) return add(adv::startParagraph(line));
    switch (adv::firstChar(line)) {
      case adv::kPickUpMark:
      case adv::kDropMark:
        return add(line.substr(1));
      case adv::kOptionMark:
        if (const auto marked = adv::splitMarkedLine(line)) addTargets(marked->rest);
        return;
      case adv::kLinkMark:
        if (const auto marked = adv::splitMarkedLine(line)) {
          add(marked->text);
          addTargets(marked->rest);
        }
        return;
      case '#':
        if (adv::flagWord(line) == adv::FlagWord::Div) add(adv::divertTarget(line));
        return;
      default:
        return;
    }
  });
  return out;
}

}  // namespace spelling
