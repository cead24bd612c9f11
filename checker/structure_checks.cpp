// Findings read from the records alone, without playing.
#include "structure_checks.h"

#include <iterator>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "identifier_check.h"
#include "inform_source.h"
#include "name_table.h"
#include "play_state.h"
#include "story_lines.h"
#include "text_breaking.h"
#include "text_codec.h"
#include "text_convert.h"
#include "z5_capacity.h"

namespace storycheck {

namespace {

std::string bareName(std::string_view condition) {
  if (!condition.empty() && condition.front() == adv::kNotCarriedMark) condition.remove_prefix(1);
  return adv::toUpper(condition);
}

// The object names every part of the walk asks, made once before it.
struct ObjectTables {
  // Name sets asked for every pick-up, drop, link and condition: open addressing over
  // short names (see compiler::NameTable) costs a fraction of the library's sets here.
  compiler::NameTable known;  // object names of the table, without "@"
  // The compiled game's objects, known to it by the pick-up and drop lines, by their
  // include-file keys.
  compiler::NameTable gameKeys;
};

// The findings of a run of records, and what they pick up and name.
struct Checker {
  Checker(const StoryModel& s, const ObjectTables& t, std::vector<Finding>& o)
      : story(s), known(t.known), gameKeys(t.gameKeys), out(o) {}
  const StoryModel& story;
  const compiler::NameTable& known;
  const compiler::NameTable& gameKeys;
  std::vector<Finding>& out;
  compiler::NameTable named;     // names some condition, link or drop uses
  compiler::NameTable pickedUp;  // in the order first picked up
  std::vector<std::uint32_t> pickedUpPiece;  // the first pick-up piece of each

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

  std::string entry, key;

  // A text line wider than the screen: pagelot prints it as it stands, so the terminal
  // breaks its words wherever the 80th column falls. Said once a line of the file, with
  // its whole length (a read takes at most 255 characters of it).
  std::uint32_t longLineSaid = 0;
  void longLine(const Record& rec, std::uint32_t i) {
    if (story.pieces[i].length <= adv::kMaxTextLineLength || story.fileLine(i) == longLineSaid) return;
    if (i > 0 && story.fileLine(i - 1) == story.fileLine(i) && story.pieces[i - 1].length == 255) return;
    std::size_t length = story.pieces[i].length;
    for (std::uint32_t j = i + 1; j < story.endPiece && story.fileLine(j) == story.fileLine(i) && story.pieces[j - 1].length == 255; ++j) {
      length += story.pieces[j].length;
    }
    longLineSaid = story.fileLine(i);
    add(i, Severity::Warning,
        "a text line of paragraph " + quoted(rec.name) + " has " + std::to_string(length) +
            " characters; a screen line holds " + std::to_string(adv::kMaxTextLineLength) +
            ", so the terminal breaks words in it",
        "long-line", rec.name);
  }

  // Whether the compiled game hides this option line whatever is carried: its include
  // file lists positive and negative conditions apart, so the game cannot tell which
  // came last when one names an object it does not know. The signs and items are the
  // include file's own (an empty item goes with the negative ones when all others are).
  bool hiddenByTheGame(std::string_view line) {
    const compiler::OptionLineParts parts = compiler::splitOptionLine(line, entry);
    if (!parts.hasConditions || parts.conditions.find(adv::kNotCarriedMark) == std::string_view::npos) return false;
    bool positive = false, negative = false, unknown = false;
    compiler::forEachConditionItem(parts.conditions, [&](std::string_view item, bool negated) {
      (negated ? negative : positive) = true;
      key.clear();
      compiler::appendFNConvOpt(key, item);
      unknown = unknown || !gameKeys.contains(key);
    });
    return positive && negative && unknown;
  }

  // The record of each option and link target, in the order record() meets them,
  // looked up all at once.
  std::vector<std::uint32_t> targetRecords;
  std::size_t nextTarget = 0;
  void findTargets(std::uint32_t first, std::uint32_t last) {
    std::vector<std::string_view> targets;
    ChoiceView v;
    for (std::uint32_t r = first; r < last; ++r) {
      const Record& rec = story.records[r];
      for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
        const std::string_view p = story.piece(i);
        const char kind = adv::firstChar(p);
        if ((kind == adv::kOptionMark || kind == adv::kLinkMark) && viewChoice(p, v)) targets.push_back(v.target);
      }
    }
    story.recordNames.findMany(targets, targetRecords);
  }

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
          if (pickedUp.add(name)) pickedUpPiece.push_back(i);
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
          named.add(name);
        }
        moves.push_back(Move{std::move(name), i, kind == adv::kPickUpMark});
      } else if (kind == adv::kOptionMark || kind == adv::kLinkMark) {
        const bool isOption = kind == adv::kOptionMark;
        (isOption ? options : links)++;
        ChoiceView v;
        if (!viewChoice(p, v)) continue;
        auto what = [&] { return (isOption ? "option " : "link ") + quoted(v.text); };
        if (targetRecords[nextTarget++] == kNone) missingTarget(i, what() + " leads to", std::string(v.target), rec.name);
        if (!isOption) {
          std::string object = adv::toUpper(v.text);
          if (!known.contains(object)) {
            add(i, Severity::Warning,
                "link names object " + quoted(object) +
                    ", which no paragraph picks up or drops; the link is always usable",
                "unknown-object", rec.name);
          }
          named.add(object);
        }
        if (!v.hasConditions) continue;
        eachCondition(v.conditions, [&](std::string_view c) {
          std::string name = bareName(c);
          if (!known.contains(name)) {
            add(i, Severity::Warning,
                what() + " has a condition on " + quoted(name) +
                    ", which no paragraph picks up or drops; the condition never holds",
                "unknown-object", rec.name);
          }
          tested.push_back(Tested{name, i});
          named.add(name);
        });
        if (hiddenByTheGame(p)) {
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
        longLine(rec, i);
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
    // A "*" line that is no record header ends the record in pagelot; the compiled game
    // ends a paragraph only at the next header and reads on.
    if (const std::string_view endLine = story.piece(rec.end); adv::firstChar(endLine) == '*' && !adv::isRecordHeader(endLine)) {
      add(rec.end, Severity::Note,
          "a line beginning with \"*\" ends paragraph " + quoted(rec.name) +
              " here in pagelot; the compiled game reads on to the next record",
          "zmachine", rec.name);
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

  // The records [first, last): their duplicates and what record() finds.
  void records(std::uint32_t first, std::uint32_t last) {
    findTargets(first, last);
    for (std::uint32_t r = first; r < last; ++r) {
      const Record& rec = story.records[r];
      if (rec.firstOfName != r) {
        add(rec.header, Severity::Warning,
            "a second record of paragraph " + quoted(rec.name) + " (the first is on line " +
                std::to_string(story.fileLine(story.records[rec.firstOfName].header)) +
                "); which one is shown depends on where the reader stands",
            "duplicate", rec.name);
      }
      record(rec);
    }
  }

  // What a later run of records found, taken in after this one's.
  void append(Checker& later) {
    out.insert(out.end(), std::make_move_iterator(later.out.begin()), std::make_move_iterator(later.out.end()));
    for (std::size_t k = 0; k < later.pickedUpPiece.size(); ++k) {
      if (pickedUp.add(later.pickedUp.names()[k])) pickedUpPiece.push_back(later.pickedUpPiece[k]);
    }
    for (const std::string& name : later.named.names()) named.add(name);
  }

  // After all records: objects beyond the table, and objects picked up but never named.
  void finish() {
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
    for (std::size_t k = 0; k < pickedUpPiece.size(); ++k) {
      const std::string& name = pickedUp.names()[k];
      const std::uint32_t piece = pickedUpPiece[k];
      if (named.contains(name)) continue;
      const std::uint32_t rec = story.recordOfPiece[piece];
      add(piece, Severity::Note, "object " + quoted(name) + " is picked up, but no condition, link or drop names it",
          "unused-object", rec == kNone ? std::string_view() : story.records[rec].name);
    }
  }
};

ObjectTables objectTables(const StoryModel& story) {
  ObjectTables t;
  std::string key;
  for (const std::string& object : story.objtable) {
    t.known.add(std::string_view(object).substr(1));
    key.clear();
    compiler::appendFNConvOpt(key, std::string_view(object).substr(1));  // the key ignores capitals
    t.gameKeys.add(key);
  }
  // The table keeps pagelot's first 500 objects; the game knows them all.
  for (std::uint32_t i = 1; story.objtable.size() >= pagelot::kMaxObjects && i < story.endPiece; ++i) {
    const std::string_view p = story.piece(i);
    const char kind = adv::firstChar(p);
    if (kind != adv::kPickUpMark && kind != adv::kDropMark) continue;
    key.clear();
    compiler::appendFNConvOpt(key, p.substr(1));
    t.gameKeys.add(key);
  }
  return t;
}

// A story the Z-machine cannot hold at all: more paragraphs, options and objects or more
// text than a Z5 story takes, counted as the include file counts its objects.
void z5CapacityFindings(const StoryModel& story, const ObjectTables& tables, std::vector<Finding>& out) {
  long objects = static_cast<long>(tables.gameKeys.names().size());
  std::size_t text = 0;
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    const Record& rec = story.records[r];
    if (rec.firstOfName == r) ++objects;
    for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
      const std::string_view p = story.piece(i);
      const char kind = adv::firstChar(p);
      if (kind == adv::kOptionMark || kind == adv::kLinkMark) {
        ++objects;
      } else if (kind != adv::kPickUpMark && kind != adv::kDropMark && kind != '#' && kind != '*') {
        text += p.size();
      }
    }
  }
  const std::string glulx = ": build it as a Glulx game (\"Compile to Glulx file\", or scrivano --compile-glulx)";
  if (objects > compiler::kZ5MostObjects) {
    out.push_back(Finding{story.fileLine(0), Severity::Note,
                          "the story's " + compiler::withThousands(objects) +
                              " paragraphs, options and objects are more than a Z5 story can hold (" +
                              compiler::withThousands(compiler::kZ5MostObjects) + ")" + glulx,
                          "zmachine", ""});
  } else if (text > compiler::kZ5MostTextCharacters) {
    out.push_back(Finding{story.fileLine(0), Severity::Note,
                          "the story's " + compiler::withThousands(static_cast<long>(text)) +
                              " characters of text are more than a Z5 story can hold (" +
                              compiler::withThousands(static_cast<long>(compiler::kZ5MostTextCharacters)) + ")" +
                              glulx,
                          "zmachine", ""});
  }
}

}  // namespace

void structuralFindings(const StoryModel& story, std::vector<Finding>& findings) {
  const ObjectTables tables = objectTables(story);
  std::vector<Finding> found;
  if (!story.hasRecord(story.startName)) {
    found.push_back(Finding{story.fileLine(0), Severity::Error,
                            "the starting paragraph " + quoted(story.startName) + " has no record", "missing", ""});
  }
  // Runs of records on several threads, each with its own findings and names, taken
  // together in file order: the same findings in the same order for any number of runs.
  constexpr std::size_t kRecordsPerRun = 4096;
  const auto count = static_cast<std::uint32_t>(story.records.size());
  const std::size_t runs =
      std::min<std::size_t>(count / kRecordsPerRun + 1, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::vector<Finding>> outs(runs);
  std::vector<Checker> checkers;
  checkers.reserve(runs);
  for (std::size_t k = 0; k < runs; ++k) checkers.emplace_back(story, tables, outs[k]);
  const auto bound = [&](std::size_t k) { return static_cast<std::uint32_t>(count * k / runs); };
  std::vector<std::thread> threads;
  for (std::size_t k = 1; k < runs; ++k) threads.emplace_back([&, k] { checkers[k].records(bound(k), bound(k + 1)); });
  checkers[0].records(0, bound(1));
  for (std::thread& t : threads) t.join();
  for (std::size_t k = 1; k < runs; ++k) checkers[0].append(checkers[k]);
  checkers[0].finish();
  found.insert(found.end(), std::make_move_iterator(outs[0].begin()), std::make_move_iterator(outs[0].end()));
  z5CapacityFindings(story, tables, found);
  sortFindings(found);
  findings.insert(findings.end(), found.begin(), found.end());
}

void informNameFindings(const StoryModel& story, std::vector<Finding>& findings, Severity severity) {
  std::vector<compiler::NameProblem> found;
  const std::vector<compiler::NameProblem>& problems =
      story.nameProblems.valid() ? story.nameProblems.get() : (found = compiler::findNameProblems(story.bytes));
  // An object the records name in capitals is declared once more in small letters; one
  // line of it says enough.
  std::unordered_set<std::string> objectsSaid;
  for (const compiler::NameProblem& problem : problems) {
    // A starting paragraph without a record is a "missing" finding already.
    if (problem.what == "starting paragraph" && !story.hasRecord(problem.name)) continue;
    if (problem.what == "object" && !objectsSaid.insert(adv::toUpper(problem.name) + '\n' + problem.reason).second) {
      continue;
    }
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
    findings.push_back(Finding{line, severity, message, "inform-name", problem.paragraph});
  }
}

void findingsWithoutPlay(const StoryModel& story, std::vector<Finding>& findings, Severity nameSeverity) {
  std::vector<Finding> names;
  std::thread namesThread([&] { informNameFindings(story, names, nameSeverity); });
  structuralFindings(story, findings);
  namesThread.join();
  findings.insert(findings.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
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
