// Reading a story's lines by kind, for its prose and its names.
#include "story_prose.h"

#include <unordered_set>

#include "line_scan.h"
#include "story_lines.h"

namespace spelling {

namespace {

// Calls f(line, number) for each line, without its line end (CR LF or LF alone).
template <typename F>
void forEachLine(std::string_view bytes, F f) {
  adv::LineCursor lines(bytes);
  for (std::string_view line; lines.next(line);) f(line, static_cast<std::uint32_t>(lines.number()));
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
    if (!inRecord) return;
    if (adv::firstChar(line) == adv::kOptionMark) {
      const std::string_view rest = line.substr(1);
      out.push_back({paragraph, ProseField::Option, row++, number, rest.substr(0, rest.find(adv::kOptionMark))});
    } else if (adv::isTextLine(line)) {
      out.push_back({paragraph, ProseField::Text, -1, number, line});
    }
  });
  return out;
}

namespace {

// Views into the story while it is read: a story of 100,000 paragraphs has some 600,000
// option lines, and a string made for each name of each would cost more than the rest.
std::vector<std::string> namesOf(std::string_view story, bool paragraphs) {
  std::vector<std::string> out;
  std::unordered_set<std::string_view> seen;
  const auto add = [&](std::string_view name) {
    if (!name.empty() && name.front() == adv::kNotCarriedMark) name.remove_prefix(1);
    if (!name.empty() && seen.insert(name).second) out.emplace_back(name);
  };
  // The target up to the first "~", then each condition between "~"s.
  const auto addTargets = [&](std::string_view rest) {
    for (bool target = true;; target = false) {
      const std::size_t mark = rest.find(adv::kConditionMark);
      if (paragraphs || !target) add(rest.substr(0, mark));
      if (mark == std::string_view::npos) return;
      rest.remove_prefix(mark + 1);
    }
  };
  forEachLine(story, [&](std::string_view line, std::uint32_t) {
    if (line.empty()) return;
    switch (line[0]) {
      case '*':
        if (paragraphs && adv::isRecordHeader(line)) add(line.substr(adv::kHeaderPrefix.size()));
        return;
      case adv::kPickUpMark:
      case adv::kDropMark:
        return add(line.substr(1));
      case adv::kOptionMark:
      case adv::kLinkMark: {
        const std::size_t mark = line.find(line[0], 1);
        if (mark == std::string_view::npos) return;
        if (line[0] == adv::kLinkMark) add(line.substr(1, mark - 1));
        return addTargets(line.substr(mark + 1));
      }
      case '#':
        if (!paragraphs) return;
        if (adv::isStartLine(line)) return add(line.substr(adv::kStartPrefix.size()));
        if (adv::flagWord(line) == adv::FlagWord::Div) add(line.substr(4));
        return;
      default:
        return;
    }
  });
  return out;
}

}  // namespace

std::vector<std::string> storyNames(std::string_view story) { return namesOf(story, true); }
std::vector<std::string> objectNames(std::string_view story) { return namesOf(story, false); }

}  // namespace spelling
