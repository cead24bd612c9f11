// "Compilation > Check Story": the shown paragraph is stored before the working file is
// checked, the findings are listed with the story file and paragraph they are about, and double-clicking a
// finding about a paragraph opens that paragraph.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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

}  // namespace
}  // namespace scrivano::test
