// Fuzz target: the story's tests file on any story. Input: story bytes, NUL, tests file
// bytes. The tests file reads without a crash and its lines come back as they were when
// written again; every test plays; each test's inputs recorded as a play (what "Save Play
// as Test" and --save-test write) pass when read back; a failing test whose new result is
// accepted passes; a rename and the rename back leave the lines as they were.
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "story_model.h"
#include "story_tests_file.h"
#include "story_tests_run.h"

namespace {

constexpr std::size_t kMostTests = 8;
constexpr std::size_t kMostInputs = 40;

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = fuzz::splitParts(fuzz::asText(data, size), 2);
  storytests::TestsRead read = storytests::parseStoryTests(parts[1], "f.tests");
  const storytests::TestsRead again = storytests::parseStoryTests(storytests::testsText(read.file), "f.tests");
  require(again.file.lines == read.file.lines, "the lines written again read differently");
  require(again.file.tests.size() == read.file.tests.size() && again.problems == read.problems,
          "the file written again reads as other tests");

  fuzz::ScratchDir& dir = fuzz::ScratchDir::enter();
  dir.clear();
  dir.write("f.adv", parts[0]);
  storycheck::StoryModel story;
  if (!storycheck::loadStory("f.adv", story).empty()) return 0;
  std::vector<storytests::StoryTest> tests = read.file.tests;
  if (tests.size() > kMostTests) tests.resize(kMostTests);
  for (storytests::StoryTest& t : tests)
    if (t.inputs.size() > kMostInputs) t.inputs.resize(kMostInputs);
  const storytests::RunReport report = storytests::runStoryTests(story, tests, true, 1);
  require(report.passed + report.failed == tests.size(), "the counts do not add up");

  for (std::size_t i = 0; i < tests.size(); ++i) {
    std::vector<std::string> typed;
    for (const storytests::TestInput& in : tests[i].inputs) typed.push_back(in.typed);
    const std::vector<std::string> lines = storytests::recordedTest(story, "Recorded", typed);
    std::string text;
    for (const std::string& l : lines) (text += l) += "\r\n";
    const storytests::TestsRead recorded = storytests::parseStoryTests(text, "r.tests");
    if (recorded.file.tests.empty()) {
      // Only a game that ends at the start records no input.
      require(recorded.damagedTests == 1 && report.results[i].observed[0].gamestate != 0, "a recorded play does not read");
      continue;
    }
    require(!recorded.damaged(), "a recorded play reads with problems");
    const storytests::TestResult replay = storytests::runStoryTest(story, recorded.file.tests[0]);
    if (!replay.passed) {
      std::fprintf(stderr, "%s\n%s", storytests::failureLine("r.tests", recorded.file.tests[0], replay.failure).c_str(),
                   text.c_str());
      std::abort();
    }

    if (report.results[i].passed || read.damaged()) continue;
    std::vector<std::string> accepted;
    std::string error;
    if (!storytests::acceptedLines(story, read.file, tests[i], accepted, error)) continue;
    storytests::TestsFile changed;
    changed.lines = accepted;
    storytests::reparse(changed);
    require(changed.tests.size() == 1, "an accepted test does not read as one test");
    storytests::StoryTest& t = changed.tests[0];
    if (t.inputs.size() > kMostInputs) t.inputs.resize(kMostInputs);
    const storytests::TestResult after = storytests::runStoryTest(story, t);
    if (!after.passed) {
      std::fprintf(stderr, "accepted, still failing: %s\n",
                   storytests::failureLine("f.tests", t, after.failure).c_str());
      std::abort();
    }
  }

  // A paragraph renamed in the tests and back.
  if (!story.records.empty()) {
    const std::string name(story.records[0].name);
    const std::string other = name + " renamed";
    storytests::TestsFile file = read.file;
    if (storytests::renameParagraph(file, name, other) > 0) {
      storytests::renameParagraph(file, other, name);
      // Lines that named the new name already are renamed back too; only then may they differ.
      bool named = false;
      for (const std::string& l : read.file.lines) named = named || l.find(other) != std::string::npos;
      if (!named && file.lines != read.file.lines) {
        for (std::size_t i = 0; i < file.lines.size() && i < read.file.lines.size(); ++i)
          if (file.lines[i] != read.file.lines[i])
            std::fprintf(stderr, "line %zu: [%s] became [%s]\n", i + 1, read.file.lines[i].c_str(), file.lines[i].c_str());
        std::fprintf(stderr, "renaming [%s]\n", name.c_str());
        require(false, "a rename and the rename back changed the lines");
      }
    }
  }
  return 0;
}
