// The tests played (story_test_game.h plays each) and checked, their coverage, a play
// recorded as a test, and a failing test brought up to date.
#include "story_tests_run.h"

#include <algorithm>
#include <optional>

#include "story_test_game.h"
#include "story_lines.h"
#include "text_codec.h"
#include "typed_line.h"
#include "worker_pool.h"

namespace storytests {

namespace {

using storycheck::kNone;
using storycheck::StoryModel;

// Names and typed lines are held in Windows-1252 while messages are UTF-8, so a name is converted
// here on its way into a message. Text that is UTF-8 already must not come through, or it would be
// converted twice.
std::string quoted(std::string_view cp1252) { return "\"" + adv::cp1252ToUtf8(cp1252) + "\""; }

// Ask only once the game is over: a gamestate of 0 would also come out as "lost".
std::string endWord(int gamestate) { return gamestate == 1 ? "won" : "lost"; }

// The table holds an object's bare name while it is carried and the marked name while it is not,
// so an exact match on the bare name is enough. `upper` must be in capitals already; nothing is
// folded here.
bool carried(const std::vector<std::string>& objtable, const std::string& upper) {
  return std::find(objtable.begin(), objtable.end(), upper) != objtable.end();
}
bool known(const std::vector<std::string>& objtable, const std::string& upper) {
  return carried(objtable, upper) || carried(objtable, adv::kNotCarriedMark + upper);
}

// Why the expectation does not hold, or nullopt when it does.
std::optional<std::string> mismatch(const StoryModel& story, const Expectation& e, const Observation& o) {
  using Kind = Expectation::Kind;
  switch (e.kind) {
    case Kind::Paragraph: {
      if (o.paragraph == e.value) return std::nullopt;
      // Worked out before either message, so that a paragraph deleted or renamed in the story is
      // told apart from one the play merely did not reach.
      const std::string gone = story.hasRecord(e.value) ? "" : " (the story has no paragraph " + quoted(e.value) + ")";
      // An ended game has an empty paragraph, so this message names the ending instead of a place.
      if (o.gamestate != 0) return "expected paragraph " + quoted(e.value) + ", the game was " + endWord(o.gamestate) + gone;
      return "expected paragraph " + quoted(e.value) + ", reached " + quoted(o.paragraph) + gone;
    }
    case Kind::Carrying:
    case Kind::NotCarrying: {
      const std::string upper = adv::toUpper(e.value);
      // An object missing from the table fails both kinds. Without this, a misspelt name under
      // "not carrying:" would hold for ever, as nothing of that name is ever carried.
      if (!known(o.objtable, upper)) return "expected " + quoted(upper) + (e.kind == Kind::Carrying ? "" : " not") +
                                            " carried, but the story has no object " + quoted(upper);
      const bool is = carried(o.objtable, upper);
      // Holds when the fact and the wish agree: for "not carrying:" and an object not carried,
      // false == false.
      if (is == (e.kind == Kind::Carrying)) return std::nullopt;
      return "expected " + quoted(upper) + (is ? " not carried, it is carried" : " carried, it is not");
    }
    case Kind::Ends: {
      // Any word but "won" counts as a loss here; the parser has already refused words other than
      // won and lost.
      const int wanted = e.value == "won" ? 1 : 2;
      if (o.gamestate == wanted) return std::nullopt;
      const std::string what = wanted == 1 ? "expected a win" : "expected a loss";
      if (o.gamestate == 0) return what + ", the game goes on at " + quoted(o.paragraph);
      return what + ", the game was " + endWord(o.gamestate);
    }
    case Kind::Shows: {
      // The shown text has its blanks and line breaks run together as one blank, so the value is
      // brought to the same form before the search. Capitals must match.
      if (o.shown.find(oneBlank(e.value)) != std::string::npos) return std::nullopt;
      return "expected the text " + quoted(e.value) + ", it did not appear";
    }
  }
  return std::nullopt;
}

// What the prompt takes of a typed line (its first field), written so that the tests file
// gives it back: quoted when blanks around it or a comma would otherwise be lost.
std::string typedForm(const std::string& typed) {
  // The cut to the longest line comes before the field is taken, so a comma or quote beyond that
  // length has no say in where the field ends.
  const std::string field = pagelot::firstField(std::string_view(typed).substr(0, std::min(typed.size(), pagelot::kMaxTypedLine)));
  // The test for empty stands first because front() and back() may not be called on an empty
  // string.
  const bool plain = field.empty() || (field.front() != ' ' && field.front() != '\t' && field.back() != ' ' &&
                                       field.back() != '\t' && field.back() != '\r' && field.front() != '"' &&
                                       field.find(',') == std::string::npos);
  // A field LAMP, OIL is written "LAMP, OIL" and a field B stays B. One with a double quote in it
  // is left bare, since wrapping it would put a quote inside the quotes.
  if (plain || field.find('"') != std::string::npos) return field;
  return "\"" + field + "\"";
}

std::string whereItStood(const Observation& o) { return o.gamestate == 0 ? o.paragraph : o.lastEntered; }

}  // namespace

// Plays the whole test first and checks afterwards. observed[0] is the start and observed[i + 1]
// follows inputs[i], an alignment that the checks below and acceptedLines both index by.
TestResult runStoryTest(const StoryModel& story, const StoryTest& test, Coverage* coverage) {
  TestResult result;
  TestGame game(story, coverage);
  game.start();
  result.observed.push_back(game.observe());
  for (std::size_t i = 0; i < test.inputs.size(); ++i) {
    // Looked at before typing, so a game that ends on the last input is no fault. With three
    // inputs and an end on the second, i is 2 here, endedBefore becomes 3 and observed keeps three
    // entries.
    if (result.observed.back().gamestate != 0) {
      result.endedBefore = i + 1;
      break;
    }
    game.type(test.inputs[i].typed);
    result.observed.push_back(game.observe());
  }
  // Clearing `passed` also stops the outer loop below, so the failure kept is the first one in
  // playing order.
  const auto fail = [&](std::size_t line, std::size_t input, std::string message, const Observation& o) {
    result.passed = false;
    result.failure = TestFailure{line, input, std::move(message), whereItStood(o)};
  };
  for (std::size_t step = 0; step < result.observed.size() && result.passed; ++step) {
    const Observation& o = result.observed[step];
    for (const Expectation& e : step == 0 ? test.atStart : test.inputs[step - 1].expect) {
      if (auto why = mismatch(story, e, o)) {
        fail(e.line, step, std::move(*why), o);
        break;
      }
    }
  }
  // Reported only when each expectation up to the end held; a mismatch on the way there comes
  // first, as it tells more about why the game ended early.
  if (result.passed && result.endedBefore != 0) {
    const Observation& o = result.observed.back();
    fail(test.inputs[result.endedBefore - 1].line, result.endedBefore, "the game was already " + endWord(o.gamestate), o);
  }
  return result;
}

RunReport runStoryTests(const StoryModel& story, const std::vector<StoryTest>& tests, bool withCoverage,
                        unsigned threads) {
  RunReport report;
  // Sized before any thread starts: each job then writes only its own tests' slots, which needs no
  // lock and keeps the results in the order of the tests.
  report.results.resize(tests.size());
  // Small runs stay on the caller's thread: starting threads would cost more than the tests.
  std::size_t inputs = 0;
  for (const StoryTest& t : tests) inputs += t.inputs.size();
  const unsigned workers = inputs < 2000 ? 1 : std::min<unsigned>(adv::threadCount(threads), 16);
  // One tally per worker, so that threads never write to the same one. Without coverage the vector
  // is empty and must not be indexed.
  std::vector<Coverage> coverage(withCoverage ? workers : 0);
  for (Coverage& c : coverage) {
    c.recordEntered.assign(story.records.size(), 0);
    c.choiceTaken.assign(story.pieces.size(), 0);
  }
  const auto job = [&](std::size_t part, unsigned worker) {
    // Neighbouring parts share a bound, so no test is skipped or run twice. Ten tests in four
    // parts give 0-2, 2-5, 5-7 and 7-10, the end left out.
    const std::size_t begin = tests.size() * part / workers, end = tests.size() * (part + 1) / workers;
    for (std::size_t i = begin; i < end; ++i)
      report.results[i] = runStoryTest(story, tests[i], withCoverage ? &coverage[worker] : nullptr);
  };
  if (workers == 1) {
    job(0, 0);
  } else {
    adv::WorkerPool pool(workers);
    // The counting and merging below read what the jobs wrote, so they rely on all parts being
    // finished when this returns.
    pool.run(workers, job);
  }
  for (const TestResult& r : report.results) (r.passed ? report.passed : report.failed) += 1;
  if (withCoverage) {
    // The first tally becomes the report's and the others are or-ed into it from index 1. The
    // order of an "or" does not matter, so the outcome is the same however the tests were shared
    // out.
    report.coverage = std::move(coverage[0]);
    for (std::size_t w = 1; w < coverage.size(); ++w) {
      for (std::size_t i = 0; i < coverage[w].recordEntered.size(); ++i) report.coverage.recordEntered[i] |= coverage[w].recordEntered[i];
      for (std::size_t i = 0; i < coverage[w].choiceTaken.size(); ++i) report.coverage.choiceTaken[i] |= coverage[w].choiceTaken[i];
    }
  }
  return report;
}

// `failure` must come from a run of this same `test`, as its input number indexes the test's
// inputs. The message is UTF-8 already and goes in unconverted.
std::string failureLine(std::string_view testsFile, const StoryTest& test, const TestFailure& failure) {
  std::string where = "at the start";
  if (failure.input > 0) {
    where = "at input " + std::to_string(failure.input) + " (" + adv::cp1252ToUtf8(test.inputs[failure.input - 1].typed) + ")";
  }
  return std::string(testsFile) + ":" + std::to_string(failure.line) + ": test " + quoted(test.name) + " fails " + where +
         ": " + failure.message;
}

// `coverage` must have been gathered on this same story: it is indexed by the story's record and
// piece numbers.
std::vector<std::string> coverageLines(const StoryModel& story, const Coverage& coverage) {
  std::vector<std::string> lines;
  std::size_t entered = 0, choices = 0, taken = 0;
  const auto at = [&](std::uint32_t piece) { return story.path + ":" + std::to_string(story.fileLine(piece)) + ": note: "; };
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    const storycheck::Record& rec = story.records[r];
    if (rec.firstOfName != r) continue;  // a second record of a name is the checker's to report
    if (!coverage.recordEntered[r]) {
      lines.push_back(at(rec.header) + "no test passes through paragraph " + quoted(rec.name));
      // The options of a paragraph never entered are neither listed nor counted, so the summary's
      // second total covers entered paragraphs only.
      continue;
    }
    ++entered;
    for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
      const std::string_view p = story.piece(i);
      const char kind = adv::firstChar(p);
      if (kind != adv::kOptionMark && kind != adv::kLinkMark) continue;
      const auto parts = adv::splitMarkedLine(p);
      // A line with a mark that does not split into its parts is no choice, and stays out of the
      // total.
      if (!parts) continue;
      ++choices;
      if (coverage.choiceTaken[i]) {
        ++taken;
        continue;
      }
      lines.push_back(at(i) + "no test takes " + (kind == adv::kOptionMark ? "option " : "the usable object ") +
                      quoted(parts->text) + " of paragraph " + quoted(rec.name));
    }
  }
  std::size_t names = 0;
  // Counts by the same rule as the loop above, one for each distinct name, so that "entered of
  // names" compares like with like.
  for (std::uint32_t r = 0; r < story.records.size(); ++r) names += story.records[r].firstOfName == r;
  lines.push_back(story.path + ": the tests pass through " + std::to_string(entered) + " of " + std::to_string(names) +
                  " paragraphs and take " + std::to_string(taken) + " of their " + std::to_string(choices) +
                  " options and usable objects");
  return lines;
}

std::string countsText(std::size_t passed, std::size_t failed) {
  return std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
}

std::vector<std::string> recordedTest(const StoryModel& story, std::string_view name,
                                      const std::vector<std::string>& typed) {
  std::vector<std::string> lines{testLine(name)};
  TestGame game(story, nullptr);
  game.start();
  // A name no line can hold (empty, or with a line break in it) is left out.
  const auto put = [&](Expectation::Kind kind, const std::string& value) {
    if (!value.empty() && value.find_first_of("\r\n") == std::string::npos) lines.push_back(expectationLine(kind, value));
  };
  const auto describe = [&](const Observation& o) {
    // Once the game is over only its ending is written: there is no paragraph at the prompt any
    // more, and what was carried is not recorded.
    if (o.gamestate != 0) {
      put(Expectation::Kind::Ends, endWord(o.gamestate));
      return;
    }
    put(Expectation::Kind::Paragraph, o.paragraph);
    for (const std::string& entry : o.objtable)
      if (adv::firstChar(entry) != adv::kNotCarriedMark) put(Expectation::Kind::Carrying, entry);
  };
  Observation o = game.observe();
  describe(o);
  for (const std::string& line : typed) {
    if (o.gamestate != 0) break;
    // The test gets the tidied form, while the game below is given the line just as it was typed.
    lines.push_back(inputLine(typedForm(line)));
    game.type(line);
    o = game.observe();
    describe(o);
  }
  return lines;
}

// The tests file is read before the play is recorded, and written only after both. A missing file
// reads as no tests, so the first save creates it. Look at the returned error before `replaced`,
// which may already be true when the writing fails.
std::string savePlayAsTest(const StoryModel& story, const std::string& testsPath, std::string_view name,
                           const std::vector<std::string>& typed, bool& replaced) {
  replaced = false;
  if (oneBlank(name).empty()) return "a test needs a name";
  if (typed.empty()) return "a test needs at least one input";
  TestsRead read = readStoryTests(testsPath);
  if (read.damaged()) return read.problems.front() + " (the tests file is left as it is until this is mended)";
  replaced = putTest(read.file, oneBlank(name), recordedTest(story, oneBlank(name), typed));
  return writeStoryTests(testsPath, read.file);
}

std::string savePlayAsTest(const std::string& storyFile, const std::string& testsPath, std::string_view name,
                           const std::vector<std::string>& typed, bool& replaced) {
  // Set here as well, because a story that does not load returns before the other overload is
  // reached.
  replaced = false;
  StoryModel story;
  if (const std::string refusal = storycheck::loadStory(storyFile, story); !refusal.empty())
    return storyFile + ": " + refusal;
  return savePlayAsTest(story, testsPath, name, typed, replaced);
}

// Changes neither the file nor the test: the new lines go to `lines`, for the caller to put in
// place. When it returns false, `lines` is as it was.
bool acceptedLines(const StoryModel& story, const TestsFile& file, const StoryTest& test, std::vector<std::string>& lines,
                   std::string& error) {
  using Kind = Expectation::Kind;
  const TestResult result = runStoryTest(story, test);
  if (result.endedBefore != 0) {
    error = "test " + quoted(test.name) + " cannot take the new result: the game now ends before input " +
            std::to_string(result.endedBefore) + " (" + adv::cp1252ToUtf8(test.inputs[result.endedBefore - 1].typed) + ")";
    return false;
  }
  // Each expectation's line, with the observation it is checked against.
  std::vector<std::pair<const Expectation*, const Observation*>> byLine(test.lastLine + 1, {nullptr, nullptr});
  // The pointers lead into `test` and `result`, which both outlive the loop below.
  for (const Expectation& e : test.atStart) byLine[e.line] = {&e, &result.observed[0]};
  // observed[i + 1] exists for each input because a play that ended early has already returned
  // above.
  for (std::size_t i = 0; i < test.inputs.size(); ++i)
    for (const Expectation& e : test.inputs[i].expect) byLine[e.line] = {&e, &result.observed[i + 1]};
  lines.clear();
  // Line numbers start at 1 and `lines` at 0, hence n - 1. `file` must be the one `test` was read
  // from, unchanged since.
  for (std::size_t n = test.line; n <= test.lastLine; ++n) {
    const std::string& line = file.lines[n - 1];
    const auto [e, o] = byLine[n];
    // The "test:" line, typed lines, comments and blank lines have no expectation and are kept as
    // written, as are expectations that hold.
    if (e == nullptr || !mismatch(story, *e, *o)) {
      lines.push_back(line);
      continue;
    }
    const std::string indent = line.substr(0, line.find_first_not_of(" \t"));
    // A name no line can hold (empty, or with a line break in it) leaves the line out.
    const auto put = [&](Kind kind, std::string_view value) {
      if (!value.empty() && value.find_first_of("\r\n") == std::string_view::npos)
        lines.push_back(indent + std::string(kindWord(kind)) + ": " + writtenValue(value));
    };
    switch (e->kind) {
      case Kind::Paragraph:
      case Kind::Ends:
        // A place and an ending can turn into each other: "paragraph: The Yard" becomes "ends:
        // won" when the game is now won there, and "ends: won" becomes a paragraph when it now
        // goes on.
        if (o->gamestate != 0) {
          put(Kind::Ends, endWord(o->gamestate));
        } else {
          put(Kind::Paragraph, o->paragraph);
        }
        break;
      case Kind::Carrying:
      case Kind::NotCarrying: {
        const std::string upper = adv::toUpper(e->value);
        // A known object that fails its expectation is in the opposite state, so writing the
        // actual state flips the kind. The name keeps the capitals it was written with; an unknown
        // object writes nothing and its line drops out.
        if (known(o->objtable, upper)) put(carried(o->objtable, upper) ? Kind::Carrying : Kind::NotCarrying, e->value);
        break;
      }
      case Kind::Shows:
        break;
    }
  }
  return true;
}

}  // namespace storytests
