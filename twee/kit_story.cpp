// Records read into the editor's fields and stored back by the editor's rules.
#include "kit_story.h"

#include <unordered_set>

#include "story_lines.h"
#include "text_breaking.h"
#include "text_codec.h"

namespace twee {

namespace {

constexpr std::string_view kNoTarget = "(none)";

// One content line applied to the fields, as the editor loads a record.
void applyLine(KitRecord& record, const std::string& line, int& textLines) {
  const char first = adv::firstChar(line);
  switch (first) {
    case adv::kPickUpMark:
    case adv::kDropMark:
      if (line.size() > 1) (first == adv::kPickUpMark ? record.pickUps : record.drops).push_back(line.substr(1));
      return;
    case '#':
      switch (adv::flagWord(line)) {
        case adv::FlagWord::Win: record.flag = KitFlag::Win; break;
        case adv::FlagWord::Die: record.flag = KitFlag::Die; break;
        case adv::FlagWord::Ret: record.flag = KitFlag::Ret; break;
        case adv::FlagWord::Div:
          record.flag = KitFlag::Div;
          record.divertTarget = adv::divertTarget(line);
          break;
        default: break;
      }
      return;
    case adv::kOptionMark: {
      KitOption option;
      const std::size_t mark = line.find(adv::kOptionMark, 1);
      if (mark == std::string::npos) {
        option.text = line.substr(1);
      } else {
        option.text = line.substr(1, mark - 1);
        const adv::TargetAndConditions rest = adv::splitTarget(std::string_view(line).substr(mark + 1));
        option.target = rest.target;
        option.hasCondition = rest.hasConditions;
        if (rest.hasConditions) option.condition = line.substr(line.find(adv::kConditionMark, mark + 1) + 1);
      }
      record.options.push_back(std::move(option));
      return;
    }
    case adv::kLinkMark: {
      const std::size_t mark = line.find(adv::kLinkMark, 1);
      if (mark == std::string::npos) return;
      record.links.push_back({line.substr(1, mark - 1), line.substr(mark + 1)});
      return;
    }
    default:
      if (line.empty() || line == "\r") return;
      if (adv::beginsTextParagraph(line)) {
        if (textLines > 0) record.text += "\r\n";
        record.text.append(line, 3);
      } else {
        if (textLines > 0) record.text += ' ';
        record.text += line;
      }
      ++textLines;
      return;
  }
}

bool storable(const std::string& target) { return !target.empty() && target != kNoTarget; }

}  // namespace

bool readKitStory(const std::vector<std::string>& fileLines, KitStory& story, std::vector<StrayLine>* stray) {
  story = KitStory();
  if (fileLines.empty() || !adv::isStartLine(fileLines.front())) return false;
  story.start = adv::startParagraph(fileLines.front());
  KitRecord* current = nullptr;
  int textLines = 0;
  bool ended = false;
  for (std::size_t i = 1; i < fileLines.size(); ++i) {
    const std::string& line = fileLines[i];
    if (ended) {
      if (stray != nullptr && !line.empty()) stray->push_back({i + 1, line});
      continue;
    }
    if (adv::isEndLine(line)) {
      story.title = adv::endTitle(line);
      ended = true;
      current = nullptr;
      continue;
    }
    if (adv::isRecordHeader(line)) {
      story.records.emplace_back();
      current = &story.records.back();
      current->name = adv::headerName(line);
      current->fileLine = i + 1;
      textLines = 0;
      continue;
    }
    // A line beginning with "*" or "%" ends the record; what follows belongs to none.
    if (adv::firstChar(line) == '*' || adv::firstChar(line) == adv::kEraseMark) current = nullptr;
    if (current == nullptr) {
      if (stray != nullptr && !line.empty()) stray->push_back({i + 1, line});
      continue;
    }
    current->lines.push_back(line);
    applyLine(*current, line, textLines);
  }
  return true;
}

std::vector<std::string> recordLines(const KitRecord& record) {
  std::vector<std::string> lines = adv::breakParagraphText(record.text);
  for (const std::string& name : record.pickUps) lines.push_back(adv::kPickUpMark + name);
  for (const std::string& name : record.drops) lines.push_back(adv::kDropMark + name);
  switch (record.flag) {
    case KitFlag::Win: lines.emplace_back("#win"); break;
    case KitFlag::Die: lines.emplace_back("#die"); break;
    case KitFlag::Ret: lines.emplace_back("#ret"); break;
    case KitFlag::Div: lines.push_back("#div" + (record.divertTarget == kNoTarget ? "" : record.divertTarget)); break;
    case KitFlag::None:
      for (const KitOption& option : record.options) {
        if (option.text.empty() || !storable(option.target)) continue;
        std::string line = adv::kOptionMark + option.text + adv::kOptionMark + option.target;
        if (option.hasCondition && !option.condition.empty()) line += adv::kConditionMark + option.condition;
        lines.push_back(std::move(line));
      }
      for (const KitLink& link : record.links) {
        if (link.object.empty() || !storable(link.target)) continue;
        lines.push_back(adv::kLinkMark + link.object + adv::kLinkMark + link.target);
      }
      break;
  }
  return lines;
}

const std::vector<std::string>& linesToWrite(const KitRecord& record, std::vector<std::string>& scratch) {
  if (record.fileLine != 0) return record.lines;
  scratch = recordLines(record);
  return scratch;
}

std::vector<std::string> storyFileLines(const KitStory& story) {
  std::vector<std::string> out;
  out.push_back(std::string(adv::kStartPrefix) + story.start);
  std::vector<std::string> scratch;
  for (const KitRecord& record : story.records) {
    const std::vector<std::string>& lines = linesToWrite(record, scratch);
    if (lines.empty()) continue;
    out.push_back(std::string(adv::kHeaderPrefix) + record.name);
    out.insert(out.end(), lines.begin(), lines.end());
  }
  out.push_back(std::string(adv::kEndPrefix) + story.title);
  return out;
}

std::vector<std::string> textParagraphs(std::string_view text) {
  std::vector<std::string> paragraphs;
  if (text.empty()) return paragraphs;
  for (;;) {
    const std::size_t end = text.find("\r\n");
    paragraphs.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return paragraphs;
    text.remove_prefix(end + 2);
  }
}

std::string joinParagraphs(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += paragraphs[i];
  }
  return text;
}

std::vector<std::string> objectTable(const KitStory& story) {
  std::vector<std::string> table;
  std::unordered_set<std::string> known;
  std::vector<std::string> scratch;
  for (const KitRecord& record : story.records) {
    // A record made from fields writes its pick-ups, then its drops: no need to write it.
    if (record.fileLine == 0) {
      for (const std::vector<std::string>* names : {&record.pickUps, &record.drops})
        for (const std::string& n : *names) {
          std::string name = adv::toUpper(n);
          if (known.insert(name).second) table.push_back(std::move(name));
        }
      continue;
    }
    for (const std::string& line : linesToWrite(record, scratch)) {
      const char first = adv::firstChar(line);
      if (first != adv::kPickUpMark && first != adv::kDropMark) continue;
      std::string name = adv::toUpper(std::string_view(line).substr(1));
      if (known.insert(name).second) table.push_back(std::move(name));
    }
  }
  return table;
}

}  // namespace twee
