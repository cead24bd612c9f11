// "Compilation > Check Story": the shown paragraph is stored before the working file is
// checked, the findings are listed with the story file and paragraph they are about, and double-clicking a
// finding about a paragraph opens that paragraph.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QListWidget>
#include <QTest>

#include "check/check_window.h"
#include "platform/list_ops.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

class WindowCheck : public WindowTest {};

TEST_F(WindowCheck, ListsTheFindingsAndOpensTheParagraphOfOne) {
  loadWorkingFile({"#startHall", "* Hall", "   A hall.", "+Out+Yard", "* Attic", "   Dust.", "#win", "#endq"});
  s().FILENAME = QDir::currentPath() + "/quest.adv";
  selectParagraph(QStringLiteral("Hall"));
  // An option typed into the shown paragraph counts: the paragraph is stored first.
  c().OptionBox[1]->setText(QStringLiteral("Cellar"));
  setComboText(c().Topar[1], QStringLiteral("Cellar"));

  c().checkmenu->trigger();
  auto* found = window->findChild<CheckWindow*>(QStringLiteral("CheckWindow"));
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->isVisible());
  EXPECT_EQ(found->windowTitle(), QStringLiteral("Check Story"));
  // The findings name the story file and the paragraph, never a line of the working file.
  EXPECT_EQ(entries(found->findings()),
            (QStringList{
                "quest.adv, paragraph \"Hall\": error: option \"Out\" leads to \"Yard\", which has no record [missing]",
                "quest.adv, paragraph \"Hall\": error: option \"Cellar\" leads to \"Cellar\", which has no record "
                "[missing]",
                "quest.adv, paragraph \"Attic\": warning: paragraph \"Attic\" is never shown: no sequence of inputs "
                "from the start reaches it [unreachable]",
                "quest.adv, paragraph \"Attic\": error: no sequence of inputs from the start reaches a winning paragraph "
                "[no-win]",
            }));
  EXPECT_EQ(found->summary()->text(),
            QStringLiteral("3 errors, 1 warning, 0 notes; 1 of 2 records reachable; 1 state explored"));

  // The finding about Attic opens Attic.
  QListWidget* list = found->findings();
  emit list->itemDoubleClicked(list->item(2));
  EXPECT_EQ(comboText(c().Headings), QStringLiteral("Attic"));
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Attic"));
  EXPECT_EQ(c().ParagraphText->toPlainText(), QStringLiteral("Dust."));
}

// Checked again, the one window lists the findings as they are now; between checks it says
// that the story has changed, and another story clears it. Long findings wrap.
TEST_F(WindowCheck, CheckedAgainTheOneWindowListsTheStoryAsItIsNowWrapped) {
  loadWorkingFile({"#startHall", "* Hall", "   A hall.", "+Out+Yard", "* Yard", "   Grass.", "#win", "#endq"});
  s().FILENAME = QDir::currentPath() + "/quest.adv";
  selectParagraph(QStringLiteral("Hall"));
  c().checkmenu->trigger();
  auto* found = window->findChild<CheckWindow*>(QStringLiteral("CheckWindow"));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->findings()->count(), 0);
  const QString clean = found->summary()->text();

  // An option to a paragraph without a record: the story has changed since the check.
  c().OptionBox[1]->setText(QStringLiteral("Down into the cellar, where the water stands knee-deep and cold"));
  setComboText(c().Topar[1], QStringLiteral("Cellar"));
  window->settle();
  EXPECT_EQ(found->summary()->text(), clean + "\nThe story has changed since this check: check it again to see the "
                                              "findings as they are now.");

  c().checkmenu->trigger();
  EXPECT_EQ(window->findChildren<CheckWindow*>().size(), 1);
  ASSERT_EQ(found->findings()->count(), 1);
  EXPECT_TRUE(found->findings()->item(0)->text().contains("leads to \"Cellar\", which has no record"));
  EXPECT_FALSE(found->summary()->text().contains("has changed"));

  // Wrapped at the window's width: no sideways scrolling, the finding on several lines.
  found->resize(420, 300);
  QTest::qWait(50);
  QListWidget* list = found->findings();
  const QRect item = list->visualItemRect(list->item(0));
  EXPECT_LE(item.width(), list->viewport()->width());
  EXPECT_GT(item.height(), 2 * list->fontMetrics().height());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  if (qEnvironmentVariableIsSet("SHOT_DIR")) found->grab().save(qEnvironmentVariable("SHOT_DIR") + "/check-window.png");

  window->document()->announceReload();  // another story
  EXPECT_EQ(found->findings()->count(), 0);
  EXPECT_EQ(found->summary()->text(), "Another story is open: Check Story lists its findings.");
}

}  // namespace
}  // namespace scrivano::test
