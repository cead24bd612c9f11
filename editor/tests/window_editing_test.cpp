// The paragraph editing commands driven through the real widgets: keys typed into the
// selector, choices from its list, double-clicks, focus changes and button clicks.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <QFile>
#include <functional>

#include "platform/list_ops.h"
#include "platform/name_model.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Hall leads to Cellar (with a condition) and to Hall2; Hall2 returns; Cellar wins.
const std::initializer_list<std::string> kStory = {
    "#startHall", "* Hall", "   A cold hall.", "+Go north+Cellar~LAMP", "+Go up+Hall2",
    "* Hall2",    "   Upstairs.", "#ret",       "* Cellar",             "   Dark.",
    "#win",       "#endgame"};

QStringList comboEntries(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

class Editing : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

 public:
  // Types into the selector over its whole text, as an author who selects it first.
  void typeName(const QString& keys, bool enter) {
    c().Headings->setFocus();
    c().Headings->lineEdit()->selectAll();
    QTest::keyClicks(c().Headings, keys);
    if (enter) QTest::keyClick(c().Headings, Qt::Key_Return);
  }
  // Moves the focus from a field to the paragraph text, as a click there would.
  void leave(QWidget* field) {
    field->setFocus();
    QApplication::processEvents();
    c().ParagraphText->setFocus();
    QApplication::processEvents();
  }
  void chooseFromSelectorList(const QString& name) {
    QComboBox* box = c().Headings;
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex index = box->model()->index(firstEqual(box, name), 0);
    // The list ignores a release that follows its opening too closely.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  void doubleClick(int list, const QString& name) {
    QListWidget* w = c().WrittenPar[static_cast<std::size_t>(list)];
    const int row = firstEqual(w, name);
    ASSERT_GE(row, 0) << name.toStdString();
    const QPoint at = w->visualItemRect(w->item(row)).center();
    // QTest's double-click is the second press only: the first click comes before it.
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  // The window's text fields in one string, to see that nothing was cleared or reloaded.
  QString fields() {
    return c().ParagraphText->toPlainText() + "|" + c().OptionBox[0]->text() + "|" + comboText(c().Topar[0]) +
           "|" + c().ifblock[0]->text();
  }
};

TEST_F(Editing, ANewNameWithEnterStoresTheShownParagraphAndRegistersTheName) {
  loadWorkingFile(kStory);
  selectParagraph("Hall2");
  c().ParagraphText->setPlainText("Upstairs, changed.");

  typeName("Attic", true);

  EXPECT_EQ(s().SETUPPAR, "Attic");
  EXPECT_EQ(readBytes(kWorkingFile), crlf({"#startHall", "* Hall", "   A cold hall.", "+Go north+Cellar~LAMP",
                                           "+Go up+Hall2", "* Hall2", "   Upstairs, changed.", "#ret", "* Cellar",
                                           "   Dark.", "#win", "#endgame"}));
  EXPECT_EQ(fields(), "||(none)|[Optional]");
  EXPECT_EQ(comboEntries(c().Headings), QStringList({"Attic", "Cellar", "Hall", "Hall2"}));
  EXPECT_EQ(comboEntries(c().Topar[7]), QStringList({"(none)", "Attic", "Cellar", "Hall", "Hall2"}));
  EXPECT_EQ(comboEntries(c().Topar2[3]), comboEntries(c().Topar[7]));
  EXPECT_EQ(comboEntries(c().Topar3), comboEntries(c().Topar[7]));
  EXPECT_EQ(comboEntries(c().Starting).last(), "Attic");
  EXPECT_EQ(entries(c().WrittenPar[1]), QStringList({"Attic"}));

  // The new paragraph is written when it is stored with content.
  c().ParagraphText->setPlainText("Dusty.");
  typeName("Cellar", false);
  QTRY_COMPARE(s().SETUPPAR, QString("Cellar"));
  EXPECT_EQ(c().ParagraphText->toPlainText(), "Dark.");
  EXPECT_TRUE(readBytes(kWorkingFile).ends_with(crlf({"* Attic", "   Dusty.", "#endgame"})));
}

TEST_F(Editing, LeavingTheSelectorConfirmsANewName) {
  loadWorkingFile(kStory);
  typeName("Attic", false);
  EXPECT_TRUE(s().SETUPPAR.isEmpty());
  leave(c().Headings);
  EXPECT_EQ(s().SETUPPAR, "Attic");
  EXPECT_EQ(entries(c().WrittenPar[1]), QStringList({"Attic"}));
}

// Typing the full name of another paragraph loads it once the timer fires, without Enter;
// a prefix of a longer name loads nothing.
TEST_F(Editing, TheFullNameOfAnotherParagraphLoadsItWithoutEnter) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  typeName("Cellar", false);
  EXPECT_FALSE(s().grunt.isEmpty());
  QTRY_COMPARE(s().SETUPPAR, QString("Cellar"));
  EXPECT_TRUE(s().grunt.isEmpty());
  EXPECT_EQ(c().ParagraphText->toPlainText(), "Dark.");
  EXPECT_EQ(c().GameFlags->currentIndex(), 1);
  EXPECT_EQ(entries(c().WrittenPar[0]), QStringList({"Cellar", "Hall", "Hall2"}));

  typeName("Hal", false);
  QTest::qWait(20);
  EXPECT_TRUE(s().SETUPPAR.isEmpty());
  EXPECT_EQ(fields(), "||(none)|[Optional]");
  // "Hall" completes a name; the "2" that follows before the timer makes it Hall2 instead.
  QTest::keyClicks(c().Headings, "l2");
  QTRY_COMPARE(s().SETUPPAR, QString("Hall2"));
  EXPECT_EQ(c().ParagraphText->toPlainText(), "Upstairs.");
}

// A key that completes a known name holds the change handler back until the timer fires.
// More keys and Enter before it must not hand the shown paragraph's fields to the new name.
TEST_F(Editing, KeysAfterACompletedNameStoreTheShownParagraphFirst) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  c().ParagraphText->setPlainText("A warm hall.");
  c().Headings->setFocus();
  c().Headings->lineEdit()->end(false);
  QTest::keyClicks(c().Headings, "2x");  // "Hall2" is known; no event loop runs in between
  QTest::keyClick(c().Headings, Qt::Key_Return);
  QTest::qWait(20);

  EXPECT_EQ(s().SETUPPAR, "Hall2x");
  EXPECT_EQ(fields(), "||(none)|[Optional]");
  EXPECT_EQ(readBytes(kWorkingFile), crlf({"#startHall", "* Hall", "   A warm hall.", "+Go north+Cellar~LAMP",
                                           "+Go up+Hall2", "* Hall2", "   Upstairs.", "#ret", "* Cellar", "   Dark.",
                                           "#win", "#endgame"}));
}

struct ReselectCase {
  const char* label;
  std::function<void(Editing&)> reselect;
};

class ReselectingTheShownParagraph : public Editing, public ::testing::WithParamInterface<ReselectCase> {};

// Choosing or double-clicking the paragraph that is shown neither stores nor reloads it:
// the file keeps its order and the unstored edits stay in the fields.
TEST_P(ReselectingTheShownParagraph, DoesNothing) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  const std::string before = readBytes(kWorkingFile);
  c().ParagraphText->setPlainText("Not stored yet.");
  GetParam().reselect(*this);
  EXPECT_EQ(s().SETUPPAR, "Hall");
  EXPECT_EQ(c().ParagraphText->toPlainText(), "Not stored yet.");
  EXPECT_EQ(c().OptionBox[0]->text(), "Go north");
  EXPECT_EQ(readBytes(kWorkingFile), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReselectingTheShownParagraph,
                         ::testing::Values(ReselectCase{"chosen from the selector's list",
                                                        [](Editing& e) { e.chooseFromSelectorList("Hall"); }},
                                           ReselectCase{"double-clicked in the written list",
                                                        [](Editing& e) { e.doubleClick(0, "Hall"); }}));

struct SwitchCase {
  const char* label;
  int list;  // -1: chosen from the selector's list; 0 or 1: double-clicked in that list
};

class SwitchingToAnotherParagraph : public Editing, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchingToAnotherParagraph, StoresTheShownOneAndLoadsTheOther) {
  loadWorkingFile(kStory);
  window->Addin("Attic");  // unwritten: no record
  selectParagraph("Hall");
  c().ParagraphText->setPlainText("A warm hall.");
  const QString target = GetParam().list == 1 ? "Attic" : "Cellar";
  if (GetParam().list < 0)
    chooseFromSelectorList(target);
  else
    doubleClick(GetParam().list, target);
  EXPECT_EQ(s().SETUPPAR, target);
  EXPECT_EQ(comboText(c().Headings), target);
  EXPECT_EQ(c().ParagraphText->toPlainText(), GetParam().list == 1 ? "" : "Dark.");
  // Hall's record changes where it stands.
  EXPECT_EQ(readBytes(kWorkingFile), crlf({"#startHall", "* Hall", "   A warm hall.", "+Go north+Cellar~LAMP",
                                           "+Go up+Hall2", "* Hall2", "   Upstairs.", "#ret", "* Cellar", "   Dark.",
                                           "#win", "#endgame"}));
  // A paragraph merely shown has no record yet: it stays unwritten until it is stored.
  const int written = GetParam().list == 1 ? 1 : 0;
  EXPECT_GE(firstEqual(c().WrittenPar[written], target), 0);
  EXPECT_LT(firstEqual(c().WrittenPar[1 - written], target), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchingToAnotherParagraph,
                         ::testing::Values(SwitchCase{"chosen from the selector's list", -1},
                                           SwitchCase{"double-clicked in the written list", 0},
                                           SwitchCase{"double-clicked in the unwritten list", 1}));

// Opening the selector's list registers every name typed into a target box.
TEST_F(Editing, OpeningTheSelectorsListRegistersTypedTargets) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  setComboText(c().Topar[5], "Garden");
  setComboText(c().Topar2[1], "Well");
  c().GameFlags->setCurrentIndex(4);
  setComboText(c().Topar3, "Roof");
  c().Headings->showPopup();
  QApplication::processEvents();
  c().Headings->hidePopup();
  for (const char* name : {"Garden", "Well", "Roof"}) {
    EXPECT_GE(firstEqual(c().Headings, name), 0) << name;
    EXPECT_GE(firstEqual(c().WrittenPar[1], name), 0) << name;
  }
}

TEST_F(Editing, LeavingAnOptionTargetBoxRegistersTheTypedName) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  setComboText(c().Topar[2], "Garden");
  leave(c().Topar[2]);
  EXPECT_GE(firstEqual(c().Headings, "Garden"), 0);
  EXPECT_GE(firstEqual(c().Starting, "Garden"), 0);
  EXPECT_EQ(entries(c().WrittenPar[1]), QStringList({"Garden"}));
  EXPECT_EQ(comboText(c().Topar[2]), "Garden");
}

// A "~" would split the name in every option line that leads to it.
TEST_F(Editing, ANameHoldingATildeIsRefusedInTheSelectorAndTheTargetBoxes) {
  loadWorkingFile(kStory);
  typeName("Ca~ve", true);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].text.contains("\"~\""));
  EXPECT_TRUE(s().SETUPPAR.isEmpty());
  EXPECT_LT(firstEqual(c().Headings, "Ca~ve"), 0);

  selectParagraph("Hall");
  setComboText(c().Topar[3], "Ca~ve");
  leave(c().Topar[3]);
  EXPECT_EQ(comboText(c().Topar[3]), "(none)");
  c().GameFlags->setCurrentIndex(4);
  setComboText(c().Topar3, "Ca~ve");
  leave(c().Topar3);
  EXPECT_EQ(comboText(c().Topar3), "");
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_LT(firstEqual(c().Headings, "Ca~ve"), 0);
  EXPECT_TRUE(entries(c().WrittenPar[1]).isEmpty());
}

// Every kind of target box has the one rule: a "~" is refused when the box is left, and
// a store with one still in a box (typed, never left) writes nothing and keeps the fields.
TEST_F(Editing, EveryKindOfTargetBoxRefusesATilde) {
  struct Box {
    const char* kind;
    std::function<QComboBox*(WindowControls&)> box;
    std::function<void(WriteitWriteit&)> fill;  // a row that would be stored
    QString emptied;
  };
  const Box boxes[] = {
      {"option target", [](WindowControls& c) { return c.Topar[2]; },
       [](WriteitWriteit& w) { w.controls().OptionBox[2]->setText("Row"); }, "(none)"},
      {"usable-object target", [](WindowControls& c) { return c.Topar2[1]; },
       [](WriteitWriteit& w) { w.controls().Obopt[1]->setText("~49"); }, "(none)"},
      {"divert target", [](WindowControls& c) { return c.Topar3; },
       [](WriteitWriteit& w) { w.controls().GameFlags->setCurrentIndex(4); }, ""},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.kind);
    asked.clear();
    loadWorkingFile(kStory);
    selectParagraph("Hall");
    b.fill(*window);
    QComboBox* box = b.box(c());
    setComboText(box, "~50");
    leave(box);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.contains("\"~\""));
    EXPECT_EQ(comboText(box), b.emptied);

    const std::string before = readBytes(kWorkingFile);
    setComboText(box, "~50");
    EXPECT_FALSE(window->SetDownFields());
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(readBytes(kWorkingFile), before);
    EXPECT_EQ(comboText(box), "~50");  // kept for the author to mend
    setComboText(box, b.emptied);
  }
}

// A box that comes up while a name is typed in the selector (here: the shown paragraph's
// text loses a character on its way into the file) takes the keys after it, so the "H"
// left in the selector is not a name the author meant: leaving it creates nothing. A name
// typed after the box is taken as usual.
TEST_F(Editing, KeysTypedWhileABoxAppearsCreateNoParagraph) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  window->setParagraphText(QStringLiteral("A cold hall \u2192 north."));
  typeName("H", false);  // the store of Hall says what it lost
  ASSERT_EQ(asked.size(), 1u);
  leave(c().Headings);
  EXPECT_LT(firstEqual(c().Headings, "H"), 0);
  EXPECT_TRUE(entries(c().WrittenPar[1]).isEmpty());
  EXPECT_EQ(readBytes(kWorkingFile).find("* H\r\n"), std::string::npos);

  typeName("Attic", false);
  leave(c().Headings);
  EXPECT_GE(firstEqual(c().Headings, "Attic"), 0);
}

// Each paragraph starts on its pick-up list, whichever list the last one was edited on;
// the written and unwritten lists highlight the shown paragraph and nothing else.
TEST_F(Editing, EachParagraphStartsOnItsPickUpListAndTheListsMarkIt) {
  loadWorkingFile({"#startHall", "* Hall", "   A hall.", "+Up+Attic", "* Cellar", "   Dark.", "#endgame"});
  const auto current = [&](int list) {
    const QListWidgetItem* item = c().WrittenPar[static_cast<std::size_t>(list)]->currentItem();
    return item ? item->text() : QString();
  };
  ASSERT_EQ(entries(c().WrittenPar[1]), QStringList{"Attic"});
  selectParagraph("Hall");
  EXPECT_EQ(current(0), "Hall");
  c().Option1[1]->setChecked(true);
  ASSERT_TRUE(window->SetDownFields());
  selectParagraph("Cellar");
  EXPECT_TRUE(c().Option1[0]->isChecked());
  EXPECT_EQ(current(0), "Cellar");
  EXPECT_EQ(current(1), "");
  ASSERT_TRUE(window->SetDownFields());
  selectParagraph("Attic");
  EXPECT_EQ(current(1), "Attic");
  EXPECT_TRUE(c().WrittenPar[0]->selectedItems().isEmpty());
}

TEST_F(Editing, TheGameFlagEnablesTheDivertBoxAndADivertToItselfIsEmptied) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  for (int choice : {1, 2, 3, 0}) {
    c().GameFlags->setCurrentIndex(choice);
    EXPECT_FALSE(c().Topar3->isEnabled()) << choice;
  }
  c().GameFlags->setCurrentIndex(4);
  ASSERT_TRUE(c().Topar3->isEnabled());

  setComboText(c().Topar3, "Cellar");
  leave(c().Topar3);
  EXPECT_TRUE(asked.empty());
  setComboText(c().Topar3, "Hall");
  leave(c().Topar3);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Cannot divert a paragraph to itself!");
  EXPECT_EQ(asked[0].title, "Error!");
  EXPECT_EQ(asked[0].buttons, Buttons::Ok);
  EXPECT_EQ(comboText(c().Topar3), "");
}

// "lamp" goes in as LAMP once; a second add or a remove of what is missing changes nothing
// and keeps the typed text.
TEST_F(Editing, ObjectListsTakeNamesInCapitalsOnce) {
  QTest::keyClicks(c().Text2, "lamp");
  QTest::keyClick(c().Text2, Qt::Key_Return);
  EXPECT_EQ(entries(c().ObjectList[0]), QStringList({"LAMP"}));
  EXPECT_EQ(c().Text2->text(), "");

  QTest::keyClicks(c().Text2, "Lamp");
  QTest::mouseClick(c().Command2[0], Qt::LeftButton);
  EXPECT_EQ(entries(c().ObjectList[0]), QStringList({"LAMP"}));
  EXPECT_EQ(c().Text2->text(), "Lamp");

  QTest::mouseClick(c().Text2, Qt::LeftButton);
  EXPECT_EQ(c().Text2->selectedText(), "Lamp");
  QTest::keyClicks(c().Text2, "key");  // over the selected text
  QTest::mouseClick(c().Option1[1], Qt::LeftButton);
  ASSERT_TRUE(c().Option1[1]->isChecked());
  QTest::mouseClick(c().Command2[0], Qt::LeftButton);
  QTest::keyClicks(c().Text2, "lamp");
  QTest::mouseClick(c().Command2[0], Qt::LeftButton);
  EXPECT_EQ(entries(c().ObjectList[1]), QStringList({"KEY", "LAMP"}));
  EXPECT_EQ(entries(c().ObjectList[0]), QStringList({"LAMP"}));

  QTest::keyClicks(c().Text2, "rope");
  QTest::mouseClick(c().Command2[1], Qt::LeftButton);
  EXPECT_EQ(c().Text2->text(), "rope");
  c().Text2->clear();

  QListWidget* drops = c().ObjectList[1];
  QTest::mouseClick(drops->viewport(), Qt::LeftButton, {}, drops->visualItemRect(drops->item(0)).center());
  EXPECT_EQ(c().Text2->text(), "KEY");
  QTest::mouseClick(c().Command2[1], Qt::LeftButton);
  EXPECT_EQ(entries(drops), QStringList({"LAMP"}));
  EXPECT_EQ(c().Text2->text(), "");
  EXPECT_TRUE(asked.empty());
}

TEST_F(Editing, RestartEmptiesTheFieldsUnlessCancelled) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  answers = {Answer::Cancel, Answer::Ok};
  QTest::mouseClick(c().Restart, Qt::LeftButton);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Clear all data for this paragraph okay?");
  EXPECT_EQ(asked[0].title, "Please Confirm:");
  EXPECT_EQ(asked[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(c().OptionBox[0]->text(), "Go north");

  EXPECT_EQ(s().Compiledflag, 0);
  QTest::mouseClick(c().Restart, Qt::LeftButton);
  EXPECT_EQ(fields(), "||(none)|[Optional]");
  EXPECT_EQ(s().SETUPPAR, "Hall");
  EXPECT_EQ(s().Compiledflag, -1);
  // Stored empty, the record goes and the name becomes unwritten.
  typeName("Cellar", false);
  QTRY_COMPARE(s().SETUPPAR, QString("Cellar"));
  EXPECT_EQ(readBytes(kWorkingFile).find("* Hall\r\n"), std::string::npos);
  EXPECT_EQ(entries(c().WrittenPar[1]), QStringList({"Hall"}));
}

TEST_F(Editing, LeavingAnEmptyGameTitlePutsBackNewGame) {
  c().Text1->setText("keeper");
  leave(c().Text1);
  EXPECT_EQ(c().Text1->text(), "keeper");
  c().Text1->clear();
  leave(c().Text1);
  EXPECT_EQ(c().Text1->text(), "NewGame");
}

struct RefusedDelete {
  const char* label;
  std::initializer_list<std::string> story;
  QString name;
  const char* message;
};

class DeleteRefused : public Editing, public ::testing::WithParamInterface<RefusedDelete> {};

TEST_P(DeleteRefused, NamesTheReferringParagraphAndChangesNothing) {
  loadWorkingFile(GetParam().story);
  selectParagraph(GetParam().name);
  const std::string before = readBytes(kWorkingFile);
  QTest::mouseClick(c().Remove, Qt::LeftButton);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, GetParam().message);
  EXPECT_EQ(asked[0].title, "Error");
  EXPECT_EQ(asked[0].buttons, Buttons::Ok);
  EXPECT_EQ(readBytes(kWorkingFile), before);
  EXPECT_GE(firstEqual(c().Headings, GetParam().name), 0);
  EXPECT_EQ(s().SETUPPAR, GetParam().name);
}

const RefusedDelete kRefusedDeletes[] = {
    {"an option of the paragraph itself",
     {"#startHall", "* Hall", "+Wait+Hall", "* Cellar", "#win", "#endg"},
     "Hall",
     "Cannot delete - paragraph 'Hall' contains a link to it."},
    {"an option with a condition",
     {"#startHall", "* Hall", "+Go+Cellar~LAMP", "* Cellar", "#win", "#endg"},
     "Cellar",
     "Cannot delete - paragraph 'Hall' contains a link to it."},
    {"a usable object",
     {"#startHall", "* Hall", "#ret", "* Cellar", ":KEY:Hall", "#endg"},
     "Hall",
     "Cannot delete - paragraph 'Cellar' contains a link to it."},
    {"a divert",
     {"#startHall", "* Hall", "#divCellar", "* Cellar", "#win", "#endg"},
     "Cellar",
     "Cannot delete - paragraph 'Hall' contains a 'divert' to it."},
};

INSTANTIATE_TEST_SUITE_P(Cases, DeleteRefused, ::testing::ValuesIn(kRefusedDeletes));

// Hall is the start and Hall2's only referrer is an option to Hall2: Hall goes from every
// list and the file, the start line included, and its name stays in the selector's text.
TEST_F(Editing, DeletingRemovesTheNameEverywhereAndEnterRegistersItAnew) {
  loadWorkingFile({"#startHall", "* Hall", "   Hi.", "+Up+Hall2", "* Hall2", "#ret", "#endg"});
  selectParagraph("Hall");
  answers = {Answer::Ok};
  QTest::mouseClick(c().Remove, Qt::LeftButton);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Delete paragraph 'Hall' okay?");
  EXPECT_EQ(asked[0].title, "Warning!");
  EXPECT_EQ(asked[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(readBytes(kWorkingFile), crlf({"#start", "* Hall2", "#ret", "#endg"}));
  EXPECT_EQ(comboEntries(c().Headings), QStringList({"Hall2"}));
  EXPECT_EQ(comboEntries(c().Topar[0]), QStringList({"(none)", "Hall2"}));
  EXPECT_EQ(comboEntries(c().Topar3), QStringList({"(none)", "Hall2"}));
  EXPECT_EQ(comboEntries(c().Starting), QStringList({"Hall2"}));
  EXPECT_EQ(entries(c().WrittenPar[0]), QStringList({"Hall2"}));
  EXPECT_TRUE(s().SETUPPAR.isEmpty());
  EXPECT_EQ(fields(), "||(none)|[Optional]");
  EXPECT_EQ(comboText(c().Headings), "Hall");

  c().Headings->setFocus();
  QTest::keyClick(c().Headings, Qt::Key_Return);
  EXPECT_EQ(s().SETUPPAR, "Hall");
  EXPECT_EQ(comboEntries(c().Headings), QStringList({"Hall", "Hall2"}));
  EXPECT_EQ(entries(c().WrittenPar[1]), QStringList({"Hall"}));
}

TEST_F(Editing, DeletingAParagraphWithoutRecordTouchesNoFile) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  typeName("Attic", true);
  const std::string before = readBytes(kWorkingFile);
  const auto stamp = std::filesystem::last_write_time(kWorkingFile);
  // The selector still holds Hall as its current entry: the entry deleted is Attic's.
  ASSERT_EQ(c().Headings->itemText(currentEntry(c().Headings)), "Hall");
  answers = {Answer::Ok};
  s().Compiledflag = 0;
  QTest::mouseClick(c().Remove, Qt::LeftButton);
  EXPECT_EQ(s().Compiledflag, -1);  // the start point may have gone with it
  EXPECT_EQ(readBytes(kWorkingFile), before);
  EXPECT_EQ(std::filesystem::last_write_time(kWorkingFile), stamp);
  EXPECT_FALSE(std::filesystem::exists(kScratchFile));
  EXPECT_EQ(comboEntries(c().Headings), QStringList({"Cellar", "Hall", "Hall2"}));
  EXPECT_EQ(comboEntries(c().Starting), QStringList({"Hall", "Cellar", "Hall2"}));
  EXPECT_EQ(comboEntries(c().Topar[0]), QStringList({"(none)", "Cellar", "Hall", "Hall2"}));
  EXPECT_TRUE(entries(c().WrittenPar[1]).isEmpty());
}

TEST_F(Editing, DeleteWithAnEmptySelectorOrCancelledChangesNothing) {
  loadWorkingFile(kStory);
  const std::string before = readBytes(kWorkingFile);
  QTest::mouseClick(c().Remove, Qt::LeftButton);
  EXPECT_TRUE(asked.empty());
  selectParagraph("Cellar");
  answers = {Answer::Cancel};
  QTest::mouseClick(c().Remove, Qt::LeftButton);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(readBytes(kWorkingFile), before);
  EXPECT_EQ(comboEntries(c().Headings), QStringList({"Cellar", "Hall", "Hall2"}));
  EXPECT_EQ(s().SETUPPAR, "Cellar");
  EXPECT_EQ(c().ParagraphText->toPlainText(), "Dark.");
}

// A working file that cannot be read (for the scan) or written (for the erase) leaves the
// paragraph whole, in the file and in every list.
TEST_F(Editing, DeleteWithAWorkingFileThatCannotBeOpenedDeletesNothing) {
  for (int failing : {1, 3}) {  // the scan's open; the erase's (after Locate's)
    SCOPED_TRACE(failing);
    resetWindow();
    loadWorkingFile({"#startHall", "* Hall", "#ret", "* Cellar", "   Dark.", "#win", "#endg"});
    selectParagraph("Cellar");
    const std::string before = readBytes(kWorkingFile);
    int opens = 0;
    setFileFault([&](const std::string& path, FileStep step) {
      return path == kWorkingFile && step == FileStep::Open && ++opens == failing ? EACCES : 0;
    });
    answers = {Answer::Ok, Answer::Ok};
    QTest::mouseClick(c().Remove, Qt::LeftButton);
    setFileFault({});
    ASSERT_FALSE(asked.empty());
    EXPECT_TRUE(asked.back().text.contains("was not deleted")) << asked.back().text.toStdString();
    EXPECT_EQ(readBytes(kWorkingFile), before);
    EXPECT_EQ(comboEntries(c().Headings), QStringList({"Cellar", "Hall"}));
    EXPECT_EQ(comboEntries(c().Starting), QStringList({"Hall", "Cellar"}));
    EXPECT_EQ(s().SETUPPAR, "Cellar");
    EXPECT_EQ(c().ParagraphText->toPlainText(), "Dark.");
  }
}

// While SetUpFields fills the window, the selector's handlers neither store nor load.
TEST_F(Editing, TheSelectorsHandlersWaitWhileARecordIsLoaded) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  const std::string before = readBytes(kWorkingFile);
  s().FIELDFLAG = -1;
  typeName("Cellar", false);
  QTest::qWait(20);
  EXPECT_TRUE(s().grunt.isEmpty());
  EXPECT_EQ(s().SETUPPAR, "Hall");
  QTest::keyClick(c().Headings, Qt::Key_Return);
  chooseFromSelectorList("Hall2");
  EXPECT_EQ(s().SETUPPAR, "Hall");
  EXPECT_EQ(readBytes(kWorkingFile), before);
  EXPECT_EQ(c().OptionBox[0]->text(), "Go north");
  s().FIELDFLAG = 0;
}

}  // namespace
}  // namespace scrivano::test

namespace scrivano::test {
namespace {

// Ctrl+Enter in an option row or a usable-object row opens the paragraph it leads to: a
// written one is loaded, a name typed into the box and not written yet becomes the new
// paragraph, the shown one stored first; the paragraph text takes the keyboard.
TEST_F(Editing, CtrlEnterInARowOpensTheParagraphItLeadsTo) {
  struct Case {
    const char* what;
    std::function<QWidget*(WindowControls&)> field;  // where the focus is
    std::function<QComboBox*(WindowControls&)> box;   // the row's target box
    std::function<QLineEdit*(WindowControls&)> text;  // the row's option text or object name
    QString target;
    bool written;
  };
  const Case cases[] = {
      {"option text, written target", [](WindowControls& c) { return c.OptionBox[3]; },
       [](WindowControls& c) { return c.Topar[3]; }, [](WindowControls& c) { return c.OptionBox[3]; },
       QStringLiteral("Cellar"), true},
      {"option condition, new target", [](WindowControls& c) { return c.ifblock[2]; },
       [](WindowControls& c) { return c.Topar[2]; }, [](WindowControls& c) { return c.OptionBox[2]; },
       QStringLiteral("Attic"), false},
      {"usable object's target box, new target", [](WindowControls& c) { return c.Topar2[2]->lineEdit(); },
       [](WindowControls& c) { return c.Topar2[2]; }, [](WindowControls& c) { return c.Obopt[2]; },
       QStringLiteral("Well"), false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    loadWorkingFile(kStory);
    selectParagraph("Hall");
    row.text(c())->setText(QStringLiteral("Go on"));
    setComboText(row.box(c()), row.target);
    row.field(c())->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(s().SETUPPAR, row.target);
    EXPECT_EQ(comboText(c().Headings), row.target);
    EXPECT_EQ(QApplication::focusWidget(), c().ParagraphText);
    EXPECT_EQ(entries(c().WrittenPar[1]).contains(row.target), !row.written);
    // Hall was stored with the row's target.
    QFile working(QStringLiteral("wqr.ppp"));
    ASSERT_TRUE(working.open(QIODevice::ReadOnly));
    const QByteArray bytes = working.readAll();
    const QByteArray hall = bytes.mid(bytes.indexOf("* Hall\r\n"), bytes.indexOf("* Hall2") - bytes.indexOf("* Hall\r\n"));
    EXPECT_TRUE(hall.contains(row.target.toLatin1() + "\r\n")) << hall.toStdString();
  }
  // Ctrl+Enter in the paragraph text opens nothing.
  selectParagraph("Hall");
  c().ParagraphText->setFocus();
  QTest::keyClick(c().ParagraphText, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(s().SETUPPAR, "Hall");
}

// The View menu's Ctrl+digits jump to the form's areas.
TEST_F(Editing, CtrlDigitsJumpToTheFormsAreas) {
  loadWorkingFile(kStory);
  selectParagraph("Hall");
  const std::pair<Qt::Key, QWidget*> keys[] = {
      {Qt::Key_2, c().ParagraphText}, {Qt::Key_3, c().OptionBox[0]}, {Qt::Key_4, c().Obopt[0]},
      {Qt::Key_5, c().Text2},         {Qt::Key_6, c().GameFlags},    {Qt::Key_1, c().Headings},
  };
  for (const auto& [key, field] : keys) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), field) << key;
  }
}

}  // namespace
}  // namespace scrivano::test
