// The window changes the story through its document: the document's name index stays as
// the window's lists are, and it announces what each change touched; and panes' "show this
// paragraph" opens the paragraph with the field asked for focused.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>

#include "platform/list_ops.h"
#include "story/story_document.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Changes a story through the window and checks that its document keeps up. The first test loads a
// file, renames, deletes and undoes, comparing the document's names with the selector and the
// written list after each step. The second opens paragraphs and single fields through the
// navigator interface and checks the focus. Signal handlers overwrite captured locals, so a check
// sees the latest announcement and must follow its action directly.
class WindowDocument : public WindowTest {
 protected:
  // The document's index against the selector's list and the written list.
  void expectIndexAsTheLists() {
    // Compared as sequences, so the index must have the selector's order as well as its names.
    QStringList headings;
    for (int i = 0; i < c().Headings->count(); ++i) headings << c().Headings->itemText(i);
    const StoryNames& names = window->document()->names();
    EXPECT_EQ(names.all(), headings);
    // Filtering all() keeps its order, so the result can be compared directly with the written
    // list.
    QStringList written;
    for (const QString& name : names.all())
      if (names.isWritten(name)) written << name;
    EXPECT_EQ(written, entries(c().WrittenPar[0]));
  }
};

TEST_F(WindowDocument, TheIndexFollowsALoadARenameADeleteAndTheirUndo) {
  // Hall, Attic and Cellar have records; Yard is just an option's target. The load must therefore
  // give four names, with Yard unwritten.
  writeBytes("quest.adv", crlf({"#startHall", "* Hall", "   A hall.", "+Up+Attic", "+Out+Yard", "* Attic", "   Dust.",
                                "#win", "* Cellar", "   Damp.", "#endQuest"}));
  s().FILENAME = QDir::currentPath() + "/quest.adv";
  // Measured from the file on disk, so the line ends that crlf adds are counted.
  s().flagone = static_cast<std::int32_t>(readBytes("quest.adv").size());
  StoryDocument* doc = window->document();
  int reloads = 0;
  QStringList changed;
  QMap<QString, QString> renamed;
  // Connected before the load, so that its announcement is counted.
  QObject::connect(doc, &StoryDocument::reloaded, [&] { ++reloads; });
  QObject::connect(doc, &StoryDocument::paragraphsChanged, [&](const QStringList& names) { changed = names; });
  QObject::connect(doc, &StoryDocument::namesRenamed, [&](const QMap<QString, QString>& m) { renamed = m; });
  window->startitup();
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(doc->names().all(), (QStringList{"Attic", "Cellar", "Hall", "Yard"}));
  expectIndexAsTheLists();

  ASSERT_TRUE(window->renameParagraph(QStringLiteral("Attic"), QStringLiteral("Loft")));
  EXPECT_EQ(renamed, (QMap<QString, QString>{{"Attic", "Loft"}}));
  EXPECT_TRUE(changed.contains(QStringLiteral("Hall")));  // its option leads to the new name
  expectIndexAsTheLists();
  EXPECT_TRUE(doc->names().isWritten(QStringLiteral("Loft")));

  // Nothing in this story leads to Cellar; a paragraph with a link to it would be refused
  // deletion.
  selectParagraph(QStringLiteral("Cellar"));
  // Queued before the click, because the question is asked while click() runs.
  answers.push_back(Answer::Ok);  // "Delete paragraph okay?"
  c().Remove->click();
  // The rename and the delete are one undo step each; the load adds none.
  ASSERT_EQ(window->undoStack()->count(), 2);
  EXPECT_TRUE(changed.contains(QStringLiteral("Cellar")));
  EXPECT_FALSE(doc->names().contains(QStringLiteral("Cellar")));
  expectIndexAsTheLists();

  window->undoStep();
  expectIndexAsTheLists();
  EXPECT_TRUE(doc->names().isWritten(QStringLiteral("Cellar")));
  // The second step takes back the rename and is announced as a rename the other way, Loft to
  // Attic.
  window->undoStep();
  EXPECT_EQ(renamed, (QMap<QString, QString>{{"Loft", "Attic"}}));
  expectIndexAsTheLists();
  // Undoing must also restore the option in Hall that the rename had redirected.
  EXPECT_EQ(doc->record(QStringLiteral("Hall"))->options[0].target, "Attic");
}

TEST_F(WindowDocument, AShownParagraphIsAnnouncedAndAPaneOpensAFieldOfOne) {
  loadWorkingFile({"#startHall", "* Hall", "   A hall.", "+Up+Attic", "+Out+Yard", ":LAMP:Attic", "* Attic",
                   "   Dust.", "#win", "#endq"});
  QString shown;
  QObject::connect(window->document(), &StoryDocument::paragraphShown, [&](const QString& name) { shown = name; });
  // Calls go through the interface that panes use, not through the window's own class.
  ParagraphNavigator& navigator = *window;
  ASSERT_TRUE(navigator.openParagraph(QStringLiteral("Attic")));
  EXPECT_EQ(shown, QStringLiteral("Attic"));
  EXPECT_EQ(c().ParagraphText->toPlainText(), QStringLiteral("Dust."));

  struct Case {
    ParagraphField field;
    // -1 for a field that isn't repeated in rows.
    int row;
    QWidget* focused;
  };
  const Case cases[] = {
      {ParagraphField::Text, -1, c().ParagraphText},
      {ParagraphField::OptionText, 1, c().OptionBox[1]},
      {ParagraphField::OptionTarget, 0, c().Topar[0]},
      {ParagraphField::OptionCondition, 1, c().ifblock[1]},
      {ParagraphField::UsableObject, 0, c().Obopt[0]},
      {ParagraphField::GameTitle, -1, c().Text1},
      {ParagraphField::OptionText, 40, c().Headings},  // beyond the form's rows: the name
      {ParagraphField::Name, -1, c().Headings},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.field));
    ASSERT_TRUE(navigator.openParagraphField(QStringLiteral("Hall"), k.field, k.row));
    EXPECT_EQ(s().SETUPPAR, QStringLiteral("Hall"));
    // The window's own focus widget is asked for, which is known even when the window isn't
    // active.
    EXPECT_EQ(window->focusWidget(), k.focused);
  }
  EXPECT_EQ(c().OptionBox[1]->text(), QStringLiteral("Out"));
  // An empty name opens nothing and is reported as false.
  EXPECT_FALSE(navigator.openParagraph(QString()));
}

}  // namespace
}  // namespace scrivano::test
