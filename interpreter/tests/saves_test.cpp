// Saved games, played on the real pagelot: the save file's bytes, restoring in the same
// and a later run, the file-name rule, listings, refused and broken save files, and
// saves that fail or are cut short.
#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console.h"
#include "game.h"
#include "pagelot_run.h"
#include "saves.h"
#include "scripted_frontend.h"
#include "virtual_screen.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The story played by nearly all tests here. The texts below are its paragraphs as shown, so a
// change to the fixture must be matched in them.
const fs::path kStory = fs::path(KIT_SOURCE_DIR) / "interpreter/tests/fixtures/commands/commands.adv";

// Both dialogs end right after the colon because the typed name is echoed there. Their first lines
// differ, so a save and a restore cannot be mistaken for each other.
const std::string kSaveDialog = "(Default is savegame.sav;\nQ to cancel, * to list)\nEnter an 8 letter filename:";
const std::string kRestoreDialog = "(Default name is savegame.sav, Q to cancel, * to list)\nEnter an 8 letter filename:";
// The paragraph texts stop before the blank row and the prompt, which is where replyTo cuts, so
// they can be compared with its result directly.
const std::string kHall =
    "   You stand in a hall.\n\nA) Go down\nB) Count eight\nC) Count nine\nD) Count eleven\nE) Climb the stairs";
const std::string kCellar = "   A damp cellar.\n\nA) Back up\nB) Climb the stairs";
// The two forms of the stairs show whether the lamp is carried. Without it the first option is
// gone and Go down moves from B to A, which matters when choosing the letters to type.
const std::string kStairsLit = "   Dark stairs.\n\nA) Light the lamp\nB) Go down";
const std::string kStairsDark = "   Dark stairs.\n\nA) Go down";
const std::string kLamp = "\u2666 LAMP";

// The story's length in the number form of line 1.
std::string lengthLine(long long delta = 0) {
  // A story of 900 bytes gives " 900 ", and with a delta of 1 " 901 ", the line a story one byte
  // longer would have. The size is made signed first so that a negative delta works too.
  return " " + std::to_string(static_cast<long long>(fs::file_size(kStory)) + delta) + " ";
}

void copyStory(const TempDir& dir) {
  // Overwriting lets a test play twice in one directory; the copy has the same length, so an
  // earlier save still fits it.
  fs::copy_file(kStory, dir / "commands.adv", fs::copy_options::overwrite_existing);
}

// Plays the story in dir with the lines typed, starting in the Hall.
PagelotRun play(const TempDir& dir, const std::vector<std::string>& lines) {
  // Each call starts a new run of the program, so the files in dir are the only thing that one
  // call hands to the next.
  copyStory(dir);
  PagelotRun run = runPagelot(dir.path(), {"commands.adv"}, typed(lines));
  EXPECT_EQ(run.status, 0) << run.out;
  return run;
}

// What the program printed after the last (or the first) time `line` was typed at the
// ">" prompt, up to the next prompt.
std::string replyTo(const std::string& out, const std::string& line, bool first = false) {
  // The echo must fill the whole prompt line. A name typed into a dialog follows "filename:" and
  // not ">", so it is not taken for a command.
  const std::string echo = "\n>" + line + "\n";
  const std::size_t at = first ? out.find(echo) : out.rfind(echo);
  // Returning a message, not an empty string, makes the failed comparison say that the command was
  // not reached.
  if (at == std::string::npos) return "(never typed: " + line + ")";
  const std::size_t from = at + echo.size();
  // A reply may hold blank rows of its own, so the cut needs the blank row and the prompt
  // together. After the last prompt there may be no such mark, and the rest of the output is
  // taken.
  const std::size_t to = out.find("\n\n>", from);
  return out.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The names in dir itself, folders included but not what they hold. Comparing the whole set also
// catches a temporary file left behind by a save.
std::set<std::string> filesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// The lamp is carried from the Hall on, so the save on the stairs has LAMP. The second run goes
// down to the cellar, which drops it, and the same place in the file then reads @LAMP: an object
// not carried keeps its line and gets the @.
TEST(SaveFile, HoldsTheStoryLengthTheParagraphAndEveryObject) {
  TempDir dir;
  play(dir, {"E", "S", ""});
  EXPECT_EQ(dir.readFile("savegame.sav"), lengthLine() + "\r\nStairs\r\nLAMP\r\n-SEEN\r\n@LOOK\r\n");
  // A second save of that name replaces the first without a question.
  const PagelotRun run = play(dir, {"A", "S", ""});
  EXPECT_EQ(replyTo(run.out, "S"), kSaveDialog + "\nSaved as savegame.sav");
  EXPECT_EQ(dir.readFile("savegame.sav"), lengthLine() + "\r\nCellar\r\n@LAMP\r\n-SEEN\r\n@LOOK\r\n");
}

TEST(Restore, ShowsTheSavedParagraphWithTheSavedObjects) {
  TempDir dir;
  // Saved on the stairs with the lamp; then down to the cellar, which drops it.
  const PagelotRun run = play(dir, {"E", "S", "", "B", "B", "I", "R", "", "I"});
  // Checked before the restore, so that the lit stairs seen afterwards can come from the file
  // alone and not from the game's state at that moment.
  EXPECT_EQ(replyTo(run.out, "B"), kStairsDark);
  EXPECT_EQ(replyTo(run.out, "R"), kRestoreDialog + "\nLoaded from savegame.sav successful.\n\n" + kStairsLit);
  EXPECT_EQ(replyTo(run.out, "I"), kLamp);
}

// The second run begins in the Hall, so showing the stairs proves that the paragraph came from the
// file. The name is typed without its ending and still finds later.sav.
TEST(Restore, WorksInALaterRunOfTheProgram) {
  TempDir dir;
  play(dir, {"E", "S", "later"});
  const PagelotRun run = play(dir, {"R", "later", "I"});
  EXPECT_EQ(replyTo(run.out, "R"), kRestoreDialog + "later\nLoaded from later.sav successful.\n\n" + kStairsLit);
  EXPECT_EQ(replyTo(run.out, "I"), kLamp);
}

// One save file given to the restore dialog, and whether it must be accepted. The text in what
// also becomes the test's name, so it must differ between cases even after its blanks and signs
// turn into underscores.
struct SaveFileCase {
  const char* what;
  std::string bytes;
  bool loads;
};

// GoogleTest finds this by the type's namespace and prints the short description in place of the
// struct's raw bytes.
void PrintTo(const SaveFileCase& c, std::ostream* os) { *os << c.what; }

class SaveFileCheck : public ::testing::TestWithParam<SaveFileCase> {};

// The file asks for the dark stairs without the lamp. A refused file changes nothing:
// the Hall and the lamp stay.
TEST_P(SaveFileCheck, LoadsOnlyAWholeSaveOfThisStory) {
  const SaveFileCase& c = GetParam();
  TempDir dir;
  dir.writeFile("given.sav", c.bytes);
  const PagelotRun run = play(dir, {"R", "given", "I", "L"});
  const std::string reply = replyTo(run.out, "R");
  if (c.loads) {
    EXPECT_EQ(reply, kRestoreDialog + "given\nLoaded from given.sav successful.\n\n" + kStairsDark);
    // The file lists -SEEN as carried, yet the inventory must be empty: a flag is not shown to the
    // player.
    EXPECT_EQ(replyTo(run.out, "I"), "You are not carrying anything.");
  } else {
    EXPECT_EQ(reply, kRestoreDialog + "given\nInvalid save file.");
    EXPECT_EQ(replyTo(run.out, "I"), kLamp);
    EXPECT_EQ(replyTo(run.out, "L"), kHall);
  }
}

// Starts with the line end that closes the length line, so it can be put straight after
// lengthLine(). The objects stand in the story's order, LAMP, -SEEN, LOOK.
const std::string kDarkLines = "\r\nStairs\r\n@LAMP\r\n-SEEN\r\n@LOOK\r\n";

// The number may have blanks before it and other characters after it, but not before it. Dropping
// the blanks is done by position: " 900 " has 5 characters, so substr(1, 3) leaves "900". The
// object lines must be complete and name this story's objects, so a file cut after @LAMP or with
// @BOOK in place of @LOOK is refused, while further lines after the last object are ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFileCheck,
    ::testing::Values(
        SaveFileCase{"as written", lengthLine() + kDarkLines, true},
        SaveFileCase{"number without blanks", lengthLine().substr(1, lengthLine().size() - 2) + kDarkLines, true},
        SaveFileCase{"number followed by more", "   " + lengthLine() + "x" + kDarkLines, true},
        SaveFileCase{"lines after the objects", lengthLine() + kDarkLines + "EXTRA\r\n", true},
        SaveFileCase{"Linux line ends", lengthLine() + "\nStairs\n@LAMP\n-SEEN\n@LOOK\n", true},
        SaveFileCase{"story of another length", lengthLine(1) + kDarkLines, false},
        SaveFileCase{"not a number", "x" + lengthLine() + kDarkLines, false},
        SaveFileCase{"cut after an object", lengthLine() + "\r\nStairs\r\n@LAMP\r\n", false},
        SaveFileCase{"length line only", lengthLine() + "\r\n", false},
        SaveFileCase{"empty file", "", false},
        SaveFileCase{"another story's objects", lengthLine() + "\r\nStairs\r\n@LAMP\r\n-SEEN\r\n@BOOK\r\n", false},
        SaveFileCase{"no paragraph named", lengthLine() + "\r\n\r\n@LAMP\r\n-SEEN\r\n@LOOK\r\n", false}),
    [](const ::testing::TestParamInfo<SaveFileCase>& param) {
      // GoogleTest accepts letters, digits and underscores in a test name, so "another story's
      // objects" becomes another_story_s_objects. The cast is needed because isalnum is undefined
      // for negative char values.
      std::string name = param.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

struct NameCase {
  std::string typed;
  std::string printed;  // what the dialog prints after the typed name
  std::string file;
};

// The quotes keep the case with the empty name visible in a failure message.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class SaveName : public ::testing::TestWithParam<NameCase> {};

// The second save is opened just to read the default it offers and is cancelled with q, so the
// directory must still hold one save beside the story.
TEST_P(SaveName, BecomesTheFileAndTheNextDefault) {
  const NameCase& c = GetParam();
  TempDir dir;
  const PagelotRun run = play(dir, {"S", c.typed, "S", "q"});
  EXPECT_EQ(replyTo(run.out, "S", true), kSaveDialog + c.typed + "\n" + c.printed);
  EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"commands.adv", c.file}));
  EXPECT_THAT(replyTo(run.out, "S"), StartsWith("(Default is " + c.file + ";\n"));
}

// A final .sav in small letters is taken off, other dots turn into underscores with one message
// for each, and the name is cut to 8 letters. GAME.SAV is in capitals, so its dot is converted and
// the result is GAME_SAV.sav. Blanks, accents and capitals are kept.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveName,
    ::testing::Values(NameCase{"", "Saved as savegame.sav", "savegame.sav"},
                      NameCase{"game", "Saved as game.sav", "game.sav"},
                      NameCase{"game.sav", "Saved as game.sav", "game.sav"},
                      NameCase{"a.b.c", "(Converting . to _)\n(Converting . to _)\nSaved as a_b_c.sav", "a_b_c.sav"},
                      NameCase{"abcdefghijkl", "Saved as abcdefgh.sav", "abcdefgh.sav"},
                      NameCase{"GAME.SAV", "(Converting . to _)\nSaved as GAME_SAV.sav", "GAME_SAV.sav"},
                      NameCase{"My Game", "Saved as My Game.sav", "My Game.sav"},
                      NameCase{"r\u00e9sum\u00e9", "Saved as r\u00e9sum\u00e9.sav", "r\u00e9sum\u00e9.sav"}));

// The same file is reached by every spelling that the name rule makes equal.
TEST(SaveName, RestoreFindsTheFileUnderEqualSpellings) {
  const std::vector<std::pair<std::string, std::string>> spellings = {
      {"abcdefghijkl", "abcdefgh"}, {"quest", "quest.sav"}, {"GAME.SAV", "GAME_SAV"}};
  for (const auto& [saved, restored] : spellings) {
    TempDir dir;
    // B goes down to the cellar, which drops the lamp, so the lit stairs appear again only if the
    // second spelling reached the saved file.
    const PagelotRun run = play(dir, {"E", "S", saved, "B", "R", restored});
    EXPECT_THAT(replyTo(run.out, "R"), HasSubstr(" successful.\n\n" + kStairsLit)) << saved << " / " << restored;
  }
}

TEST(SaveName, ASlashNeverLeavesTheCurrentDirectory) {
  for (const std::string name : {"sub/x", "../up", "/tmp/abs"}) {
    TempDir dir;
    fs::create_directory(dir / "sub");
    // This save would load if the slash were followed, so "Load file not found." for sub/x shows
    // that the name was refused and not merely that no file was there.
    dir.writeFile("sub/x.sav", lengthLine() + kDarkLines);
    const PagelotRun run = play(dir, {"S", name, "R", name, "I"});
    const std::string converted = name == "../up" ? "(Converting . to _)\n(Converting . to _)\n" : "";
    EXPECT_THAT(run.out, HasSubstr("filename:" + name + "\n" + converted + "Save name invalid.\n")) << name;
    // The refused name is still offered as the next default, after its dots have been converted:
    // ../up comes back as __/up.sav.
    EXPECT_EQ(replyTo(run.out, "R"),
              "(Default name is " + (name == "../up" ? std::string("__/up") : name) + ".sav, Q to cancel, * to list)\n" +
                  "Enter an 8 letter filename:" + name + "\n" + converted + "Load file not found.")
        << name;
    EXPECT_EQ(replyTo(run.out, "I"), kLamp) << name;
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"commands.adv", "sub"})) << name;
    EXPECT_EQ(filesIn(dir / "sub"), (std::set<std::string>{"x.sav"})) << name;
    // The third name is an absolute path of exactly 8 letters, so shortening does not change it
    // and a save that followed it would land here.
    EXPECT_FALSE(fs::exists(fs::path("/tmp/abs.sav")));
  }
}

TEST(Restore, AMissingFileIsReportedAndPlayGoesOn) {
  TempDir dir;
  // The empty answer asks for the default savegame.sav, which does not exist. The second dialog
  // then still offers that default.
  const PagelotRun run = play(dir, {"R", "", "R", "nosuch", "I"});
  EXPECT_EQ(replyTo(run.out, "R"), kRestoreDialog + "nosuch\nLoad file not found.");
  EXPECT_EQ(replyTo(run.out, "I"), kLamp);
}

TEST(Dialogs, QCancelsWithoutWritingAnything) {
  for (const std::string answer : {"q", "Q"}) {
    TempDir dir;
    const PagelotRun run = play(dir, {"S", answer, "R", answer, "I"});
    // The reply ends at the echoed answer: cancelling prints no message and goes straight back to
    // the prompt.
    EXPECT_EQ(replyTo(run.out, "S"), kSaveDialog + answer);
    EXPECT_EQ(replyTo(run.out, "R"), kRestoreDialog + answer);
    EXPECT_EQ(replyTo(run.out, "I"), kLamp);
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"commands.adv"}));
  }
}

TEST(Dialogs, StarWithNoSavedGameAsksAgain) {
  TempDir dir;
  const PagelotRun run = play(dir, {"S", "*", "q", "R", "*", "q"});
  // The first line end closes the typed star and the other two are blank rows, with no heading or
  // count of free bytes, before the dialog is asked again.
  EXPECT_EQ(replyTo(run.out, "S"), kSaveDialog + "*\n\n\n" + kSaveDialog + "q");
  EXPECT_EQ(replyTo(run.out, "R"), kRestoreDialog + "*\n\n\n" + kRestoreDialog + "q");
}

TEST(Dialogs, StarListsTheSavedGamesAndTheDialogGoesOn) {
  TempDir dir;
  const PagelotRun run = play(dir, {"E", "S", "first", "B", "R", "*", "first"});
  const std::string reply = replyTo(run.out, "R");
  // The name is padded to 8 places, so first gets three blanks before .sav. The number of free
  // bytes depends on the disk, so the reply is checked in two parts around it.
  EXPECT_THAT(reply, StartsWith("(Default name is first.sav, Q to cancel, * to list)\nEnter an 8 letter filename:*\n\n"
                                "first   .sav      \n "));
  EXPECT_THAT(reply, HasSubstr(" Bytes free\n\n(Default name is first.sav, Q to cancel, * to list)\n"
                               "Enter an 8 letter filename:first\nLoaded from first.sav successful.\n\n" +
                               kStairsLit));
}

// Runs the rest of a scope in another current directory.
class InDirectory {
 public:
  // The old directory is stored before the change, since the initializer runs before the body. The
  // current directory belongs to the whole process, so a test must not leave it changed for the
  // next one.
  explicit InDirectory(const fs::path& dir) : home_(fs::current_path()) { fs::current_path(dir); }
  ~InDirectory() { fs::current_path(home_); }
  // A copy would switch back a second time when it is destroyed.
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  fs::path home_;
};

// On the screen, the dialog asks on the overlay page and answers on the story page, in
// the row below the command.
TEST(Dialogs, AskOnTheOverlayPageAndAnswerOnTheStoryPage) {
  using pagelot::VirtualScreen;
  TempDir dir;
  copyStory(dir);
  // Declared after dir and so destroyed before it: the process leaves the temporary directory
  // before that is removed.
  InDirectory here(dir.path());
  pagelot::ScriptedFrontend keys;
  // The keys are queued before the dialog is called, because it reads them while it runs.
  keys.type("mine");
  keys.press(pagelot::Key::Enter);
  pagelot::Console console(keys);
  pagelot::Game game(console);
  console.InitScreen();
  // The story must be open before saving, since the first line of the save holds its length. The
  // fields set below take the place of a played game: prevpara becomes the paragraph line and
  // objtable the object lines, in order and with their @ kept.
  ASSERT_EQ(game.reader.open("commands.adv"), 0);
  game.savename = "savegame.sav";
  game.prevpara = "Hall";
  game.objtable = {"LAMP", "@-SEEN"};
  // These three rows put the command in row 3, so the answer is expected in row 4 of the story
  // page.
  console.printLine("   You stand in a hall.");
  console.printLine();
  console.printLine(">S");

  pagelot::SaveDialog(game);

  const VirtualScreen& screen = console.screen();
  EXPECT_EQ(screen.shownPage(), VirtualScreen::kStoryPage);
  const std::vector<std::string> overlay = {"(Default is savegame.sav;", "Q to cancel, * to list)",
                                            "Enter an 8 letter filename:mine"};
  const std::vector<std::string> story = {"   You stand in a hall.", "", ">S", "Saved as mine.sav"};
  // Rows are counted from 1 and compared at their full width of 80, so characters left over from
  // earlier text would fail as well.
  for (std::size_t i = 0; i < overlay.size(); ++i) {
    EXPECT_EQ(screen.rowText(VirtualScreen::kOverlayPage, static_cast<int>(i) + 1),
              overlay[i] + std::string(80 - overlay[i].size(), ' '));
  }
  for (std::size_t i = 0; i < story.size(); ++i) {
    EXPECT_EQ(screen.rowText(VirtualScreen::kStoryPage, static_cast<int>(i) + 1),
              story[i] + std::string(80 - story[i].size(), ' '));
  }
  EXPECT_EQ(dir.readFile("mine.sav"), lengthLine() + "\r\nHall\r\nLAMP\r\n@-SEEN\r\n");
}

// Failures of our own: each is one line on the story page, and the game goes on.
TEST(Dialogs, AFileThatCannotBeWrittenOrReadIsReported) {
  TempDir dir;
  // A folder with the name of a save can be neither written nor read as a file. The pipe is there
  // because a plain open for reading would wait for a writer that does not come, and the run would
  // hang.
  fs::create_directory(dir / "taken.sav");
  ASSERT_EQ(::mkfifo((dir / "pipe.sav").c_str(), 0600), 0);
  const PagelotRun run = play(dir, {"S", "taken", "R", "taken", "I", "R", "pipe", "L"});
  EXPECT_THAT(run.out, HasSubstr("filename:taken\nCould not save the game: Is a directory.\n"));
  EXPECT_THAT(run.out, HasSubstr("filename:taken\nCould not load the game: Is a directory.\n"));
  EXPECT_EQ(replyTo(run.out, "I"), kLamp);
  // The default is still taken.sav, so a name stays the default even when both its save and its
  // restore have failed.
  EXPECT_EQ(replyTo(run.out, "R"), "(Default name is taken.sav, Q to cancel, * to list)\nEnter an 8 letter filename:pipe\n"
                                   "Could not load the game: not a regular file.");
  EXPECT_EQ(replyTo(run.out, "L"), kHall);
  // Nothing half-written is left behind.
  EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"commands.adv", "taken.sav", "pipe.sav"}));
}

// A save into a folder that no longer exists is a name that cannot be made: the
// refusal of a bad name, not a failure of the disk.
TEST(Dialogs, ASaveWhoseFolderIsGoneIsANameRefused) {
  TempDir dir;
  copyStory(dir);
  pagelot::ScriptedFrontend keys;
  keys.type("gone");
  keys.press(pagelot::Key::Enter);
  pagelot::Console console(keys);
  pagelot::Game game(console);
  console.InitScreen();
  // Opened by its full path, because the test does not start in dir and moves to another directory
  // before the save.
  ASSERT_EQ(game.reader.open((dir / "commands.adv").string()), 0);
  game.prevpara = "Hall";
  const fs::path gone = dir / "gone";
  fs::create_directory(gone);
  {
    // The block makes the process step into the folder, lose it under its feet and return home
    // before the checks. On Linux an empty folder can be removed while it is current, and creating
    // a file in it then fails.
    InDirectory here(gone);
    fs::remove(gone);
    pagelot::SaveDialog(game);
  }
  EXPECT_EQ(console.screen().rowText(pagelot::VirtualScreen::kStoryPage, 1),
            "Save name invalid." + std::string(80 - 18, ' '));
  EXPECT_EQ(game.errcontext, -1);
}

// Runs one save under a limit on file sizes that the save file exceeds, as a full disk
// would. With SIGXFSZ ignored the write fails; with its default the program is killed in
// the middle of the save.
PagelotRun saveOverLimit(const TempDir& dir, bool killed) {
  // The story is copied before the limit is set, since this process is bound by it as well. For
  // the same reason the limits are put back right after the run.
  copyStory(dir);
  // The limits and the signal's handling pass to the child; no core file is wanted.
  rlimit oldSize{}, oldCore{};
  getrlimit(RLIMIT_FSIZE, &oldSize);
  getrlimit(RLIMIT_CORE, &oldCore);
  rlimit tightSize = oldSize, noCore = oldCore;
  // Too small for the save in the Hall: the length line takes at least 5 bytes with its line end,
  // and Hall and LAMP take 6 each, which makes 17. Lowering just the soft limit lets it be raised
  // again without special rights.
  tightSize.rlim_cur = 16;
  noCore.rlim_cur = 0;
  const auto oldHandler = std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
  setrlimit(RLIMIT_CORE, &noCore);
  setrlimit(RLIMIT_FSIZE, &tightSize);
  // Calls runPagelot directly because play() expects status 0, which a killed run does not give.
  PagelotRun run = runPagelot(dir.path(), {"commands.adv"}, typed({"S", "", "I"}));
  setrlimit(RLIMIT_FSIZE, &oldSize);
  setrlimit(RLIMIT_CORE, &oldCore);
  std::signal(SIGXFSZ, oldHandler);
  return run;
}

TEST(SaveFile, AFailedOrInterruptedSaveKeepsThePreviousSave) {
  for (const bool killed : {false, true}) {
    TempDir dir;
    // The earlier save is made on the stairs and the later one is tried in the Hall, so the two
    // differ and a partly replaced file would be noticed.
    play(dir, {"E", "S", ""});
    const std::string previous = dir.readFile("savegame.sav");
    const PagelotRun run = saveOverLimit(dir, killed);
    if (killed) {
      // A program ended by a signal is reported as 128 plus the signal's number, as shells do.
      EXPECT_EQ(run.status, 128 + SIGXFSZ) << run.out;
    } else {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(replyTo(run.out, "S"), kSaveDialog + "\nCould not save the game: File too large.");
      EXPECT_EQ(replyTo(run.out, "I"), kLamp);
      // Checked for the failed write alone: a killed program has no chance to remove what it had
      // begun.
      EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"commands.adv", "savegame.sav"}));
    }
    // Holds for both ways of failing, so a save must not empty or overwrite the old file before
    // the new one is completely written.
    EXPECT_EQ(dir.readFile("savegame.sav"), previous) << killed;
  }
}

}  // namespace
