// The story's tests and random plays run from the command line: the options read in one
// place, the story loaded as pagelot loads it, the results printed as the checker prints.
#include "story_tests_commands.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "command_parser.h"
#include "random_play_report.h"
#include "story_model.h"
#include "story_tests_run.h"

namespace storytests {

namespace {

// Runs a story's tests or random games from the command line and turns the outcome into an exit
// status. The options are parsed first into one Options object, with argv[1] choosing which set of
// them is declared; then runTests or runRandomPlay loads the story, does the work and prints the
// report lines. A usage error or a story that does not load ends the run before anything is
// played. Results go to standard output, while refusals of the story and notes about an absent
// tests file go to standard error.
struct Options {
  std::string tool;  // "--test" or "--random-play"
  std::string story;
  std::string testsFile;  // "" for the one beside the story
  bool coverage = false;
  std::uint64_t plays = 0;
  std::uint64_t seed = 1;
  std::uint64_t maxInputs = 1000;
};

// Both commands' options, declared in one place; nullopt or the exit status.
std::optional<int> parse(int argc, char** argv, Options& o) {
  o.tool = argv[1];
  const bool test = o.tool == "--test";
  adv::CommandParser parser("scrivano", o.tool, test ? kTestSummary : kRandomPlaySummary);
  std::string plays;
  if (!test) parser.argument("N", plays, "how many games to play");
  parser.argument("STORY", o.story, "the story file (.adv)");
  if (test) {
    parser.text("--tests", o.testsFile, "FILE", "the tests file (default: STORY.tests beside the story)");
    parser.flag("--coverage", o.coverage, "also names the paragraphs and options that no test passes through");
  } else {
    parser.number("--seed", o.seed, "the seed: the same seed gives the same games (default: 1)");
    parser.number("--max-inputs", o.maxInputs, "a game still going after this many inputs counts as looped (default: 1000)", 1);
  }
  if (const auto status = parser.parse(argc, argv, 2)) return status;
  if (!test) {
    // N is read as text and converted here, so the whole of it must be digits: "12x" stops at the
    // x and leaves p before end, "-3" fails because the target is unsigned, and a number too large
    // for 64 bits sets ec.
    const char* end = plays.data() + plays.size();
    const auto [p, ec] = std::from_chars(plays.data(), end, o.plays);
    if (ec != std::errc() || p != end || plays.empty()) return parser.refuse("N takes a whole number, not '" + plays + "'");
  }
  return std::nullopt;
}

bool load(const std::string& path, storycheck::StoryModel& story) {
  const std::string refusal = storycheck::loadStory(path, story);
  if (refusal.empty()) return true;
  std::fprintf(stderr, "%s: %s\n", path.c_str(), refusal.c_str());
  return false;
}

int runTests(const Options& o) {
  storycheck::StoryModel story;
  if (!load(o.story, story)) return 2;
  const std::string testsPath = o.testsFile.empty() ? testsPathFor(o.story) : o.testsFile;
  const TestsRead read = readStoryTests(testsPath);
  if (!read.exists) {
    // A tests file named with --tests must exist. The default one may be absent: the run goes on
    // with no tests, and --coverage still prints its lines.
    if (!o.testsFile.empty()) {
      std::fprintf(stderr, "%s: no such tests file\n", testsPath.c_str());
      return 2;
    }
    std::fprintf(stderr, "%s: no tests yet (scrivano --walkthrough %s --save-test makes a first one)\n",
                 testsPath.c_str(), o.story.c_str());
  }
  for (const std::string& p : read.problems) std::cout << p << '\n';
  const RunReport report = runStoryTests(story, read.file.tests, o.coverage);
  // results[i] is matched with tests[i] by position, so both lists must keep the same order.
  for (std::size_t i = 0; i < report.results.size(); ++i) {
    if (!report.results[i].passed) std::cout << failureLine(testsPath, read.file.tests[i], report.results[i].failure) << '\n';
  }
  if (o.coverage) {
    for (const std::string& line : coverageLines(story, report.coverage)) std::cout << line << '\n';
  }
  // A test the file could not hold whole counts as failed.
  const std::size_t failed = report.failed + read.damagedTests;
  std::cout << countsText(report.passed, failed) << '\n';
  // Damage to the file gives 1 even when no test counts as failed.
  return failed > 0 || read.damaged() ? 1 : 0;
}

int runRandomPlay(const Options& o) {
  storycheck::StoryModel story;
  if (!load(o.story, story)) return 2;
  const RandomPlayReport report = randomPlays(story, o.plays, o.seed, o.maxInputs);
  for (const std::string& line : randomPlayLines(story, report, o.seed, o.maxInputs)) std::cout << line << '\n';
  return 0;
}

}  // namespace

int storyTestsFromCommandLine(int argc, char** argv) {
  Options o;
  if (const auto status = parse(argc, argv, o)) return *status;
  return o.tool == "--test" ? runTests(o) : runRandomPlay(o);
}

}  // namespace storytests
