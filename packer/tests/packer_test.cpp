// The real packer and the programs it makes: what it refuses to pack, what it writes,
// and what a damaged program says instead of playing.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "packed_story.h"

namespace {

namespace fs = std::filesystem;

const std::string kPacker = KIT_PACKER_PATH;
const std::string kPlayer = KIT_PLAYER_PATH;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeFile(const fs::path& path, const std::string& bytes, bool executable = false) {
  // The stream is a temporary that closes at the end of this statement, so the bytes are in the
  // file before it is made executable or run.
  std::ofstream(path, std::ios::binary) << bytes;
  if (executable) fs::permissions(path, fs::perms::owner_all);
}

// The smallest useful story: one paragraph with one way out, and "quest" on its "#end" line as the
// title. Lines end in CR LF, and the damage test below counts bytes into this text, so a change
// here moves its offsets.
const std::string kStory = "#startHall\r\n* Hall\r\n   A hall.\r\n>LAMP\r\n+Out+Yard\r\n#endquest\r\n";

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs argv in dir with an empty environment and input on standard input, as a player's
// double click or script would; the output goes to files, so nothing can block.
Outcome run(const fs::path& dir, const std::vector<std::string>& argv, const std::string& input = "") {
  writeFile(dir / ".in", input);
  const pid_t child = ::fork();
  if (child == 0) {
    // The child leaves by _exit, not exit, so it neither flushes the test's buffered output a
    // second time nor runs its clean-up. 126 means the folder could not be entered, 127 that the
    // program could not be started.
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    const int in = ::open(".in", O_RDONLY);
    const int out = ::open(".out", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(".err", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<char*> args;
    // execve wants pointers to non-const characters but does not change them. The strings belong
    // to argv, which lives until the child is replaced.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    char* noEnvironment[] = {nullptr};
    ::alarm(20);  // a program that hangs ends the test instead
    ::execve(args[0], args.data(), noEnvironment);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  Outcome r;
  // A program ended by a signal gets 128 plus its number, as in a shell: the alarm's signal, 14 on
  // Linux, gives 142.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = readFile(dir / ".out");
  r.err = readFile(dir / ".err");
  // Removed so that files() lists only what the program under test left. The names are fixed, so
  // two calls must not be under way in the same folder at once.
  for (const char* name : {".in", ".out", ".err"}) fs::remove(dir / name);
  return r;
}

// The check value of CRC-32, and one checksum taken in pieces of every length.
TEST(PackedStory, Crc32IsTheStandardOne) {
  EXPECT_EQ(packer::crc32("123456789"), 0xCBF43926u);
  const std::string text = "The Mare's Teeth. Half a mile of black rock that the sea covers.";
  // The first and last cuts make one piece empty, so this also holds that no bytes leave the
  // checksum as it was.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    EXPECT_EQ(packer::crc32(text.substr(cut), packer::crc32(text.substr(0, cut))), packer::crc32(text)) << cut;
  }
}

// Gives each test a new folder of its own and deletes it afterwards with all it holds, so no test
// sees another's files.
class Packer : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "packer-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  // The files the folder holds, by name.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to be compared with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // A packed copy of kStory, as "quest".
  std::string packQuest() {
    writeFile(dir / "quest.adv", kStory);
    // Any bytes will do, as the packer checks only that a regular file is there.
    writeFile(dir / "quest.z5", "zcode");
    const Outcome packed = run(dir, {kPacker, "quest.z5"});
    // EXPECT and not ASSERT, since an ASSERT can only be used in a function that returns void.
    EXPECT_EQ(packed.status, 0) << packed.err;
    return readFile(dir / "quest");
  }
  fs::path dir;
};

TEST_F(Packer, WritesTheProgramNamedAfterTheZcodeFile) {
  // The names hold a space, so a path split into words anywhere on the way would show.
  writeFile(dir / "my story.adv", kStory);
  writeFile(dir / "my story.z5", "zcode");
  const Outcome packed = run(dir, {kPacker, "my story.z5", "my story.adv"});
  EXPECT_EQ(packed.status, 0) << packed.err;
  // An English story adds no language block, so the size is the sum of just three parts: player,
  // story and trailer.
  EXPECT_EQ(packed.out, "pagelot-pack: Packed \"my story.adv\" into the program \"my story\" (" +
                            std::to_string(fs::file_size(kPlayer) + kStory.size() + packer::kTrailerSize) +
                            " bytes).\n");
  EXPECT_EQ(files(), (std::vector<std::string>{"my story", "my story.adv", "my story.z5"}));
  const std::string program = readFile(dir / "my story");
  // The player's bytes come first and unchanged, and the story follows directly, also unchanged.
  EXPECT_EQ(program.substr(0, fs::file_size(kPlayer)), readFile(kPlayer));
  EXPECT_EQ(program.substr(fs::file_size(kPlayer), kStory.size()), kStory);
  EXPECT_EQ(fs::status(dir / "my story").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

  const Outcome played = run(dir, {(dir / "my story").string()}, "A\n");
  EXPECT_EQ(played.status, 0) << played.err;
  // The choice "+Out+Yard" is shown as "A) Out", and the answer from standard input is printed
  // after the prompt.
  EXPECT_NE(played.out.find("   A hall.\n\nA) Out\n\n>A\n"), std::string::npos) << played.out;
}

// Straight from the story as saved: no Z-code game, and a story far larger than the
// Z-machine holds (about 2 MB, 8,000 paragraphs), played to its far end by the program,
// which names itself by its own name.
TEST_F(Packer, PacksAStoryTooLargeForZ5WithNoZcodeGame) {
  std::string story = "#startP0\r\n";
  const int paragraphs = 8000;
  // A chain: P0 leads by its only choice to P1, and so on to P7999, which has "#win" instead of a
  // choice. Reaching the last one therefore means passing through all the others.
  for (int i = 0; i < paragraphs; ++i) {
    story += "* P" + std::to_string(i) + "\r\n";
    for (int line = 0; line < 3; ++line)
      story += "   Paragraph " + std::to_string(i) + " goes on at some length, as a long story's paragraphs do, "
               "line after line.\r\n";
    story += i + 1 < paragraphs ? "+On+P" + std::to_string(i + 1) + "\r\n" : "#win\r\n";
  }
  story += "#endbig book\r\n";
  writeFile(dir / "big book.adv", story);
  // Guards the test itself: if the text above were shortened, it would no longer prove anything
  // about large stories.
  ASSERT_GT(story.size(), 2'000'000u);
  const Outcome packed = run(dir, {kPacker, "--from-story", "big book.adv"});
  EXPECT_EQ(packed.status, 0) << packed.err;
  EXPECT_NE(packed.out.find("into the program \"big book\""), std::string::npos) << packed.out;
  // The list has no ".z5" file, so the program was made without one and none was left behind.
  EXPECT_EQ(files(), (std::vector<std::string>{"big book", "big book.adv"}));
  std::string moves;
  // 8,000 paragraphs have 7,999 steps between them, so the loop starts at 1.
  for (int i = 1; i < paragraphs; ++i) moves += "A\n";
  const Outcome played = run(dir, {(dir / "big book").string()}, moves + "\n");
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_NE(played.out.find("Paragraph 7999 goes on"), std::string::npos);
  const Outcome help = run(dir, {(dir / "big book").string(), "--help"});
  // The name in the usage line comes from the path the program was started by, cut down to its
  // last part. rfind with position 0 tests that the text begins with these words.
  EXPECT_EQ(help.out.rfind("usage: big book", 0), 0u) << help.out;
  EXPECT_EQ(help.out.find("pagelot"), std::string::npos) << help.out;
  // No quest.z5 exists here, yet the expected complaint is about the arguments: the two ways of
  // naming a story are refused together before any file matters.
  const Outcome both = run(dir, {kPacker, "quest.z5", "--from-story", "big book.adv"});
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("give ZCODE.z5 or --from-story, not both"), std::string::npos) << both.err;
}

// The packed program alone in an 80x24 terminal (tmux): its title screen shows the story's
// title, and it plays, with nothing but its own file.
TEST_F(Packer, ThePackedProgramPlaysAloneAt80By24) {
  writeFile(dir / "quest.adv", kStory);
  ASSERT_EQ(run(dir, {kPacker, "--from-story", "quest.adv"}).status, 0);
  // With the story file gone, whatever is played can only come from inside the program.
  fs::remove(dir / "quest.adv");
  // A tmux server of its own, named by process id, keeps the test apart from the user's sessions
  // and from other runs.
  const std::string socket = "packer_test_" + std::to_string(::getpid());
  const auto tmux = [&](std::vector<std::string> args) {
    // The full path is needed because execve does not search PATH.
    args.insert(args.begin(), {"/usr/bin/tmux", "-L", socket});
    return run(dir, args).out;
  };
  // Started detached (-d), as the test has no terminal of its own; the size must then be given by
  // -x and -y.
  tmux({"new-session", "-d", "-s", "play", "-x", "80", "-y", "24", "-c", dir.string(), (dir / "quest").string()});
  const auto waitFor = [&](const std::string& text) {
    // The screen is drawn by another process at its own pace, so it is looked at again and again:
    // 100 tries with 50 ms between them, at least 5 seconds before giving up.
    for (int i = 0; i < 100; ++i) {
      if (tmux({"capture-pane", "-p", "-t", "play"}).find(text) != std::string::npos) return true;
      ::usleep(50000);
    }
    return false;
  };
  EXPECT_TRUE(waitFor("Press any key...")) << tmux({"capture-pane", "-p", "-t", "play"});
  const std::string title = tmux({"capture-pane", "-p", "-t", "play"});
  // The title is the text after "#end" in kStory. The rule under it is 7 dashes for 5 letters and
  // starts one column earlier, so it stands out by one on each side.
  EXPECT_NE(title.find("        quest\n       -------\n"), std::string::npos) << title;
  EXPECT_EQ(title.find("PAGELOT"), std::string::npos) << title;
  tmux({"send-keys", "-t", "play", "Enter"});
  EXPECT_TRUE(waitFor("A) Out")) << tmux({"capture-pane", "-p", "-t", "play"});
  EXPECT_EQ(tmux({"capture-pane", "-p", "-t", "play"}).find("rows"), std::string::npos);
  // The server outlives the run call that started it and would stay after the test. The checks
  // since its start are all EXPECTs, which do not return early, so this line is reached even when
  // one fails.
  tmux({"kill-server"});
}

// The packed program has no settings file beside it: the story's language goes inside it,
// from the story's settings or from --language, and the program speaks it alone, moved
// to another folder.
TEST_F(Packer, TheProgramSpeaksTheStorysLanguage) {
  writeFile(dir / "quest.adv", kStory);
  // Stays in place for both cases: the first takes French from it, the second shows that
  // --language wins over it.
  writeFile(dir / "quest.settings", "[story]\nlanguage = fr\n");
  writeFile(dir / "quest.z5", "zcode");
  struct Case {
    std::vector<std::string> pack;
    const char* said;
  };
  for (const Case& c : {Case{{kPacker, "quest.z5"}, "Appuyez sur une touche pour quitter."},
                        Case{{kPacker, "--language", "it", "quest.z5"}, "Premi un tasto per uscire."}}) {
    const Outcome packed = run(dir, c.pack);
    ASSERT_EQ(packed.status, 0) << packed.err;
    fs::create_directories(dir / "elsewhere");
    // Moved away from quest.settings, so the language can come only from the block inside the
    // program.
    fs::rename(dir / "quest", dir / "elsewhere" / "quest");
    const Outcome played = run(dir / "elsewhere", {(dir / "elsewhere" / "quest").string()}, "Z\nQ\nY\n");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find(c.said), std::string::npos) << played.out;
    fs::remove(dir / "elsewhere" / "quest");
  }
}

// What the packer refuses, and that it then leaves nothing behind.
TEST_F(Packer, RefusesWhatCannotBePlayedAndWritesNothing) {
  struct Case {
    const char* about;
    std::vector<std::string> args;
    std::string story;  // written as quest.adv; empty: none
    int status;
    const char* said;
  };
  // Status 2 is for a command line that makes no sense, status 1 for a sensible one whose files or
  // names will not do.
  const Case cases[] = {
      {"no argument", {}, kStory, 2, "pagelot-pack: ZCODE.z5 is missing\nusage: pagelot-pack [ZCODE.z5] [STORY]"},
      {"no Z-code file: the compile failed", {"other.z5", "quest.adv"}, kStory, 1,
       "There is no Z-code story \"other.z5\": the Inform compiler did not make it"},
      {"no story file", {"quest.z5", "missing.adv"}, kStory, 1,
       "The story file \"missing.adv\" cannot be packed: there is no such file."},
      {"not a story", {"quest.z5"}, "Shopping list\r\n", 1, "its first line does not begin with \"#start\"."},
      {"no starting paragraph", {"quest.z5"}, "#start\r\n* Hall\r\n#end\r\n", 1,
       "its first line names no starting paragraph."},
      {"no end line", {"quest.z5"}, "#startHall\r\n* Hall\r\n   A hall.\r\n", 1, "it ends before its \"#end\" line."},
      {"a name that is only \".z5\"", {".z5", "quest.adv"}, kStory, 1, "the program cannot be named after it"},
      {"no \".z5\"", {"quest", "quest.adv"}, kStory, 1, "the program cannot be named after it"},
      {"the program's name is a folder's", {"sub.z5", "quest.adv"}, kStory, 1,
       "The program \"sub\" cannot be written: Is a directory."},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty folder, so nothing left by an earlier one can help or spoil
    // it.
    fs::remove_all(dir);
    fs::create_directory(dir);
    writeFile(dir / "quest.adv", c.story);
    // Each Z-code name the cases use is there except "other.z5", so only that case fails for want
    // of the file and the others get as far as the fault they are about.
    for (const char* z5 : {"quest.z5", ".z5", "quest", "sub.z5"}) writeFile(dir / z5, "zcode");
    // The program for "sub.z5" would be called "sub". A file cannot be renamed over a folder, so
    // this case fails at the very last step, after the temporary file was written in full.
    fs::create_directory(dir / "sub");
    // Taken after the set-up, so the comparison below finds any file the packer adds, a forgotten
    // temporary one included.
    const std::vector<std::string> before = files();
    std::vector<std::string> argv{kPacker};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const Outcome packed = run(dir, argv);
    EXPECT_EQ(packed.status, c.status) << c.about;
    EXPECT_NE(packed.err.find(c.said), std::string::npos) << c.about << ": " << packed.err;
    EXPECT_EQ(packed.out, "") << c.about;
    EXPECT_EQ(files(), before) << c.about;
  }
}

// An author who rebuilds while the last build is still being played: the new program
// takes the name, the running one plays on from its own file.
TEST_F(Packer, ReplacesAProgramThatIsBeingPlayed) {
  packQuest();
  // The pipe keeps the program waiting: while the write end is open and nothing is sent, its read
  // neither returns nor meets the end of input.
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  const pid_t playing = ::fork();
  if (playing == 0) {
    ::dup2(input[0], 0);
    ::close(input[1]);
    // What the first program prints is not looked at; only how it ends matters.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::execl((dir / "quest").c_str(), "quest", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  // Another starting paragraph and text, so the output tells the new program from the old one.
  writeFile(dir / "quest.adv", "#startYard\r\n* Yard\r\n   A yard.\r\n#win\r\n#end\r\n");
  const Outcome repacked = run(dir, {kPacker, "quest.z5"});
  // Linux does not let a running program's file be opened for writing, so writing in place would
  // fail here. The rename gives the name to a new file and leaves the old one to the process that
  // runs it.
  EXPECT_EQ(repacked.status, 0) << repacked.err;
  ::close(input[1]);
  int status = 0;
  ::waitpid(playing, &status, 0);
  // Closing the last write end above gave the program its end of input; it must then leave in good
  // order, not be killed or fail.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(run(dir, {(dir / "quest").string()}).out.find("   A yard."), std::string::npos);
  EXPECT_EQ(files(), (std::vector<std::string>{"quest", "quest.adv", "quest.z5"}));
}

// A program whose story or trailer was damaged says so and plays nothing.
TEST_F(Packer, ADamagedProgramSaysSoAndPlaysNothing) {
  const std::string program = packQuest();
  // kStory is English, so no language block lies between the player and the story.
  const std::size_t storyAt = fs::file_size(kPlayer);
  const std::size_t trailerAt = program.size() - packer::kTrailerSize;
  auto changed = [&](std::size_t at) {
    std::string bytes = program;
    // Flipping one bit always gives a different byte and keeps the file's length, so the size
    // check cannot be what catches it.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
  };
  // The cases differ in what gives the damage away. Cutting story byte 5, the last letter of
  // "#start", leaves the trailer whole but the file one byte short of its count. Changing byte 14
  // turns the "H" of "* Hall" into "h", the length stays right, and only the checksum can tell. A
  // changed number inside the trailer is reported as the trailer's own damage, not the story's.
  const struct {
    const char* about;
    std::string bytes;
    std::string said;
  } cases[] = {
      {"the bare player", readFile(kPlayer), "this program holds no story"},
      {"its last byte cut", program.substr(0, program.size() - 1), "does not end in a story trailer"},
      {"its trailer cut", program.substr(0, trailerAt), "does not end in a story trailer"},
      {"a story byte cut", program.substr(0, storyAt + 5) + program.substr(storyAt + 6),
       "the file holds " + std::to_string(program.size() - 1) + " bytes where its trailer counts " +
           std::to_string(program.size())},
      {"a story byte changed", changed(storyAt + 14), "the story's bytes do not match its checksum"},
      {"bytes added after the trailer", program + "\n", "does not end in a story trailer"},
      {"the trailer's offset changed", changed(trailerAt + 8), "its trailer was changed"},
      {"the trailer's length changed", changed(trailerAt + 16), "its trailer was changed"},
      {"the trailer's checksum changed", changed(trailerAt + 24), "its trailer was changed"},
  };
  for (const auto& c : cases) {
    // The same name is written anew for each case; run has waited for the program before, so the
    // file is not in use.
    writeFile(dir / "damaged", c.bytes, true);
    const Outcome played = run(dir, {(dir / "damaged").string()}, "A\n");
    EXPECT_EQ(played.status, 1) << c.about;
    // Standard output must be empty: the story is checked whole before the first line of it is
    // shown.
    EXPECT_EQ(played.out, "") << c.about;
    // Messages begin with the name the file has now, "damaged", not the "quest" it was packed as.
    EXPECT_EQ(played.err.rfind("damaged: ", 0), 0u) << c.about << ": " << played.err;
    EXPECT_NE(played.err.find(c.said), std::string::npos) << c.about << ": " << played.err;
    EXPECT_NE(played.err.find("nothing is played"), std::string::npos) << c.about << ": " << played.err;
  }
}

TEST_F(Packer, TheProgramTakesNoStoryOfAnotherFile) {
  packQuest();
  // A sound story that is really there, so the refusal is about the extra argument and not a
  // missing file.
  writeFile(dir / "other.adv", kStory);
  const Outcome other = run(dir, {(dir / "quest").string(), "other.adv"});
  // A wrong command line gives 2, where a damaged program gives 1.
  EXPECT_EQ(other.status, 2);
  EXPECT_EQ(other.out, "");
  EXPECT_NE(other.err.find("quest: one argument too many: 'other.adv'\nusage: quest"), std::string::npos) << other.err;
  const Outcome version = run(dir, {(dir / "quest").string(), "--version"});
  EXPECT_EQ(version.status, 0);
  // Only the start is compared, so the test holds whatever version number follows.
  EXPECT_EQ(version.out.rfind("quest (gamebook kit) ", 0), 0u) << version.out;
}

}  // namespace
