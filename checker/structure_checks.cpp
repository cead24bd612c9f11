// Findings read from the records alone, without playing.
#include "structure_checks.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "inform_source.h"
#include "play_state.h"
#include "story_lines.h"
#include "text_codec.h"

namespace storycheck {

namespace {

std::string bareName(std::string_view condition) {
  if (!condition.empty() && condition.front() == adv::kNotCarriedMark) condition.remove_prefix(1);
  return adv::toUpper(condition);
}

struct Checker {
  const StoryModel& story;
  std::vector<Finding>& out;
  std::unordered_set<std::string> known;   // object names of the table, without "@"
  std::unordered_set<std::string> named;   // names some condition, link or drop uses
  std::unordered_map<std::string, std::uint32_t> pickedUp;  // name -> first pick-up piece

  void add(std::uint32_t piece, Severity severity, std::string message, const char* kind, std::string_view paragraph) {
    out.push_back(Finding{story.fileLine(piece), severity, std::move(message), kind, std::string(paragraph)});
  }

  // `how` says what leads there: `option "Go" leads to`, `paragraph "Hall" diverts to`.
  void missingTarget(std::uint32_t piece, const std::string& how, const std::string& target, std::string_view paragraph) {
    if (story.hasRecord(target)) return;
    add(piece, Severity::Error, how + " " + quoted(target) + ", which has no record", "missing", paragraph);
  }

  void record(const Record& rec) {
    std::size_t texts = 0, options = 0, links = 0;
    // Within the record: where each object is first picked up and first dropped.
    std::unordered_map<std::string, std::uint32_t> firstPick, firstDrop;
    struct Pending {
      std::uint32_t piece;
      std::vector<std::string> names;
    };
    std::vector<Pending> choices;  // option and link lines with their condition names
    for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
      const std::string_view p = story.piece(i);
      const char kind = adv::firstChar(p);
      if (kind == adv::kPickUpMark || kind == adv::kDropMark) {
        const std::string name = adv::toUpper(p.substr(1));
        if (kind == adv::kPickUpMark) {
          pickedUp.emplace(name, i);
          firstPick.emplace(name, i);
          if (auto d = firstDrop.find(name); d != firstDrop.end() && firstPick[name] == i) {
            add(d->second, Severity::Note,
                "paragraph " + quoted(rec.name) + " drops " + quoted(name) +
                    " before it picks it up; the compiled game applies pick-ups first",
                "zmachine", rec.name);
          }
        } else {
          named.insert(name);
          firstDrop.emplace(name, i);
        }
      } else if (kind == adv::kOptionMark || kind == adv::kLinkMark) {
        const bool isOption = kind == adv::kOptionMark;
        (isOption ? options : links)++;
        const auto parts = adv::splitMarkedLine(p);
        if (!parts) continue;
        const adv::TargetAndConditions tc = adv::splitTarget(parts->rest);
        const std::string what = (isOption ? "option " : "link ") + quoted(parts->text);
        missingTarget(i, what + " leads to", tc.target, rec.name);
        Pending pending{i, {}};
        if (!isOption) {
          const std::string object = adv::toUpper(parts->text);
          named.insert(object);
          if (!known.count(object)) {
            add(i, Severity::Warning,
                "link names object " + quoted(object) +
                    ", which no paragraph picks up or drops; the link is always usable",
                "unknown-object", rec.name);
          }
        }
        bool positive = false, negative = false, unknown = false;
        for (const std::string& c : tc.conditions) {
          const std::string name = bareName(c);
          (!c.empty() && c.front() == adv::kNotCarriedMark ? negative : positive) = true;
          named.insert(name);
          pending.names.push_back(name);
          if (!known.count(name)) {
            unknown = true;
            add(i, Severity::Warning,
                what + " has a condition on " + quoted(name) +
                    ", which no paragraph picks up or drops; the condition never holds",
                "unknown-object", rec.name);
          }
        }
        if (positive && negative && unknown) {
          add(i, Severity::Note,
              what + " mixes conditions on carried and not carried objects with an unknown object; "
                     "the compiled game hides it",
              "zmachine", rec.name);
        }
        choices.push_back(std::move(pending));
      } else if (kind == '#') {
        if (adv::flagWord(p) == adv::FlagWord::Div) {
          missingTarget(i, "paragraph " + quoted(rec.name) + " diverts to", adv::divertTarget(p), rec.name);
        }
      } else if (kind != '*' && !p.empty() && p != "\r") {
        ++texts;
      }
    }
    // An option or link whose conditions name an object that a later line of the record
    // moves: the compiled game applies every pick-up and drop before it tests conditions.
    for (const Pending& c : choices) {
      for (const std::string& name : c.names) {
        auto later = [&](const std::unordered_map<std::string, std::uint32_t>& m) {
          auto it = m.find(name);
          return it != m.end() && it->second > c.piece;
        };
        bool movedLater = later(firstPick) || later(firstDrop);
        if (!movedLater) {
          // Also a later line beyond the first pick-up or drop.
          for (std::uint32_t j = c.piece + 1; j < rec.end && !movedLater; ++j) {
            const std::string_view q = story.piece(j);
            const char k = adv::firstChar(q);
            movedLater = (k == adv::kPickUpMark || k == adv::kDropMark) && adv::toUpper(q.substr(1)) == name;
          }
        }
        if (movedLater) {
          add(c.piece, Severity::Note,
              "a line of paragraph " + quoted(rec.name) + " tests " + quoted(name) +
                  " before the record picks it up or drops it; the compiled game moves objects first",
              "zmachine", rec.name);
          break;
        }
      }
    }
    const std::string who = "paragraph " + quoted(rec.name);
    if (texts > pagelot::kMaxTextLines) {
      add(rec.header, Severity::Warning,
          who + " has " + std::to_string(texts) + " text lines; pagelot shows " + std::to_string(pagelot::kMaxTextLines),
          "limits", rec.name);
    }
    auto rows = [&](std::size_t count, std::size_t editorRows, const char* noun, const char* verb) {
      if (count > pagelot::kMaxChoices) {
        add(rec.header, Severity::Warning,
            who + " has " + std::to_string(count) + " " + noun + "; pagelot " + verb + " " +
                std::to_string(pagelot::kMaxChoices),
            "limits", rec.name);
      } else if (count > editorRows) {
        add(rec.header, Severity::Warning,
            who + " has " + std::to_string(count) + " " + noun + "; the editor shows " + std::to_string(editorRows),
            "limits", rec.name);
      }
    };
    rows(options, kEditorOptionRows, "options", "offers");
    rows(links, kEditorLinkRows, "links", "offers");
  }

  void run() {
    for (const std::string& entry : story.objtable) known.insert(entry.substr(1));
    if (!story.hasRecord(story.startName)) {
      add(0, Severity::Error, "the starting paragraph " + quoted(story.startName) + " has no record", "missing", "");
    }
    std::unordered_map<std::string_view, std::uint32_t> firstHeader;
    for (const Record& rec : story.records) {
      if (auto [it, fresh] = firstHeader.emplace(rec.name, rec.header); !fresh) {
        add(rec.header, Severity::Warning,
            "a second record of paragraph " + quoted(rec.name) + " (the first is on line " +
                std::to_string(story.fileLine(it->second)) + "); which one is shown depends on where the reader stands",
            "duplicate", rec.name);
      }
      record(rec);
    }
    // Objects beyond the table's 500 entries are never moved or tested.
    std::unordered_set<std::string> all;
    for (std::uint32_t i = 1; i < story.endPiece; ++i) {
      const std::string_view p = story.piece(i);
      const char kind = adv::firstChar(p);
      if (kind != adv::kPickUpMark && kind != adv::kDropMark) continue;
      if (all.insert(adv::toUpper(p.substr(1))).second && all.size() == pagelot::kMaxObjects + 1) {
        add(i, Severity::Warning,
            "object " + quoted(adv::toUpper(p.substr(1))) + " is one more than the " +
                std::to_string(pagelot::kMaxObjects) + " objects pagelot keeps",
            "limits", "");
      }
    }
    for (const auto& [name, piece] : pickedUp) {
      if (named.count(name)) continue;
      const std::uint32_t rec = story.recordOfPiece[piece];
      add(piece, Severity::Note, "object " + quoted(name) + " is picked up, but no condition, link or drop names it",
          "unused-object", rec == kNone ? std::string_view() : story.records[rec].name);
    }
  }
};

}  // namespace

void structuralFindings(const StoryModel& story, std::vector<Finding>& findings) {
  std::vector<Finding> found;
  Checker{story, found, {}, {}, {}}.run();
  sortFindings(found);
  findings.insert(findings.end(), found.begin(), found.end());
}

void informNameFindings(const StoryModel& story, std::vector<Finding>& findings) {
  const std::vector<std::string_view> lines = compiler::splitStoryLines(story.bytes);
  const compiler::GeneratedInclude include = compiler::generateInclude(lines, true);
  for (const compiler::NameProblem& problem : include.problems) {
    // A starting paragraph without a record is a "missing" finding already.
    if (problem.what == "starting paragraph" && !story.hasRecord(problem.name)) continue;
    std::uint32_t line = 1;
    if (problem.what == "game title") {
      line = story.fileLine(story.endPiece);
    } else if (auto it = story.headers.find(problem.paragraph); it != story.headers.end()) {
      line = story.fileLine(it->second.front());
    } else if (problem.paragraph.empty()) {
      // An object is declared once for the story: point at its first pick-up or drop.
      const std::string entry = adv::kNotCarriedMark + adv::toUpper(problem.name);
      for (std::size_t i = 0; i < story.objtable.size(); ++i) {
        if (story.objtable[i] == entry) line = story.fileLine(story.objectFirstPiece[i]);
      }
    }
    std::string message;
    if (!problem.paragraph.empty() && problem.what != "paragraph") message = "paragraph " + quoted(problem.paragraph) + ": ";
    message += problem.what + " " + quoted(problem.name) + ": " + problem.reason;
    findings.push_back(Finding{line, Severity::Error, message, "inform-name", problem.paragraph});
  }
}

bool hasWinningParagraph(const StoryModel& story) {
  for (const Record& rec : story.records) {
    for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
      const std::string_view p = story.piece(i);
      if (!p.empty() && p.front() == '#' && adv::flagWord(p) == adv::FlagWord::Win) return true;
    }
  }
  return false;
}

}  // namespace storycheck
