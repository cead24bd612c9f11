// The player's commands, played on the real pagelot: the command words and their
// one-letter forms, what wins over them, and the QUIT and RESTART confirmation.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "commands.h"
#include "console.h"
#include "game.h"
#include "pagelot_run.h"
#include "scripted_frontend.h"
#include "virtual_screen.h"

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

const fs::path kStory = fs::path(KIT_SOURCE_DIR) / "interpreter/tests/fixtures/commands/commands.adv";

// The story's paragraphs as the player sees them.
const std::string kHall =
    "   You stand in a hall.\n\nA) Go down\nB) Count eight\nC) Count nine\nD) Count eleven\nE) Climb the stairs";
const std::string kNine =
    "   Nine ways.\n\nA) 1\nB) 2\nC) 3\nD) 4\nE) 5\nF) 6\nG) 7\nH) 8\nI) 9";
const std::string kNotACommand = "That's not a command you can use.";

// Plays the story with the lines typed, starting in the Hall.
PagelotRun play(const TempDir& dir, const std::vector<std::string>& lines) {
  fs::copy_file(kStory, dir / "commands.adv", fs::copy_options::overwrite_existing);
  PagelotRun run = runPagelot(dir.path(), {"commands.adv"}, typed(lines));
  EXPECT_EQ(run.status, 0) << run.out;
  return run;
}

// What the program printed after the last time `line` was typed at the ">" prompt, up
// to the next prompt.
std::string replyTo(const std::string& out, const std::string& line) {
  const std::string echo = "\n>" + line + "\n";
  const std::size_t at = out.rfind(echo);
  if (at == std::string::npos) return "(never typed: " + line + ")";
  const std::size_t from = at + echo.size();
  const std::size_t to = out.find("\n\n>", from);
  return out.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

struct CommandCase {
  std::vector<std::string> lines;  // the last one is the line whose reply is checked
  std::string reply;
};

// Cases read in test lists as the lines typed.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += (s.empty() ? "" : " | ") + line;
  return s;
}
void PrintTo(const CommandCase& c, std::ostream* os) { *os << joined(c.lines); }

class Commands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(Commands, RepliesAsExpected) {
  const CommandCase& c = GetParam();
  TempDir dir;
  const PagelotRun run = play(dir, c.lines);
  EXPECT_EQ(replyTo(run.out, c.lines.back()), c.reply) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    WordsAndLetters, Commands,
    ::testing::Values(
        CommandCase{{"I"}, "\u2666 LAMP"},
        CommandCase{{"inventory"}, "\u2666 LAMP"},
        // The Cellar drops the lamp; the flag picked up in the Hall is never listed.
        CommandCase{{"A", "Inventory"}, "You are not carrying anything."},
        CommandCase{{"L"}, kHall},
        CommandCase{{"look"}, kHall},
        CommandCase{{"L,more words"}, kHall},
        CommandCase{{"LOOK "}, kNotACommand},
        CommandCase{{"INV"}, kNotACommand},
        CommandCase{{" i"}, "\u2666 LAMP"},
        CommandCase{{"HELPME"}, kNotACommand}));

// A line that is an option letter or an object use never reaches the commands.
INSTANTIATE_TEST_SUITE_P(
    OptionsAndObjectsFirst, Commands,
    ::testing::Values(
        CommandCase{{"B", "H"}, "   You chose H.\n\nA) Back"},      // eight options
        CommandCase{{"B", "I"}, "\u2666 LAMP"},                    // eight: I is the inventory
        CommandCase{{"C", "I"}, "   You chose I.\n\nA) Back"},      // nine options
        CommandCase{{"C", "L"}, kNine},                            // nine: L is LOOK
        CommandCase{{"D", "L"}, "   You chose L.\n\nA) Back"},      // eleven options
        CommandCase{{"D", "h"}, "   You chose H.\n\nA) Back"},
        // The Hall lets the player use HELP, an object no line picks up (so counted as
        // carried), and LOOK, an object known and not carried: only HELP is an object use.
        CommandCase{{"help"}, "   You used the help.\n\nA) Back"},
        CommandCase{{"LOOK"}, kHall}));

TEST(Help, ShowsTheCommandSummaryAndComesBackToThePrompt) {
  for (const std::string word : {"H", "help"}) {
    TempDir dir;
    const PagelotRun run = play(dir, {"A", word, "A"});
    const std::string reply = replyTo(run.out, word);
    EXPECT_THAT(reply, HasSubstr("  Command summary:")) << word;
    EXPECT_THAT(reply, HasSubstr("HELP / H  - Display this list")) << word;
    // The help changes nothing: the next letter is still an option of the Cellar.
    EXPECT_EQ(replyTo(run.out, "A"), kHall) << word;
  }
}

// On the screen, the help is shown on the overlay page and the story page comes back
// exactly as it was, with the cursor at the start of the row it stood on.
TEST(Help, LeavesTheStoryPageAsItWas) {
  using pagelot::VirtualScreen;
  pagelot::ScriptedFrontend keys;
  keys.press(pagelot::Key::Other);  // the key that ends the pause
  pagelot::Console console(keys);
  pagelot::Game game(console);
  console.InitScreen();
  console.printLine("   You stand in a hall.");
  console.printLine();
  console.printLine(">HELP");
  const VirtualScreen& screen = console.screen();
  std::vector<std::string> before;
  for (int row = 1; row <= VirtualScreen::kRows; ++row) before.push_back(screen.rowText(VirtualScreen::kStoryPage, row));
  const int row = screen.row();

  game.inputline = "HELP";
  EXPECT_TRUE(pagelot::PlayerCommand(game));

  EXPECT_EQ(keys.keysLeft(), 0u);  // the pause waited for its key
  EXPECT_EQ(screen.shownPage(), VirtualScreen::kStoryPage);
  for (int r = 1; r <= VirtualScreen::kRows; ++r) {
    EXPECT_EQ(screen.rowText(VirtualScreen::kStoryPage, r), before[static_cast<std::size_t>(r - 1)]) << r;
  }
  EXPECT_EQ(screen.row(), row);
  EXPECT_EQ(screen.column(), 1);
  EXPECT_THAT(screen.rowText(VirtualScreen::kOverlayPage, 8), StartsWith("  Command summary:"));
}

struct ConfirmCase {
  std::vector<std::string> lines;
  std::string tail;  // how the output ends
};

void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << joined(c.lines); }

class Confirm : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(Confirm, AsksUntilYesOrNo) {
  const ConfirmCase& c = GetParam();
  TempDir dir;
  const PagelotRun run = play(dir, c.lines);
  EXPECT_THAT(run.out, EndsWith(c.tail));
}

const std::string kQuitQuestion = "Are you sure you want to quit? (y/n) >";
const std::string kRestartQuestion = "Are you sure you want to restart? (y/n) >";

INSTANTIATE_TEST_SUITE_P(
    QuitAndRestart, Confirm,
    ::testing::Values(
        ConfirmCase{{"Q", "y"}, ">Q\n" + kQuitQuestion + "y\nPress any key to exit.\n"},
        ConfirmCase{{"quit", "Yes please"}, ">quit\n" + kQuitQuestion + "Yes please\nPress any key to exit.\n"},
        ConfirmCase{{"Q", "N", "I"}, kQuitQuestion + "N\n\n>I\n\u2666 LAMP\n\n>"},
        ConfirmCase{{"Q", "maybe", "", "n"},
                    kQuitQuestion + "maybe\nPlease answer yes or no>\nPlease answer yes or no>n\n\n>"},
        ConfirmCase{{"X", "no"}, ">X\n" + kRestartQuestion + "no\n\n>"},
        ConfirmCase{{"restart", "maybe", "N"}, kRestartQuestion + "maybe\nPlease answer yes or no>N\n\n>"}));

TEST(Restart, StartsTheStoryAfreshWithTheSameCommandLine) {
  TempDir dir;
  // The save dialog changed the default name; the restart forgets it.
  const PagelotRun run = play(dir, {"S", "mine", "X", "y", "S", ""});
  const std::size_t restart = run.out.find(kRestartQuestion + "y\n");
  ASSERT_NE(restart, std::string::npos) << run.out;
  const std::string after = run.out.substr(restart);
  EXPECT_THAT(after, HasSubstr("        PAGELOT \n"));
  EXPECT_THAT(after, HasSubstr("Press any key...\n" + kHall + "\n\n>S\n(Default is savegame.sav;\n"));
  EXPECT_THAT(after, EndsWith("Saved as savegame.sav\n\n>"));
}

TEST(Restart, AsksForTheStoryNameAgainWhenItWasTyped) {
  TempDir dir;
  fs::copy_file(kStory, dir / "commands.adv");
  const PagelotRun run = runPagelot(dir.path(), {}, typed({"commands", "X", "y", "commands", "Q", "y"}));
  EXPECT_EQ(run.status, 0);
  const std::size_t restart = run.out.find(kRestartQuestion + "y\n");
  ASSERT_NE(restart, std::string::npos) << run.out;
  const std::string after = run.out.substr(restart);
  EXPECT_THAT(after, HasSubstr("(Enter * to list, Q to quit)\nFilename: commands\n"));
  EXPECT_THAT(after, HasSubstr(kHall + "\n\n>Q\n"));
  EXPECT_THAT(after, EndsWith("Press any key to exit.\n"));
}

TEST(Quit, EndsTheGameOnlyWhenConfirmed) {
  TempDir dir;
  const PagelotRun run = play(dir, {"Q", "n", "A", "Q", "y", "L"});
  EXPECT_THAT(run.out, HasSubstr("   A damp cellar."));
  // Nothing typed after the confirmation is read.
  EXPECT_THAT(run.out, Not(HasSubstr(">L\n")));
  EXPECT_THAT(run.out, EndsWith("y\nPress any key to exit.\n"));
}

}  // namespace
