// "Compilation > Run Story Tests" in the window: the tests run off the main thread on the
// working file, after every save and every undo; the status bar counts them, the failures
// open their paragraphs, Accept New Result is one undo step, a rename and its undo reach
// the tests file, and a deleted paragraph a test needs fails it, saying so.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUndoStack>

#include "platform/list_ops.h"
#include "story_tests/story_tests_runner.h"
#include "play/play_pane.h"
#include "story_tests/story_tests_pane.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

const std::string kTests =
    "# The way out\r\n"
    "test: Out\r\n"
    "> A\r\n"
    "  paragraph: Yard\r\n"
    "> A\r\n"
    "  ends: won\r\n"
    "test: Stay\r\n"
    "> B\r\n"
    "  paragraph: Porch\r\n"
    "  shows: You wait.\r\n";

class StoryTestsInWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    loadWorkingFile({"#startHall", "* Hall", "   A hall.", "+Out+Yard", "+Wait+Porch", "* Porch", "   You wait.",
                     "+Back+Hall", "* Yard", "   Out.",
                     "+Gate+Gate", "* Gate", "   Free.", "#win", "#endq"});
    s().FILENAME = QDir::currentPath() + "/quest.adv";
    writeBytes("quest.tests", kTests);
  }
  StoryTestsRunner& runner() { return *window->storyTests(); }
  QString status() { return window->findChild<QLabel*>(QStringLiteral("storyTestsStatus"))->text(); }
  // Waits for the run that `act` starts to end.
  void waitFor(const std::function<void()>& act) {
    QSignalSpy done(&runner(), &StoryTestsRunner::finished);
    act();
    ASSERT_TRUE(done.count() > 0 || done.wait(5000));
  }
};

TEST_F(StoryTestsInWindow, RunStoryTestsCountsThemAndListsTheFailures) {
  EXPECT_EQ(c().storytestsmenu->text(), QStringLiteral("Run Story &Tests"));
  EXPECT_EQ(c().storytestsmenu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  waitFor([&] { c().storytestsmenu->trigger(); });
  EXPECT_EQ(status(), QStringLiteral("Tests: 2 passed, 0 failed"));
  StoryTestsPane* list = window->storyTestsPane();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->failures()->count(), 0);

  // The option's target changed in the form, and saved: the tests run again by themselves.
  selectParagraph(QStringLiteral("Hall"));
  setComboText(c().Topar[0], QStringLiteral("Porch"));
  waitFor([&] { window->Save(); });
  EXPECT_EQ(status(), QStringLiteral("Tests: 1 passed, 1 failed"));
  ASSERT_EQ(list->failures()->count(), 1);
  EXPECT_EQ(list->failures()->item(0)->text().toStdString(),
            "quest.tests:4: test \"Out\" fails at input 1 (A): expected paragraph \"Yard\", reached \"Porch\"");
  // The failure opens the paragraph where the game stood.
  selectParagraph(QStringLiteral("Yard"));
  emit list->failures()->itemActivated(list->failures()->item(0));
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Porch"));

  // Accept New Result: the test now expects the win, as one step.
  list->failures()->setCurrentRow(0);
  ASSERT_TRUE(list->acceptButton()->isEnabled());
  const int steps = window->undoStack()->count();
  waitFor([&] { list->acceptButton()->click(); });
  EXPECT_EQ(window->undoStack()->count(), steps + 1);
  EXPECT_EQ(s().Compiledflag, 0);  // the story itself is as saved
  EXPECT_FALSE(window->windowTitle().contains('*')) << window->windowTitle().toStdString();
  EXPECT_EQ(status(), QStringLiteral("Tests: 2 passed, 0 failed"));
  EXPECT_EQ(readBytes("quest.tests"),
            "# The way out\r\ntest: Out\r\n> A\r\n  paragraph: Porch\r\n> A\r\n  paragraph: Hall\r\n"
            "test: Stay\r\n> B\r\n  paragraph: Porch\r\n  shows: You wait.\r\n");
  EXPECT_TRUE(asked.empty()) << asked.front().text.toStdString();

  // Undo takes the accepted result back, and the failure with it; redo makes it again.
  waitFor([&] { window->undoStep(); });
  EXPECT_EQ(readBytes("quest.tests"), kTests);
  EXPECT_EQ(status(), QStringLiteral("Tests: 1 passed, 1 failed"));
  ASSERT_TRUE(window->undoStack()->canRedo());
  waitFor([&] { window->redoStep(); });
  EXPECT_EQ(readBytes("quest.tests").substr(0, 49), "# The way out\r\ntest: Out\r\n> A\r\n  paragraph: Porch");
  EXPECT_EQ(status(), QStringLiteral("Tests: 2 passed, 0 failed"));
}

TEST_F(StoryTestsInWindow, ARenameAndItsUndoReachTheTestsFile) {
  waitFor([&] { window->rerunStoryTests(); });
  ASSERT_TRUE(window->renameParagraph(QStringLiteral("Yard"), QStringLiteral("Back Yard")));
  EXPECT_EQ(readBytes("quest.tests"),
            "# The way out\r\ntest: Out\r\n> A\r\n  paragraph: Back Yard\r\n> A\r\n  ends: won\r\n"
            "test: Stay\r\n> B\r\n  paragraph: Porch\r\n  shows: You wait.\r\n");
  waitFor([&] { window->Save(); });
  EXPECT_EQ(status(), QStringLiteral("Tests: 2 passed, 0 failed"));
  waitFor([&] { window->undoStep(); });
  EXPECT_EQ(readBytes("quest.tests"), kTests);
  EXPECT_EQ(status(), QStringLiteral("Tests: 2 passed, 0 failed"));

  // A damaged tests file is left as it is, and the status bar says so.
  const std::string damaged = kTests + "what now\r\n";
  writeBytes("quest.tests", damaged);
  ASSERT_TRUE(window->renameParagraph(QStringLiteral("Yard"), QStringLiteral("Back Yard")));
  EXPECT_EQ(readBytes("quest.tests"), damaged);
  EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
            "The tests file \"" + (QDir::currentPath() + "/quest.tests").toStdString() +
                "\" has problems, so the rename was not carried into it.");
  waitFor([&] { window->rerunStoryTests(); });
  // "Out" now fails (its paragraph has another name), "Stay" cannot be read whole.
  EXPECT_EQ(status(), QStringLiteral("Tests: 0 passed, 2 failed (the tests file has problems)"));
}

TEST_F(StoryTestsInWindow, SavePlayAsTestKeepsThePlayPanesPlay) {
  EXPECT_FALSE(window->savePlayAsTest(QStringLiteral("Round")));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("Play the story in the play pane first (View > Play Pane): its inputs become the test."));
  window->showPane(QStringLiteral("PlayPane"));
  auto* play = qobject_cast<PlayPane*>(window->pane(QStringLiteral("PlayPane")));
  ASSERT_NE(play, nullptr);
  play->startPlay();
  play->play(QStringLiteral("B"));
  play->play(QStringLiteral("A"));
  waitFor([&] { ASSERT_TRUE(window->savePlayAsTest(QStringLiteral("Round"))); });
  EXPECT_EQ(readBytes("quest.tests"), kTests +
                                          "\r\ntest: Round\r\n  paragraph: Hall\r\n> B\r\n  paragraph: Porch\r\n"
                                          "> A\r\n  paragraph: Hall\r\n");
  EXPECT_EQ(status(), QStringLiteral("Tests: 3 passed, 0 failed"));
  EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Test \"Round\" added in quest.tests."));
  EXPECT_EQ(c().saveplaytestmenu->text(), QStringLiteral("Save Play as Te&st..."));
}

TEST_F(StoryTestsInWindow, ADeletedParagraphATestNeedsFailsIt) {
  // The option to Porch taken out of Hall, then Porch deleted.
  selectParagraph(QStringLiteral("Hall"));
  c().OptionBox[1]->clear();
  setComboText(c().Topar[1], kNoTarget);
  ASSERT_TRUE(window->openParagraph(QStringLiteral("Porch")));
  answers = {Answer::Ok};  // "Delete paragraph 'Porch' okay?"
  c().Remove->click();
  ASSERT_EQ(asked.size(), 1u);
  waitFor([&] { window->Save(); });
  EXPECT_EQ(status(), QStringLiteral("Tests: 1 passed, 1 failed"));
  waitFor([&] { c().storytestsmenu->trigger(); });
  const QListWidget* list = window->storyTestsPane()->failures();
  ASSERT_EQ(list->count(), 1);
  EXPECT_TRUE(list->item(0)->text().endsWith(
      "quest.tests:9: test \"Stay\" fails at input 1 (B): expected paragraph \"Porch\", reached \"Hall\" (the story has "
      "no paragraph \"Porch\")"))
      << list->item(0)->text().toStdString();
}

}  // namespace
}  // namespace scrivano::test
