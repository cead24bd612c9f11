// The build step with fake tools on PATH: what is started, what "exer.bat" does when
// the real /bin/sh runs it, and the messages for each outcome.
#include <gtest/gtest.h>

#include <unistd.h>

#include "build_driver.h"
#include "command_line.h"
#include "process_run.h"
#include "test_support.h"

namespace compiler {
namespace {

// A fake tool that writes one argument a line, between [ and ], to its log.
std::string recorder(const std::string& log, int status) {
  return "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '[%s]\\n' \"$a\" >> '" + log + "'; done\nexit " +
         std::to_string(status) + "\n";
}

const char* const kPackerDir = KIT_PACKER_DIR;

bool fileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

const std::vector<std::string> kStory = {"#startHall", "* Hall", "   A hall.", ">LAMP", "+Out+Yard", "#endq"};

class FakeTools : public ::testing::Test {
 protected:
  TempDir work;  // the editor's current directory
  TempDir books; // the story's directory
  TempDir bin;   // fake tools
  std::string log = bin.path() + "/log";
  std::string story = books.write("o'quest.adv", kStory);
  std::vector<std::string> logged() { return splitLines(readBytes(log)); }
};

TEST_F(FakeTools, Z5BuildStartsTheCompilerWithTheExactArguments) {
  bin.writeBytes("inform", recorder(log, 0), true);
  PathPrefix path(bin.path());
  CurrentDirectory cd(work.path());
  const BuildPlan plan = prepareBuildQuietly(story, work.path());
  ASSERT_TRUE(plan.ready) << plan.error;
  const RunResult run = runAndWait(plan.command);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(buildOutcome(plan, run.exitCode, run.output), "");
  const std::vector<std::string> expected = {"[" + bin.path() + "/inform]", "[$MAX_INDIV_PROP_TABLE_SIZE=30000]",
                                             "[$MAX_OBJECTS=28]", "[maingame.if]",
                                             "[" + books.path() + "/o'quest.z5]"};
  EXPECT_EQ(logged(), expected);
  // The kit's game was copied in, so that its Include finds ./advgame.h.
  EXPECT_EQ(readBytes(work.path() + "/maingame.if"), readBytes(kitGameSourcePath()));
}

// Jzexe, where there is one, packs as it always has, even with the kit's packer at hand.
TEST_F(FakeTools, ExerBatRunByShRunsTheCompilerThenThePacker) {
  bin.writeBytes("inform", recorder(log, 0), true);
  bin.writeBytes("Jzexe", recorder(log, 0), true);
  PathPrefix kitPacker(kPackerDir);
  PathPrefix path(bin.path());
  CurrentDirectory cd(work.path());
  const BuildPlan plan = prepareBuildQuietly(story, work.path(), 1);
  ASSERT_TRUE(plan.ready) << plan.error;
  EXPECT_EQ(plan.command, (std::vector<std::string>{"/bin/sh", "exer.bat"}));
  const std::string z5 = books.path() + "/o'\\''quest.z5";
  EXPECT_EQ(readBytes(work.path() + "/exer.bat"),
            "'inform' '$MAX_INDIV_PROP_TABLE_SIZE=30000' '$MAX_OBJECTS=28' 'maingame.if' '" + z5 + "' #\r\n" +
                "'Jzexe' '" + z5 + "' #\r\n" + "exit #\r\n");
  const RunResult run = runAndWait(plan.command);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
  const std::string unquoted = books.path() + "/o'quest.z5";
  const std::vector<std::string> expected = {"[" + bin.path() + "/inform]", "[$MAX_INDIV_PROP_TABLE_SIZE=30000]",
                                             "[$MAX_OBJECTS=28]", "[maingame.if]", "[" + unquoted + "]",
                                             "[" + bin.path() + "/Jzexe]", "[" + unquoted + "]"};
  EXPECT_EQ(logged(), expected);
  EXPECT_EQ(buildOutcome(plan, run.exitCode, run.output), "");
  EXPECT_EQ(buildSuccess(plan), "");  // where Jzexe puts its program is its own affair
  EXPECT_FALSE(fileExists(books.path() + "/o'quest"));
}

// Without Jzexe the kit's packer packs the story as saved into a program beside it, with
// no Inform build: no compiler on PATH, nothing generated, no Z-code game.
TEST_F(FakeTools, WithoutJzexeTheKitsPackerWritesTheProgramBesideTheStory) {
  PathPrefix kitPacker(kPackerDir);
  ::setenv("PATH", (std::string(kPackerDir) + ":" + bin.path()).c_str(), 1);  // no inform, no Jzexe
  CurrentDirectory cd(work.path());
  const BuildPlan plan = prepareBuildQuietly(story, work.path(), 1);
  ASSERT_TRUE(plan.ready) << plan.error;
  EXPECT_EQ(plan.command, (std::vector<std::string>{std::string(kPackerDir) + "/pagelot-pack", "--from-story",
                                                    books.path() + "/o'quest.adv"}));
  EXPECT_FALSE(fileExists(work.path() + "/exer.bat"));
  EXPECT_FALSE(fileExists(work.path() + "/advgame.h"));
  const RunResult run = runAndWait(plan.command);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(buildOutcome(plan, run.exitCode, run.output), "");
  const std::string program = books.path() + "/o'quest";
  EXPECT_EQ(buildSuccess(plan), "The story as last saved is packed into the program \"" + program +
                                    "\", which plays it on its own: no other file of the kit is needed.");
  ASSERT_EQ(::access(program.c_str(), X_OK), 0);
  const RunResult play = runAndWait({"/bin/sh", "-c", "exec \"$0\" </dev/null", program});
  EXPECT_EQ(play.exitCode, 0);
  EXPECT_NE(play.output.find("Press any key...\n   A hall.\n\nA) Out\n"), std::string::npos) << play.output;
  EXPECT_FALSE(fileExists(books.path() + "/o'quest.z5"));
}

TEST_F(FakeTools, MissingPackerBuildsTheZ5StoryAndSaysSo) {
  bin.writeBytes("inform", recorder(log, 0), true);
  PathPrefix path(bin.path());
  ::setenv("PATH", bin.path().c_str(), 1);  // neither Jzexe nor the kit's packer anywhere
  CurrentDirectory cd(work.path());
  const BuildPlan plan = prepareBuildQuietly(story, work.path(), 1);
  ASSERT_TRUE(plan.ready);
  EXPECT_TRUE(plan.packerMissing);
  EXPECT_EQ(plan.command[0], "inform");
  const RunResult run = runAndWait(plan.command);
  EXPECT_EQ(buildOutcome(plan, run.exitCode, run.output),
            "The Z5 story \"" + books.path() + "/o'quest.z5\" was built, but neither the packer \"Jzexe\" nor the "
            "kit's packer \"pagelot-pack\" was found, so no executable was made.");
}

TEST_F(FakeTools, GlulxBuildStartsTheCompilerForGlulx) {
  bin.writeBytes("inform", recorder(log, 0), true);
  PathPrefix path(bin.path());
  CurrentDirectory cd(work.path());
  const BuildPlan plan = prepareBuild(story, 1, work.path(), kitGameSourcePath(), BuildTarget::Glulx);
  ASSERT_TRUE(plan.ready) << plan.error;
  EXPECT_FALSE(plan.exe);  // no packer for a Glulx game
  const RunResult run = runAndWait(plan.command);
  EXPECT_EQ(buildOutcome(plan, run.exitCode, run.output), "");
  const std::vector<std::string> expected = {"[" + bin.path() + "/inform]", "[-G]", "[$DICT_WORD_SIZE=40]",
                                             "[$DICT_CHAR_SIZE=4]", "[maingame.if]",
                                             "[" + books.path() + "/o'quest.ulx]"};
  EXPECT_EQ(logged(), expected);
  EXPECT_EQ(readBytes(work.path() + "/exer.bat"), "");
}

// A "maingame.if" of an older kit (no Glulx part) stays for the Z5 build; the Glulx
// build compiles the kit's own, copied beside it, or says why it cannot.
TEST_F(FakeTools, OlderGameSourceGivesWayToTheKitsForGlulx) {
  bin.writeBytes("inform", recorder(log, 0), true);
  PathPrefix path(bin.path());
  CurrentDirectory cd(work.path());
  const std::string older = "! an older kit's game\n[ Main; ];\n";
  work.writeBytes("maingame.if", older);

  BuildPlan plan = prepareBuildQuietly(story, work.path());
  ASSERT_TRUE(plan.ready) << plan.error;
  EXPECT_EQ(plan.command[3], "maingame.if");

  plan = prepareBuild(story, 0, work.path(), kitGameSourcePath(), BuildTarget::Glulx);
  ASSERT_TRUE(plan.ready) << plan.error;
  EXPECT_EQ(plan.command[4], "maingame-kit.if");
  EXPECT_EQ(readBytes(work.path() + "/maingame-kit.if"), readBytes(kitGameSourcePath()));
  EXPECT_EQ(readBytes(work.path() + "/maingame.if"), older);
  ASSERT_EQ(plan.notes.size(), 1u);
  EXPECT_NE(plan.notes[0].find("comes from an older kit"), std::string::npos) << plan.notes[0];

  const std::string olderKit = bin.writeBytes("kit-maingame.if", older);
  const struct {
    std::string kit;
    const char* why;
  } refusals[] = {{bin.path() + "/none.if", "the kit's own was not found at"},
                  {olderKit, "neither can the kit's own at"}};
  for (const auto& r : refusals) {
    plan = prepareBuild(story, 0, work.path(), r.kit, BuildTarget::Glulx);
    EXPECT_FALSE(plan.ready);
    EXPECT_NE(plan.error.find("cannot build a Glulx game"), std::string::npos) << plan.error;
    EXPECT_NE(plan.error.find(r.why), std::string::npos) << plan.error;
  }
}

// For an executable too, though the packer is at hand.
TEST_F(FakeTools, CompilerThatCannotBeStartedIsReported) {
  PathPrefix path(bin.path());
  ::setenv("PATH", (bin.path() + ":" + kPackerDir).c_str(), 1);  // no inform anywhere
  CurrentDirectory cd(work.path());
  const BuildPlan plan = prepareBuildQuietly(story, work.path(), 0);
  const RunResult run = runAndWait(plan.command);
  ASSERT_FALSE(run.started);
  const std::string message = startFailure(plan, run.error);
  EXPECT_NE(message.find("\"inform\" could not be started"), std::string::npos) << message;
  EXPECT_NE(message.find("inform6-compiler"), std::string::npos) << message;
  // The program needs no compiler: the kit's packer packs the story itself.
  const BuildPlan exe = prepareBuildQuietly(story, work.path(), 1);
  EXPECT_TRUE(exe.packOnly);
  EXPECT_EQ(runAndWait(exe.command).exitCode, 0);
}

TEST_F(FakeTools, CompilerErrorsAreExplainedWithTheParagraphAndTheName) {
  const std::string bad = books.write("bad.adv", {"#startHall", "* Hall", ">BRASS KEY", "+Go+Yard", "#end"});
  bin.writeBytes("inform",
                 "#!/bin/sh\necho '\"advgame.h\", line 7: Error:  Expected something but found key___obj'\n"
                 "echo 'Compiled with 1 error (no output)'\nexit 1\n",
                 true);
  PathPrefix path(bin.path());
  CurrentDirectory cd(work.path());
  const BuildPlan plan = prepareBuildQuietly(bad, work.path());
  const RunResult run = runAndWait(plan.command);
  const std::string message = buildOutcome(plan, run.exitCode, run.output);
  for (const char* part : {"could not build", "Compiled with 1 error", "advgame.h line 4 comes from paragraph \"Hall\"",
                           "The object name \"BRASS KEY\" in paragraph \"Hall\" cannot be compiled"}) {
    EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
  }
}

TEST_F(FakeTools, StoriesThatCannotBeBuiltStartNothing) {
  CurrentDirectory cd(work.path());
  const std::string notStory = books.write("x.adv", {"hello"});
  const struct {
    std::string path;
    const char* part;
  } cases[] = {{books.path() + "/missing.adv", "cannot be read"},
               {books.path(), "cannot be read: Is a directory."},
               {"/dev/zero", "cannot be read: Invalid argument."},
               {notStory, "File not in correct format."},
               {"", "has not been saved yet"}};
  for (const auto& c : cases) {
    const BuildPlan plan = prepareBuildQuietly(c.path, work.path());
    EXPECT_FALSE(plan.ready);
    EXPECT_NE(plan.error.find(c.part), std::string::npos) << plan.error;
  }
  EXPECT_EQ(readBytes(work.path() + "/advgame.h"), "");
}

TEST_F(FakeTools, CommandLineRunsTheBuildAndReturnsTheCompilersStatus) {
  bin.writeBytes("inform", "#!/bin/sh\necho 'Compiled with 1 error (no output)'\nexit 1\n", true);
  PathPrefix path(bin.path());
  CurrentDirectory cd(work.path());
  std::string a0 = "scrivano", a1 = "--compile", a2 = story;
  char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
  bool handled = false;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(compileFromCommandLine(3, argv, handled), 1);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(handled);
  EXPECT_NE(out.find("Compiled with 1 error"), std::string::npos) << out;
  EXPECT_NE(err.find("could not build"), std::string::npos) << err;

  std::string other = "--help";
  char* argv2[] = {a0.data(), other.data(), nullptr};
  EXPECT_EQ(compileFromCommandLine(2, argv2, handled), 0);
  EXPECT_FALSE(handled);
}

// Inform 6.41's two notes on the settings the kit gives for older compilers are not
// shown; everything else the compiler says is.
TEST(CompilerWords, TheWithdrawnSettingsNotesAreLeftOut) {
  const std::string said =
      "Inform 6.41 (22nd July 2022)\n"
      "The Inform 6 memory setting \"MAX_INDIV_PROP_TABLE_SIZE\" is no longer needed and has been withdrawn.\n"
      "The Inform 6 memory setting \"MAX_OBJECTS\" is no longer needed and has been withdrawn.\n"
      "The Inform 6 memory setting \"MAX_ZCODE_SIZE\" is no longer needed and has been withdrawn.\n"
      "\"advgame.h\", line 7: Error:  Expected something\n"
      "Compiled with 1 error (no output)";
  EXPECT_EQ(withoutWithdrawnSettingNotes(said),
            "Inform 6.41 (22nd July 2022)\n"
            "The Inform 6 memory setting \"MAX_ZCODE_SIZE\" is no longer needed and has been withdrawn.\n"
            "\"advgame.h\", line 7: Error:  Expected something\n"
            "Compiled with 1 error (no output)");
  EXPECT_EQ(withoutWithdrawnSettingNotes(""), "");
}

}  // namespace
}  // namespace compiler
