// Playing the story's tests by pagelot's rules (the rules library, on the story held in
// memory), checking what each expects, and what the tests leave unplayed. Also the other
// way round: a play recorded as a test, and a failing test brought up to date with what
// the story now does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "story_model.h"
#include "story_tests_file.h"

namespace storytests {

// What the game showed and held at the start, or after one input.
struct Observation {
  std::string paragraph;  // shown at the prompt; "" once the game is over
  std::string lastEntered;  // the last paragraph whose record was entered
  int gamestate = 0;      // 0 playing, 1 won, 2 lost or quit
  std::vector<std::string> objtable;  // the object table ("@" + name while not carried)
  std::string shown;  // what was printed since the previous input, blanks and line breaks as one blank
};

struct TestFailure {
  std::size_t line = 0;   // the expectation that failed, or the input the game did not take
  std::size_t input = 0;  // 1-based; 0 at the start
  std::string message;    // UTF-8
  std::string paragraph;  // where the game stood (Windows-1252)
};

struct TestResult {
  bool passed = true;
  TestFailure failure;                // the first, when it failed
  std::vector<Observation> observed;  // the start, then one for each input played
  std::size_t endedBefore = 0;        // 1-based input that came after the game ended, 0 if none
};

// Which records the tests entered and which option and link lines they took.
struct Coverage {
  std::vector<char> recordEntered;  // per record
  std::vector<char> choiceTaken;    // per piece
};

struct RunReport {
  std::vector<TestResult> results;  // one per test, in order
  std::size_t passed = 0, failed = 0;
  Coverage coverage;
};

TestResult runStoryTest(const storycheck::StoryModel& story, const StoryTest& test, Coverage* coverage = nullptr);
// Tests run side by side on `threads` threads (0: one a core); the report is the same
// for any number.
RunReport runStoryTests(const storycheck::StoryModel& story, const std::vector<StoryTest>& tests,
                        bool withCoverage = false, unsigned threads = 0);

// `FILE:LINE: test "NAME" fails at input 3 (B): expected paragraph "Lamp Room", reached "Dark Stair"`
std::string failureLine(std::string_view testsFile, const StoryTest& test, const TestFailure& failure);
// The paragraphs no test enters and the options and links of entered paragraphs that no
// test takes, each `STORY:LINE: note: ...`, then a summary line.
std::vector<std::string> coverageLines(const storycheck::StoryModel& story, const Coverage& coverage);
// "Tests: 12 passed, 1 failed"'s numbers: "12 passed, 1 failed".
std::string countsText(std::size_t passed, std::size_t failed);

// The lines typed (Windows-1252) played from the start and written as a test: at the
// start and after each input the paragraph shown (or the game's end) and each object
// carried. Inputs after the game ended are left out.
std::vector<std::string> recordedTest(const storycheck::StoryModel& story, std::string_view name,
                                      const std::vector<std::string>& typed);
// The play kept in the tests file: the test of that name replaced, or added at the end.
// "" or why not (a damaged tests file is not rewritten); `replaced` says which.
std::string savePlayAsTest(const storycheck::StoryModel& story, const std::string& testsPath, std::string_view name,
                           const std::vector<std::string>& typed, bool& replaced);
// The same with the story read from its file first (the editor's play pane passes the
// working file and the tests file beside the story: testsPathFor(storyFile)).
std::string savePlayAsTest(const std::string& storyFile, const std::string& testsPath, std::string_view name,
                           const std::vector<std::string>& typed, bool& replaced);

// The test's lines with each expectation that fails now made what the story does: a
// paragraph or an end as reached, carrying turned into not carrying and back, a text that
// no longer appears (or an object the story no longer has) taken out. False with `error`
// when no expectation can make it pass (the game now ends before its last input).
bool acceptedLines(const storycheck::StoryModel& story, const TestsFile& file, const StoryTest& test,
                   std::vector<std::string>& lines, std::string& error);

}  // namespace storytests
