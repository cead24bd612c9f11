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
  Checker(const StoryModel& s, std::vector<Finding>& o) : story(s), out(o) {}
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
    if (story.hasRecord(target)) return;  // cheap for the caller to test first
    add(piece, Severity::Error, how + " " + quoted(target) + ", which has no record", "missing", paragraph);
  }

  // An option or link line seen as views: the text between the markers, the target up
  // to the first "~", and the conditions behind it (the rules of adv::splitMarkedLine and
  // adv::splitTarget, without copying).
  struct ChoiceView {
    std::string_view text, target, conditions;
    bool hasConditions = false;
  };
  static bool viewChoice(std::string_view line, ChoiceView& v) {
    const std::size_t second = line.find(line.front(), 1);
    if (second == std::string_view::npos) return false;
    v.text = line.substr(1, second - 1);
    const std::string_view rest = line.substr(second + 1);
    const std::size_t mark = rest.find(adv::kConditionMark);
    v.target = rest.substr(0, mark);
    v.hasConditions = mark != std::string_view::npos;
    v.conditions = v.hasConditions ? rest.substr(mark + 1) : std::string_view();
    return true;
  }
  template <typename F>
  static void eachCondition(std::string_view conditions, F f) {
    for (;;) {
      const std::size_t next = conditions.find(adv::kConditionMark);
      f(conditions.substr(0, next));
      if (next == std::string_view::npos) return;
      conditions.remove_prefix(next + 1);
    }
  }

  // Within one record: each pick-up and drop line, in order (records are short).
  struct Move {
    std::string name;
    std::uint32_t piece;
    bool pickUp;
  };
  std::vector<Move> moves;
  struct Tested {
    std::string name;
    std::uint32_t piece;
  };
  std::vector<Tested> tested;

  void record(const Record& rec) {
    std::size_t texts = 0, options = 0, links = 0;
    moves.clear();
    tested.clear();
    for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
      const std::string_view p = story.piece(i);
      const char kind = adv::firstChar(p);
      if (kind == adv::kPickUpMark || kind == adv::kDropMark) {
        std::string name = adv::toUpper(p.substr(1));
        if (kind == adv::kPickUpMark) {
          pickedUp.emplace(name, i);
          // The compiled game applies a record's pick-ups, then its drops: a drop before
          // a pick-up of the same object then leaves it dropped, where pagelot, taking
          // the lines in order, leaves it carried. Said once an object and record.
          const Move* dropBefore = nullptr;
          bool said = false;
          for (const Move& m : moves) {
            if (m.name != name) continue;
            if (!m.pickUp && dropBefore == nullptr) dropBefore = &m;
            if (m.pickUp && dropBefore != nullptr) said = true;  // an earlier pick-up after that drop
          }
          if (dropBefore != nullptr && !said) {
            add(dropBefore->piece, Severity::Note,
                "paragraph " + quoted(rec.name) + " drops " + quoted(name) +
                    " before it picks it up; the compiled game applies pick-ups first",
                "zmachine", rec.name);
          }
        } else {
          named.insert(name);
        }
        moves.push_back(Move{std::move(name), i, kind == adv::kPickUpMark});
      } else if (kind == adv::kOptionMark || kind == adv::kLinkMark) {
        const bool isOption = kind == adv::kOptionMark;
        (isOption ? options : links)++;
        ChoiceView v;
        if (!viewChoice(p, v)) continue;
        auto what = [&] { return (isOption ? "option " : "link ") + quoted(v.text); };
        if (!story.hasRecord(v.target)) missingTarget(i, what() + " leads to", std::string(v.target), rec.name);
        if (!isOption) {
          std::string object = adv::toUpper(v.text);
          if (!known.count(object)) {
            add(i, Severity::Warning,
                "link names object " + quoted(object) +
                    ", which no paragraph picks up or drops; the link is always usable",
                "unknown-object", rec.name);
          }
          named.insert(std::move(object));
        }
        if (!v.hasConditions) continue;
        bool positive = false, negative = false, unknown = false;
        eachCondition(v.conditions, [&](std::string_view c) {
          const bool notCarried = !c.empty() && c.front() == adv::kNotCarriedMark;
          (notCarried ? negative : positive) = true;
          std::string name = bareName(c);
          if (!known.count(name)) {
            unknown = true;
            add(i, Severity::Warning,
                what() + " has a condition on " + quoted(name) +
                    ", which no paragraph picks up or drops; the condition never holds",
                "unknown-object", rec.name);
          }
          tested.push_back(Tested{name, i});
          named.insert(std::move(name));
        });
        if (positive && negative && unknown) {
          add(i, Severity::Note,
              what() + " mixes conditions on carried and not carried objects with an unknown object; "
                       "the compiled game hides it",
              "zmachine", rec.name);
        }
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
    std::uint32_t reported = kNone;
    for (const Tested& t : tested) {
      if (t.piece == reported) continue;
      for (const Move& m : moves) {
        if (m.piece > t.piece && m.name == t.name) {
          add(t.piece, Severity::Note,
              "a line of paragraph " + quoted(rec.name) + " tests " + quoted(t.name) +
                  " before the record picks it up or drops it; the compiled game moves objects first",
              "zmachine", rec.name);
          reported = t.piece;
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
    for (std::uint32_t i = 1; story.objtable.size() >= pagelot::kMaxObjects && i < story.endPiece; ++i) {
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
  Checker checker{story, found};
  checker.run();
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
    } else if (const std::uint32_t r = story.firstRecord(problem.paragraph); r != kNone) {
      line = story.fileLine(story.records[r].header);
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
