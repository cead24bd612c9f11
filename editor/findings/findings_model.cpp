// The pane's check: load the snapshot, check it within the budget, watch the shown
// paragraph, and turn findings and leads into rows that open the form.
#include "findings/findings_model.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <chrono>
#include <optional>

#include "story_facts.h"
#include "story_lines.h"
#include "story_tools.h"
#include "text_codec.h"
#include "platform/translated_text.h"

namespace scrivano {

namespace {

// A text of the pane in the editor's language with its places filled, as UTF-8.
template <typename... Places>
std::string said(const char* text, const Places&... places) {
  // `text` is looked up at run time, so callers mark their literals with QT_TRANSLATE_NOOP for the
  // translation tools to find them.
  return translatedUtf8("FindingsPane", text, places...);
}

std::string plural(std::size_t n, const char* one, const char* many) { return translatedCount("FindingsPane", n, one, many); }

// For text that comes from the story or the checker. What said() and plural() return is UTF-8
// already and must not go through here again.
std::string utf8(std::string_view cp1252) { return adv::cp1252ToUtf8(std::string(cp1252)); }

// {"LAMP", "KEY"} gives "LAMP, KEY", and an empty set gives the word for nothing, so a line of the
// pane never ends in a bare colon.
std::string objectList(const std::vector<std::string>& objects) {
  if (objects.empty()) return said(QT_TRANSLATE_NOOP("FindingsPane", "nothing"));
  std::string s;
  for (const std::string& o : objects) s += (s.empty() ? "" : ", ") + utf8(o);
  return s;
}

// The record of that name and its piece on a line of the file: the header of the first
// record when no piece of theirs is on that line.
std::pair<std::uint32_t, std::uint32_t> lineInRecords(const storycheck::StoryModel& story, std::uint32_t first,
                                                      std::uint32_t line) {
  // Several records can share a name, linked by nextSameName until kNone. Each is searched from
  // its header up to, but not including, its end, and the first piece on that line wins.
  for (std::uint32_t r = first; r != storycheck::kNone; r = story.records[r].nextSameName) {
    const storycheck::Record& rec = story.records[r];
    for (std::uint32_t i = rec.header; i < rec.end; ++i) {
      if (story.fileLine(i) == line) return {r, i};
    }
  }
  return {first, story.records[first].header};
}

}  // namespace

// `piece` is an index into the story's pieces, not a line number. The first character of the piece
// decides the field, and the row is its place among pieces of the same kind, counted from 0. With
// the header at 10 and options at 12 and 14, piece 14 gives OptionText, row 1.
FormPlace placeOfLine(const storycheck::StoryModel& story, std::uint32_t record, std::uint32_t piece) {
  const storycheck::Record& rec = story.records[record];
  FormPlace place{std::string(rec.name), ParagraphField::Name, -1};
  // The header itself, and a piece outside the record, stand for the paragraph's name. This is
  // also where the fallback of lineInRecords ends up.
  if (piece <= rec.header || piece >= rec.end) return place;
  int options = 0, links = 0, pickUps = 0, drops = 0;
  // The count stops before `piece`, so it is already the zero-based row of that piece.
  for (std::uint32_t i = rec.header + 1; i < piece; ++i) {
    switch (adv::firstChar(story.piece(i))) {
      case adv::kOptionMark: ++options; break;
      case adv::kLinkMark: ++links; break;
      case adv::kPickUpMark: ++pickUps; break;
      case adv::kDropMark: ++drops; break;
      default: break;
    }
  }
  const std::string_view p = story.piece(piece);
  switch (adv::firstChar(p)) {
    case adv::kOptionMark: place.field = ParagraphField::OptionText; place.row = options; break;
    case adv::kLinkMark: place.field = ParagraphField::UsableObject; place.row = links; break;
    case adv::kPickUpMark: place.field = ParagraphField::PickUp; place.row = pickUps; break;
    case adv::kDropMark: place.field = ParagraphField::Drop; place.row = drops; break;
    // A '#' piece has three meanings: a divert, another flag word, or, when flagWord knows no word
    // in it, plain text that happens to begin with '#'. None of them has a row, so row stays -1.
    case '#':
      place.field = adv::flagWord(p) == adv::FlagWord::Div    ? ParagraphField::Divert
                    : adv::flagWord(p) == adv::FlagWord::None ? ParagraphField::Text
                                                              : ParagraphField::GameFlag;
      break;
    default: place.field = ParagraphField::Text; break;
  }
  return place;
}

// Loads the story or takes Check Story's, checks it, then fills the result in order: tallies,
// findings, counts of the whole story, and last the shown paragraph. It works from the request and
// its own locals alone, which is what lets the pane run it on another thread.
FindingsResult checkForPane(const FindingsRequest& request) {
  const auto begun = std::chrono::steady_clock::now();
  FindingsResult out;
  // Check Story checks for pagelot: a check for a compiled game is the pane's own.
  const bool fromCheckStory = request.checkedStory != nullptr && request.checkedReport != nullptr &&
                              request.checkedStory->bytes == request.bytes &&
                              request.target == storycheck::BuildTarget::None;
  // Declared outside the branch because `story` below may refer to it until the function returns.
  storycheck::StoryModel loaded;
  if (!fromCheckStory) {
    // An empty refusal means the story loaded. Otherwise the result goes back with the reason
    // alone, and its other members keep their defaults, shownExists false among them.
    out.refusal = storycheck::loadStoryBytes(request.bytes, loaded);
    if (!out.refusal.empty()) {
      out.refusal = utf8(storycheck::refusalInWords(loaded, out.refusal));
      return out;
    }
  }
  const storycheck::StoryModel& story = fromCheckStory ? *request.checkedStory : loaded;
  storycheck::CheckOptions options;
  options.maxStates = request.maxStates;
  options.target = request.target;
  options.watch = storycheck::watchOf(story, request.shown);
  // Check Story's whole check stands for the findings; the carried sets of the shown
  // paragraph still come from an exploration of the pane's own that watches it.
  std::optional<storycheck::CheckReport> own;
  // `own` holds the report that `report` refers to, so it must live as long as that reference.
  if (!fromCheckStory) own = storycheck::checkStory(story, options);
  const storycheck::CheckReport& report = fromCheckStory ? *request.checkedReport : *own;
  std::optional<storycheck::Exploration> watched;
  if (fromCheckStory) {
    storycheck::ExploreOptions eo;
    eo.maxStates = request.maxStates;
    eo.watch = options.watch;
    watched = storycheck::explore(story, eo);
  }
  // `ex` gives the state counts and the story's totals; `arrivals` is used only for what is
  // carried to the shown paragraph. They are the same exploration when the check was made here,
  // since that one already watched the paragraph.
  const storycheck::Exploration& ex = report.exploration;
  const storycheck::Exploration& arrivals = watched ? *watched : ex;
  out.fromCheckStory = fromCheckStory;
  out.errors = report.errors;
  out.warnings = report.warnings;
  out.notes = report.notes;
  out.cutShort = !ex.complete;
  out.states = ex.states;
  out.budget = ex.budget;
  out.summary = utf8(report.summary);

  // A finding's line, back to the piece of its paragraph's record that it names.
  for (const storycheck::Finding& f : report.findings) {
    // Indexed by the value of Severity, so the order here must follow the enum's.
    static constexpr const char* kSeverity[] = {QT_TRANSLATE_NOOP("FindingsPane", "error"), QT_TRANSLATE_NOOP("FindingsPane", "warning"), QT_TRANSLATE_NOOP("FindingsPane", "note")};
    FindingRow row;
    row.severity = f.severity;
    row.text = said(QT_TRANSLATE_NOOP("FindingsPane", "line %1: %2: %3 [%4]"), std::to_string(f.line), said(kSeverity[static_cast<int>(f.severity)]),
                    utf8(f.message), f.kind);
    // A finding that names a paragraph with a record opens the matching field of it. One on the
    // line of the first piece opens the start point, and one on the line of the end piece the game
    // title; these two use the shown paragraph, since the form needs one to open. For any other
    // finding the place keeps its empty paragraph and the row opens nothing.
    if (const std::uint32_t r = story.firstRecord(f.paragraph); r != storycheck::kNone && !f.paragraph.empty()) {
      const auto [record, piece] = lineInRecords(story, r, f.line);
      row.place = placeOfLine(story, record, piece);
    } else if (f.line == story.fileLine(0)) {
      row.place = FormPlace{request.shown, ParagraphField::StartPoint, -1};
    } else if (f.line == story.fileLine(story.endPiece)) {
      row.place = FormPlace{request.shown, ParagraphField::GameTitle, -1};
    }
    out.findings.push_back(std::move(row));
  }

  // Kept for each record, so the shown paragraph's count further down is a lookup. Records that
  // share a name each add to storyWords.
  std::vector<std::size_t> words(story.records.size(), 0);
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    words[r] = storycheck::recordWords(story, r);
    out.storyWords += words[r];
  }
  const storycheck::StoryCounts counts = storycheck::storyCounts(story, ex);
  const auto wordCount = [](std::size_t n) { return plural(n, QT_TRANSLATE_NOOP("FindingsPane", "%1 word"), QT_TRANSLATE_NOOP("FindingsPane", "%1 words")); };
  const auto paragraphCount = [](std::size_t n) { return plural(n, QT_TRANSLATE_NOOP("FindingsPane", "%1 paragraph"), QT_TRANSLATE_NOOP("FindingsPane", "%1 paragraphs")); };
  const std::string prose = wordCount(counts.words);
  const std::string minutes = plural(storycheck::readingMinutes(counts.words), QT_TRANSLATE_NOOP("FindingsPane", "%1 minute"), QT_TRANSLATE_NOOP("FindingsPane", "%1 minutes"));
  const std::string deadEnds = plural(counts.deadEnds, QT_TRANSLATE_NOOP("FindingsPane", "%1 dead end"), QT_TRANSLATE_NOOP("FindingsPane", "%1 dead ends"));
  // The shortest and longest win have a meaning only if a win was found, so without one the
  // sentence leaves them out.
  out.storyCounts =
      counts.won ? said(QT_TRANSLATE_NOOP("FindingsPane", "%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5; shortest win %6 (%7), "
                                          "longest %8 (%9)"),
                        prose, minutes, std::to_string(counts.winning), std::to_string(counts.losing), deadEnds,
                        paragraphCount(counts.shortestParagraphs), wordCount(counts.shortestWords),
                        paragraphCount(counts.longestParagraphs), wordCount(counts.longestWords))
                 : said(QT_TRANSLATE_NOOP("FindingsPane", "%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5"), prose, minutes,
                        std::to_string(counts.winning), std::to_string(counts.losing), deadEnds);

  // An empty name means no paragraph is shown and is not looked up at all.
  const std::uint32_t shown = request.shown.empty() ? storycheck::kNone : story.firstRecord(request.shown);
  out.shownExists = shown != storycheck::kNone;
  if (out.shownExists) {
    out.paragraphWords = words[shown];
    // A lead to this paragraph begins with the record it comes from, as in "Hall, B) Go north
    // (~LAMP)". A lead away leaves that out and ends with an arrow and the target, plus "(no
    // record)" if the target does not exist.
    auto leadText = [&](const storycheck::Lead& lead, bool here) {
      std::string t = here ? utf8(story.records[lead.record].name) + ", " : std::string();
      if (lead.kind == storycheck::Lead::Option) {
        // An option whose letter is zero has none to show, so it reads "option" and its text.
        t += lead.letter ? std::string(1, lead.letter) + ") " + utf8(lead.text) : said(QT_TRANSLATE_NOOP("FindingsPane", "option %1"), utf8(lead.text));
      } else if (lead.kind == storycheck::Lead::Link) {
        t += said(QT_TRANSLATE_NOOP("FindingsPane", "using %1"), utf8(lead.text));
      } else {
        t += said(QT_TRANSLATE_NOOP("FindingsPane", "divert"));
      }
      if (!lead.condition.empty()) t += " (~" + utf8(lead.condition) + ")";
      if (!here) {
        t += " \xE2\x86\x92 " + utf8(lead.target);  // an arrow
        if (!story.hasRecord(lead.target)) t += " " + said(QT_TRANSLATE_NOOP("FindingsPane", "(no record)"));
      }
      return t;
    };
    // The start is no lead of any record, so it gets a row of its own, ahead of the others.
    if (request.shown == story.startName) {
      out.leadsHere.push_back(LeadRow{said(QT_TRANSLATE_NOOP("FindingsPane", "the story starts here")), FormPlace{request.shown, ParagraphField::StartPoint, -1}});
    }
    for (const storycheck::Lead& lead : storycheck::leadsHere(story, request.shown)) {
      // Rows here open the option, link or divert that leads in, at its own field in the source
      // record.
      out.leadsHere.push_back(LeadRow{leadText(lead, true), placeOfLine(story, lead.record, lead.piece)});
    }
    for (const storycheck::Lead& lead : storycheck::leadsFrom(story, shown)) {
      // Rows here open the target by name. Without a record the paragraph is left empty, so a
      // click does nothing.
      FormPlace place{story.hasRecord(lead.target) ? lead.target : std::string(), ParagraphField::Name, -1};
      out.leadsTo.push_back(LeadRow{leadText(lead, false), place});
    }
    // options.watch must be the watch that `arrivals` was explored with, as it is on both paths
    // above.
    const storycheck::ReachedWith r = storycheck::reachedWith(story, options.watch, arrivals);
    if (!r.reachable) {
      // A search cut short cannot prove that a paragraph is out of reach, so the wording then
      // speaks only of the states checked.
      out.reachedWith.push_back(r.complete ? said(QT_TRANSLATE_NOOP("FindingsPane", "not reachable")) : said(QT_TRANSLATE_NOOP("FindingsPane", "not reachable within the states checked")));
    } else {
      if (!r.sets.empty()) {
        const std::string sets = plural(r.sets.size(), QT_TRANSLATE_NOOP("FindingsPane", "%1 set"), QT_TRANSLATE_NOOP("FindingsPane", "%1 sets"));
        out.reachedWith.push_back(r.complete ? said(QT_TRANSLATE_NOOP("FindingsPane", "%1 of objects and flags carried here:"), sets)
                                             : said(QT_TRANSLATE_NOOP("FindingsPane", "%1 of objects and flags carried here (of the states checked: "
                                                                      "there may be more):"), sets));
        constexpr std::size_t kMostSets = 50;
        // At most 50 sets are listed: with 120 sets, 50 lines are followed by "and 70 more". The
        // always, sometimes and never lines are not cut by this limit.
        for (std::size_t k = 0; k < r.sets.size() && k < kMostSets; ++k) out.reachedWith.push_back("  " + objectList(r.sets[k]));
        if (r.sets.size() > kMostSets) {
          out.reachedWith.push_back("  " + said(QT_TRANSLATE_NOOP("FindingsPane", "and %1 more (scrivano --reached lists them all)"), std::to_string(r.sets.size() - kMostSets)));
        }
        out.reachedWith.push_back(said(QT_TRANSLATE_NOOP("FindingsPane", "always carried: %1"), objectList(r.always)));
        out.reachedWith.push_back(said(QT_TRANSLATE_NOOP("FindingsPane", "sometimes carried: %1"), objectList(r.sometimes)));
        out.reachedWith.push_back(said(QT_TRANSLATE_NOOP("FindingsPane", "never carried: %1"), objectList(r.never)));
      }
      // Stands outside the test for sets, so a paragraph that is only passed through, with no sets
      // to list, still gets this line.
      if (r.inPassing) out.reachedWith.push_back(said(QT_TRANSLATE_NOOP("FindingsPane", "also passed through by a divert or return, with no prompt here")));
    }
  }
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  return out;
}

}  // namespace scrivano
