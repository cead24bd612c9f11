// The real pagelot in a real terminal: tmux runs it in a window of a given size and the
// test reads the window's text back.
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "pagelot_run.h"

namespace {

std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (char ch : text) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

std::string commandOutput(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

bool tmuxAvailable() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

// One tmux server on a private socket, with one session running pagelot; the server is
// killed when the session object goes, whatever the test did.
class TmuxSession {
 public:
  // What the shell prints, followed by the exit status, once pagelot has ended.
  static constexpr std::string_view kEnded = "[pagelot ended: ";

  TmuxSession(const std::filesystem::path& dir, int columns, int rows, const std::string& args)
      : socket_("pagelot_terminal_test_" + std::to_string(getpid())), config_((dir / "tmux.conf").string()) {
    unsetenv("TMUX");
    std::FILE* conf = std::fopen(config_.c_str(), "w");
    std::fputs("set -g status off\nset -g remain-on-exit on\n", conf);
    std::fclose(conf);
    tmux("-f " + shellQuoted(config_) + " new-session -d -s play -x " + std::to_string(columns) + " -y " +
         std::to_string(rows) + " -c " + shellQuoted(dir.string()) + " " +
         shellQuoted(shellQuoted(PAGELOT_PATH) + " " + args + "; echo \"" + std::string(kEnded) + "$?]\""));
    socketPath_ = tmux("display-message -p '#{socket_path}'");
    if (!socketPath_.empty() && socketPath_.back() == '\n') socketPath_.pop_back();
  }
  ~TmuxSession() {
    tmux("kill-server");
    std::error_code ignored;  // tmux leaves its socket file behind
    if (socketPath_.find(socket_) != std::string::npos) std::filesystem::remove(socketPath_, ignored);
  }

  std::string tmux(const std::string& command) const {
    return commandOutput("tmux -L " + socket_ + " " + command + " 2>&1");
  }
  std::string screen() const { return tmux("capture-pane -p -t play"); }
  // The window and everything scrolled off it (tmux scrolls a dead pane's text up).
  std::string everything() const { return tmux("capture-pane -p -S - -t play"); }
  void keys(const std::string& keys) const { tmux("send-keys -t play " + keys); }

  // Waits (at most ten seconds) until the window shows the text.
  bool waitFor(const std::string& text) const {
    for (int i = 0; i < 200; ++i) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Waits (at most ten seconds) for pagelot to end; its exit status, or -1.
  int waitForExit() const {
    for (int i = 0; i < 200; ++i) {
      const std::string text = everything();
      if (const std::size_t at = text.find(kEnded); at != std::string::npos)
        return std::atoi(text.c_str() + at + kEnded.size());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

 private:
  std::string socket_;
  std::string config_;
  std::string socketPath_;
};

class Terminal : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(PAGELOT_PATH)) GTEST_SKIP() << "pagelot is not built";
    if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    const auto story = std::filesystem::path(KIT_SOURCE_DIR) / "examples" / "lighthouse.adv";
    if (!std::filesystem::exists(story)) GTEST_SKIP() << "the sample story is missing";
    std::filesystem::copy_file(story, dir_ / "lighthouse.adv");
  }

  TempDir dir_;
};

TEST_F(Terminal, PlaysTheSampleStoryIn80By25) {
  TmuxSession session(dir_.path(), 80, 25, "lighthouse.adv");
  ASSERT_TRUE(session.waitFor("Press any key...")) << session.screen();
  const std::string title = session.screen();
  EXPECT_NE(title.find("PAGELOT"), std::string::npos) << title;
  EXPECT_NE(title.find("An interpreter for ADV files"), std::string::npos) << title;

  session.keys("F1");  // an extended key counts as a key
  ASSERT_TRUE(session.waitFor("A) Read the logbook on the table")) << session.screen();
  session.keys("b BSpace A Enter");  // the line editor: typed, taken back, retyped
  ASSERT_TRUE(session.waitFor("The logbook lies open")) << session.screen();
}

TEST_F(Terminal, SmallWindowShowsWhatItNeedsUntilResized) {
  TmuxSession session(dir_.path(), 60, 20, "lighthouse.adv");
  ASSERT_TRUE(session.waitFor("80 columns by 24 rows")) << session.screen();
  EXPECT_NE(session.screen().find("60 columns by 20 rows"), std::string::npos) << session.screen();

  session.tmux("resize-window -t play -x 80 -y 25");
  ASSERT_TRUE(session.waitFor("Press any key...")) << session.screen();
  EXPECT_EQ(session.screen().find("80 columns by 24 rows"), std::string::npos) << session.screen();
}

// Line mode in a terminal, for screen readers: no screen is drawn, the text scrolls, what
// the player types is shown once (by the terminal), and Enter answers each key wait. The
// whole sample is won this way, in a window smaller than the screen pagelot draws.
TEST_F(Terminal, PlainModeInATerminalWinsTheSampleLineByLine) {
  TmuxSession session(dir_.path(), 80, 24, "--plain lighthouse.adv");
  session.tmux("set-option -t play history-limit 20000");
  ASSERT_TRUE(session.waitFor("Press any key...")) << session.screen();
  EXPECT_EQ(session.screen().find("80 columns by 24 rows"), std::string::npos) << session.screen();
  session.keys("Enter");
  ASSERT_TRUE(session.waitFor("A) Read the logbook on the table")) << session.screen();

  std::FILE* walkthrough =
      std::fopen((std::filesystem::path(KIT_SOURCE_DIR) / "examples" / "lighthouse.walkthrough").c_str(), "r");
  ASSERT_NE(walkthrough, nullptr);
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, walkthrough) != nullptr) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    session.keys((line.empty() ? std::string() : shellQuoted(line) + " ") + "Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  std::fclose(walkthrough);
  ASSERT_TRUE(session.waitFor("Press any key to exit.")) << session.everything();
  session.keys("Enter");
  EXPECT_EQ(session.waitForExit(), 0) << session.everything();
  const std::string all = session.everything();
  // The first choice, typed at the prompt, stands there once: not echoed a second time.
  EXPECT_NE(all.find("\n>A\n   The logbook lies open"), std::string::npos) << all;
  EXPECT_EQ(all.find(">A\nA\n"), std::string::npos) << all;
}

// The usual 80x24 terminal: the screen's 25 rows are shown 24 at a time, the blank one
// left out, so the sample is played, up to the clockwork wound in the tower, with every
// option and the prompt in sight.
TEST_F(Terminal, TheSampleIsPlayedIn80By24WithThePromptAndOptionsInSight) {
  TmuxSession session(dir_.path(), 80, 24, "lighthouse.adv");
  ASSERT_TRUE(session.waitFor("Press any key...")) << session.screen();
  EXPECT_NE(session.screen().find("PAGELOT"), std::string::npos) << session.screen();
  session.keys("Enter");
  ASSERT_TRUE(session.waitFor("D) Go out into the yard")) << session.screen();
  EXPECT_NE(session.screen().find("   You wake with your cheek"), std::string::npos) << session.screen();
  std::FILE* walkthrough =
      std::fopen((std::filesystem::path(KIT_SOURCE_DIR) / "examples" / "lighthouse.walkthrough").c_str(), "r");
  ASSERT_NE(walkthrough, nullptr);
  std::vector<std::string> lines;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, walkthrough) != nullptr) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  for (const std::string& line : lines) {
    // A key wait is answered first, as the player answers it.
    if (session.screen().find("Press any key") != std::string::npos) {
      session.keys("Enter");
      std::this_thread::sleep_for(std::chrono::milliseconds(80));
    }
    session.keys(shellQuoted(line) + " Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    const std::string shown = session.screen();
    if (line == "CRANK") break;
    // The line typed next goes at a prompt the player can see.
    EXPECT_TRUE(shown.find("\n>") != std::string::npos || shown.find("Press any key") != std::string::npos ||
                shown.rfind(">", 0) == 0)
        << line << "\n" << shown;
  }
  std::fclose(walkthrough);
  ASSERT_TRUE(session.waitFor("You fit the crank to the winding square")) << session.screen();
  EXPECT_EQ(session.screen().find("80 columns by 24 rows"), std::string::npos) << session.screen();
}

TEST_F(Terminal, LastMessageStaysReadableAfterTheRun) {
  dir_.writeFile("notes.adv", "Shopping list\r\n");
  TmuxSession session(dir_.path(), 80, 25, "notes.adv");
  EXPECT_EQ(session.waitForExit(), 1) << session.everything();
  EXPECT_NE(session.everything().find("File not in correct format."), std::string::npos) << session.everything();
}

}  // namespace
