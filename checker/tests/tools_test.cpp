// The real scrivano's story tools: exit statuses, the summary line, walkthroughs played
// by the real pagelot, the map through Graphviz, and the statistics.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "program_run.h"

namespace {

const std::vector<std::string> kSmall = {"#startHall", "* Hall", "   Hall.", ">KEY", "+Sit+Hall", "+Door+End~KEY",
                                         "* End", "   Out at last.", "#win", "#endt"};

TEST(CheckCommand, ExitStatusFollowsTheFindings) {
  ScratchDir dir;
  dir.write("clean.adv", kSmall);
  auto broken = kSmall;
  broken.insert(broken.begin() + 5, "+Cellar+Cellar");
  dir.write("broken.adv", broken);
  dir.write("refused.adv", {"Hello"});

  const ProgramRun clean = runProgram(SCRIVANO_PATH, {"--check", "clean.adv"}, dir.path());
  EXPECT_EQ(clean.status, 0) << clean.out << clean.err;
  EXPECT_EQ(clean.out, "clean.adv: 0 errors, 0 warnings, 0 notes; 2 of 2 records reachable; 1 state explored\n");
  EXPECT_EQ(clean.err, "");  // no progress when standard error is no terminal

  const ProgramRun bad = runProgram(SCRIVANO_PATH, {"--check", "broken.adv"}, dir.path());
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out,
            "broken.adv:6: error: option \"Cellar\" leads to \"Cellar\", which has no record [missing]\n"
            "broken.adv: 1 error, 0 warnings, 0 notes; 2 of 2 records reachable; 1 state explored\n");

  const ProgramRun refused = runProgram(SCRIVANO_PATH, {"--check", "refused.adv"}, dir.path());
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "refused.adv: File not in correct format.\n");
  EXPECT_EQ(runProgram(SCRIVANO_PATH, {"--check", "gone.adv"}, dir.path()).status, 2);
}

// Past the budget nothing about what cannot happen is certain; random play then counts,
// and the check cut short is a warning even when random play reaches everything.
TEST(CheckCommand, ABudgetTooSmallMakesUnreachableUncertain) {
  ScratchDir dir;
  dir.write("s.adv", {"#startHall", "* Hall", "   Hall.", "+On+Room", "* Room", "   Room.", "+On+Far", "* Far",
                      "   Far.", "#win", "#endt"});
  const ProgramRun run = runProgram(SCRIVANO_PATH, {"--check", "s.adv", "--max-states", "1"}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("s.adv:8: warning: paragraph \"Far\" is never shown: no sequence of inputs from the start "
                         "reaches it (not certain: 1 state explored) [unreachable]"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("; cut short by the budget of 1 state (a warning): what cannot happen is not certain\n"),
            std::string::npos)
      << run.out;

  const ProgramRun random =
      runProgram(SCRIVANO_PATH, {"--check", "s.adv", "--max-states", "1", "--random", "20", "--seed", "3"}, dir.path());
  EXPECT_EQ(random.status, 1) << random.out;
  EXPECT_NE(random.out.find("3 of 3 records reachable; 1 state explored; cut short by the budget of 1 state (a "
                            "warning): what cannot happen is not certain; 20 random games (seed 3), 20 won"),
            std::string::npos)
      << random.out;
}

// --max-states bounds every tool that explores; what is not certain then says so.
TEST(ToolCommands, KeepToTheBudget) {
  ScratchDir dir;
  dir.write("s.adv", {"#startHall", "* Hall", "   Hall.", "+On+Room", "* Room", "   Room.", "+On+Far", "* Far",
                      "   Far.", "#win", "#endt"});
  const struct {
    std::vector<std::string> args;
    int status;
    const char* out;  // found in the standard output, or the error output when the status is 1
  } cases[] = {
      {{"--stats", "s.adv"}, 0, "reachable records: 3\nshortest win: 2 inputs\n"},
      {{"--stats", "s.adv", "--max-states", "1"}, 0, "reachable records: 2 (at least)\nshortest win: none found\n"},
      {{"--stats", "s.adv", "--threads", "3", "--max-states", "1"}, 0, "reachable records: 2 (at least)\n"},
      {{"--walkthrough", "s.adv", "--max-states", "2"}, 0, "A\nA\n"},
      {{"--walkthrough", "s.adv", "--max-states", "1"}, 1,
       "s.adv: no sequence of inputs from the start wins within the states explored\n"},
      {{"--walkthrough", "s.adv", "Room", "--max-states", "1"}, 0, "A\n"},
      {{"--map", "s.adv", "--max-states", "1"}, 0,
       "  label=\"Cut short by the budget of 1 state: a grey paragraph may still be reachable.\";\n"},
      {{"--stats", "s.adv", "--max-states"}, 2, ""},
      {{"--stats", "s.adv", "--threads", "many"}, 2, ""},
      {{"--walkthrough", "s.adv", "Room", "Far"}, 2, ""},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(SCRIVANO_PATH, c.args, dir.path());
    std::string args;
    for (const std::string& a : c.args) args += a + " ";
    EXPECT_EQ(run.status, c.status) << args << run.err;
    EXPECT_NE((c.status == 1 ? run.err : run.out).find(c.out), std::string::npos) << args << run.out << run.err;
  }
  const ProgramRun map = runProgram(SCRIVANO_PATH, {"--map", "s.adv"}, dir.path());
  EXPECT_EQ(map.out.find("label=\"Cut short"), std::string::npos) << map.out;
}

TEST(WalkthroughCommand, PlaysToTheWinInPagelot) {
  ScratchDir dir;
  dir.write("s.adv", kSmall);
  const ProgramRun walk = runProgram(SCRIVANO_PATH, {"--walkthrough", "s.adv"}, dir.path());
  ASSERT_EQ(walk.status, 0) << walk.err;
  EXPECT_EQ(walk.out, "B\n");
  const ProgramRun play = runProgram(PAGELOT_PATH, {"s.adv"}, dir.path(), walk.out);
  EXPECT_NE(play.out.find("Out at last."), std::string::npos) << play.out;

  EXPECT_EQ(runProgram(SCRIVANO_PATH, {"--walkthrough", "s.adv", "Hall"}, dir.path()).out, "");
}

// A paragraph asked for that has no record is said to be missing, not unreachable, and a
// name that differs only in capitals is offered.
TEST(ParagraphCommands, SayWhenNoParagraphHasTheName) {
  ScratchDir dir;
  auto lines = kSmall;
  lines.insert(lines.end() - 1, {"* Attic", "   Dust.", "+Down+Hall"});
  dir.write("s.adv", lines);
  const struct {
    const char* tool;
    const char* paragraph;
    int status;
    const char* err;
  } cases[] = {
      {"--walkthrough", "Cellar", 2, "s.adv: no paragraph is named \"Cellar\"\n"},
      {"--walkthrough", "hall", 2, "s.adv: no paragraph is named \"hall\"; did you mean \"Hall\"?\n"},
      {"--walkthrough", "Attic", 1, "s.adv: no sequence of inputs from the start shows \"Attic\"\n"},
      {"--reached", "END", 2, "s.adv: no paragraph is named \"END\"; did you mean \"End\"?\n"},
      {"--reached", "Attic", 1, ""},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(SCRIVANO_PATH, {c.tool, "s.adv", c.paragraph}, dir.path());
    EXPECT_EQ(run.status, c.status) << c.tool << " " << c.paragraph;
    EXPECT_EQ(run.err, c.err) << c.tool << " " << c.paragraph;
  }
  EXPECT_EQ(runProgram(SCRIVANO_PATH, {"--reached", "s.adv", "Attic"}, dir.path()).out,
            "\"Attic\" is not reachable: no sequence of inputs from the start shows it\n");
  EXPECT_EQ(runProgram(SCRIVANO_PATH, {"--reached", "s.adv"}, dir.path()).status, 2);
}

// Names only the Inform builds refuse: warnings for pagelot, errors for a compiled target.
TEST(CheckCommand, NamesInformRefusesAreErrorsOnlyForACompiledTarget) {
  ScratchDir dir;
  dir.write("s.adv", {"#startHall", "* Hall", "   Hall.", ">OLD-LAMP", "+Win+End~OLD-LAMP", "* End", "   End.",
                      "#win", "#endt"});
  const struct {
    std::vector<std::string> extra;
    int status;
    const char* summary;
  } cases[] = {
      {{}, 1, "0 errors, 2 warnings"},
      {{"--for", "z5"}, 1, "2 errors, 0 warnings"},
      {{"--for", "glulx"}, 1, "2 errors, 0 warnings"},
      {{"--for", "exe"}, 1, "2 errors, 0 warnings"},
      {{"--for", "pdf"}, 2, ""},
      {{"--for"}, 2, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--check", "s.adv"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const ProgramRun run = runProgram(SCRIVANO_PATH, args, dir.path());
    EXPECT_EQ(run.status, c.status) << args.back();
    EXPECT_NE(run.out.find(c.summary), std::string::npos) << args.back() << run.out;
  }
}

// Where pagelot says only " ERROR:  62 ", the tools say what it means.
TEST(CheckCommand, ExplainsAStoryWithoutItsEndLine) {
  ScratchDir dir;
  dir.write("s.adv", {"#startHall", "* Hall", "   Hall.", "+Win+End"});
  const ProgramRun run = runProgram(SCRIVANO_PATH, {"--check", "s.adv"}, dir.path());
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "s.adv: The story file ends before its \"#end\" line, so pagelot stops with error 62.\n");
}

// With a usable link named LOOK, only "L" is still the command that shows the paragraph
// again, here the one way to find the flag set.
TEST(WalkthroughCommand, TypesLWhereALinkTakesTheWordLook) {
  ScratchDir dir;
  dir.write("s.adv", {"#startHall", "* Hall", "   Hall.", "<-AGAIN", "+Go+Room", "* Room", "   Room.",
                      "+Out+End~-AGAIN", ">-AGAIN", ":LOOK:Hall", "* End", "   Out at last.", "#win", "#endt"});
  const ProgramRun walk = runProgram(SCRIVANO_PATH, {"--walkthrough", "s.adv"}, dir.path());
  ASSERT_EQ(walk.status, 0) << walk.err;
  EXPECT_EQ(walk.out, "A\nL\nA\n");
  const ProgramRun play = runProgram(PAGELOT_PATH, {"s.adv"}, dir.path(), walk.out);
  EXPECT_NE(play.out.find("Out at last."), std::string::npos) << play.out;
}

TEST(MapCommand, WritesDotAndDrawsSvgWithGraphviz) {
  ScratchDir dir;
  auto lines = kSmall;
  lines.insert(lines.begin() + 5, "+Cellar+Cellar~@KEY");
  dir.write("s.adv", lines);
  const ProgramRun dot = runProgram(SCRIVANO_PATH, {"--map", "s.adv"}, dir.path());
  ASSERT_EQ(dot.status, 0) << dot.err;
  for (const char* part : {"digraph story {", "\"Hall\" -> \"End\" [label=\"C ~ KEY\"]",
                           "\"Cellar\" [label=\"Cellar\\n(no record)\"", "\"End\" [label=\"End\", fillcolor=palegreen",
                           "\"start\" -> \"Hall\"",
                           // The checker's findings drawn as the editor's map draws them.
                           "tooltip=\"no paragraph has this name\"", "color=red, fontcolor=red, style=dashed"}) {
    EXPECT_NE(dot.out.find(part), std::string::npos) << part << "\n" << dot.out;
  }
  const ProgramRun svg = runProgram(SCRIVANO_PATH, {"--map", "s.adv", "map.svg"}, dir.path());
  ASSERT_EQ(svg.status, 0) << svg.err;
  std::ifstream f(dir.path() / "map.svg");
  const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("Cellar"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "map.svg.dot.tmp"));
}

TEST(StatsCommand, CountsTheStory) {
  ScratchDir dir;
  dir.write("s.adv", kSmall);
  const ProgramRun run = runProgram(SCRIVANO_PATH, {"--stats", "s.adv"}, dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "records: 2\nwords of prose: 6\nreading time: 1 minute at 200 words a minute\noptions: 2\nlinks: 0\n"
            "objects: 1\nwinning paragraphs: 1\nlosing paragraphs: 0\ndead ends: 0\nreachable records: 2\n"
            "shortest win: 1 inputs\nshortest winning play: 2 paragraphs, 6 words, 1 minute\n"
            "longest winning play: 2 paragraphs, 6 words, 1 minute\n");
}

// Two ways to win, the long one through a divert; a losing end and a dead end. Words are
// those of the paragraphs entered on the way, their options' texts included.
TEST(StatsCommand, CountsTheShortestAndTheLongestWinAndTheEndings) {
  ScratchDir dir;
  const std::string many = [] {
    std::string s = "  ";
    for (int i = 0; i < 250; ++i) s += " w";
    return s;
  }();
  dir.write("s.adv", {"#startHall", "* Hall", "   One two.", "+Quick+End", "+Slow+Road", "+Fall+Pit", "+Stop+Wall",
                      "* Road", "   Far " "--" " away.", "#divLong", "* Long", many, "+On+End", "* End", "   Won.", "#win",
                      "* Pit", "   Lost.", "#die", "* Wall", "   Stuck.", "#endt"});
  const ProgramRun run = runProgram(SCRIVANO_PATH, {"--stats", "s.adv"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  // Hall 2 + 4 option words, Road 2, Long 250 + 1, End 1, Pit 1, Wall 1.
  for (const char* line : {"words of prose: 262\n", "reading time: 2 minutes at 200 words a minute\n",
                           "winning paragraphs: 1\n", "losing paragraphs: 1\n", "dead ends: 1\n",
                           "shortest win: 1 inputs\n", "shortest winning play: 2 paragraphs, 7 words, 1 minute\n",
                           "longest winning play: 4 paragraphs, 260 words, 2 minutes\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  }
}

// The sets carried at a paragraph, printed as --reached prints them, and played in pagelot:
// each set's walkthrough shows the inventory it names.
TEST(ReachedCommand, PrintsTheSetsOfObjectsAndFlags) {
  ScratchDir dir;
  dir.write("s.adv", {"#startHall", "* Hall", "   Hall.", "+Lamp+Shed", "+Key+Hut", "+Go+Yard", "* Shed", "   Shed.",
                      ">LAMP", ">-SEEN", "+Go+Yard", "* Hut", "   Hut.", ">KEY", ">-SEEN", "+Go+Yard", "* Yard",
                      "   Yard.", "+Win+End", "* End", "   End.", "#win", "#endt"});
  const ProgramRun run = runProgram(SCRIVANO_PATH, {"--reached", "s.adv", "Yard"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "\"Yard\" is reached with 3 different sets of objects and flags:\n"
            "  (nothing)\n"
            "  LAMP, -SEEN\n"
            "  -SEEN, KEY\n"
            "always carried: (nothing)\n"
            "sometimes carried: LAMP, -SEEN, KEY\n"
            "never carried: (nothing)\n");
  const ProgramRun end = runProgram(SCRIVANO_PATH, {"--reached", "s.adv", "End"}, dir.path());
  EXPECT_NE(end.out.find("\"End\" is reached with 3 different sets"), std::string::npos) << end.out;
}

}  // namespace
