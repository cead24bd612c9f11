// Leads, carried sets and word counts, from the records and the exploration.
#include "story_facts.h"

#include <algorithm>

#include "play_rules.h"
#include "story_lines.h"

namespace storycheck {

namespace {

bool blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0; }

// Letters and digits of Windows-1252, the accented ones and the few letters among
// 0x80-0xBF included.
bool wordCharacter(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::size_t proseWords(std::string_view text) {
  std::size_t words = 0;
  bool inRun = false, counted = false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (blank(c)) {
      inRun = false;
      continue;
    }
    if (!inRun) counted = false;
    inRun = true;
    if (!counted && wordCharacter(c)) {
      ++words;
      counted = true;
    }
  }
  return words;
}

std::size_t recordWords(const StoryModel& story, std::uint32_t record) {
  const Record& rec = story.records[record];
  std::size_t words = 0;
  for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
    const std::string_view p = story.piece(i);
    if (adv::isTextLine(p)) {
      words += proseWords(p);
    } else if (adv::firstChar(p) == adv::kOptionMark) {
      if (const auto parts = adv::splitMarkedLine(p)) words += proseWords(parts->text);
    }
  }
  return words;
}

std::vector<Lead> leadsFrom(const StoryModel& story, std::uint32_t record) {
  std::vector<Lead> leads;
  const Record& rec = story.records[record];
  std::uint32_t options = 0, links = 0;
  for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
    const std::string_view p = story.piece(i);
    const char kind = adv::firstChar(p);
    if (kind == adv::kOptionMark || kind == adv::kLinkMark) {
      const bool option = kind == adv::kOptionMark;
      const std::uint32_t row = option ? options++ : links++;
      const auto parts = adv::splitMarkedLine(p);
      if (!parts) continue;
      Lead lead;
      lead.kind = option ? Lead::Option : Lead::Link;
      lead.record = record;
      lead.piece = i;
      lead.row = row;
      if (option && row < pagelot::kLetters.size()) lead.letter = pagelot::kLetters[row];
      lead.text = parts->text;
      const std::size_t mark = parts->rest.find(adv::kConditionMark);
      lead.target = parts->rest.substr(0, mark);
      if (mark != std::string::npos) lead.condition = parts->rest.substr(mark + 1);
      leads.push_back(std::move(lead));
    } else if (kind == '#' && adv::flagWord(p) == adv::FlagWord::Div) {
      Lead lead;
      lead.kind = Lead::Divert;
      lead.record = record;
      lead.piece = i;
      lead.target = adv::divertTarget(p);
      leads.push_back(std::move(lead));
    }
  }
  return leads;
}

std::vector<Lead> leadsHere(const StoryModel& story, std::string_view name) {
  std::vector<Lead> here;
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    for (Lead& lead : leadsFrom(story, r)) {
      if (lead.target == name) here.push_back(std::move(lead));
    }
  }
  return here;
}

std::vector<char> watchOf(const StoryModel& story, std::string_view name) {
  std::vector<char> watch(story.records.size(), 0);
  for (std::uint32_t r = story.firstRecord(name); r != kNone; r = story.records[r].nextSameName) watch[r] = 1;
  return watch;
}

ReachedWith reachedWith(const StoryModel& story, std::string_view name, const ExploreOptions& options) {
  ExploreOptions watching = options;
  watching.watch = watchOf(story, name);
  if (std::find(watching.watch.begin(), watching.watch.end(), 1) == watching.watch.end()) return ReachedWith{};
  return reachedWith(story, watching.watch, explore(story, watching));
}

ReachedWith reachedWith(const StoryModel& story, const std::vector<char>& watch, const Exploration& ex) {
  ReachedWith out;
  out.exists = std::find(watch.begin(), watch.end(), 1) != watch.end();
  if (!out.exists) return out;
  out.complete = ex.complete;
  out.inPassing = ex.arrivalsInPassing;
  out.reachable = !ex.arrivals.empty() || ex.arrivalsInPassing;
  const std::size_t n = story.objtable.size();
  std::vector<std::size_t> carried(n, 0);
  for (const std::vector<std::uint32_t>& marks : ex.arrivals) {
    std::vector<std::string> set;
    for (std::size_t k = 0; k < n && k < marks.size(); ++k) {
      if (marks[k] != 0) continue;
      set.push_back(story.objtable[k].substr(1));
      ++carried[k];
    }
    out.sets.push_back(std::move(set));
  }
  for (std::size_t k = 0; k < n && !ex.arrivals.empty(); ++k) {
    const std::string object = story.objtable[k].substr(1);
    if (carried[k] == ex.arrivals.size()) out.always.push_back(object);
    else if (carried[k] > 0) out.sometimes.push_back(object);
    else out.never.push_back(object);
  }
  return out;
}

StoryCounts storyCounts(const StoryModel& story, const ExploreOptions& options) {
  return storyCounts(story, explore(story, options));
}

StoryCounts storyCounts(const StoryModel& story, const Exploration& ex) {
  StoryCounts c;
  c.records = story.records.size();
  c.objects = story.objtable.size();
  std::vector<std::size_t> words(story.records.size(), 0);
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    const Record& rec = story.records[r];
    words[r] = recordWords(story, r);
    c.words += words[r];
    bool win = false, die = false;
    for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
      const std::string_view p = story.piece(i);
      const char kind = adv::firstChar(p);
      if (kind == adv::kOptionMark) ++c.options;
      if (kind == adv::kLinkMark) ++c.links;
      if (kind == '#') {
        win = win || adv::flagWord(p) == adv::FlagWord::Win;
        die = die || adv::flagWord(p) == adv::FlagWord::Die;
      }
    }
    c.winning += win;
    c.losing += die;
  }
  c.complete = ex.complete;
  for (const char r : ex.recordReached) c.reachable += r != 0;
  c.deadEnds = ex.deadEnds.size();
  c.won = ex.winReached;
  if (!ex.winReached) return c;
  const auto play = [&](const Step& step, std::size_t& paragraphs, std::size_t& read) {
    const std::vector<std::uint32_t> records = walkthroughRecords(story, ex, step);
    paragraphs = records.size();
    read = 0;
    for (const std::uint32_t r : records) read += words[r];
  };
  c.shortestInputs = walkthrough(story, ex, ex.winEntry).size();
  play(ex.winEntry, c.shortestParagraphs, c.shortestWords);
  play(ex.lastWinEntry.set ? ex.lastWinEntry : ex.winEntry, c.longestParagraphs, c.longestWords);
  return c;
}

std::size_t readingMinutes(std::size_t words) { return (words + 199) / 200; }

}  // namespace storycheck
