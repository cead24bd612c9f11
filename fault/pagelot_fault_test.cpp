// Faults while pagelot plays: killed at every step of a SAVE, a full disk during SAVE, and
// the story file taken away while the game plays it. The real pagelot, in plain mode.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <unistd.h>

#include <iostream>

#include "child.h"

namespace fault {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kStory = fs::path(KIT_SOURCE_DIR) / "interpreter/tests/fixtures/commands/commands.adv";
const std::string kLoaded = "Loaded from savegame.sav successful.";

Finished play(const fs::path& dir, const std::vector<std::string>& lines, const std::string& story = "commands.adv") {
  return runToEnd(dir, {PAGELOT_PATH, story}, typed(lines));
}

// A folder with the story and a save made in the cellar ("before"); the session under test
// climbs the stairs and saves over it ("after").
struct SaveScene {
  Folder dir;
  std::string before;
  SaveScene() {
    fs::copy_file(kStory, dir / "commands.adv");
    play(dir.path(), {"A", "S", ""});
    before = readFile(dir / "savegame.sav");
  }
};
const std::vector<std::string> kSaveSession = {"E", "S", "", "I"};

TEST(PagelotSave, KilledAtAnyStepTheSaveIsAsBeforeOrAsAfter) {
  if (!canInjectFaults()) GTEST_SKIP() << "strace cannot inject faults here";
  std::string after;
  {
    SaveScene scene;
    ASSERT_EQ(play(scene.dir.path(), kSaveSession).status, 0);
    after = readFile(scene.dir / "savegame.sav");
    ASSERT_NE(after, scene.before);
  }
  int asBefore = 0, asAfter = 0;
  for (const std::string call : {"openat", "write", "fsync", "close", "rename"}) {
    for (int n = 1; n < 400; ++n) {
      SaveScene scene;
      const Finished run = runToEnd(scene.dir.path(), killedAt(call, n, {PAGELOT_PATH, "commands.adv"}), typed(kSaveSession));
      if (run.status != kKilled) {
        EXPECT_EQ(run.status, 0) << call << " " << n;
        break;
      }
      const std::string save = readFile(scene.dir / "savegame.sav");
      ASSERT_TRUE(save == scene.before || save == after) << "killed at " << call << " #" << n << ":\n" << save;
      (save == after ? asAfter : asBefore)++;
      // Whatever it holds, the save loads.
      EXPECT_THAT(play(scene.dir.path(), {"R", ""}).out, HasSubstr(kLoaded)) << call << " " << n;
      // Only an unfinished copy may be left beside it.
      for (const std::string& name : namesIn(scene.dir.path()))
        EXPECT_TRUE(name == "commands.adv" || name.starts_with("savegame.sav")) << name;
    }
  }
  EXPECT_GT(asBefore, 0);
  EXPECT_GT(asAfter, 0);
  std::cout << asBefore + asAfter << " kill points: " << asBefore << " as before, " << asAfter << " as after\n";
}

TEST(PagelotSave, AFullDiskIsReportedAndPlayGoesOnWithTheOldSaveKept) {
  SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small filesystem here";
  Folder storyDir;
  fs::copy_file(kStory, storyDir / "commands.adv");
  const std::string story = (storyDir / "commands.adv").string();
  ASSERT_EQ(play(disk.path(), {"A", "S", ""}, story).status, 0);
  const std::string before = readFile(disk.path() / "savegame.sav");
  disk.fill("filler");

  const Finished full = play(disk.path(), {"E", "S", "", "I"}, story);
  EXPECT_EQ(full.status, 0);
  EXPECT_THAT(full.out, HasSubstr("\nCould not save the game: No space left on device.\n"));
  EXPECT_THAT(full.out, HasSubstr(">I\n\u2666 LAMP\n"));
  EXPECT_EQ(readFile(disk.path() / "savegame.sav"), before);
  EXPECT_EQ(namesIn(disk.path()), (std::set<std::string>{"filler", "savegame.sav"}));

  // With room again, the same save works.
  fs::remove(disk.path() / "filler");
  EXPECT_THAT(play(disk.path(), {"E", "S", ""}, story).out, HasSubstr("Saved as savegame.sav"));
  EXPECT_NE(readFile(disk.path() / "savegame.sav"), before);
}

struct StoryFault {
  const char* label;
  void (*apply)(const fs::path& story);
  const char* message;  // what the player is told
  int status;
  bool asNobody = false;  // played as user nobody, whom file permissions bind (root they do not)
};

// pagelot run as user nobody, for a file made unreadable; empty when that cannot be done here.
std::vector<std::string> asNobody(const std::vector<std::string>& argv, const fs::path& dir) {
  const char* setpriv = "/usr/bin/setpriv";
  if (::geteuid() != 0 || ::access(setpriv, X_OK) != 0) return {};
  std::vector<std::string> out{setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
  out.insert(out.end(), argv.begin(), argv.end());
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  // The program itself must be within nobody's reach.
  if (runToEnd(dir, out, "").out.find("PAGELOT") == std::string::npos) return {};
  return out;
}

const StoryFault kStoryFaults[] = {
    // The file is looked for again at its name: start-up asks for another one.
    {"removed", [](const fs::path& s) { fs::remove(s); }, "No such file exists.", 0},
    {"replaced by a folder",
     [](const fs::path& s) {
       fs::remove(s);
       fs::create_directory(s);
     },
     " ERROR:  75 ", 1},
    {"emptied", [](const fs::path& s) { fs::resize_file(s, 0); }, " ERROR:  62 ", 1},
    {"cut short", [](const fs::path& s) { fs::resize_file(s, 100); }, " ERROR:  62 ", 1},
    {"made unreadable", [](const fs::path& s) { fs::permissions(s, fs::perms::none); }, " ERROR:  70 ", 1, true},
};

TEST(PagelotStory, TakenAwayDuringPlayIsReportedWithoutACrash) {
  for (const StoryFault& f : kStoryFaults) {
    SCOPED_TRACE(f.label);
    Folder dir;
    fs::copy_file(kStory, dir / "commands.adv");
    std::vector<std::string> argv{PAGELOT_PATH, "commands.adv"};
    if (f.asNobody) {
      argv = asNobody(argv, dir.path());
      if (argv.empty()) {
        std::cout << "skipped: " << f.label << " (cannot run pagelot as another user here)\n";
        continue;
      }
    }
    Child game(dir.path(), argv);
    ASSERT_TRUE(game.waitForOutput("You stand in a hall."));
    f.apply(dir / "commands.adv");
    // Down to the cellar and back up: the way back makes pagelot read the file again.
    game.write(typed({"A", "A", "I", "L"}));
    const int status = game.finish();
    EXPECT_EQ(status, f.status);
    EXPECT_THAT(game.out(), HasSubstr(std::string(">A\n") + f.message + "\n"));
    EXPECT_EQ(game.err(), "");
  }
}

}  // namespace
}  // namespace fault
