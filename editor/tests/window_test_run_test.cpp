// The test buttons with a stand-in terminal first on PATH and the real pagelot: which
// version is played, an earlier test's story left alone, each failure's message, and
// Retry and Cancel.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <cerrno>
#include <filesystem>

#include "console_window.h"
#include "standin.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

class WindowTestRun : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    standin_ = std::make_unique<standin::Terminal>();
    // Nothing beside the test program: pagelot is found on PATH, beside the terminal().
    consolewin::setProgramDirectory(beside_);
    writeBytes("quest.adv", crlf({"#startHall", "* Hall", "   Saved hall.", "+Down+Cellar", "* Cellar",
                                  "   Saved cellar.", "#win", "#endquest"}));
    s().FILENAME = QDir::current().absoluteFilePath(QStringLiteral("quest.adv"));
    loadWorkingFile({"#startHall", "* Hall", "   Saved hall.", "+Down+Cellar", "* Cellar", "   Edited cellar.",
                     "#win", "#endquest"});
    selectParagraph(QStringLiteral("Hall"));
  }
  ~WindowTestRun() override { std::filesystem::remove_all(beside_); }
  void TearDown() override {
    consolewin::setProgramDirectory({});
    standin_.reset();
    WindowTest::TearDown();
  }
  // The editor still shows the paragraph it showed before the click.
  void expectSameParagraph(const QString& text) {
    EXPECT_EQ(s().SETUPPAR, QStringLiteral("Hall"));
    EXPECT_EQ(c().ParagraphText->toPlainText(), text);
  }

  standin::Terminal& terminal() { return *standin_; }

 private:
  std::unique_ptr<standin::Terminal> standin_;
  const std::string beside_ = standin::makeTempFolder();
};

TEST_F(WindowTestRun, CurrentVersionPlaysTheUnsavedEditsAndLastSavedDoesNot) {
  window->setParagraphText(QStringLiteral("Edited hall."));
  struct Case {
    int button;
    const char* hall;
    const char* cellar;
  };
  const Case cases[] = {{1, "Edited hall.", "Edited cellar."}, {0, "Saved hall.", "Saved cellar."}};
  int n = 0;
  for (const Case& k : cases) {
    ++n;
    terminal().input(n, "A\n");
    c().Test[static_cast<std::size_t>(k.button)]->click();
    EXPECT_TRUE(asked.empty());
    ASSERT_TRUE(terminal().waitFor(n, true));
    const standin::Run run = terminal().run(n);
    EXPECT_EQ(run.cwd, QDir::currentPath().toStdString());
    ASSERT_GE(run.argv.size(), 4u);
    EXPECT_EQ(run.argv[1], "-e");
    EXPECT_EQ(std::vector<std::string>(run.argv.end() - 2, run.argv.end()),
              (std::vector<std::string>{terminal().tools + "/pagelot", "test.ppp"}));
    EXPECT_NE(run.output.find(k.hall), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(k.cellar), std::string::npos) << run.output;
    expectSameParagraph(QStringLiteral("Edited hall."));
  }
  EXPECT_EQ(readBytes("test.ppp"), readBytes("quest.adv"));
}

// The test copy has no settings beside it: a story in German is played in German all
// the same, its language named on pagelot's command line.
TEST_F(WindowTestRun, AStoryInAnotherLanguageIsTestedInItsLanguage) {
  writeBytes("quest.settings", "[story]\nlanguage = de\n");
  terminal().input(1, "A\n");
  c().Test[1]->click();
  EXPECT_TRUE(asked.empty());
  ASSERT_TRUE(terminal().waitFor(1, true));
  const standin::Run run = terminal().run(1);
  ASSERT_GE(run.argv.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(run.argv.end() - 4, run.argv.end()),
            (std::vector<std::string>{terminal().tools + "/pagelot", "--language", "de", "test.ppp"}));
  EXPECT_NE(run.output.find("Weiter mit einer beliebigen Taste..."), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Zum Beenden eine beliebige Taste dr\u00fccken."), std::string::npos) << run.output;
}

// The earlier game is at its first prompt when the second test replaces "test.ppp";
// it goes on to read the cellar of the story it started with.
TEST_F(WindowTestRun, ATestStartedWhileAnEarlierRunsLeavesTheEarlierStoryUnchanged) {
  terminal().holdInput(1);
  c().Test[1]->click();
  ASSERT_TRUE(terminal().waitFor(1, false));
  for (int i = 0; i < 200 && terminal().run(1).output.find("Saved hall.") == std::string::npos; ++i) {
    QThread::msleep(20);
  }
  terminal().input(2, "A\n");
  c().Test[0]->click();
  ASSERT_TRUE(terminal().waitFor(2, true));
  terminal().feed(1, "A\n");
  terminal().release(1);
  ASSERT_TRUE(terminal().waitFor(1, true));
  EXPECT_NE(terminal().run(1).output.find("Edited cellar."), std::string::npos) << terminal().run(1).output;
  EXPECT_NE(terminal().run(2).output.find("Saved cellar."), std::string::npos) << terminal().run(2).output;
  EXPECT_TRUE(asked.empty());
}

TEST_F(WindowTestRun, EachFailureSaysItsCauseAndStartsNothing) {
  const QString here = QDir::currentPath();
  struct Case {
    const char* label;
    int button;
    std::function<void(standin::Terminal&, EditorState&)> arrange;
    QString text;
  };
  const Case cases[] = {
      {"copy in use", 1,
       [](standin::Terminal&, EditorState&) {
         setFileFault([](const std::string& path, FileStep step) {
           return path == "test.ppp" && step == FileStep::Commit ? ETXTBSY : 0;
         });
       },
       QStringLiteral("Please close the previous test window first.")},
      {"folder not writable", 1,
       [](standin::Terminal&, EditorState&) {
         setFileFault([](const std::string& path, FileStep step) {
           return path == "test.ppp" && step == FileStep::Open ? EROFS : 0;
         });
       },
       QStringLiteral("The test copy \"test.ppp\" cannot be written in %1 (Read-only file system).").arg(here)},
      {"no terminal", 1,
       [](standin::Terminal& t, EditorState&) {
         std::filesystem::remove(t.tools + "/x-terminal-emulator");
         t.onlyTools();
       },
       QStringLiteral("No terminal window can be opened for the test: neither x-terminal-emulator nor xterm is "
                      "installed.")},
      {"no pagelot", 1,
       [](standin::Terminal& t, EditorState&) {
         std::filesystem::remove(t.tools + "/pagelot");
         t.onlyTools();
       },
       QStringLiteral("The interpreter \"pagelot\" was found neither beside scrivano nor on the PATH.")},
      {"never saved", 0, [](standin::Terminal&, EditorState& state) { state.FILENAME.clear(); },
       QStringLiteral("The story has not been saved yet, so there is no saved version to test.")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    TearDown();
    SetUp();
    asked.clear();
    k.arrange(terminal(), s());
    c().Test[static_cast<std::size_t>(k.button)]->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, k.text);
    EXPECT_EQ(asked[0].buttons, Buttons::RetryCancel);
    EXPECT_EQ(asked[0].title, QStringLiteral("Attention"));
    EXPECT_EQ(terminal().runs(), 0);
    EXPECT_FALSE(QFile::exists(QStringLiteral("test.ppp")));
    expectSameParagraph(QStringLiteral("Saved hall."));
  }
}

TEST_F(WindowTestRun, RetryStartsTheTestAndCancelLeavesTheSameParagraph) {
  for (const Answer answer : {Answer::Retry, Answer::Cancel}) {
    SCOPED_TRACE(answer == Answer::Retry ? "Retry" : "Cancel");
    TearDown();
    SetUp();
    asked.clear();
    int faults = 1;
    setFileFault([&faults](const std::string& path, FileStep step) {
      return path == "test.ppp" && step == FileStep::Commit && faults-- > 0 ? EBUSY : 0;
    });
    window->setParagraphText(QStringLiteral("Edited hall."));
    answers = {answer};
    c().Test[1]->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Please close the previous test window first."));
    if (answer == Answer::Retry) {
      ASSERT_TRUE(terminal().waitFor(1, true));
      EXPECT_NE(terminal().run(1).output.find("Edited hall."), std::string::npos);
    } else {
      EXPECT_EQ(terminal().runs(), 0);
    }
    expectSameParagraph(QStringLiteral("Edited hall."));
  }
}

}  // namespace
}  // namespace scrivano::test
