// The story's tests: each kind of expectation passing and failing on a small story, the
// tests file's problems by line, a rename and its undo through the file, a result
// accepted, a play saved as a test; and the real scrivano's --test, --save-test,
// --coverage and --random-play on the sample.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_run.h"
#include "random_play_report.h"
#include "story_model.h"
#include "story_tests_file.h"
#include "story_tests_run.h"

namespace {

using storytests::TestsRead;

const std::vector<std::string> kStory = {
    "#startHall",
    "* Hall",
    "   A cold hall. A lamp stands",
    "on a shelf.",
    "+Take the lamp+Shelf~@LAMP",
    "+Go up the stairs+Stair",
    "+Jump into the well+Well",
    "* Shelf",
    "   You take the lamp.",
    ">LAMP",
    "#ret",
    "* Stair",
    "   The stair climbs into the dark.",
    "+Go back down+Hall",
    ":LAMP:Lamp Room",
    "* Lamp Room",
    "   The great lamp. You light it.",
    "<LAMP",
    "#win",
    "* Well",
    "   You fall.",
    "#die",
    "#endt",
};

// The constructor writes the lines as s.adv in a scratch folder and loads them, so a test body
// starts with a model ready to play. Tests that need other paragraphs pass lines of their own in
// place of kStory.
struct Fixture {
  ScratchDir dir;
  storycheck::StoryModel story;
  explicit Fixture(const std::vector<std::string>& lines = kStory) {
    dir.write("s.adv", lines);
    // A constructor cannot use ASSERT_EQ, which returns from its function, so a load error is only
    // recorded here and the test body still runs.
    EXPECT_EQ(storycheck::loadStory((dir.path() / "s.adv").string(), story), "");
  }
  // The one test of `text`, played; its failure line, or "" when it passed.
  std::string run(const std::string& text) {
    const TestsRead read = storytests::parseStoryTests(text, "s.tests");
    // The streamed message is evaluated only when the check fails, so front() is not called on the
    // empty list of an undamaged file.
    EXPECT_FALSE(read.damaged()) << read.problems.front();
    EXPECT_EQ(read.file.tests.size(), 1u);
    // ASSERT_EQ cannot be used in a function that returns a string, so this guard keeps tests[0]
    // from being read when there is none. "?" equals no expected failure line, so the caller's
    // comparison fails too.
    if (read.file.tests.size() != 1) return "?";
    const storytests::TestResult r = storytests::runStoryTest(story, read.file.tests[0]);
    return r.passed ? "" : storytests::failureLine("s.tests", read.file.tests[0], r.failure);
  }
};

struct Case {
  const char* what;
  const char* test;     // after "test: T\n"
  const char* failure;  // "" when it passes; else the failure line after `s.tests:`
};

const Case kCases[] = {
    {"paragraph, after a return", "> A\n paragraph: Hall\n", ""},
    {"paragraph reached elsewhere", "> B\n paragraph: Hall\n",
     "3: test \"T\" fails at input 1 (B): expected paragraph \"Hall\", reached \"Stair\""},
    {"paragraph the story no longer has", "> B\n paragraph: Attic\n",
     "3: test \"T\" fails at input 1 (B): expected paragraph \"Attic\", reached \"Stair\" (the story has no paragraph "
     "\"Attic\")"},
    {"paragraph at the start", "paragraph: Hall\n> B\n", ""},
    {"paragraph at the start, wrong", "paragraph: Stair\n> B\n",
     "2: test \"T\" fails at the start: expected paragraph \"Stair\", reached \"Hall\""},
    {"paragraph after the end", "> C\n paragraph: Well\n",
     "3: test \"T\" fails at input 1 (C): expected paragraph \"Well\", the game was lost"},
    {"carrying, in any case", "> A\n carrying: lamp\n", ""},
    {"carrying, not carried", "> B\n carrying: LAMP\n",
     "3: test \"T\" fails at input 1 (B): expected \"LAMP\" carried, it is not"},
    {"not carrying", "> B\n not carrying: LAMP\n", ""},
    {"not carrying, carried", "> A\n not  Carrying: LAMP\n",
     "3: test \"T\" fails at input 1 (A): expected \"LAMP\" not carried, it is carried"},
    {"an object the story does not have", "> A\n carrying: SWORD\n",
     "3: test \"T\" fails at input 1 (A): expected \"SWORD\" carried, but the story has no object \"SWORD\""},
    {"a win, the letters moved up", "> A\n> A\n> lamp\n ends: won\n", ""},
    {"a win, lost", "> C\n ends: won\n", "3: test \"T\" fails at input 1 (C): expected a win, the game was lost"},
    {"a win, still playing", "> B\n ends: won\n",
     "3: test \"T\" fails at input 1 (B): expected a win, the game goes on at \"Stair\""},
    {"a loss", "> C\n ends: LOST\n", ""},
    {"a loss, won", "> A\n> A\n> LAMP\n ends: lost\n",
     "5: test \"T\" fails at input 3 (LAMP): expected a loss, the game was won"},
    {"text across a line break", "> A\n shows: stands on a\n", ""},
    {"text of the paragraph returned from", "> A\n shows: You take the lamp.\n", ""},
    {"an option's line", "> B\n shows: A) Go back down\n", ""},
    {"text from before this input", "> A\n> A\n shows: You take the lamp\n",
     "4: test \"T\" fails at input 2 (A): expected the text \"You take the lamp\", it did not appear"},
    {"a message of the prompt", "> Z\n shows: That's not an available option.\n", ""},
    {"INVENTORY", "> INVENTORY\n shows: You are not carrying anything.\n", ""},
    {"QUIT, asked and answered", "> QUIT\n> maybe\n shows: Please answer yes or no\n> y\n ends: lost\n", ""},
    {"RESTART answered yes", "> A\n> X\n> Y\n not carrying: LAMP\n paragraph: Hall\n", ""},
    {"LOOK applies the record again", "> B\n> LOOK\n paragraph: Stair\n shows: climbs into\n", ""},
    {"an input after the end", "> C\n> A\n",
     "3: test \"T\" fails at input 2 (A): the game was already lost"},
    {"the first failure is reported", "> B\n paragraph: Well\n carrying: LAMP\n> A\n paragraph: Attic\n",
     "3: test \"T\" fails at input 1 (B): expected paragraph \"Well\", reached \"Stair\""},
};

TEST(StoryTests, EachKindOfExpectationPassesAndFails) {
  // One loaded story serves all the cases, so anything a play left behind, such as a carried LAMP,
  // could show up as a failure in a later case.
  Fixture f;
  for (const Case& c : kCases) {
    const std::string failure = f.run(std::string("test: T\n") + c.test);
    // The prefix is added only where a failure is expected; a passing case must give an empty
    // string, not a bare "s.tests:". The cases share this one check, so c.what tells which of them
    // failed.
    EXPECT_EQ(failure, *c.failure ? std::string("s.tests:") + c.failure : "") << c.what;
  }
}

TEST(StoryTests, ADamagedFileGetsItsProblemsByLine) {
  const std::string text =
      "# tests\n"
      "paragraph: Hall\n"           // 2: before any test
      "test: Good\n"
      "> A\n"
      "  paragraph: Hall\n"
      "test: Unknown kind\n"        // 6
      "> A\n"
      "  reaches: Hall\n"           // 8
      "test: No inputs\n"           // 9
      "  paragraph: Hall\n"
      "test: Good\n"                // 11: a second of that name
      "> B\n"
      "test:\n"                     // 13
      "> B\n"
      "test: Bad end\n"
      "> C\n"
      "  ends: maybe\n"             // 17
      "test: Empty\n"
      "> C\n"
      "  carrying:   \n"            // 20
      "Just some words\n";          // 21
  const TestsRead read = storytests::parseStoryTests(text, "s.tests");
  const std::vector<std::string> expected = {
      "s.tests:2: an expectation before the first \"test:\" line",
      "s.tests:8: a line of no known kind: \"reaches: Hall\" (a line is \"test:\", \"> \" and an input, \"paragraph:\", "
      "\"carrying:\", \"not carrying:\", \"ends:\", \"shows:\", a \"#\" comment or blank)",
      "s.tests:9: test \"No inputs\" has no inputs (\"> \" lines)",
      "s.tests:11: a second test named \"Good\" (the first is at line 3)",
      "s.tests:13: a test needs a name after \"test:\"",
      "s.tests:17: \"ends:\" is followed by \"won\" or \"lost\", not \"maybe\"",
      "s.tests:20: \"carrying:\" needs an object's name",
      "s.tests:21: a line of no known kind: \"Just some words\" (a line is \"test:\", \"> \" and an input, "
      "\"paragraph:\", \"carrying:\", \"not carrying:\", \"ends:\", \"shows:\", a \"#\" comment or blank)",
  };
  EXPECT_EQ(read.problems, expected);
  ASSERT_EQ(read.file.tests.size(), 1u);  // the whole ones are kept
  EXPECT_EQ(read.file.tests[0].name, "Good");
  EXPECT_EQ(read.damagedTests, 6u);
}

TEST(StoryTests, LinesEndAtLfWithOrWithoutCr) {
  const TestsRead read = storytests::parseStoryTests("test: T\r\n>  A \r\n\tparagraph:Hall  \r\n", "s.tests");
  ASSERT_EQ(read.file.tests.size(), 1u);
  ASSERT_EQ(read.file.tests[0].inputs.size(), 1u);
  // The parsed value loses the blanks on both sides, although the kept line still has them.
  EXPECT_EQ(read.file.tests[0].inputs[0].typed, "A");
  EXPECT_EQ(read.file.tests[0].inputs[0].expect.at(0).value, "Hall");
  // The text is given back byte for byte, with the double blank, the tab and the trailing blanks,
  // so saving a file does not reformat what its writer typed.
  EXPECT_EQ(storytests::testsText(read.file), "test: T\r\n>  A \r\n\tparagraph:Hall  \r\n");
}

TEST(StoryTests, ARenameAndItsUndoCarryThroughTheFile) {
  const std::string text =
      "# Stair: the way up\r\n"
      "test: Up\r\n"
      "> B\r\n"
      "    paragraph:   Stair\r\n"
      "  shows: Stair\r\n"
      "  paragraph: Stairs\r\n"
      "test: Down\r\n"
      "> B\r\n"
      "  paragraph: Stair\r\n";
  TestsRead read = storytests::parseStoryTests(text, "s.tests");
  ASSERT_FALSE(read.damaged());
  // Only a "paragraph:" line whose whole value is the old name counts. "Stairs", the "shows:" text
  // and the "#" comment stay, which leaves two, and the blanks before and after the key are kept.
  EXPECT_EQ(storytests::renameParagraph(read.file, "Stair", "Tower Stair"), 2u);
  EXPECT_EQ(storytests::testsText(read.file),
            "# Stair: the way up\r\n"
            "test: Up\r\n"
            "> B\r\n"
            "    paragraph:   Tower Stair\r\n"
            "  shows: Stair\r\n"
            "  paragraph: Stairs\r\n"
            "test: Down\r\n"
            "> B\r\n"
            "  paragraph: Tower Stair\r\n");
  // The parsed tests must change along with the lines, or a run after a rename would still look
  // for the old name.
  EXPECT_EQ(read.file.tests[1].inputs[0].expect[0].value, "Tower Stair");
  EXPECT_EQ(storytests::renameParagraph(read.file, "Tower Stair", "Stair"), 2u);
  EXPECT_EQ(storytests::testsText(read.file), text);
  // No name, or one no line can hold, renames nothing (a damaged line stays as it is).
  EXPECT_EQ(storytests::renameParagraph(read.file, "", "Attic"), 0u);
  // A line feed in the name would split the expectation into two lines, the second of no known
  // kind.
  EXPECT_EQ(storytests::renameParagraph(read.file, "Stair", "Two\nLines"), 0u);
  // Names passed round at once come out swapped.
  EXPECT_EQ(storytests::renameParagraphs(read.file, {{"Stair", "Stairs"}, {"Stairs", "Stair"}}), 3u);
  // Each value is looked up once among the old names. Done one after the other, Stair to Stairs
  // and then Stairs to Stair would turn all three lines into "Stair". The index counts from 0, so
  // this is the fourth line, and the stored lines carry no line ending.
  EXPECT_EQ(read.file.lines[3], "    paragraph:   Stairs");
  EXPECT_EQ(read.file.lines[5], "  paragraph: Stair");
  // A swap is its own undo: applied again, it brings back the first text.
  EXPECT_EQ(storytests::renameParagraphs(read.file, {{"Stair", "Stairs"}, {"Stairs", "Stair"}}), 3u);
  EXPECT_EQ(storytests::testsText(read.file), text);

  // Written and read back whole.
  ScratchDir dir;
  const std::string path = (dir.path() / "s.tests").string();
  EXPECT_EQ(storytests::writeStoryTests(path, read.file), "");
  // The comparison is of the whole file, so the CR LF endings have to survive the writing as well.
  EXPECT_EQ(dir.read("s.tests"), text);
}

TEST(StoryTests, AcceptingANewResultMakesTheTestPass) {
  Fixture f;
  const std::string text =
      "test: Other\n> A\n  paragraph: Hall\n"
      "test: T\n"
      "  # the lamp, then up\n"
      "> A\n"
      "  paragraph: Shelf\n"
      "  not carrying: LAMP\n"
      "  shows: a dragon\n"
      "  carrying: SWORD\n"
      "> A\n"
      "  ends: won\n"
      "  shows: climbs\n";
  TestsRead read = storytests::parseStoryTests(text, "s.tests");
  // An assertion that stops the test, because tests[1] is used below.
  ASSERT_EQ(read.file.tests.size(), 2u);
  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(storytests::acceptedLines(f.story, read.file, read.file.tests[1], lines, error)) << error;
  // "paragraph: Shelf" becomes Hall, since Shelf returns there at once, and "not carrying: LAMP"
  // is turned round because the lamp is now held. "shows: a dragon" and "carrying: SWORD" have
  // nothing true to become and are dropped. "ends: won" becomes the paragraph where the game goes
  // on, while "shows: climbs" still holds and stays, as does the comment line.
  const std::vector<std::string> expected = {"test: T",        "  # the lamp, then up", "> A", "  paragraph: Hall",
                                             "  carrying: LAMP", "> A", "  paragraph: Stair", "  shows: climbs"};
  EXPECT_EQ(lines, expected);
  // acceptedLines only hands back the new lines; this call puts them in the file under the test's
  // name.
  EXPECT_TRUE(storytests::putTest(read.file, "T", lines));
  EXPECT_EQ(read.file.lines.at(0), "test: Other");  // the other test as it was
  // The run uses the parsed tests, not the lines, so two passes also show that putTest brought the
  // parsed form of "T" up to date.
  const storytests::RunReport report = storytests::runStoryTests(f.story, read.file.tests);
  EXPECT_EQ(report.passed, 2u);

  // A game that now ends before the last input cannot be made to pass.
  read = storytests::parseStoryTests("test: T\n> C\n> A\n  paragraph: Hall\n", "s.tests");
  // "C" jumps into the well and loses the game, so there is no prompt left to take the second
  // input. That is an error of its own, because changing expectations cannot mend it.
  EXPECT_FALSE(storytests::acceptedLines(f.story, read.file, read.file.tests[0], lines, error));
  EXPECT_EQ(error, "test \"T\" cannot take the new result: the game now ends before input 2 (A)");
}

TEST(StoryTests, APlaySavedAsATestPassesAndADamagedFileIsLeftAlone) {
  Fixture f;
  const std::string path = (f.dir.path() / "s.tests").string();
  // Set to the opposite of what is expected, so that the check below proves the call wrote to it.
  bool replaced = true;
  EXPECT_EQ(storytests::savePlayAsTest(f.story, path, "Lamp", {"A", "A", "LAMP", "A"}, replaced), "");
  EXPECT_FALSE(replaced);
  // The start gets its expectations before any input. An object line is written only for what is
  // carried, so the start has none. The lamp wins the game at the third input, so the fourth, "A",
  // is not recorded.
  EXPECT_EQ(f.dir.read("s.tests"),
            "test: Lamp\r\n  paragraph: Hall\r\n"
            "> A\r\n  paragraph: Hall\r\n  carrying: LAMP\r\n"
            "> A\r\n  paragraph: Stair\r\n  carrying: LAMP\r\n"
            "> LAMP\r\n  ends: won\r\n");  // nothing after the end
  // This form takes the story's path instead of a loaded model, so it can also fail on loading, as
  // the next call shows.
  EXPECT_EQ(storytests::savePlayAsTest((f.dir.path() / "s.adv").string(), path, "Well", {"C"}, replaced), "");
  EXPECT_EQ(storytests::savePlayAsTest((f.dir.path() / "gone.adv").string(), path, "X", {"C"}, replaced),
            (f.dir.path() / "gone.adv").string() + ": No such file exists.");
  EXPECT_EQ(storytests::savePlayAsTest(f.story, path, "Lamp", {"B"}, replaced), "");
  EXPECT_TRUE(replaced);
  TestsRead read = storytests::readStoryTests(path);
  ASSERT_EQ(read.file.tests.size(), 2u);
  // The replaced test keeps its place ahead of "Well" instead of moving to the end, and its single
  // input shows that the old three are gone.
  EXPECT_EQ(read.file.tests[0].name, "Lamp");
  EXPECT_EQ(read.file.tests[0].inputs.size(), 1u);
  EXPECT_EQ(storytests::runStoryTests(f.story, read.file.tests).passed, 2u);

  const std::string damaged = "test: T\n> A\nwhat is this\n";
  f.dir.writeBytes("s.tests", damaged);
  const std::string error = storytests::savePlayAsTest(f.story, path, "New", {"A"}, replaced);
  EXPECT_EQ(error, path + ":3: a line of no known kind: \"what is this\" (a line is \"test:\", \"> \" and an input, "
                          "\"paragraph:\", \"carrying:\", \"not carrying:\", \"ends:\", \"shows:\", a \"#\" comment or "
                          "blank) (the tests file is left as it is until this is mended)");
  // The refusal must come before anything is written, since a rewrite could lose the line its
  // writer still has to mend.
  EXPECT_EQ(f.dir.read("s.tests"), damaged);
}

// Names with blanks around them, or beginning with a quote, and typed lines whose first
// field keeps a trailing blank, are written so that they read back as they are.
TEST(StoryTests, WhatBlanksWouldLoseIsWrittenInQuotes) {
  // The paragraph is named " Hall " and the object "LAMP ", blanks included, and the other
  // paragraph's name has quotes as part of it. Written bare, the blanks would be trimmed on
  // reading.
  Fixture f({"#start Hall ", "*  Hall ", "   Odd names.", ">LAMP ", "+Take+ Hall ", "+Quote+\"Q\"", "* \"Q\"",
             "   Quoted.", "+Back+ Hall ", "#endx"});
  const std::vector<std::string> lines = storytests::recordedTest(f.story, "T", {"A", "B", "A"});
  // Only the outer pair of quotes is taken off on reading, so ""Q"" gives back the name "Q" with
  // its own quotes.
  const std::vector<std::string> expected = {"test: T", "  paragraph: \" Hall \"", "  carrying: \"LAMP \"", "> A",
                                             "  paragraph: \" Hall \"", "  carrying: \"LAMP \"", "> B",
                                             "  paragraph: \"\"Q\"\"",  "  carrying: \"LAMP \"", "> A",
                                             "  paragraph: \" Hall \"", "  carrying: \"LAMP \""};
  EXPECT_EQ(lines, expected);
  std::string text;
  // Recorded lines come without endings, so they are joined with one here before parsing.
  for (const std::string& l : lines) text += l + "\n";
  TestsRead read = storytests::parseStoryTests(text, "s.tests");
  ASSERT_EQ(read.file.tests.size(), 1u);
  EXPECT_TRUE(storytests::runStoryTest(f.story, read.file.tests[0]).passed);
  // Three places name it: the start, the first input and the last. The new name has no blanks to
  // protect, so the quotes go as well.
  EXPECT_EQ(storytests::renameParagraph(read.file, " Hall ", "Hall"), 3u);
  EXPECT_EQ(read.file.lines[1], "  paragraph: Hall");
  // Index 3 is the input's line, after the test, paragraph and object lines. What follows the
  // closing quote, from the comma on, is not recorded.
  EXPECT_EQ(storytests::recordedTest(f.story, "T", {"\"B \", more"})[3], "> \"B \"");
}

TEST(StoryTests, CoverageNamesWhatNoTestTakes) {
  Fixture f;
  // Hall to Stair and back: two paragraphs entered, and two choices taken.
  const TestsRead read = storytests::parseStoryTests("test: T\n> B\n> A\n", "s.tests");
  const storytests::RunReport report = storytests::runStoryTests(f.story, read.file.tests, true);
  const std::string s = f.story.path;
  const std::vector<std::string> expected = {
      s + ":5: note: no test takes option \"Take the lamp\" of paragraph \"Hall\"",
      s + ":7: note: no test takes option \"Jump into the well\" of paragraph \"Hall\"",
      s + ":8: note: no test passes through paragraph \"Shelf\"",
      s + ":15: note: no test takes the usable object \"LAMP\" of paragraph \"Stair\"",
      s + ":16: note: no test passes through paragraph \"Lamp Room\"",
      s + ":20: note: no test passes through paragraph \"Well\"",
      s + ": the tests pass through 2 of 5 paragraphs and take 2 of their 5 options and usable objects",
  };
  EXPECT_EQ(storytests::coverageLines(f.story, report.coverage), expected);
}

TEST(StoryTests, ManyTestsOnThreadsReportAsOne) {
  Fixture f;
  std::string text;
  for (int i = 0; i < 400; ++i) {
    text += "test: T" + std::to_string(i) + "\n";
    // Six rounds up and down end in Hall with the lamp never taken, so the "C" added below is
    // still the well.
    for (int k = 0; k < 6; ++k) text += "> B\n  paragraph: Stair\n> A\n  paragraph: Hall\n";
    // True for i = 3, 10, ... 395, which is 57 tests. Each of them loses in the well while
    // expecting a win, hence the 57 failures below.
    if (i % 7 == 3) text += "> C\n  ends: won\n";
  }
  const TestsRead read = storytests::parseStoryTests(text, "s.tests");
  const storytests::RunReport one = storytests::runStoryTests(f.story, read.file.tests, true, 1);
  const storytests::RunReport many = storytests::runStoryTests(f.story, read.file.tests, true, 4);
  EXPECT_EQ(one.failed, 57u);
  EXPECT_EQ(many.failed, one.failed);
  EXPECT_EQ(many.coverage.recordEntered, one.coverage.recordEntered);
  EXPECT_EQ(many.coverage.choiceTaken, one.coverage.choiceTaken);
  for (std::size_t i = 0; i < one.results.size(); ++i) EXPECT_EQ(many.results[i].failure.line, one.results[i].failure.line);
}

TEST(RandomPlay, PlaysOfOneSeedAreTheSameAndAddUp) {
  Fixture f({"#startHall", "* Hall", "   Hall.", "+Stay+Hall", "+Door+Door", "+Well+Well", "+Loop+Spin", "* Door",
             "   Out.", "#win", "* Well", "   Down.", "#die", "* Spin", "#divSpin2", "* Spin2", "#divSpin", "* Cellar",
             "   Dark.", "#endt"});
  const storytests::RandomPlayReport a = storytests::randomPlays(f.story, 500, 7, 20);
  const storytests::RandomPlayReport b = storytests::randomPlays(f.story, 500, 7, 20);
  EXPECT_EQ(storytests::randomPlayLines(f.story, a, 7, 20), storytests::randomPlayLines(f.story, b, 7, 20));
  // Each play is counted under exactly one outcome, so the four add up to the plays asked for.
  EXPECT_EQ(a.won + a.lost + a.stuck + a.looped, 500u);
  EXPECT_GT(a.won, 0u);
  EXPECT_GT(a.lost, 0u);
  EXPECT_GT(a.looped, 0u);  // the diverts, and now and then 20 times "Stay"
  // This counts plays, not visits: "Stay" enters Hall again, yet the number remains 500.
  EXPECT_EQ(a.playsReaching[0], 500u);
  EXPECT_EQ(a.playsReaching[5], 0u);  // Cellar
  const std::vector<std::string> lines = storytests::randomPlayLines(f.story, a, 7, 20);
  EXPECT_EQ(lines.back(), f.story.path + ":18: note: no random play reached paragraph \"Cellar\"");
  EXPECT_NE(storytests::randomPlayLines(f.story, storytests::randomPlays(f.story, 500, 8, 20), 8, 20), lines);
}

// The real scrivano on the sample.
class TestCommand : public ::testing::Test {
 protected:
  ScratchDir dir;
  void SetUp() override {
    // Each test gets a fresh fixture and so a copy of its own, which it may change without
    // touching the sample.
    std::filesystem::copy_file(std::filesystem::path(EXAMPLES_DIR) / "lighthouse.adv", dir.path() / "lighthouse.adv");
  }
  // The program runs inside the scratch folder, so files are named without a path, and the
  // expected messages can show bare names.
  ProgramRun scrivano(const std::vector<std::string>& args) { return runProgram(SCRIVANO_PATH, args, dir.path()); }
};

TEST_F(TestCommand, TheSavedWalkthroughPassesAndFailsOnceTheWinIsGone) {
  // With no name after --save-test the test is called "Walkthrough", and the file takes the
  // story's name with the ending .tests.
  const ProgramRun save = scrivano({"--walkthrough", "lighthouse.adv", "--save-test"});
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_EQ(save.out, "lighthouse.tests: test \"Walkthrough\" added (15 inputs)\n");
  const ProgramRun pass = scrivano({"--test", "lighthouse.adv"});
  EXPECT_EQ(pass.status, 0) << pass.out;
  EXPECT_EQ(pass.out, "1 passed, 0 failed\n");

  std::string story = dir.read("lighthouse.adv");
  const std::size_t win = story.find("#win\r\n");
  ASSERT_NE(win, std::string::npos);
  // Six bytes are "#win" with its CR and LF, so the whole line goes and no blank one is left
  // behind.
  story.erase(win, 6);
  dir.writeBytes("lighthouse.adv", story);
  const ProgramRun fail = scrivano({"--test", "lighthouse.adv"});
  // Status 1 means that a test failed; 2 is kept for a command that could not be carried out, as
  // ProblemsUsageAndExitStatuses checks.
  EXPECT_EQ(fail.status, 1);
  EXPECT_EQ(fail.out,
            "lighthouse.tests:96: test \"Walkthrough\" fails at input 15 (A): expected a win, the game goes on at "
            "\"Dawn over the Reef\"\n0 passed, 1 failed\n");

  // A name of its own, and a second save of it replaces it.
  EXPECT_EQ(scrivano({"--walkthrough", "lighthouse.adv", "Oil Store", "--save-test", "Oil"}).out,
            "lighthouse.tests: test \"Oil\" added (3 inputs)\n");
  EXPECT_EQ(scrivano({"--walkthrough", "lighthouse.adv", "Oil Store", "--save-test", "Oil"}).out,
            "lighthouse.tests: test \"Oil\" replaced (3 inputs)\n");
  // The win is still erased, so "Walkthrough" fails again and the output opens with its failure
  // line, not with the totals. The nine letters are the beginning of the file's name.
  EXPECT_EQ(scrivano({"--test", "lighthouse.adv", "--tests", "lighthouse.tests"}).out.substr(0, 9), "lighthous");
}

TEST_F(TestCommand, CoverageNamesAnUntestedOption) {
  dir.writeBytes("lighthouse.tests", "test: Coat\r\n> C\r\n  carrying: KEY\r\n");
  const ProgramRun run = scrivano({"--test", "lighthouse.adv", "--coverage"});
  // Coverage notes do not count as failures, so the status stays 0.
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("lighthouse.adv:12: note: no test takes option \"Take the storm lantern from its hook\" of "
                         "paragraph \"Cottage Kitchen\"\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("option \"Search Harker's oilskin coat\""), std::string::npos);
  EXPECT_NE(run.out.find("no test passes through paragraph \"The Yard\""), std::string::npos);
  EXPECT_NE(run.out.find("lighthouse.adv: the tests pass through 2 of 35 paragraphs"), std::string::npos);
  // The totals are 19 characters with their line end, and must come after the notes.
  EXPECT_EQ(run.out.substr(run.out.size() - 19), "1 passed, 0 failed\n");
}

TEST_F(TestCommand, ProblemsUsageAndExitStatuses) {
  dir.writeBytes("lighthouse.tests", "test: Coat\r\n> C\r\n  carrying: KEY\r\ntest: Empty\r\n");
  const ProgramRun damaged = scrivano({"--test", "lighthouse.adv"});
  EXPECT_EQ(damaged.status, 1);
  // The damaged test counts as failed, but the whole one beside it is still played.
  EXPECT_EQ(damaged.out, "lighthouse.tests:4: test \"Empty\" has no inputs (\"> \" lines)\n1 passed, 1 failed\n");

  // A tests file that was asked for by name must exist. Without --tests, as below, a missing file
  // just means that there are no tests yet, and the status is 0.
  const ProgramRun none = scrivano({"--test", "lighthouse.adv", "--tests", "other.tests"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "other.tests: no such tests file\n");
  std::filesystem::remove(dir.path() / "lighthouse.tests");
  const ProgramRun noTests = scrivano({"--test", "lighthouse.adv"});
  EXPECT_EQ(noTests.status, 0);
  EXPECT_EQ(noTests.out, "0 passed, 0 failed\n");

  // Options without their value, an unknown option, a play count that is missing or not a number,
  // an option of another command, and --save-test given twice must all end in the usage text.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--test"}, {"--test", "lighthouse.adv", "--bogus"}, {"--test", "lighthouse.adv", "--tests"},
           {"--random-play", "lighthouse.adv"}, {"--random-play", "ten", "lighthouse.adv"},
           {"--random-play", "10", "lighthouse.adv", "--seed"}, {"--random-play", "10", "lighthouse.adv", "--coverage"},
           {"--walkthrough", "lighthouse.adv", "--save-test", "A", "--save-test"}}) {
    const ProgramRun run = scrivano(args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_NE(run.err.find("usage: scrivano"), std::string::npos) << args.back();
  }
  EXPECT_EQ(scrivano({"--test", "gone.adv"}).status, 2);
}

TEST_F(TestCommand, RandomPlayIsTheSameForOneSeedAndAddsUp) {
  const ProgramRun a = scrivano({"--random-play", "3000", "lighthouse.adv", "--seed", "42"});
  const ProgramRun b = scrivano({"--random-play", "3000", "lighthouse.adv", "--seed", "42"});
  EXPECT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(scrivano({"--random-play", "3000", "lighthouse.adv", "--seed", "43"}).out, a.out);
  unsigned long won = 0, lost = 0, stuck = 0, looped = 0;
  // All four numbers must be read before they are added, since a partial match would leave some of
  // them at 0.
  ASSERT_EQ(std::sscanf(a.out.c_str(), "lighthouse.adv: 3000 random plays (seed 42): %lu won, %lu lost, %lu stuck, %lu looped",
                        &won, &lost, &stuck, &looped),
            4)
      << a.out;
  EXPECT_EQ(won + lost + stuck + looped, 3000u);
  // The endings add up too.
  unsigned long ended = 0;
  // The count stands before the phrase, so each match is followed back to the beginning of its
  // line. From "  12 plays ended at " the piece is "  12", and stoul skips the blanks. On a first
  // line rfind finds nothing, and npos + 1 gives 0, the start of the text.
  for (std::size_t at = a.out.find(" plays ended at "); at != std::string::npos; at = a.out.find(" plays ended at ", at + 1)) {
    const std::size_t begin = a.out.rfind('\n', at) + 1;
    ended += std::stoul(a.out.substr(begin, at - begin));
  }
  // Stuck and looped plays have no ending, so only won and lost ones are listed there.
  EXPECT_EQ(ended, won + lost);
  // The paragraph where the story starts is reached by every play. The line ends on both sides
  // make this match a whole line.
  EXPECT_NE(a.out.find("\n  3000 \"Cottage Kitchen\"\n"), std::string::npos);
}

}  // namespace

namespace {

// The manual's example tests file passes on the sample, as the manual says.
TEST_F(TestCommand, TheManualsExamplePasses) {
  const std::string manual = readWholeFile(std::filesystem::path(EXAMPLES_DIR) / ".." / "editor" / "manulia.html");
  // The tag and the first comment line are looked for together, so that another block of the page
  // is not taken by mistake.
  const std::size_t begin = manual.find("<pre># Tests of lighthouse.adv\n");
  ASSERT_NE(begin, std::string::npos);
  // The 5 skips "<pre>" but keeps the "#" that begins the tests file; the same 5 comes off the
  // length.
  std::string text = manual.substr(begin + 5, manual.find("</pre>", begin) - begin - 5);
  // The page writes each ">" as the four characters "&gt;", and no input line would be recognised
  // without turning them back. The search may start from the beginning each time, because the
  // replacement never forms a new match.
  for (std::size_t at; (at = text.find("&gt;")) != std::string::npos;) text.replace(at, 4, ">");
  dir.writeBytes("lighthouse.tests", text);
  const ProgramRun run = scrivano({"--test", "lighthouse.adv"});
  EXPECT_EQ(run.out, "2 passed, 0 failed\n");
}

}  // namespace
