// The name index in the window's lists, Locate on the working file, and Init.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/list_ops.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

using NameIndex = WindowTest;

// Drives the window's name index through its own methods and checks the lists, the combo boxes and
// the working file afterwards. Addin, AddToWrit, RubIt and Findindex are judged by the list
// entries, where WrittenPar[0] holds the written names and WrittenPar[1] the unwritten ones.
// Locate and EraseIt are judged by byte positions in the file, which count from 1. Init must empty
// the paragraph's fields yet leave the index alone.
TEST_F(NameIndex, AddinRegistersInEveryListAndFilesTheNameAsUnwrittenOnce) {
  // Hall is filed as written first, so the Addin that follows must not file it as unwritten too.
  window->AddToWrit("Hall", 0);
  window->Addin("Hall");
  window->Addin("Cellar");
  for (QComboBox* box : {c().Headings, c().Topar[0], c().Topar[11], c().Topar2[3], c().Topar3, c().Starting}) {
    EXPECT_GE(firstEqual(box, "Hall"), 0) << box->objectName().toStdString();
    EXPECT_GE(firstEqual(box, "Cellar"), 0) << box->objectName().toStdString();
  }
  EXPECT_EQ(entries(c().WrittenPar[0]), QStringList{"Hall"});
  EXPECT_EQ(entries(c().WrittenPar[1]), QStringList{"Cellar"});
}

TEST_F(NameIndex, AddingNamesLeavesEveryBoxTextAndCurrentEntryAlone) {
  setComboText(c().Topar[2], "typed by hand");
  setComboText(c().Headings, "");
  int textSignals = 0;
  // Connected only after the texts are set above, so the count covers just the adding and removing
  // of entries.
  QObject::connect(c().Headings, &QComboBox::editTextChanged, [&] { ++textSignals; });
  window->Addin("Zed");
  window->Addin("Alpha");
  window->RemoveIt("Zed", c().Headings);
  EXPECT_EQ(c().Topar[2]->currentText(), "typed by hand");
  EXPECT_EQ(c().Topar[0]->currentText(), "(none)");
  EXPECT_EQ(c().Headings->currentText(), "");
  // Hall-like matches must not be picked up by themselves: an empty field has no current entry,
  // however many names arrive.
  EXPECT_EQ(currentEntry(c().Headings), -1);
  EXPECT_EQ(comboText(c().Starting), "");
  EXPECT_EQ(textSignals, 0);
}

TEST_F(NameIndex, AddToWritMovesANameOnlyWhenItIsNotAlreadyThere) {
  struct Case {
    const char* label;
    QStringList written, unwritten;
    QString name;
    int flag;
    QStringList writtenAfter, unwrittenAfter;
  };
  // Flag 0 aims at the written list and 1 at the unwritten one. When the target list already holds
  // the name nothing moves, so in the fourth case "A" stays in both lists.
  const Case cases[] = {
      {"empty name", {}, {"A"}, "", 1, {}, {"A"}},
      {"to written", {}, {"A"}, "A", 0, {"A"}, {}},
      {"to unwritten", {"A", "B"}, {}, "B", 1, {"A"}, {"B"}},
      {"already written, also unwritten", {"A"}, {"A"}, "A", 0, {"A"}, {"A"}},
      {"new name", {}, {}, "N", 0, {"N"}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    c().WrittenPar[0]->clear();
    c().WrittenPar[1]->clear();
    for (const QString& n : k.written) addEntry(c().WrittenPar[0], n);
    for (const QString& n : k.unwritten) addEntry(c().WrittenPar[1], n);
    window->AddToWrit(k.name, k.flag);
    EXPECT_EQ(entries(c().WrittenPar[0]), k.writtenAfter);
    EXPECT_EQ(entries(c().WrittenPar[1]), k.unwrittenAfter);
  }
}

TEST_F(NameIndex, RubItRemovesOneEntryWrittenFirstAndIgnoresUnknownNames) {
  addEntry(c().WrittenPar[0], "A");
  addEntry(c().WrittenPar[1], "A");
  addEntry(c().WrittenPar[1], "B");
  window->RubIt("Unknown");
  EXPECT_EQ(entries(c().WrittenPar[0]), QStringList{"A"});
  EXPECT_EQ(entries(c().WrittenPar[1]), (QStringList{"A", "B"}));
  // A stands in both lists, and one call takes only the written entry; the unwritten one stays.
  window->RubIt("A");
  EXPECT_EQ(entries(c().WrittenPar[0]), QStringList{});
  EXPECT_EQ(entries(c().WrittenPar[1]), (QStringList{"A", "B"}));
  window->RubIt("B");
  EXPECT_EQ(entries(c().WrittenPar[1]), QStringList{"A"});
}

TEST_F(NameIndex, FindindexMakesTheSelectorsNameCurrent) {
  for (const char* n : {"b", "a", "c"}) window->Addin(QString::fromLatin1(n));
  setComboText(c().Headings, "c");
  window->Findindex();
  // The list is sorted, so "c" is at row 2 behind "a" and "b", although the names were added as b,
  // a, c.
  EXPECT_EQ(currentEntry(c().Headings), 2);
  EXPECT_EQ(c().Headings->currentText(), "c");
  setComboText(c().Headings, "");
  window->Findindex();
  // An empty field names no entry, and the call is expected to leave row 2 current.
  EXPECT_EQ(currentEntry(c().Headings), 2);
}

TEST_F(NameIndex, LocateComparesNamesExactlyAndStopsAtTheEndLine) {
  writeBytes(kWorkingFile, crlf({"#startHall", "* Hall ", "   text", "* Hall", ">LAMP", "* Hall", "#endGame",
                                 "* Behind"}));
  struct Case {
    QString name;
    std::int64_t position;
  };
  // Each line counts its CR LF: "#startHall" takes 12 bytes, "* Hall " 9 and "   text" 9. The
  // exact "Hall" therefore starts at 1 + 30 = 31, and the later record of the same name is never
  // returned.
  const Case cases[] = {
      {"Hall", 1 + 12 + 9 + 9},  // the first record named exactly "Hall"
      {"Hall ", 1 + 12},         // the trailing blank is part of the name
      {"hall", -1},
      {"Behind", -1},  // behind the end line
      {"", -1},
  };
  for (const Case& k : cases) EXPECT_EQ(window->Locate(k.name), k.position) << k.name.toStdString();
  // Locate closes the file itself, also after a search that found nothing.
  EXPECT_FALSE(window->files().isOpen(1));
}

TEST_F(NameIndex, LocateInAFileWithoutEndLineOrWithoutAFileFindsNothing) {
  EXPECT_EQ(window->Locate("Hall"), -1);
  writeBytes(kWorkingFile, crlf({"#start", "* Cellar"}));
  EXPECT_EQ(window->Locate("Hall"), -1);
  // "#start" and its CR LF fill bytes 1 to 8, so the record starts at 9; a missing end line does
  // not hide it.
  EXPECT_EQ(window->Locate("Cellar"), 9);
}

TEST_F(NameIndex, EraseItOverwritesFourBytesAtThePosition) {
  writeBytes(kWorkingFile, crlf({"#start", "* Hall", "#end"}));
  // EraseIt writes through file number 1, which the caller has to open before and close after.
  ASSERT_TRUE(window->files().openAppend(1, kWorkingFile));
  window->EraseIt(9);
  window->files().closeAll();
  // "%%" and CR LF replace "* Ha", so the file keeps its length and later positions stay valid.
  // The leftover "ll" becomes a line of its own, which the copy skips as part of the erased
  // record.
  EXPECT_EQ(readBytes(kWorkingFile), "#start\r\n%%\r\nll\r\n#end\r\n");
}

TEST_F(NameIndex, InitEmptiesEveryParagraphField) {
  window->Addin("Hall");
  c().ParagraphText->setPlainText("text");
  for (std::size_t i = 0; i < 12; ++i) {
    c().OptionBox[i]->setText("go");
    setComboText(c().Topar[i], "Hall");
    c().ifblock[i]->setText("LAMP");
  }
  for (std::size_t i = 0; i < 4; ++i) {
    c().Obopt[i]->setText("KEY");
    setComboText(c().Topar2[i], "Hall");
  }
  c().ObjectList[0]->addItem("LAMP");
  c().ObjectList[1]->addItem("KEY");
  c().GameFlags->setCurrentIndex(4);
  setComboText(c().Topar3, "Hall");
  // Values other than -1, so that the reset can be seen.
  s().fieldcount = {3, 4, 5};
  setComboText(c().Headings, "Hall");  // before SETUPPAR: the change handler would store Hall
  s().SETUPPAR = "Hall";
  // Choice 4 has enabled this box; without that, finding it disabled after Init would prove
  // nothing.
  ASSERT_TRUE(c().Topar3->isEnabled());

  window->Init();
  EXPECT_TRUE(c().ParagraphText->toPlainText().isEmpty());
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_TRUE(c().OptionBox[i]->text().isEmpty());
    EXPECT_EQ(c().Topar[i]->currentText(), "(none)");
    EXPECT_EQ(c().ifblock[i]->text(), "[Optional]");
  }
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(c().Obopt[i]->text().isEmpty());
    EXPECT_EQ(c().Topar2[i]->currentText(), "(none)");
  }
  EXPECT_EQ(c().ObjectList[0]->count(), 0);
  EXPECT_EQ(c().ObjectList[1]->count(), 0);
  EXPECT_EQ(c().GameFlags->currentIndex(), 0);
  EXPECT_TRUE(c().Topar3->currentText().isEmpty());
  EXPECT_FALSE(c().Topar3->isEnabled());
  // SetUpFields raises a counter before it uses the row, so -1 makes the next record begin at row
  // 0.
  EXPECT_EQ(s().fieldcount, (std::array<std::int16_t, 3>{-1, -1, -1}));
  // The index, SETUPPAR and the selector stay.
  EXPECT_EQ(s().SETUPPAR, "Hall");
  EXPECT_EQ(c().Headings->currentText(), "Hall");
  EXPECT_GE(firstEqual(c().Headings, "Hall"), 0);
}

}  // namespace
}  // namespace scrivano::test
