// The check of a story: structural findings, then what exploration (and, past the
// budget, random play) says about reachability, dead ends, traps and winning.
#include <unordered_set>

#include "story_lines.h"
#include "story_tools.h"
#include "structure_checks.h"
#include "text_codec.h"

namespace storycheck {

namespace {

std::string plural(std::size_t n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

std::uint32_t firstWinPiece(const StoryModel& story) {
  for (const Record& rec : story.records) {
    for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
      const std::string_view p = story.piece(i);
      if (!p.empty() && p.front() == '#' && adv::flagWord(p) == adv::FlagWord::Win) return i;
    }
  }
  return 0;
}

}  // namespace

CheckReport checkStory(const StoryModel& story, const CheckOptions& options) {
  CheckReport report;
  std::vector<Finding>& out = report.findings;
  findingsWithoutPlay(story, out, options.target == BuildTarget::None ? Severity::Warning : Severity::Error);

  ExploreOptions eo;
  eo.maxStates = options.maxStates;
  eo.threads = options.threads;
  eo.progress = options.progress;
  eo.watch = options.watch;
  report.exploration = explore(story, eo);
  const Exploration& ex = report.exploration;
  const bool certain = ex.complete;
  std::vector<char> shown = ex.recordReached;
  std::vector<char> offered = ex.offered;
  bool won = ex.winReached;
  if (!certain && options.randomGames > 0) {
    report.random = playAtRandom(story, options.randomGames, options.seed);
    for (std::size_t r = 0; r < shown.size(); ++r) shown[r] = shown[r] || report.random.shown[r] > 0;
    for (std::size_t i = 0; i < offered.size(); ++i) offered[i] = offered[i] || report.random.offered[i];
    won = won || report.random.won > 0;
  }
  const std::string unsure = " (not certain: " + plural(ex.states, "state") + " explored" +
                             (report.random.games ? ", " + plural(report.random.games, "random game") : "") + ")";

  auto add = [&](std::uint32_t piece, Severity s, std::string message, const char* kind, std::string_view paragraph) {
    out.push_back(Finding{story.fileLine(piece), s, std::move(message), kind, std::string(paragraph)});
  };

  for (std::size_t r = 0; r < story.records.size(); ++r) {
    const Record& rec = story.records[r];
    if (shown[r]) {
      ++report.reachable;
      continue;
    }
    add(rec.header, Severity::Warning,
        "paragraph " + quoted(rec.name) + " is never shown: no sequence of inputs from the start reaches it" +
            (certain ? "" : unsure),
        "unreachable", rec.name);
  }
  for (std::uint32_t r : ex.deadEnds) {
    const Record& rec = story.records[r];
    add(rec.header, Severity::Warning,
        "paragraph " + quoted(rec.name) + " offers no option and no usable link and neither wins nor loses", "dead-end",
        rec.name);
  }
  if (!hasWinningParagraph(story)) {
    add(0, Severity::Warning, "the story has no winning paragraph", "no-win", "");
  } else if (!won) {
    const std::uint32_t piece = firstWinPiece(story);
    const std::uint32_t rec = story.recordOfPiece[piece];
    add(piece, certain ? Severity::Error : Severity::Warning,
        std::string("no sequence of inputs from the start reaches a winning paragraph") + (certain ? "" : unsure),
        "no-win", rec == kNone ? std::string_view() : story.records[rec].name);
  }
  // A trap is told once, at the choice that leads into it.
  for (const Exploration::TrapEntry& entry : ex.trapEntries) {
    const Record& from = story.records[entry.fromRecord];
    const Record& into = story.records[entry.record];
    const std::size_t inputs = walkthrough(story, ex, ex.stepTo(entry.state)).size();
    std::string choice = "LOOK in paragraph " + quoted(from.name);
    std::uint32_t line = from.header;
    if (entry.piece != kNone) {
      const std::string_view p = story.piece(entry.piece);
      const auto parts = adv::splitMarkedLine(p);
      choice = std::string(adv::firstChar(p) == adv::kLinkMark ? "link " : "option ") +
               quoted(parts ? parts->text : std::string()) + " of paragraph " + quoted(from.name);
      line = entry.piece;
    }
    add(line, Severity::Warning,
        choice + " leads into a trap: from paragraph " + quoted(into.name) +
            " on, no win can be reached any more (after " + plural(inputs, "input") + ")",
        "trap", from.name);
  }
  for (std::uint32_t i = 1; i < story.endPiece; ++i) {
    const std::string_view p = story.piece(i);
    const char kind = adv::firstChar(p);
    if (kind != adv::kOptionMark && kind != adv::kLinkMark) continue;
    const std::uint32_t rec = story.recordOfPiece[i];
    if (rec == kNone || !shown[rec] || offered[i]) continue;
    const auto parts = adv::splitMarkedLine(p);
    if (!parts) continue;
    const bool conditions = adv::splitTarget(parts->rest).hasConditions;
    add(i, Severity::Warning,
        std::string(kind == adv::kOptionMark ? "option " : "link ") + quoted(parts->text) + " is never offered: " +
            (conditions ? "its conditions hold in no reachable state" : "no reachable state reads it") +
            (certain ? "" : unsure),
        "never-offered", story.records[rec].name);
  }
  for (std::uint32_t piece : ex.loops) {
    const std::uint32_t rec = story.recordOfPiece[piece];
    const std::string_view name = rec == kNone ? std::string_view() : story.records[rec].name;
    add(piece, Severity::Error,
        "the diverts and returns from paragraph " + quoted(name) + " come back to a paragraph without a prompt",
        "divert-loop", name);
  }

  sortFindings(out);
  for (const Finding& f : out) {
    if (f.severity == Severity::Error) ++report.errors;
    else if (f.severity == Severity::Warning) ++report.warnings;
    else ++report.notes;
  }
  report.summary = plural(report.errors, "error") + ", " + plural(report.warnings, "warning") + ", " +
                   plural(report.notes, "note") + "; " + std::to_string(report.reachable) + " of " +
                   plural(story.records.size(), "record") + " reachable; " + plural(ex.states, "state") + " explored";
  if (!certain) {
    report.summary += "; cut short by the budget of " + plural(ex.budget, "state") +
                      " (a warning): what cannot happen is not certain";
  }
  if (report.random.games) {
    report.summary += "; " + plural(report.random.games, "random game") + " (seed " + std::to_string(options.seed) +
                      "), " + std::to_string(report.random.won) + " won";
  }
  return report;
}

}  // namespace storycheck
