// The story's tests and random plays run from the command line: the options read in one
// place, the story loaded as pagelot loads it, the results printed as the checker prints.
#include "story_tests_commands.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "random_play_report.h"
#include "story_model.h"
#include "story_tests_run.h"

namespace storytests {

namespace {

struct Options {
  std::string tool;  // "--test" or "--random-play"
  std::string story;
  std::optional<std::string> testsFile;
  bool coverage = false;
  std::uint64_t plays = 0;
  std::uint64_t seed = 1;
  std::uint64_t maxInputs = 1000;
};

bool number(const char* text, std::uint64_t& value) {
  const char* end = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && p == end && p != text;
}

// Every option of both commands; false on anything else.
bool parse(int argc, char** argv, Options& o) {
  o.tool = argv[1];
  int i = 2;
  if (o.tool == "--random-play") {
    if (i >= argc || !number(argv[i], o.plays)) return false;
    ++i;
  }
  if (i >= argc) return false;
  o.story = argv[i++];
  for (; i < argc; ++i) {
    const std::string option = argv[i];
    const bool hasValue = i + 1 < argc;
    if (o.tool == "--test" && option == "--coverage") {
      o.coverage = true;
    } else if (o.tool == "--test" && option == "--tests" && hasValue) {
      o.testsFile = argv[++i];
    } else if (o.tool == "--random-play" && option == "--seed" && hasValue) {
      if (!number(argv[++i], o.seed)) return false;
    } else if (o.tool == "--random-play" && option == "--max-inputs" && hasValue) {
      if (!number(argv[++i], o.maxInputs) || o.maxInputs == 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

int usage() {
  std::fprintf(stderr, "usage: scrivano --test %s\n       scrivano --random-play %s\n", kTestUsage, kRandomPlayUsage);
  return 2;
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
  const std::string testsPath = o.testsFile.value_or(testsPathFor(o.story));
  const TestsRead read = readStoryTests(testsPath);
  if (!read.exists) {
    if (o.testsFile) {
      std::fprintf(stderr, "%s: no such tests file\n", testsPath.c_str());
      return 2;
    }
    std::fprintf(stderr, "%s: no tests yet (scrivano --walkthrough %s --save-test makes a first one)\n",
                 testsPath.c_str(), o.story.c_str());
  }
  for (const std::string& p : read.problems) std::cout << p << '\n';
  const RunReport report = runStoryTests(story, read.file.tests, o.coverage);
  for (std::size_t i = 0; i < report.results.size(); ++i) {
    if (!report.results[i].passed) std::cout << failureLine(testsPath, read.file.tests[i], report.results[i].failure) << '\n';
  }
  if (o.coverage) {
    for (const std::string& line : coverageLines(story, report.coverage)) std::cout << line << '\n';
  }
  // A test the file could not hold whole counts as failed.
  const std::size_t failed = report.failed + read.damagedTests;
  std::cout << countsText(report.passed, failed) << '\n';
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
  if (argc < 2 || !parse(argc, argv, o)) return usage();
  return o.tool == "--test" ? runTests(o) : runRandomPlay(o);
}

}  // namespace storytests
