// The launcher's Load and clean-up tick with the stand-in terminal and the real
// pagelot: what is placed where, how the game is started, and that both folders are as
// they were once the game is over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "standin.h"
#include "story_launch.h"

namespace ludovan {
namespace {

namespace fs = std::filesystem;

const std::string kStory = "#startHall\r\n* Hall\r\n   A quiet hall.\r\n+Leave+Garden\r\n* Garden\r\n   Sunlight.\r\n#win\r\n#endtiny\r\n";
const std::string kOwnPagelot = "#!/bin/sh\nexec \"" PAGELOT_PATH "\" \"$@\"\n";

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : standin::listFolder(folder)) files[name] = standin::readFile(folder + "/" + name);
  return files;
}

bool exists(const std::string& path) { return fs::exists(path); }

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = fs::current_path();
    home = standin::makeTempFolder();
    stories = standin::makeTempFolder();
    consolewin::setProgramDirectory(empty_);
    fs::current_path(home);
  }
  void TearDown() override {
    fs::current_path(oldDir_);
    consolewin::setProgramDirectory({});
    fs::remove_all(home);
    fs::remove_all(stories);
    fs::remove_all(empty_);
  }
  void ownPagelot() {
    standin::writeFile(home + "/pagelot", kOwnPagelot);
    ::chmod((home + "/pagelot").c_str(), 0755);
  }
  // Ticks until the clean-up has completed; false when it has not within the limit.
  bool tickUntilClean(std::chrono::seconds limit = std::chrono::seconds(15)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      Timer1Tick(state);
      if (!state.copyflag && !state.flagtwo) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  standin::Terminal terminal;
  LauncherState state;
  std::string home;     // the launcher's current directory
  std::string stories;  // another folder
 private:
  fs::path oldDir_;
  std::string empty_ = standin::makeTempFolder();
};

struct LoadCase {
  const char* label;
  bool inOwnFolder;
  bool launcherHasPagelot;
  const char* fileName;  // "" when nothing is selected in the list
  bool terminalReturnsAtOnce;
  const char* playedAs;  // the name pagelot gets; "" for none
};

class LoadCases : public LaunchTest, public ::testing::WithParamInterface<LoadCase> {};

// The game waits at its first prompt until the test lets it go, so that what Load
// placed can be seen while it runs and the tick shown to wait for its end.
TEST_P(LoadCases, PlacesStartsAndCleansUp) {
  const LoadCase& c = GetParam();
  if (c.launcherHasPagelot) ownPagelot();
  const std::string folder = c.inOwnFolder ? home : stories;
  if (*c.fileName) standin::writeFile(folder + "/" + c.fileName, kStory);
  const auto homeBefore = snapshot(home);
  const auto folderBefore = snapshot(folder);
  terminal.detach(c.terminalReturnsAtOnce);
  terminal.holdInput(1);

  const LoadOutcome outcome = Load(state, folder, c.fileName);
  ASSERT_EQ(outcome.result, LoadResult::Started) << outcome.message;
  EXPECT_FALSE(state.busyflag);
  EXPECT_EQ(fs::current_path().string(), home);
  ASSERT_TRUE(terminal.waitFor(1, false));
  const standin::Run started = terminal.run(1);
  EXPECT_EQ(started.cwd, folder);
  const bool copied = !c.inOwnFolder;
  const std::string program = copied || c.launcherHasPagelot ? "./pagelot" : terminal.tools + "/pagelot";
  std::vector<std::string> tail{program};
  if (*c.playedAs) tail.push_back(c.playedAs);
  ASSERT_GE(started.argv.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(started.argv.end() - static_cast<long>(tail.size()), started.argv.end()), tail);
  EXPECT_EQ(state.copyflag, copied);
  EXPECT_EQ(exists(folder + "/pagelot"), copied || c.launcherHasPagelot);
  EXPECT_EQ(exists(home + "/Qpagelo"), copied);
  EXPECT_EQ(exists(folder + "/jizztsw.ppp"), std::string(c.playedAs) == "jizztsw.ppp");

  // The game runs: the ticks leave everything in place.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Timer1Tick(state);
  EXPECT_EQ(fs::current_path().string(), home);
  EXPECT_EQ(exists(folder + "/pagelot"), copied || c.launcherHasPagelot);
  EXPECT_EQ(state.copyflag, copied);

  terminal.feed(1, "A\n");
  terminal.release(1);
  ASSERT_TRUE(tickUntilClean());
  ASSERT_TRUE(terminal.waitFor(1, true));
  const standin::Run played = terminal.run(1);
  EXPECT_EQ(played.status, 0);
  if (*c.playedAs) {
    EXPECT_NE(played.output.find("Sunlight."), std::string::npos) << played.output;
  } else {
    EXPECT_NE(played.output.find("Filename"), std::string::npos) << played.output;
  }
  EXPECT_EQ(snapshot(home), homeBefore);
  EXPECT_EQ(snapshot(folder), folderBefore);
}

const LoadCase kLoadCases[] = {
    {"OwnFolderShortName", true, true, "book.adv", false, "book.adv"},
    {"OwnFolderLongName", true, true, "mystory.adv", false, "jizztsw.ppp"},
    {"OtherFolderShortName", false, true, "book.adv", false, "book.adv"},
    {"OtherFolderLongName", false, true, "mystory.adv", false, "jizztsw.ppp"},
    {"OtherFolderKitsInterpreter", false, false, "story.adv", false, "jizztsw.ppp"},
    {"OwnFolderKitsInterpreter", true, false, "book.adv", false, "book.adv"},
    {"NothingSelected", false, true, "", false, ""},
    {"TerminalReturnsAtOnce", false, true, "mystory.adv", true, "jizztsw.ppp"},
};
INSTANTIATE_TEST_SUITE_P(Launcher, LoadCases, ::testing::ValuesIn(kLoadCases),
                         [](const auto& param) { return std::string(param.param.label); });

// A long name is played from a copy that has no settings file beside it: a story in
// German is played in German all the same, its language on pagelot's command line.
TEST_F(LaunchTest, ACopiedStoryKeepsItsLanguage) {
  ownPagelot();
  standin::writeFile(stories + "/mystory.adv", kStory);
  standin::writeFile(stories + "/mystory.settings", "[story]\nlanguage = de\n");
  terminal.holdInput(1);
  const LoadOutcome outcome = Load(state, stories, "mystory.adv");
  ASSERT_EQ(outcome.result, LoadResult::Started) << outcome.message;
  ASSERT_TRUE(terminal.waitFor(1, false));
  const standin::Run started = terminal.run(1);
  const std::vector<std::string> tail{"./pagelot", "--language", "de", "jizztsw.ppp"};
  ASSERT_GE(started.argv.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(started.argv.end() - static_cast<long>(tail.size()), started.argv.end()), tail);
  terminal.feed(1, "A\n");
  terminal.release(1);
  ASSERT_TRUE(tickUntilClean());
  ASSERT_TRUE(terminal.waitFor(1, true));
  EXPECT_NE(terminal.run(1).output.find("Zum Beenden eine beliebige Taste dr\u00fccken."), std::string::npos)
      << terminal.run(1).output;
}

TEST_F(LaunchTest, AFileNotBeginningWithStartIsRefusedWithNothingCopied) {
  ownPagelot();
  for (const char* first : {" #startHall", "#Start", "Dear diary"}) {
    standin::writeFile(stories + "/notes.adv", std::string(first) + "\r\n* Hall\r\n");
    const auto homeBefore = snapshot(home);
    const auto storiesBefore = snapshot(stories);
    const LoadOutcome outcome = Load(state, stories, "notes.adv");
    EXPECT_EQ(outcome.result, LoadResult::WrongFormat) << first;
    EXPECT_EQ(outcome.message, "File not in correct format");
    EXPECT_FALSE(state.busyflag);
    EXPECT_EQ(snapshot(home), homeBefore);
    EXPECT_EQ(snapshot(stories), storiesBefore);
  }
  EXPECT_EQ(terminal.runs(), 0);
}

// A refused file in another folder leaves the pending clean-up where the game runs.
TEST_F(LaunchTest, ARefusedFileLeavesThePendingCleanUpAlone) {
  ownPagelot();
  const std::string other = stories + "/other";
  fs::create_directory(other);
  standin::writeFile(stories + "/mystory.adv", kStory);
  standin::writeFile(other + "/notes.adv", "Dear diary\r\n");
  standin::writeFile(other + "/pagelot", "the player's own file\n");
  const auto homeBefore = snapshot(home);
  const auto storiesBefore = snapshot(stories);
  const auto otherBefore = snapshot(other);
  terminal.holdInput(1);
  ASSERT_EQ(Load(state, stories, "mystory.adv").result, LoadResult::Started);
  EXPECT_EQ(Load(state, other, "notes.adv").result, LoadResult::WrongFormat);
  terminal.feed(1, "A\n");
  terminal.release(1);
  ASSERT_TRUE(tickUntilClean());
  EXPECT_EQ(snapshot(stories), storiesBefore);
  EXPECT_EQ(snapshot(other), otherBefore);
  EXPECT_EQ(snapshot(home), homeBefore);
}

// A "pagelot" that the player keeps beside the stories is neither replaced nor removed.
TEST_F(LaunchTest, AnInterpreterAlreadyInTheStoryFolderIsLeftAlone) {
  ownPagelot();
  standin::writeFile(stories + "/pagelot", "the player's own file\n");
  standin::writeFile(stories + "/book.adv", kStory);
  const auto storiesBefore = snapshot(stories);
  terminal.input(1, "A\n");
  ASSERT_EQ(Load(state, stories, "book.adv").result, LoadResult::Started);
  ASSERT_TRUE(terminal.waitFor(1, true));
  EXPECT_EQ(terminal.run(1).argv.back(), "book.adv");
  EXPECT_EQ(terminal.run(1).argv[terminal.run(1).argv.size() - 2], home + "/pagelot");
  EXPECT_NE(terminal.run(1).output.find("Sunlight."), std::string::npos);
  ASSERT_TRUE(tickUntilClean());
  EXPECT_EQ(snapshot(stories), storiesBefore);
  EXPECT_FALSE(exists(home + "/Qpagelo"));
}

// A start that fails tells why and takes back what it placed.
TEST_F(LaunchTest, AFailedStartSaysWhyAndLeavesNothingBehind) {
  ownPagelot();
  standin::writeFile(stories + "/mystory.adv", kStory);
  const auto homeBefore = snapshot(home);
  const auto storiesBefore = snapshot(stories);
  fs::remove(terminal.tools + "/x-terminal-emulator");
  terminal.onlyTools();
  const LoadOutcome outcome = Load(state, stories, "mystory.adv");
  EXPECT_EQ(outcome.result, LoadResult::Failed);
  EXPECT_NE(outcome.message.find("terminal"), std::string::npos) << outcome.message;
  EXPECT_FALSE(state.copyflag || state.flagtwo || state.busyflag);
  EXPECT_EQ(fs::current_path().string(), home);
  EXPECT_EQ(snapshot(home), homeBefore);
  EXPECT_EQ(snapshot(stories), storiesBefore);
}

TEST_F(LaunchTest, BeforeTheFirstStartATickDoesNothing) {
  Timer1Tick(state);
  EXPECT_EQ(fs::current_path().string(), home);
  EXPECT_TRUE(state.thepath.empty());
}

}  // namespace
}  // namespace ludovan
