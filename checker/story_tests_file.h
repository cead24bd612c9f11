// The story's tests file, STORY.tests beside STORY.adv: recorded plays, each a name, the
// lines typed in order and what is expected along the way, in plain text that a person
// reads, edits by hand and keeps under version control:
//
//   # Tests of lighthouse.adv
//   test: The lantern is lit
//     paragraph: Cottage Kitchen
//   > B
//     paragraph: Cottage Kitchen
//     carrying: LANTERN
//     not carrying: KEY
//     shows: coax the wick alight
//   > D
//     paragraph: The Yard
//
//   test: ...
//
// A "> " line is one line typed at pagelot's prompt; the expectations under it are
// checked once it is played (those before the first input, at the start). Kinds:
// "paragraph:" the paragraph shown at the prompt, "carrying:" and "not carrying:" an
// object, "ends: won" or "ends: lost", "shows:" text that appears after that input.
// Blank lines and "#" comments are free; leading blanks are only for the eye. A value is
// taken without the blanks around it; in double quotes, as it stands between them.
//
// The file is Windows-1252 like the story, CR LF when the kit writes it (LF alone reads
// the same). The lines are kept as written: a change (a rename, an accepted result, a
// saved play) touches only the lines it is about.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace storytests {

struct Expectation {
  enum class Kind { Paragraph, Carrying, NotCarrying, Ends, Shows };
  Kind kind = Kind::Paragraph;
  std::string value;  // as written, without the blanks around it; Ends: "won" or "lost"
  std::size_t line = 0;  // 1-based
};

// One typed line and what is expected once it is played.
struct TestInput {
  std::string typed;  // as after "> "
  std::size_t line = 0;
  std::vector<Expectation> expect;
};

struct StoryTest {
  std::string name;
  std::size_t line = 0;      // its "test:" line
  std::size_t lastLine = 0;  // its last line that is not blank or a comment
  std::vector<Expectation> atStart;
  std::vector<TestInput> inputs;
};

struct TestsFile {
  std::vector<std::string> lines;  // the file's lines as written, without their line ends
  std::vector<StoryTest> tests;    // the tests that read whole
};

struct TestsRead {
  TestsFile file;
  bool exists = false;
  std::vector<std::string> problems;  // "FILE:LINE: message"
  std::size_t damagedTests = 0;       // tests left out for a problem of their own
  bool damaged() const { return !problems.empty(); }
};

// "stories/lighthouse.adv" -> "stories/lighthouse.tests"; a name without ".adv" gets
// ".tests" added.
std::string testsPathFor(std::string_view storyPath);

// Reads the file's lines into tests. A line of no known kind, an expectation outside a
// test, a test without a name or without inputs, two tests of one name, "ends:" with
// another word than won or lost, or an expectation with nothing after its colon, gives a
// problem; the tests without one are kept.
TestsRead parseStoryTests(std::string_view bytes, std::string_view fileName);
// A missing file reads as no tests (exists false); one that cannot be read is a problem.
TestsRead readStoryTests(const std::string& path);

// The lines again as one file's bytes, CR LF.
std::string testsText(const TestsFile& file);
// Writes the file whole and swaps it in. "" or why it failed.
std::string writeStoryTests(const std::string& path, const TestsFile& file);

// A test's lines as the kit writes them.
std::string testLine(std::string_view name);
std::string inputLine(std::string_view typed);
std::string expectationLine(Expectation::Kind kind, std::string_view value);
std::string_view kindWord(Expectation::Kind kind);  // "paragraph", "not carrying", ...
// A value as an expectation line holds it: in double quotes when blanks around it (or
// quotes around it) would otherwise be lost.
std::string writtenValue(std::string_view value);

// Changes the lines and reads them again; each says what it did.
// Every "paragraph:" naming `from` then names `to`. The number of lines changed.
std::size_t renameParagraph(TestsFile& file, std::string_view from, std::string_view to);
// Several renames at once (old name, new name): a line is renamed once, by the first pair
// naming it, so that names passed round (A to B, B to A) come out swapped.
std::size_t renameParagraphs(TestsFile& file, const std::vector<std::pair<std::string, std::string>>& renames);
// The test of that name replaced by these lines (a test's lines, from its "test:" line
// on), or the lines added at the end after a blank line. Whether a test was replaced.
bool putTest(TestsFile& file, std::string_view name, const std::vector<std::string>& testLines);
// Re-reads the lines into tests after they were changed.
void reparse(TestsFile& file);

}  // namespace storytests
