// Story-wide editing in the window: Rename Paragraph, Undo and Redo across the story, Find
// and Replace, Go to Paragraph; each on a real working file, offscreen.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "dialog/goto_dialog.h"
#include "platform/list_ops.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/find_dialog.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Cellar is led to by two options, a usable object and a divert, and is the start.
const std::initializer_list<std::string> kStory = {
    "#startCellar", "* Hall",   "   A cold hall.", ">LAMP",         "+Go down+Cellar~LAMP", "+Climb down+Cellar",
    ":ROPE:Cellar", "* Cellar", "   Dark.",        "+Up+Hall",      "* Chute",              "#divCellar",
    "* Attic",      "   Dust.", "+Down+Hall",      "#endThe Game"};

// Entries come in the order the box lists them, so a comparison checks the sorting as well as the
// names.
QStringList comboEntries(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// The tests act on the working file through the window and compare its bytes, so a change that
// leaves a stray line or a different line ending is noticed too.
class StoryEdits : public WindowTest {
 protected:
  std::string file() { return readBytes(kWorkingFile); }
  bool rename(const QString& from, const QString& to) { return window->renameParagraph(from, to); }
  // What the window shows and lists, to compare before and after a step.
  QStringList shown() {
    // Each list is folded into one string, so two snapshots compare with a single == and a failure
    // prints the whole state. The shown paragraph, both combos, the game title and the two written
    // lists are included, because undo has to bring back all of them and not just the file.
    return QStringList{s().SETUPPAR, c().ParagraphText->toPlainText(), comboEntries(c().Headings).join('|'),
                       comboEntries(c().Starting).join('|'), comboText(c().Starting), c().Text1->text(),
                       entries(c().WrittenPar[0]).join('|'), entries(c().WrittenPar[1]).join('|')};
  }
};

TEST_F(StoryEdits, RenameChangesTheRecordEveryTargetTheStartAndTheLists) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  ASSERT_TRUE(rename("Cellar", "Vault"));
  // Six lines name Cellar: the start, two options, the object, the record and the divert. The
  // "~LAMP" behind the first option's target must survive the change.
  EXPECT_EQ(file(), crlf({"#startVault", "* Hall", "   A cold hall.", ">LAMP", "+Go down+Vault~LAMP", "+Climb down+Vault",
                          ":ROPE:Vault", "* Vault", "   Dark.", "+Up+Hall", "* Chute", "#divVault", "* Attic",
                          "   Dust.", "+Down+Hall", "#endThe Game"}));
  // The lists are sorted, so the renamed entry moves: Cellar stood between Attic and Chute, Vault
  // comes last.
  EXPECT_EQ(comboEntries(c().Headings), QStringList({"Attic", "Chute", "Hall", "Vault"}));
  EXPECT_EQ(comboText(c().Starting), "Vault");
  EXPECT_EQ(entries(c().WrittenPar[0]), QStringList({"Attic", "Chute", "Hall", "Vault"}));
  // The shown paragraph's targets show the new name.
  EXPECT_EQ(comboText(c().Topar[0]), "Vault");
  EXPECT_EQ(comboText(c().Topar2[0]), "Vault");
  EXPECT_TRUE(asked.empty());
}

TEST_F(StoryEdits, RenameRefusesWhatCouldNotNameTheParagraphAndChangesNothing) {
  loadWorkingFile({"#startHall", "* Hall", "   Hi.", "+Up+Loft", "* Cellar", "   Dark.", "#endg"});
  const std::string before = file();
  // Each row gives a new name and a piece of the message expected for it. Loft has no record here,
  // but Hall's option points to it; taking that name would silently make "+Up+Loft" lead to the
  // renamed paragraph.
  const struct {
    const char* to;
    const char* why;
  } cases[] = {
      {"", "the new name is empty"},
      {"Cel~lar", "\"~\""},
      {"Cellar", "already used by another paragraph"},
      {"Loft", "paragraph 'Hall' leads to it"},
  };
  // Inside this loop c is the row and hides the fixture's c().
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    // Cleared for each row, so that the size of 1 below counts this row's message alone.
    asked.clear();
    EXPECT_FALSE(rename("Hall", QString::fromLatin1(c.to)));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.contains(QLatin1String(c.why))) << asked[0].text.toStdString();
    EXPECT_EQ(file(), before);
  }
  // A refusal must not leave an empty step that Undo would then appear to do nothing with.
  EXPECT_EQ(window->undoStack()->count(), 0);
}

// Each kind of change is one step: undo puts the file and the window back exactly, redo
// brings the change again.
TEST_F(StoryEdits, UndoAndRedoPutTheStoryAndTheWindowBackForEachKindOfChange) {
  // The changes are stored as functions and run later. They capture only this, so c() and window
  // are looked up at the time of the call and reach the window made by resetWindow for that row.
  const struct {
    const char* label;
    const char* shown;  // the paragraph shown when the change is made
    std::function<void()> change;
  } changes[] = {
      {"a store of a changed paragraph", "Hall",
       [this] {
         // Setting the text only alters the field; settle() is what stores it in the working file
         // and makes the step. The title and start point rows work the same way.
         c().ParagraphText->setPlainText("A warm hall.");
         window->settle();
       }},
      {"a rename", "Hall", [this] { rename("Cellar", "Vault"); }},
      {"a delete", "Attic",
       [this] {
         // The answer has to be waiting before the click, because the question is asked while the
         // click is being handled.
         answers = {Answer::Ok};
         QTest::mouseClick(c().Remove, Qt::LeftButton);
       }},
      {"Restart Paragraph", "Hall",
       [this] {
         answers = {Answer::Ok};
         QTest::mouseClick(c().Restart, Qt::LeftButton);
       }},
      {"the game title", "Hall",
       [this] {
         c().Text1->setText("Another Game");
         window->settle();
       }},
      {"the start point", "Hall", [this] {
         setComboText(c().Starting, "Attic");
         window->settle();
       }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.label);
    // A fresh window gives an empty undo stack, which the count of exactly one step below relies
    // on.
    resetWindow();
    loadWorkingFile(kStory);
    selectParagraph(change.shown);
    const std::string before = file();
    const QStringList shownBefore = shown();
    change.change();
    const std::string after = file();
    const QStringList shownAfter = shown();
    // Without this check a change that did nothing would pass, since undoing nothing also gives
    // the same file.
    ASSERT_NE(after, before);
    ASSERT_EQ(window->undoStack()->count(), 1);
    window->undoStep();
    EXPECT_EQ(file(), before);
    EXPECT_EQ(shown(), shownBefore);
    window->redoStep();
    EXPECT_EQ(file(), after);
    EXPECT_EQ(shown(), shownAfter);
  }
}

TEST_F(StoryEdits, ANewChangeDropsTheStepsAheadAndUndoGoesBackPastASave) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  rename("Attic", "Loft");
  rename("Chute", "Slide");
  window->undoStep();
  ASSERT_TRUE(window->undoStack()->canRedo());
  rename("Hall", "Porch");
  EXPECT_FALSE(window->undoStack()->canRedo());
  // Two renames were made and the second undone; renaming Hall discards that undone step. What
  // remains is Attic to Loft and Hall to Porch.
  EXPECT_EQ(window->undoStack()->count(), 2);

  // The name is set first so that Save has a file to write to.
  s().FILENAME = QDir::current().absoluteFilePath("story.adv");
  c().filemenu[3]->trigger();  // Save
  EXPECT_FALSE(window->windowTitle().contains('*')) << window->windowTitle().toStdString();
  // The steps outlive the save. Going back one brings Hall's old name into the working file, which
  // now differs from the saved story, hence the "*".
  window->undoStep();
  EXPECT_TRUE(window->windowTitle().contains('*')) << window->windowTitle().toStdString();
  EXPECT_NE(file().find("* Hall\r\n"), std::string::npos);
}

// While a text field has the focus, Ctrl+Z is the field's own undo.
TEST_F(StoryEdits, CtrlZInATextFieldTakesBackTheTypingThere) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  // This puts a step on the story's stack, so a Ctrl+Z that went to the story by mistake would
  // show: Loft would turn back into Attic.
  rename("Attic", "Loft");
  window->show();
  // Focus and key handling depend on an active window, and offscreen nothing else activates it.
  QApplication::setActiveWindow(window.get());
  c().OptionBox[0]->setFocus();
  // The typing replaces the whole of "Go down", and a single Ctrl+Z must bring all of it back, not
  // just remove the last letter.
  c().OptionBox[0]->selectAll();
  QTest::keyClicks(c().OptionBox[0], "Run");
  QTest::keyClick(c().OptionBox[0], Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(c().OptionBox[0]->text(), "Go down");
  EXPECT_NE(file().find("* Loft\r\n"), std::string::npos) << "the story's step stays";
  EXPECT_EQ(window->undoStack()->count(), 1);
}

// In an editable combo with nothing typed (the selector after Go to or a rename, every
// target box) Ctrl+Z is the story's.
TEST_F(StoryEdits, CtrlZInAComboWithNothingTypedUndoesTheStorysStep) {
  // By name: each case has a window of its own.
  const QStringList names{c().Headings->objectName(), c().Topar[0]->objectName(), c().Topar2[0]->objectName(),
                          c().Topar3->objectName()};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    resetWindow();
    loadWorkingFile(kStory);
    selectParagraph("Hall");
    const std::string before = file();
    rename("Attic", "Loft");
    window->show();
    QApplication::setActiveWindow(window.get());
    // The combo is looked up by name again because resetWindow has replaced the window that the
    // names were read from.
    QComboBox* const shown = window->findChild<QComboBox*>(name);
    ASSERT_NE(shown, nullptr);
    // A disabled widget cannot take the focus, so the box is enabled whatever state the shown
    // paragraph left it in.
    shown->setEnabled(true);
    shown->setFocus();
    // The key goes to whichever widget holds the focus, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(file(), before);
  }
}

TEST_F(StoryEdits, FindListsMatchesInEachFieldAndReplaceAllIsOneStep) {
  loadWorkingFile(kStory);
  SearchQuery query;
  query.text = "hall";
  // Hall's name and its "A cold hall." match; "+Up+Hall" and "+Down+Hall" do not, as the word
  // there is the target and not the option's text.
  const std::vector<SearchHit> hits = window->findInStory(query);
  std::vector<std::pair<std::string, SearchField>> where;
  for (const SearchHit& h : hits) where.emplace_back(h.paragraph, h.field);
  EXPECT_EQ(where, (std::vector<std::pair<std::string, SearchField>>{
                       {"Hall", SearchField::Name}, {"Hall", SearchField::Text}}))
      << "option targets are not option texts";
  query.text = "HALL";
  query.matchCase = true;
  EXPECT_TRUE(window->findInStory(query).empty());

  SearchQuery down;
  down.text = "down";
  down.wholeWords = true;
  EXPECT_EQ(window->findInStory(down).size(), 3u);  // "Go down", "Climb down", "Down"
  const std::string before = file();
  // The return value counts matches, not paragraphs: two in Hall and one in Attic make 3.
  EXPECT_EQ(window->replaceInStory(down, "below"), 3);
  EXPECT_NE(file().find("+Go below+Cellar~LAMP\r\n+Climb below+Cellar\r\n"), std::string::npos) << file();
  EXPECT_NE(file().find("+Below+Hall"), std::string::npos) << file();  // the case of "Down" kept
  EXPECT_EQ(window->undoStack()->count(), 1);
  window->undoStep();
  EXPECT_EQ(file(), before);
}

TEST(CaseOfMatch, AReplacementTakesTheLetterCaseOfWhatItReplaces) {
  struct Case {
    const char* match;
    const char* replacement;
    const char* result;
  };
  // Capitals throughout give capitals, a capital first letter gives a capital first letter, and a
  // small first letter leaves the replacement as typed, so "qUAY" gives "wharf" and "Wharf" stays
  // "Wharf". A lone "Q" counts as a capital first letter, not as all capitals. Quotation marks are
  // passed over, and "12" has no letters to follow. The accented literals are split because
  // "\xc9c" would be read as one longer hex escape.
  const Case cases[] = {
      {"Quay", "wharf", "Wharf"},    {"QUAY", "wharf", "WHARF"},   {"quay", "wharf", "wharf"},
      {"quay", "Wharf", "Wharf"},    {"Q", "wharf", "Wharf"},      {"qUAY", "wharf", "wharf"},
      {"\"Quay\"", "wharf", "Wharf"}, {"\xc9" "cole", "\xe9" "glise", "\xc9" "glise"}, {"12", "twelve", "twelve"},
  };
  for (const Case& c : cases) EXPECT_EQ(casedLike(c.match, c.replacement), c.result) << c.match;
}

// Replace All says how many matches in how many paragraphs it will replace and waits for
// the author; each match keeps its case, and a paragraph's name is not touched unless
// names were chosen (the dialog leaves them out until asked).
TEST_F(StoryEdits, ReplaceAllAsksFirstKeepsTheCaseAndLeavesNamesAlone) {
  // Four matches lie in texts and options: two in Harbour Quay's text, one in its option and one
  // in Inn's text. The name, the start line and the option target contain the word as well and
  // must not be counted.
  loadWorkingFile({"#startHarbour Quay", "* Harbour Quay", "   The quay is wet. QUAY, says a sign.", "+To the quay+Inn",
                   "* Inn", "   Back to the Quay.", "+Out+Harbour Quay", "#endq"});
  window->onFindAndReplace();
  FindDialog* dialog = window->findChild<FindDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->inNames()->isChecked());
  dialog->findField()->setText("quay");
  dialog->replaceField()->setText("wharf");
  const std::string before = file();
  answers = {Answer::Cancel};
  dialog->replaceAllButton()->click();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].text.startsWith("Replace 4 matches of \"quay\" in 2 paragraphs with \"wharf\"?"))
      << asked[0].text.toStdString();
  EXPECT_EQ(asked[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(file(), before);
  answers = {Answer::Ok};
  dialog->replaceAllButton()->click();
  EXPECT_EQ(file(), crlf({"#startHarbour Quay", "* Harbour Quay", "   The wharf is wet. WHARF, says a sign.",
                          "+To the wharf+Inn", "* Inn", "   Back to the Wharf.", "+Out+Harbour Quay", "#endq"}));
}

TEST_F(StoryEdits, AReplacementInAParagraphNameRenamesItWithItsLinks) {
  loadWorkingFile(kStory);
  SearchQuery query;
  query.text = "Cellar";
  // With the other three places switched off, only paragraph names are searched.
  query.inTexts = query.inOptions = query.inObjects = false;
  // One match is replaced although several lines change: the links that follow the name are not
  // counted.
  EXPECT_EQ(window->replaceInStory(query, "Vault"), 1);
  EXPECT_NE(file().find("#startVault\r\n"), std::string::npos);
  EXPECT_NE(file().find("#divVault\r\n"), std::string::npos);
  EXPECT_NE(file().find(":ROPE:Vault\r\n"), std::string::npos);
  // A name already used is refused as Rename refuses it: nothing replaced, and said why.
  query.text = "Attic";
  EXPECT_EQ(window->replaceInStory(query, "Hall"), 0);
  ASSERT_FALSE(asked.empty());
  EXPECT_TRUE(asked.back().text.contains("already used")) << asked.back().text.toStdString();
}

TEST(LooseMatches, ComeBestFirstIgnoringCase) {
  const QStringList names{"The Yard", "Yardarm", "Oil Store", "Lamp Room", "yard"};
  // An exact name comes first, then one that begins with the typed text, then one that has it
  // further in.
  EXPECT_EQ(looseMatches(names, "yard", 10), (QStringList{"yard", "Yardarm", "The Yard"}));
  // The letters need only appear in order: L, R and m are found in "Lamp Room". The last argument
  // limits the results, so an empty text with a limit of 2 gives two names.
  EXPECT_EQ(looseMatches(names, "lrm", 10), (QStringList{"Lamp Room"}));
  EXPECT_EQ(looseMatches(names, "", 2).size(), 2);
  EXPECT_TRUE(looseMatches(names, "zz", 10).isEmpty());
}

TEST_F(StoryEdits, GoToOpensTheParagraphChosenByTypingAndEnter) {
  loadWorkingFile(kStory);
  window->onGoToParagraph();
  auto* dialog = window->findChild<GoToDialog*>();
  ASSERT_NE(dialog, nullptr);
  QTest::keyClicks(dialog->nameField(), "att");
  ASSERT_GE(dialog->matches()->count(), 1);
  EXPECT_EQ(dialog->matches()->item(0)->text(), "Attic");
  QTest::keyClick(dialog->nameField(), Qt::Key_Return);
  // Lets anything queued by the Return key run before the shown paragraph is read.
  QApplication::processEvents();
  EXPECT_EQ(s().SETUPPAR, "Attic");
  EXPECT_EQ(c().ParagraphText->toPlainText(), "Dust.");
}

// Merely looking at paragraphs changes nothing: no step, no "*", the file byte for byte.
TEST_F(StoryEdits, ViewingParagraphsChangesNothing) {
  loadWorkingFile(kStory);
  // Starts from the unchanged state, so that a view which marks the story as changed is seen at
  // the end.
  s().Compiledflag = 0;
  const std::string before = file();
  // The list covers options, an object, a divert and a plain paragraph, and it comes back to Hall,
  // so leaving each kind is tried as well as opening it.
  for (const char* name : {"Hall", "Cellar", "Chute", "Attic", "Hall"}) {
    // The name is first only put into the selector and settled, then opened: neither half may
    // store anything.
    setComboText(c().Headings, name);
    window->settle();
    selectParagraph(name);
  }
  EXPECT_EQ(file(), before);
  EXPECT_EQ(window->undoStack()->count(), 0);
  EXPECT_EQ(s().Compiledflag, 0);
}

}  // namespace
}  // namespace scrivano::test
