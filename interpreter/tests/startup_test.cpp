// pagelot's start-up, played through the real program in plain mode: where the story
// name comes from, the refusals, the title screen, the object scan and self-delete.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "console.h"
#include "game.h"
#include "case_name.h"
#include "pagelot_run.h"
#include "scripted_frontend.h"
#include "startup.h"
#include "virtual_screen.h"

namespace pagelot {
namespace {

const std::vector<std::string> kHall = {"#startHall", "* Hall", "   The hall.", "#end"};
// After the title screen: the paragraph, its empty line, the prompt's empty line and ">".
const std::string kHallShown = "   The hall.\n\n\n>";
const std::string kAsk = "(Enter * to list, Q to quit)\nFilename: ";
const std::string kNoFile = "No such file exists.\n\n";
const std::string kTitle =
    "\n"
    "        PAGELOT \n"
    "       ---------\n"
    "\n"
    "  An interpreter for ADV files\n"
    "  Written for the gamebook kit, free to play and share\n"
    "\n"
    "  Command summary:\n"
    "                    LOOK / L  - Repeat last paragraph text\n"
    "               INVENTORY / I  - List objects carried\n"
    "                   SAVE  / S  - Save game state\n"
    "                 RESTORE / R  - Load a saved game\n"
    "                    QUIT / Q  - Exit game\n"
    "                 RESTART / X  - Restart the game\n"
    "                    HELP / H  - Display this list\n"
    "\n"
    "  Select options by their letter. To use an object, type its name as it\n"
    " appears in the inventory list.\n"
    "\n";

// The title screen and its key prompt shown as "[title]".
std::string shortened(std::string out) {
  const std::size_t at = out.find(kTitle);
  if (at == std::string::npos) return out;
  out.replace(at, kTitle.size(), "[title]");
  const std::string keyPrompt = "\nPress any key...\n";
  if (out.compare(at + 7, keyPrompt.size(), keyPrompt) == 0) out.erase(at + 7, keyPrompt.size());
  return out;
}

struct StartCase {
  const char* name;
  std::vector<std::pair<std::string, std::vector<std::string>>> stories;  // file name, lines
  std::vector<std::string> args;
  std::vector<std::string> input;
  std::string out;  // everything printed, with the title screen left out when shown
  int status;
};

class StartUpRuns : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUpRuns, PrintsAndEndsAsExpected) {
  const StartCase& c = GetParam();
  TempDir dir;
  for (const auto& [file, lines] : c.stories) dir.writeStory(file, lines);
  const PagelotRun run = runPagelot(dir.path(), c.args, typed(c.input));
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(shortened(run.out), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpRuns,
    ::testing::Values(
        StartCase{"QuitLower", {}, {}, {"q"}, kAsk + "q\n", 0},
        StartCase{"QuitUpper", {}, {}, {"Q"}, kAsk + "Q\n", 0},
        StartCase{"EndOfInputAtPrompt", {}, {}, {}, kAsk, 0},
        StartCase{"EmptyNameAsksAgainWithoutFirstLine", {}, {}, {"", "q"}, kAsk + "\nFilename: q\n", 0},
        StartCase{"MissingNameThenPromptAgain", {}, {}, {"nosuch", "q"}, kAsk + "nosuch\n" + kNoFile + kAsk + "q\n", 0},
        StartCase{"NoAdvFilesToList", {}, {}, {"*", "q"}, kAsk + "*\n\n" + kNoFile + kAsk + "q\n", 0},
        StartCase{"MissingCommandLineName", {}, {"gone.adv"}, {"q"}, kNoFile + kAsk + "q\n", 0},
        StartCase{"TypedNameGetsAdv", {{"mystory.adv", kHall}}, {}, {"mystory"}, kAsk + "mystory\n[title]" + kHallShown, 0},
        StartCase{"TypedCapitalsAdvUnchanged", {{"MYSTORY.ADV", kHall}}, {}, {"MYSTORY.ADV"}, kAsk + "MYSTORY.ADV\n[title]" + kHallShown, 0},
        StartCase{"TypedMixedAdvUnchanged", {{"mystory.Adv", kHall}}, {}, {"mystory.Adv"}, kAsk + "mystory.Adv\n[title]" + kHallShown, 0},
        StartCase{"TypedNameWithAccent", {{"cr\xc3\xa8me.adv", kHall}}, {}, {"cr\xc3\xa8me"}, kAsk + "cr\xc3\xa8me\n[title]" + kHallShown, 0},
        StartCase{"FourCharactersUnchanged", {{"game", kHall}, {"game.adv", {"#startX"}}}, {}, {"game"}, kAsk + "game\n[title]" + kHallShown, 0},
        StartCase{"CommandLineNameUnchanged", {{"test.ppp", kHall}, {"test.ppp.adv", {"#startX"}}}, {"test.ppp"}, {}, "[title]" + kHallShown, 0},
        StartCase{"ArgumentsJoinedByBlanks", {{"my story.adv", kHall}}, {"my", "story.adv"}, {}, "[title]" + kHallShown, 0},
        StartCase{"LeadingBlanksRemoved", {{"s.adv", kHall}}, {"  s.adv"}, {}, "[title]" + kHallShown, 0},
        StartCase{"NotAStartLine", {{"s.adv", {"* Hall", "#end"}}}, {"s.adv"}, {}, "File not in correct format.\n", 1},
        StartCase{"StartLineNotFirstCharacters", {{"s.adv", {" #startHall", "#end"}}}, {"s.adv"}, {}, "File not in correct format.\n", 1},
        StartCase{"BareStartLine", {{"s.adv", {"#start", "* Hall", "#end"}}}, {"s.adv"}, {}, "Error: No starting paragraph given.\nPress any key to exit.\n", 1},
        StartCase{"NoEndLine", {{"s.adv", {"#startHall", "* Hall", ">LAMP"}}}, {"s.adv"}, {}, "[title] ERROR:  62 \n", 1},
        StartCase{"EmptyFile", {{"s.adv", {}}}, {"s.adv"}, {}, " ERROR:  62 \n", 1},
        StartCase{"RestartAsksForTheTypedNameAgain", {{"s.adv", kHall}}, {}, {"s.adv", "x", "y", "q"},
                  kAsk + "s.adv\n[title]" + kHallShown + "x\nAre you sure you want to restart? (y/n) >y\n" + kAsk + "q\n", 0},
        StartCase{"RestartReopensTheCommandLineName", {{"s.adv", kHall}}, {"s.adv"}, {"x", "y"},
                  "[title]" + kHallShown + "x\nAre you sure you want to restart? (y/n) >y\n" + kTitle +
                      "\nPress any key...\n" + kHallShown, 0},
        StartCase{"StartNameVerbatim", {{"s.adv", {"#start Hall", "* Hall", "   The hall.", "#end"}}}, {"s.adv"}, {},
                  "[title]*** The paragraph  Hall does not exist! ***\nPress any key to exit.\n", 0}),
    CaseName());

// Only plain files are opened as stories: a FIFO would block the open for ever.
TEST(StartUp, AStoryThatIsNoPlainFileIsRefused) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe.adv").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.adv");
  for (const char* name : {"pipe.adv", "folder.adv"}) {
    const PagelotRun run = runPagelot(dir.path(), {name}, "");
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_EQ(run.out, " ERROR:  75 \n") << name;
  }
}

TEST(StartUp, TitleScreenLinesAndKeyPrompt) {
  TempDir dir;
  dir.writeStory("s.adv", kHall);
  const PagelotRun run = runPagelot(dir.path(), {"s.adv"}, "");
  EXPECT_EQ(run.out, kTitle + "\nPress any key...\n" + kHallShown);
  EXPECT_EQ(run.status, 0);
}

TEST(StartUp, ListsStoryFilesFourToALine) {
  TempDir dir;
  for (const char* name : {"a.adv", "b.ADV", "c.adv", "d.adv", "e.adv"}) dir.writeStory(name, kHall);
  dir.writeStory("other.sav", kHall);
  const PagelotRun run = runPagelot(dir.path(), {}, typed({"*", "q"}));
  const std::string listing =
      kAsk + "*\n\n"
      "a       .adv      b       .ADV      c       .adv      d       .adv      \n"
      "e       .adv      \n";
  ASSERT_EQ(run.out.substr(0, listing.size()), listing);
  const std::string rest = run.out.substr(listing.size());
  EXPECT_TRUE(rest.ends_with(" Bytes free\n\nFilename: q\n")) << rest;
  EXPECT_EQ(run.status, 0);
}

// Self-delete removes the program file "pagelot" of the current directory when the run
// ends through ProgramEnd, and only then.
struct SelfDeleteCase {
  const char* name;
  std::vector<std::string> story;
  std::vector<std::string> args;
  std::vector<std::string> input;
  bool programFileLeft;
  int status;
};

class SelfDelete : public ::testing::TestWithParam<SelfDeleteCase> {};

TEST_P(SelfDelete, DeletesProgramFileAtTheEnd) {
  const SelfDeleteCase& c = GetParam();
  TempDir dir;
  dir.writeStory("s.adv", c.story);
  dir.writeFile("pagelot", "not really a program");
  const PagelotRun run = runPagelot(dir.path(), c.args, typed(c.input));
  EXPECT_EQ(run.status, c.status) << run.out;
  EXPECT_EQ(dir.exists("pagelot"), c.programFileLeft);
  EXPECT_TRUE(dir.exists("s.adv"));
}

const std::vector<std::string> kWon = {"#startHall", "* Hall", "   You win.", "#win", "#end"};

INSTANTIATE_TEST_SUITE_P(
    Cases, SelfDelete,
    ::testing::Values(SelfDeleteCase{"WonGame", kWon, {"*s.adv"}, {}, false, 0},
                      SelfDeleteCase{"EndOfInput", kHall, {"*s.adv"}, {}, false, 0},
                      SelfDeleteCase{"StarWithTypedName", kWon, {"*"}, {"s.adv"}, false, 0},
                      SelfDeleteCase{"WrongFormat", {"nothing"}, {"*s.adv"}, {}, false, 1},
                      SelfDeleteCase{"WithoutStar", kWon, {"s.adv"}, {}, true, 0},
                      SelfDeleteCase{"QuitAtPromptSkipsProgramEnd", kWon, {"*"}, {"q"}, true, 0},
                      SelfDeleteCase{"FatalErrorSkipsProgramEnd", {"#startHall"}, {"*s.adv"}, {}, true, 1}),
    CaseName());

TEST(StartUp, SelfDeleteWithoutProgramFileEndsNormally) {
  TempDir dir;
  dir.writeStory("s.adv", kWon);
  const PagelotRun run = runPagelot(dir.path(), {"*s.adv"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.ends_with("   You win.\n\nPress any key to exit.\n")) << run.out;
}

// The default save name from the end line, as SAVE offers and uses it.
TEST(StartUp, EndLineGivesTheDefaultSaveName) {
  const struct {
    const char* endLine;
    const char* saved;
  } cases[] = {{"#endmyquest", "myquest.sav"}, {"#end", "savegame.sav"}};
  for (const auto& c : cases) {
    TempDir dir;
    dir.writeStory("s.adv", {"#startHall", "* Hall", "   The hall.", c.endLine});
    const PagelotRun run = runPagelot(dir.path(), {"s.adv"}, typed({"S", ""}));
    EXPECT_NE(run.out.find(std::string("Saved as ") + c.saved + "\n"), std::string::npos) << run.out;
    EXPECT_TRUE(dir.exists(c.saved)) << c.saved;
  }
}

// FailureHandler by code and errcontext, in-process: what it prints and how it goes on.
TEST(FailureHandler, ByCodeAndContext) {
  enum Outcome { Returns, ToFilePrompt, Ends };
  const struct {
    int code;
    int errcontext;
    const char* printed;  // first row of the story page afterwards
    Outcome outcome;
    int errcontextAfter;
  } cases[] = {
      {53, 0, "No such file exists.", ToFilePrompt, 0},
      {53, 1, "Save name invalid.", Returns, -1},
      {53, 2, "Load file not found.", Returns, -1},
      {53, -1, "", Returns, -1},
      {62, 0, " ERROR:  62 ", Ends, 0},
      {70, 2, " ERROR:  70 ", Ends, 2},
  };
  for (const auto& c : cases) {
    ScriptedFrontend keys;
    Console console(keys);
    Game game(console);
    console.InitScreen();
    game.storyfile = "s.adv";
    game.errcontext = c.errcontext;
    Outcome outcome = Returns;
    int status = -1;
    try {
      FailureHandler(game, c.code);
    } catch (const BackToFilePrompt&) {
      outcome = ToFilePrompt;
    } catch (const ProgramExit& e) {
      outcome = Ends;
      status = e.status;
    }
    std::string printed = c.printed;
    printed.resize(VirtualScreen::kColumns, ' ');
    EXPECT_EQ(console.screen().rowText(VirtualScreen::kStoryPage, 1), printed) << c.code << "/" << c.errcontext;
    EXPECT_EQ(outcome, c.outcome) << c.code << "/" << c.errcontext;
    EXPECT_EQ(game.errcontext, c.errcontextAfter) << c.code << "/" << c.errcontext;
    if (outcome == Ends) {
      EXPECT_EQ(status, 1);
    }
    if (outcome == ToFilePrompt) {
      EXPECT_EQ(game.storyfile, "");
    }
  }
}

// The object scan, in-process on a Game whose reader stands after the start line.
struct ScanCase {
  const char* name;
  std::vector<std::string> lines;  // after the start line
  std::vector<std::string> objects;
  std::string savename;
};

class ScanObjectsTable : public ::testing::TestWithParam<ScanCase> {};

// What ScanObjects collects from a story of "#startHall" followed by the lines, read as
// start-up reads it: from the line after the start line.
struct Scanned {
  int code = -1;
  std::vector<std::string> objtable;
  std::string savename;
};

Scanned scan(const std::vector<std::string>& lines) {
  TempDir dir;
  std::vector<std::string> story{"#startHall"};
  story.insert(story.end(), lines.begin(), lines.end());
  dir.writeStory("s.adv", story);
  ScriptedFrontend keys;
  Console console(keys);
  Game game(console);
  std::string first;
  if (game.reader.open((dir / "s.adv").string()) != 0 || game.reader.readLine(first) != 0) return {};
  Scanned out;
  out.code = ScanObjects(game);
  out.objtable = game.objtable;
  out.savename = game.savename;
  return out;
}

TEST_P(ScanObjectsTable, CollectsObjectsAndSaveName) {
  const Scanned scanned = scan(GetParam().lines);
  EXPECT_EQ(scanned.code, 0);
  EXPECT_EQ(scanned.objtable, GetParam().objects);
  EXPECT_EQ(scanned.savename, GetParam().savename);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanObjectsTable,
    ::testing::Values(
        ScanCase{"BareEndGivesDefault", {"* Hall", "#end"}, {}, "savegame.sav"},
        ScanCase{"EndTitleIsSaveName", {"* Hall", "#endmyquest"}, {}, "myquest"},
        ScanCase{"EndTitleVerbatim", {"#end my Quest "}, {}, " my Quest "},
        ScanCase{"OneEntryPerNameInCapitals", {">lamp", "<LAMP", ">Key", ">lamp", "#end"}, {"@LAMP", "@KEY"}, "savegame.sav"},
        ScanCase{"BlanksAndFlagsKept", {">old map", "<-warned", "#end"}, {"@OLD MAP", "@-WARNED"}, "savegame.sav"},
        ScanCase{"TextLineWithMarkCounts", {"   A line", "> looks like a pick-up", "#end"}, {"@ LOOKS LIKE A PICK-UP"}, "savegame.sav"},
        ScanCase{"OtherKindsIgnored", {"+A>B+X~LAMP", ":ROPE:Y", "#endq", ">AFTER"}, {}, "q"},
        ScanCase{"StopsAtFirstEndLine", {">A", "#endone", ">B", "#endtwo"}, {"@A"}, "one"}),
    CaseName());

TEST(ScanObjects, KeepsTheFirst500Objects) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 520; ++i) lines.push_back(">OBJ" + std::to_string(i));
  lines.push_back("#end");
  const Scanned scanned = scan(lines);
  ASSERT_EQ(scanned.code, 0);
  ASSERT_EQ(scanned.objtable.size(), kMaxObjects);
  EXPECT_EQ(scanned.objtable.back(), "@OBJ500");
}

}  // namespace
}  // namespace pagelot
