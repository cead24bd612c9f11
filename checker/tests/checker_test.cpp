#include <fstream>
// The checker's findings on one small story per kind, the sample story checking clean,
// and the lines read in memory against pagelot's own story reader.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "program_run.h"
#include "story_reader.h"
#include "story_tools.h"

using namespace storycheck;

namespace {

// One row of the table below, run as a test of its own. Several rows may share a kind, each
// covering another way to cause the finding or to avoid it.
struct FixtureCase {
  // Selects which findings are compared. Findings of other kinds may turn up in the same story
  // without failing the row.
  const char* kind;
  // File lines without their line ends, which ScratchDir::story adds. The entry at index i is line
  // i + 1 of the file: in the first row "+Go+Cellar" has index 3, so its finding begins
  // "s.adv:4:". Inserting an entry therefore shifts the line numbers expected for everything after
  // it.
  std::vector<std::string> story;
  // In the order the report gives them, because the vectors are compared element by element. An
  // empty list is a check too: it demands that the story gives no finding of this kind.
  std::vector<std::string> expected;  // the findings of that kind, formatted
};

// Every fixture story starts in Hall; "End" wins.
const FixtureCase kFixtures[] = {
    {"missing",
     {"#startHall", "* Hall", "   Hall.", "+Go+Cellar", "+Win+End", ":ROPE:Attic", "* End", "   End.", "#win", "#endt"},
     {"s.adv:4: error: option \"Go\" leads to \"Cellar\", which has no record [missing]",
      "s.adv:6: error: link \"ROPE\" leads to \"Attic\", which has no record [missing]"}},
    {"missing",
     {"#startHall", "* Hall", "   Hall.", "#divNowhere", "#endt"},
     {"s.adv:4: error: paragraph \"Hall\" diverts to \"Nowhere\", which has no record [missing]"}},
    {"missing",
     {"#startLobby", "* Hall", "   Hall.", "#win", "#endt"},
     {"s.adv:1: error: the starting paragraph \"Lobby\" has no record [missing]"}},
    {"unreachable",
     {"#startHall", "* Hall", "   Hall.", "+Win+End", "* Attic", "   Dust.", "+Back+Hall", "* End", "   End.", "#win",
      "#endt"},
     {"s.adv:5: warning: paragraph \"Attic\" is never shown: no sequence of inputs from the start reaches it "
      "[unreachable]"}},
    // A name behind "@": picking up "@KEY" makes the entry "@KEY", which says KEY is not
    // carried, so the link is of no use.
    {"unreachable",
     {"#startHall", "* Hall", "   Hall.", ">@KEY", ":KEY:Vault", "+Win+End", "* Vault", "   Vault.", "+Back+Hall",
      "* End", "   End.", "#win", "#endt"},
     {"s.adv:7: warning: paragraph \"Vault\" is never shown: no sequence of inputs from the start reaches it "
      "[unreachable]"}},
    {"dead-end",
     {"#startHall", "* Hall", "   Hall.", "+Win+End", "+Sit+Pit", "* Pit", "   Dark.", "* End", "   End.", "#win",
      "#endt"},
     {"s.adv:6: warning: paragraph \"Pit\" offers no option and no usable link and neither wins nor loses [dead-end]"}},
    // A link whose object is not carried takes the player nowhere.
    {"dead-end",
     {"#startHall", "* Hall", "   Hall.", ">KEY", "+Win+End", "+Drop it+Pit", "* Pit", "   Dark.", "<KEY", ":KEY:End",
      "* End", "   End.", "#win", "#endt"},
     {"s.adv:7: warning: paragraph \"Pit\" offers no option and no usable link and neither wins nor loses [dead-end]"}},
    {"no-win",
     {"#startHall", "* Hall", "   Hall.", "+Stay+Hall", "* End", "   End.", "#win", "#endt"},
     {"s.adv:7: error: no sequence of inputs from the start reaches a winning paragraph [no-win]"}},
    {"no-win",
     {"#startHall", "* Hall", "   Hall.", "+Stay+Hall", "#endt"},
     {"s.adv:1: warning: the story has no winning paragraph [no-win]"}},
    {"trap",
     {"#startHall", "* Hall", "   Hall.", "+Win+End", "+Fall+Hole", "* Hole", "   Deep.", "+Climb+Hole", "* End",
      "   End.", "#win", "#endt"},
     {"s.adv:5: warning: option \"Fall\" of paragraph \"Hall\" leads into a trap: from paragraph \"Hole\" on, no win "
      "can be reached any more (after 1 input) [trap]"}},
    // A trap made by an object: once the key is dropped the door never opens again.
    {"trap",
     {"#startHall", "* Hall", "   Hall.", ">KEY", "+Pond+Pond", "+Door+End~KEY", "* Pond", "   Splash.", "<KEY",
      "+Back+Hall2", "* Hall2", "   Hall again.", "+Door+End~KEY", "+Pond+Pond", "* End", "   End.", "#win", "#endt"},
     {"s.adv:5: warning: option \"Pond\" of paragraph \"Hall\" leads into a trap: from paragraph \"Pond\" on, no win "
      "can be reached any more (after 1 input) [trap]"}},
    // Back in the starting paragraph after the trap has closed: told once, at the choice
    // into it, and not as a trap at the start.
    {"trap",
     {"#startHall", "* Hall", "   Hall.", "+Pond+Pond", "+Door+End~@-WET", "* Pond", "   Splash.", ">-WET",
      "+Back+Hall", "* End", "   End.", "#win", "#endt"},
     {"s.adv:4: warning: option \"Pond\" of paragraph \"Hall\" leads into a trap: from paragraph \"Pond\" on, no win "
      "can be reached any more (after 1 input) [trap]"}},
    // Two ways in from two paragraphs, one of them a link, one LOOK that picks up again.
    {"trap",
     {"#startHall", "* Hall", "   Hall.", ">ROPE", "+Win+End~ROPE", "+Cave+Cave", ":ROPE:Pit", "* Cave", "   Cave.",
      "<ROPE", "+Back+Hall2", "+Pit+Pit", "* Hall2", "   Hall.", "+Win+End~ROPE", "* Pit", "   Pit.", "+Up+Pit",
      "* End", "   End.", "#win", "#endt"},
     {"s.adv:6: warning: option \"Cave\" of paragraph \"Hall\" leads into a trap: from paragraph \"Cave\" on, no win "
      "can be reached any more (after 1 input) [trap]",
      "s.adv:7: warning: link \"ROPE\" of paragraph \"Hall\" leads into a trap: from paragraph \"Pit\" on, no win can "
      "be reached any more (after 1 input) [trap]"}},
    // Hope travels back down a corridor against the order the states were found in, one
    // room a pass: more rooms than quick passes, so the edges are turned round.
    {"trap",
     {"#startC1", "* C1", "   C1.", "+Win+End", "+On+C2", "* C2", "   C2.", "+Back+C1", "+On+C3", "* C3", "   C3.",
      "+Back+C2", "+On+C4", "* C4", "   C4.", "+Back+C3", "+On+C5", "* C5", "   C5.", "+Back+C4", "+On+C6", "* C6",
      "   C6.", "+Back+C5", "+On+C7", "* C7", "   C7.", "+Back+C6", "+On+C8", "* C8", "   C8.", "+Back+C7", "+On+C9",
      "* C9", "   C9.", "+Back+C8", "+On+C10", "* C10", "   C10.", "+Back+C9", "+On+C11", "* C11", "   C11.",
      "+Back+C10", "+On+C12", "* C12", "   C12.", "+Back+C11", "+Fall+Pit", "* Pit", "   Pit.", "+Climb+Pit",
      "* End", "   End.", "#win", "#endt"},
     {"s.adv:49: warning: option \"Fall\" of paragraph \"C12\" leads into a trap: from paragraph \"Pit\" on, no win "
      "can be reached any more (after 12 inputs) [trap]"}},
    {"never-offered",
     {"#startHall", "* Hall", "   Hall.", ">LAMP", "+Grope+End~@LAMP", "+Win+End~LAMP", "* End", "   End.", "#win",
      "#endt"},
     {"s.adv:5: warning: option \"Grope\" is never offered: its conditions hold in no reachable state "
      "[never-offered]"}},
    {"divert-loop",
     {"#startHall", "* Hall", "   Hall.", "+Go+A", "+Win+End", "* A", "   A.", "#divB", "* B", "   B.", "#divA",
      "* End", "   End.", "#win", "#endt"},
     {"s.adv:11: error: the diverts and returns from paragraph \"B\" come back to a paragraph without a prompt "
      "[divert-loop]"}},
    {"duplicate",
     {"#startHall", "* Hall", "   Hall.", "+Win+End", "* End", "   End.", "#win", "* End", "   Again.", "#win",
      "#endt"},
     {"s.adv:8: warning: a second record of paragraph \"End\" (the first is on line 5); which one is shown depends "
      "on where the reader stands [duplicate]"}},
    {"limits",
     {"#startHall", "* Hall", "   Hall.", "+1+End", "+2+End", "+3+End", "+4+End", "+5+End", "+6+End", "+7+End",
      "+8+End", "+9+End", "+10+End", "+11+End", "+12+End", "+13+End", "* End", "   End.", "#win", "#endt"},
     {"s.adv:2: warning: paragraph \"Hall\" has 13 options; the editor shows 12 [limits]"}},
    // The object's pick-up line and its condition each carry the name; its declaration in
    // small letters is the same object and says nothing more. Only the compiled games
    // refuse the name: a warning unless the check is made for one of them.
    {"inform-name",
     {"#startHall", "* Hall", "   Hall.", ">OLD-LAMP", "+Win+End~OLD-LAMP", "* End", "   End.", "#win", "#endt"},
     {"s.adv:2: warning: paragraph \"Hall\": object \"OLD-LAMP\": it holds a blank, punctuation or an accented letter; "
      "Inform accepts only letters, digits and \"_\" here [inform-name]",
      "s.adv:2: warning: paragraph \"Hall\": condition \"OLD-LAMP\": it holds a blank, punctuation or an accented "
      "letter; Inform accepts only letters, digits and \"_\" here [inform-name]"}},
    // An empty condition item is the object "___obj" to Inform, which builds it; an empty
    // link word is an empty dictionary word, which it refuses.
    {"inform-name",
     {"#startHall", "* Hall", "   Hall.", ">A", ">B", "+Go+End~@A~~@B", "+Win+End~A~~B", "* End", "   End.", "#win",
      "#endt"},
     {}},
    {"inform-name",
     {"#startHall", "* Hall", "   Hall.", "+Win+End", "::End", "* End", "   End.", "#win", "#endt"},
     {"s.adv:2: warning: paragraph \"Hall\": link object \"\": the name is empty [inform-name]"}},
    // A text line wider than pagelot's screen: 80 characters fit, 81 do not; a line longer
    // than one read of the reader is told once, with its whole length.
    {"long-line",
     {"#startHall", "* Hall", "   " + std::string(77, 'a'), "   " + std::string(78, 'b'), std::string(300, 'c'),
      "+Win+End", "* End", "   End.", "#win", "#endt"},
     {"s.adv:4: warning: a text line of paragraph \"Hall\" has 81 characters; a screen line holds 80, so the terminal "
      "breaks words in it [long-line]",
      "s.adv:5: warning: a text line of paragraph \"Hall\" has 300 characters; a screen line holds 80, so the terminal "
      "breaks words in it [long-line]"}},
    {"unused-object",
     {"#startHall", "* Hall", "   Hall.", ">LAMP", "+Win+End", "* End", "   End.", "#win", "#endt"},
     {"s.adv:4: note: object \"LAMP\" is picked up, but no condition, link or drop names it [unused-object]"}},
    {"unknown-object",
     {"#startHall", "* Hall", "   Hall.", ">ROPE", "+Win+End~ROPE~GHOST", ":KEY:End", "* End", "   End.", "#win",
      "#endt"},
     {"s.adv:5: warning: option \"Win\" has a condition on \"GHOST\", which no paragraph picks up or drops; the "
      "condition never holds [unknown-object]",
      "s.adv:6: warning: link names object \"KEY\", which no paragraph picks up or drops; the link is always usable "
      "[unknown-object]"}},
    {"zmachine",
     {"#startHall", "* Hall", "   Hall.", "<LAMP", ">LAMP", "+Win+End~LAMP", "* End", "   End.", "#win", "#endt"},
     {"s.adv:4: note: paragraph \"Hall\" drops \"LAMP\" before it picks it up; the compiled game applies pick-ups "
      "first [zmachine]"}},
    // A pick-up before the drop does not hide the drop before the second pick-up.
    {"zmachine",
     {"#startHall", "* Hall", "   Hall.", ">LAMP", "<LAMP", ">LAMP", "<LAMP", ">LAMP", "+Win+End", "* End", "   End.",
      "#win", "#endt"},
     {"s.adv:5: note: paragraph \"Hall\" drops \"LAMP\" before it picks it up; the compiled game applies pick-ups "
      "first [zmachine]"}},
    {"zmachine",
     {"#startHall", "* Hall", "   Hall.", "+Win+End~LAMP", ">LAMP", "* End", "   End.", "#win", "#endt"},
     {"s.adv:4: note: a line of paragraph \"Hall\" tests \"LAMP\" before the record picks it up or drops it; the "
      "compiled game moves objects first [zmachine]"}},
    {"zmachine",
     {"#startHall", "* Hall", "   Hall.", "+Win+End", "*stars*", "+Lost+End", "* End", "   End.", "#win", "#endt"},
     {"s.adv:5: note: a line beginning with \"*\" ends paragraph \"Hall\" here in pagelot; the compiled game reads on "
      "to the next record [zmachine]"}},
    {"zmachine",
     {"#startHall", "* Hall", "   Hall.", ">ROPE", "+Win+End", "+Go+End~ROPE~@GHOST", "* End", "   End.", "#win",
      "#endt"},
     {"s.adv:6: note: option \"Go\" mixes conditions on carried and not carried objects with an unknown object; the "
      "compiled game hides it [zmachine]"}},
    // An empty item goes with the negative conditions when all the others are negative,
    // so the game keeps their order; beside a positive one it is filed as positive.
    {"zmachine",
     {"#startHall", "* Hall", "   Hall.", ">A", "<B", "+Win+End~@A~~@B", "* End", "   End.", "#win", "#endt"},
     {}},
    {"zmachine",
     {"#startHall", "* Hall", "   Hall.", ">A", "<B", "+Win+End", "+Go+End~A~~@B", "* End", "   End.", "#win",
      "#endt"},
     {"s.adv:7: note: option \"Go\" mixes conditions on carried and not carried objects with an unknown object; the "
      "compiled game hides it [zmachine]"}},
};

// Adds nothing to the base class; it exists so that TEST_P has a suite name and GetParam returns a
// table row.
class Fixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(Fixtures, GiveExactlyTheExpectedFindingsOfTheirKind) {
  const FixtureCase& c = GetParam();
  ScratchDir dir;
  StoryModel story;
  ASSERT_EQ(loadStory(dir.write("s.adv", c.story).string(), story), "");
  const CheckReport report = checkStory(story, CheckOptions{});
  std::vector<std::string> got;
  std::string all;
  for (const Finding& f : report.findings) {
    all += formatFinding("s.adv", f) + "\n";
    if (f.kind == c.kind) got.push_back(formatFinding("s.adv", f));
  }
  EXPECT_EQ(got, c.expected) << all;
}

// Without this line the TEST_P body would have no rows to run on. Each test's name ends in its
// row's index in kFixtures, counted from 0, which is how a failing row is found.
INSTANTIATE_TEST_SUITE_P(Kinds, Fixtures, ::testing::ValuesIn(kFixtures));

// Stricter than the fixtures: a finding of any kind, even a mere note, fails it. A change to the
// checker that starts reporting something on ordinary stories shows up here.
TEST(SampleStory, ChecksClean) {
  StoryModel story;
  // EXAMPLES_DIR has to be defined as a string literal, since the compiler joins it to the file
  // name that follows.
  ASSERT_EQ(loadStory(EXAMPLES_DIR "/lighthouse.adv", story), "");
  const CheckReport report = checkStory(story, CheckOptions{});
  std::string all;
  for (const Finding& f : report.findings) all += formatFinding("lighthouse.adv", f) + "\n";
  // Comparing the joined text with an empty string, instead of testing the list for emptiness,
  // makes a failure print the unwanted findings.
  EXPECT_EQ(all, "");
  // The lack of findings is not taken as enough: the exploration must also have finished, and the
  // count of reachable records must equal the number of records in the story.
  EXPECT_TRUE(report.exploration.complete);
  EXPECT_EQ(report.reachable, story.records.size());
}

// The lines in memory are the reads of pagelot's story reader, on files of awkward bytes.
TEST(ReaderLines, AreThoseOfPagelotsStoryReader) {
  ScratchDir dir;
  std::mt19937 rng(7);
  // A plain array of characters and not a string literal, so sizeof is 7 and no terminating zero
  // gets into the choice. CR and LF are drawn separately, which gives lone ones, pairs in both
  // orders and repeats.
  const char alphabet[] = {'a', 'b', '\r', '\n', '*', ' ', '#'};
  for (int round = 0; round < 200; ++round) {
    std::string bytes;
    // From 0 to 1999 draws, so an empty file is possible. It is not the final size, because a long
    // run adds its characters on top of the one that each draw appends.
    const int n = static_cast<int>(rng() % 2000);
    for (int i = 0; i < n; ++i) {
      // Now and then a run long enough to be cut at 255 characters.
      if (rng() % 200 == 0) bytes.append(250 + rng() % 20, 'x');
      // Follows a long run as well, so such a run may be ended at once by a line end or carry on
      // with ordinary characters.
      bytes += alphabet[rng() % sizeof alphabet];
    }
    // The stream in the next statement is a temporary that is flushed and closed when the
    // statement ends, so the reader opens a complete file. Binary mode keeps the CR and LF bytes
    // exactly as drawn.
    const auto path = dir.path() / "r.adv";
    { std::ofstream(path, std::ios::binary) << bytes; }
    // A new reader for each round, so no state is carried over from the previous file.
    pagelot::StoryReader reader;
    ASSERT_EQ(reader.open(path.string()), 0);
    std::vector<std::string> expected;
    // The reader is the reference: whatever it returns until its first non-zero result is what
    // splitReaderLines has to reproduce.
    for (std::string line; reader.readLine(line) == 0;) expected.push_back(line);
    std::vector<std::string> got;
    // A piece holds only a position and a length within the bytes, so the text is cut out here for
    // the comparison.
    for (const Piece& p : splitReaderLines(bytes)) got.push_back(bytes.substr(p.offset, p.length));
    ASSERT_EQ(got, expected) << "round " << round;
    // Split in parts, the pieces and their file lines are those of one walk.
    const auto pieces = [&](std::size_t parts) {
      // Offset, length and file line are compared as numbers. The comparison above looks at text
      // alone and would miss a wrong line number, or a wrong offset that happens to give equal
      // text.
      std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> all;
      for (const Piece& p : splitReaderLines(bytes, parts)) all.emplace_back(p.offset, p.length, p.fileLine);
      return all;
    };
    // The part boundaries fall at different places for 2, 3 and 7 parts, and with random bytes
    // they can land inside a long run or next to a CR or LF. The result must not depend on where
    // they fall.
    for (const std::size_t parts : {2, 3, 7}) ASSERT_EQ(pieces(parts), pieces(1)) << "round " << round << ", " << parts << " parts";
  }
}

// Stories pagelot refuses are refused with pagelot's own words.
TEST(Refusals, UsePagelotsTexts) {
  ScratchDir dir;
  const struct {
    std::vector<std::string> lines;
    const char* refusal;
  } cases[] = {
      {{"Hello", "#end"}, "File not in correct format."},
      {{"#start", "#end"}, "Error: No starting paragraph given."},
      {{"#startHall", "* Hall", "   Hall."}, " ERROR:  62 "},
      {{}, " ERROR:  62 "},
  };
  for (const auto& c : cases) {
    StoryModel story;
    EXPECT_EQ(loadStory(dir.write("r.adv", c.lines).string(), story), c.refusal);
  }
  // pagelot says no more than " ERROR:  62 " to a file that is empty or has no end line;
  // the author is told what it means.
  const struct {
    std::vector<std::string> lines;
    const char* words;
  } explained[] = {
      {{"#startHall", "* Hall", "   Hall."}, "The story file ends before its \"#end\" line, so pagelot stops with error 62."},
      {{}, "The story file is empty, so pagelot stops with error 62."},
      {{"Hello", "#end"}, "File not in correct format."},
  };
  for (const auto& c : explained) {
    StoryModel story;
    const std::string refusal = loadStory(dir.write("r.adv", c.lines).string(), story);
    EXPECT_EQ(refusalInWords(story, refusal), c.words);
  }
  StoryModel story;
  EXPECT_EQ(loadStory((dir.path() / "none.adv").string(), story), "No such file exists.");
}

}  // namespace

namespace {

// Stories of random lines of every kind, malformed ones included: the check ends, and
// every finding names a line of the file.
TEST(OddStories, AreCheckedWithoutFault) {
  ScratchDir dir;
  std::mt19937 rng(11);
  const char* const kLines[] = {"* A", "* B", "*", "* ", "+", "+x", "+x+", "+x+A~", "+x+B~@", "+x+A~K~@K", ":K:",
                                ":K", "::A", ">K", "<K", ">", "<", "#win", "#die", "#ret", "#div", "#divA", "#divZ",
                                "#xyz", "   text", "text", "", "\r", "%%", "+a+b+c~~", ":K:A~K"};
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> lines{rng() % 2 ? "#startA" : "#startZ"};
    for (int n = static_cast<int>(rng() % 30); n > 0; --n) lines.push_back(kLines[rng() % std::size(kLines)]);
    lines.push_back("#endodd");
    StoryModel story;
    ASSERT_EQ(loadStory(dir.write("o.adv", lines).string(), story), "");
    const CheckReport report = checkStory(story, CheckOptions{});
    for (const Finding& f : report.findings) {
      EXPECT_GE(f.line, 1u);
      EXPECT_LE(f.line, lines.size()) << formatFinding("o.adv", f);
    }
    if (report.exploration.winReached) {
      EXPECT_LE(walkthrough(story, report.exploration, report.exploration.winEntry).size(), report.exploration.states);
    }
  }
}

}  // namespace
