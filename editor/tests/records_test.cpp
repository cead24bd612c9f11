// Storing and loading paragraph records: the working file is checked byte for byte.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/list_ops.h"
#include "text_breaking.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Loads paragraph records into a window, changes the fields and stores them, then compares the
// working file with the exact bytes expected. Most tests share one path: a story is written to
// kWorkingFile, selectParagraph fills the fields from one record, an edit changes them, and
// SetDownFields writes them back. The fixture supplies the window, its controls through c(), its
// state through s(), and the messages shown in asked. The working file is a real file shared by
// the table rows, so resetWindow runs before each row. The last tests check the line breaking by
// itself and send a whole example story through the same path.
std::string repeatWords(const char* word, int n) {
  std::string out;
  // The blank goes before each word but the first, so the result never ends in one: 20 times
  // "word" is 20 * 4 + 19 = 99 characters.
  for (int i = 0; i < n; ++i) out += (i ? " " : "") + std::string(word);
  return out;
}

// One row of the store test: a working file, the paragraph to show, the edit, and the file the
// store must leave behind. Lines are given without their line ends.
struct RecordCase {
  const char* label;
  std::initializer_list<std::string> before;  // the working file
  QString shown;                              // the paragraph loaded first; empty for none
  // Null means the record is stored just as it was loaded. The loop tests for this first, since
  // calling an empty std::function throws.
  std::function<void(WriteitWriteit&)> edit;  // what the author changes before the store
  std::initializer_list<std::string> after;   // the working file after SetDownFields
  // Decides which Compiledflag is expected after the store: -1 for a changed story, 0 for one left
  // alone. Only the row that stores a record unchanged sets it to false.
  bool changes = true;                        // the store changes the story
};

// Fills one option row, counted from 0, as if the author had done so. The default condition is the
// text an untouched condition field shows, which a store takes as no condition. The target need
// not be a known paragraph; the "Crypt" row relies on that.
void fillOption(WriteitWriteit& w, std::size_t row, const QString& text, const QString& target,
                const QString& condition = QStringLiteral("[Optional]")) {
  w.controls().OptionBox[row]->setText(text);
  setComboText(w.controls().Topar[row], target);
  w.controls().ifblock[row]->setText(condition);
}

// One character more than fits behind the three leading spaces of a text paragraph: 3 + 77 is the
// full 80, 3 + 78 is 81.
const std::string kLongWord(78, 'x');

// The first characters of a line give its kind: "* " opens a record, three spaces start a text
// paragraph, ">" and "<" fill the two object lists, "+text+target~condition" is an option and
// ":object:target" a usable object. "#start" and "#end" carry the starting paragraph and the game
// title; other "#" lines are the game flag of their record.
const RecordCase kRecordCases[] = {
    {"all fields emptied: the record goes",
     {"#startHall", "* Hall", "   Some text.", ">LAMP", "* Cellar", "#ret", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) { w.Init(); },
     {"#startHall", "* Cellar", "#ret", "#endGame"}},
    {"a changed record keeps its place; only its lines change",
     {"#startHall", "* Hall", "   Hi.", "+Down+Cellar", "* Cellar", "#ret", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) { w.setParagraphText("Hello."); },
     {"#startHall", "* Hall", "   Hello.", "+Down+Cellar", "* Cellar", "#ret", "#endGame"}},
    {"a new paragraph is placed before the end line",
     {"#startHall", "* Hall", "   Hi.", "#endGame"},
     "",
     [](WriteitWriteit& w) {
       // Nothing can be selected for a paragraph without a record, so the edit names the current
       // one itself. SetDownFields stores under SETUPPAR and does nothing while no paragraph is
       // current; Addin puts the name into the window's lists.
       w.state().SETUPPAR = "Cellar";
       w.Addin("Cellar");
       w.setParagraphText("Dark.");
     },
     {"#startHall", "* Hall", "   Hi.", "* Cellar", "   Dark.", "#endGame"}},
    {"loaded and stored unchanged: the file stays as it is, byte for byte",
     {"#startHall", "* Hall", "   First line of", "continued here.", "   Second.", ">LAMP", "<KEY",
      "+Go north+Cellar~lamp~@key", "+Wait+Hall", ":rope:Cellar", "* Cellar", "#ret", "#endGame"},
     "Hall",
     nullptr,
     {"#startHall", "* Hall", "   First line of", "continued here.", "   Second.", ">LAMP", "<KEY",
      "+Go north+Cellar~lamp~@key", "+Wait+Hall", ":rope:Cellar", "* Cellar", "#ret", "#endGame"},
     false},
    {"changed: the record is written the editor's way, link objects and conditions as the file held them",
     {"#startHall", "* Hall", "   First line of", "continued here.", "   Second.", ">LAMP", "<KEY",
      "+Go north+Cellar~lamp~@key", "+Wait+Hall", ":rope:Cellar", "* Cellar", "#ret", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) { w.controls().ObjectList[0]->addItem("ROPE"); },
     {"#startHall", "* Hall", "   First line of continued here.", "   Second.", ">LAMP", ">ROPE", "<KEY",
      "+Go north+Cellar~lamp~@key", "+Wait+Hall", ":rope:Cellar", "* Cellar", "#ret", "#endGame"}},
    {"a change of letter case alone is a change",
     {"#startHall", "* Hall", "+Row+Cellar~oars", ":rope:Cellar", "* Cellar", "#ret", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) {
       w.controls().ifblock[0]->setText("OARS");
       w.controls().Obopt[0]->setText("Rope");
     },
     {"#startHall", "* Hall", "+Row+Cellar~OARS", ":Rope:Cellar", "* Cellar", "#ret", "#endGame"}},
    {"Return to Previous: the option rows are not stored",
     {"#startHall", "* Hall", "   Hi.", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) {
       // Index 3 is the flag stored as "#ret". The three rows filled next are complete and would
       // be written under another flag, so their absence is due to the flag alone.
       w.controls().GameFlags->setCurrentIndex(3);
       for (std::size_t i = 0; i < 3; ++i) fillOption(w, i, "Go", "Hall");
     },
     {"#startHall", "* Hall", "   Hi.", "#ret", "#endGame"}},
    {"[Optional] and an emptied condition write no \"~\"",
     {"#startHall", "* Hall", "+A+Hall~LAMP", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) {
       // Row 0 loses the LAMP it was loaded with, row 1 has the default condition. Both ways of
       // having no condition must give a line that ends after the target.
       fillOption(w, 0, "A", "Hall", "");
       fillOption(w, 1, "B", "Hall");
     },
     {"#startHall", "* Hall", "+A+Hall", "+B+Hall", "#endGame"}},
    {"rows without a target, text or object are not stored",
     {"#startHall", "* Hall", "   Hi.", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) {
       // Each option row lacks one part: a target of "(none)", an empty target, an empty text. Of
       // the object rows the first has no target and the second no object. Only the third is
       // complete, so ":ROPE:Hall" is the one line written, with no gap for the rows skipped.
       fillOption(w, 0, "A", "(none)");
       fillOption(w, 1, "B", "");
       fillOption(w, 2, "", "Hall");
       w.controls().Obopt[0]->setText("KEY");
       w.controls().Obopt[1]->setText("");
       setComboText(w.controls().Topar2[1], "Hall");
       w.controls().Obopt[2]->setText("ROPE");
       setComboText(w.controls().Topar2[2], "Hall");
     },
     {"#startHall", "* Hall", "   Hi.", ":ROPE:Hall", "#endGame"}},
    {"\"a\" CR LF \"b\" is two text paragraphs",
     {"#startHall", "* Hall", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) { w.setParagraphText("a\r\nb"); },
     {"#startHall", "* Hall", "   a", "   b", "#endGame"}},
    {"a 100-character text paragraph breaks before a space",
     {"#startHall", "* Hall", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) { w.setParagraphText(QString::fromStdString(repeatWords("word", 20))); },
     {"#startHall", "* Hall", "   " + repeatWords("word", 15), repeatWords("word", 5), "#endGame"}},
    {"a first word longer than 77 characters breaks on the third leading space",
     {"#startHall", "* Hall", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) { w.setParagraphText(QString::fromStdString(kLongWord + " tail")); },
     {"#startHall", "* Hall", "  ", kLongWord, "tail", "#endGame"}},
    {"a divert keeps its target although no starting paragraph was chosen (the one stored becomes it)",
     {"#start", "* Hall", "#divCellar", "* Cellar", "   Hi.", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) { w.setParagraphText("Gone."); },
     {"#startHall", "* Hall", "   Gone.", "#divCellar", "* Cellar", "   Hi.", "#endGame"}},
    {"\"(none)\" in the divert box is not stored as a target",
     {"#startHall", "* Hall", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) {
       // Index 4 is the divert flag. "(none)" is an entry of the list and not a paragraph, so the
       // flag is written as a bare "#div".
       w.controls().GameFlags->setCurrentIndex(4);
       setComboText(w.controls().Topar3, "(none)");
     },
     {"#startHall", "* Hall", "#div", "#endGame"}},
    {"a record between others is removed whole, its neighbours untouched",
     {"#startHall", "* Hall", "   Hi.", "* Attic", "   Dust.", ">KEY", "* Cellar", "   C.", "#endGame"},
     "Attic",
     [](WriteitWriteit& w) { w.Init(); },
     {"#startHall", "* Hall", "   Hi.", "* Cellar", "   C.", "#endGame"}},
    {"a game title and start point changed in the window go with the store",
     {"#startHall", "* Hall", "   Hi.", "* Cellar", "   C.", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) {
       // The paragraph's own text is left alone here. The store must still rewrite the first and
       // last line of the file, because they come from these two fields and not from the record.
       w.controls().Text1->setText("Other");
       setComboText(w.controls().Starting, "Cellar");
     },
     {"#startCellar", "* Hall", "   Hi.", "* Cellar", "   C.", "#endOther"}},
    {"an option target typed by hand is registered and stored",
     {"#startHall", "* Hall", "#endGame"},
     "Hall",
     [](WriteitWriteit& w) { fillOption(w, 0, "Down", "Crypt", "-SEEN"); },
     {"#startHall", "* Hall", "+Down+Crypt~-SEEN", "#endGame"}},
};

using Records = WindowTest;

// Runs each row in a new window on a new working file, so a row can be added, moved or removed
// without changing what the others see.
TEST_F(Records, StoringAParagraphWritesTheWorkingFileExactly) {
  for (const RecordCase& k : kRecordCases) {
    SCOPED_TRACE(k.label);
    resetWindow();
    loadWorkingFile(k.before);
    // Rows without a name to show set SETUPPAR in their edit instead.
    if (!k.shown.isEmpty()) selectParagraph(k.shown);
    if (k.edit) k.edit(*window);
    // The compacted file takes the working file's place with the working file's permissions.
    const auto kept = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read;
    // Set after the loading and just before the store, so that the mode checked below has to be
    // carried over by the store itself.
    std::filesystem::permissions(kWorkingFile, kept);
    window->SetDownFields();
    EXPECT_EQ(readBytes(kWorkingFile), crlf(k.after));
    EXPECT_EQ(std::filesystem::status(kWorkingFile).permissions(), kept);
    // The compaction writes a scratch copy first; a finished store must not leave it behind.
    EXPECT_FALSE(std::filesystem::exists(kScratchFile));
    EXPECT_EQ(s().Compiledflag, k.changes ? -1 : 0);
    // The streamed text is evaluated only when the check fails, so front() is not reached while
    // asked is empty.
    EXPECT_TRUE(asked.empty()) << asked.front().text.toStdString();
    EXPECT_TRUE(c().ParagraphText->toPlainText().isEmpty());  // the fields are emptied
  }
}

// WrittenPar[0] lists the paragraphs with content and WrittenPar[1] those only named. Emptying
// Hall must move its name from the first list to the second, while its record leaves the file and
// Locate answers -1.
TEST_F(Records, AStoreFilesAnEmptiedParagraphAsUnwrittenAndANewOneAsWritten) {
  loadWorkingFile({"#startHall", "* Hall", "   Hi.", "* Cellar", "#ret", "#endGame"});
  selectParagraph("Hall");
  window->Init();
  window->SetDownFields();
  EXPECT_EQ(entries(c().WrittenPar[0]), QStringList{"Cellar"});
  EXPECT_EQ(entries(c().WrittenPar[1]), QStringList{"Hall"});
  EXPECT_EQ(window->Locate("Hall"), -1);

  s().SETUPPAR = "Attic";
  window->Addin("Attic");
  window->setParagraphText("Dusty.");
  window->SetDownFields();
  // Locate counts bytes from 1. Before the new header stand "#startHall" (10 + 2 for CR LF), "*
  // Cellar" (8 + 2) and "#ret" (4 + 2), 28 bytes in all, so Attic begins at 29, where the end line
  // stood before.
  EXPECT_EQ(window->Locate("Attic"), 1 + 12 + 10 + 6);
  // Stored with content: written at once, before it is ever loaded.
  EXPECT_EQ(entries(c().WrittenPar[0]), (QStringList{"Attic", "Cellar"}));
  EXPECT_EQ(entries(c().WrittenPar[1]), QStringList{"Hall"});
}

TEST_F(Records, LoadingFillsEveryFieldAndFilesTheNameAsWritten) {
  // The text mixes a continuation line, an empty line and a line of three blanks. The empty line
  // adds nothing, the three blanks are an empty text paragraph, so the text reads back as three
  // paragraphs with the middle one empty.
  loadWorkingFile({"#startHall", "* Hall", "   First line of", "continued here.", "", "   ", "   Second.", ">lamp",
                   "<KEY", "+Go north+Cellar~lamp~@key", "+Wait+Hall", ":rope:Cellar", ":no second colon",
                   "+Run+Attic", "#endGame"});
  // Filed as unwritten on purpose: loading the record, which has content, must move the name to
  // WrittenPar[0], as checked further down.
  window->AddToWrit("Hall", 1);
  selectParagraph("Hall");
  EXPECT_EQ(s().SETUPPAR, "Hall");
  EXPECT_EQ(window->paragraphText(), "First line of continued here.\r\n\r\nSecond.");
  // Object names come into the lists in capitals although the file has "lamp"; conditions and
  // usable objects keep their letter case.
  EXPECT_EQ(entries(c().ObjectList[0]), QStringList{"LAMP"});
  EXPECT_EQ(entries(c().ObjectList[1]), QStringList{"KEY"});
  EXPECT_EQ(c().OptionBox[0]->text(), "Go north");
  EXPECT_EQ(c().Topar[0]->currentText(), "Cellar");
  // Only the first "~" divides target from condition; the second one belongs to the condition.
  EXPECT_EQ(c().ifblock[0]->text(), "lamp~@key");  // as the file holds it
  EXPECT_EQ(c().OptionBox[1]->text(), "Wait");
  EXPECT_EQ(c().Topar[1]->currentText(), "Hall");
  EXPECT_EQ(c().ifblock[1]->text(), "[Optional]");
  EXPECT_EQ(c().Topar[2]->currentText(), "Attic");
  EXPECT_EQ(c().Topar[3]->currentText(), "(none)");
  EXPECT_EQ(c().Obopt[0]->text(), "rope");
  EXPECT_EQ(c().Topar2[0]->currentText(), "Cellar");
  // The line ":no second colon" names no target, so the second object row shows "(none)".
  EXPECT_EQ(c().Topar2[1]->currentText(), "(none)");
  EXPECT_EQ(s().fieldcount, (std::array<std::int16_t, 3>{0, 2, 3}));
  EXPECT_EQ(s().FIELDFLAG, 0);
  EXPECT_EQ(c().GameFlags->currentIndex(), 0);
  EXPECT_EQ(entries(c().WrittenPar[0]), QStringList{"Hall"});
  EXPECT_EQ(c().Headings->currentText(), "Hall");
  // An editable combo box can show text while no entry or another one is current, so the text and
  // the chosen entry are checked apart.
  EXPECT_EQ(c().Headings->itemText(currentEntry(c().Headings)), "Hall");
  EXPECT_TRUE(asked.empty());
}

// GameFlags index 4 is the divert and 2 is "#die". The target box is enabled for the divert and
// disabled again once a paragraph with another flag is loaded.
TEST_F(Records, LoadingAFlagSelectsItAndADivertShowsItsTarget) {
  loadWorkingFile({"#start", "* Hall", "#divCellar", "* Cellar", "#die", "#endGame"});
  selectParagraph("Hall");
  EXPECT_EQ(c().GameFlags->currentIndex(), 4);
  EXPECT_TRUE(c().Topar3->isEnabled());
  EXPECT_EQ(c().Topar3->currentText(), "Cellar");
  window->SetDownFields();
  selectParagraph("Cellar");
  EXPECT_EQ(c().GameFlags->currentIndex(), 2);
  EXPECT_FALSE(c().Topar3->isEnabled());
}

// FIELDFLAG is -1 while a record is being put into the fields. A handler attached to the first
// option must see exactly one change, with the flag set, and the flag must be back at 0 once the
// load is done.
TEST_F(Records, WhileARecordLoadsFieldflagHoldsOffTheHandlersAndAGuardedLoadDoesNothing) {
  loadWorkingFile({"#startHall", "* Hall", "+Go+Cellar", "* Cellar", "#ret", "#endGame"});
  std::vector<int> flagSeen;
  QObject::connect(c().OptionBox[0], &QLineEdit::textChanged, [&] { flagSeen.push_back(s().FIELDFLAG); });
  selectParagraph("Hall");
  EXPECT_EQ(flagSeen, std::vector<int>{-1});
  EXPECT_EQ(s().FIELDFLAG, 0);

  window->SetDownFields();
  // Set by hand as if a load were still running. The next load must return without touching
  // anything: SETUPPAR keeps naming Hall, and the "#ret" of Cellar does not reach GameFlags.
  s().FIELDFLAG = -1;
  selectParagraph("Cellar");
  EXPECT_EQ(s().SETUPPAR, "Hall");
  EXPECT_EQ(c().GameFlags->currentIndex(), 0);
}

// The window has 12 option rows and 4 object rows. The line without a second plus takes option row
// 0, so "Opt10" lands in the last row, 11, and "Opt11" to "Opt13" find no room; of the six objects
// the last two find none.
TEST_F(Records, MoreRowsThanTheWindowHasAndLinesWithoutMarksDoNotBreakLoading) {
  std::vector<std::string> lines{"#startHall", "* Hall", "+no second plus"};
  for (int i = 0; i < 14; ++i) lines.push_back("+Opt" + std::to_string(i) + "+Hall");
  for (int i = 0; i < 6; ++i) lines.push_back(":OB" + std::to_string(i) + ":Hall");
  lines.push_back("#endGame");
  std::string file;
  for (const auto& l : lines) file += l + "\r\n";
  writeBytes(kWorkingFile, file);
  // The file was written directly, so the name has to be put into the lists before it can be
  // selected.
  window->Addin("Hall");
  selectParagraph("Hall");
  EXPECT_EQ(c().OptionBox[0]->text(), "no second plus");
  EXPECT_EQ(c().Topar[0]->currentText(), "(none)");
  EXPECT_EQ(c().OptionBox[11]->text(), "Opt10");
  EXPECT_EQ(c().Obopt[3]->text(), "OB3");
}

// How many option and object lines the record has; what exceeds 12 options or 4 objects must be
// counted in the message.
struct OverflowCase {
  int options;
  int links;
  QString shown;  // the message; empty when the record fits
};

// The cases cover a record that just fits, one kind too many, and both kinds at once. They also
// fix singular and plural: 13 options leave "1 option" over, 15 options and 5 objects leave "3
// options and 1 usable object".
TEST_F(Records, RowsBeyondTheWindowAreNamedInOneMessage) {
  const OverflowCase cases[] = {
      {12, 4, ""},
      {13, 4, "Paragraph 'Hall' does not fit the window: 1 option cannot be shown and will be dropped when the "
              "paragraph is stored."},
      {12, 6, "Paragraph 'Hall' does not fit the window: 2 usable objects cannot be shown and will be dropped when "
              "the paragraph is stored."},
      {15, 5, "Paragraph 'Hall' does not fit the window: 3 options and 1 usable object cannot be shown and will be "
              "dropped when the paragraph is stored."},
  };
  for (const OverflowCase& k : cases) {
    // Puts both counts into one number for the failure output: 13 options and 4 objects show as
    // 1304.
    SCOPED_TRACE(k.options * 100 + k.links);
    resetWindow();
    std::string file = "#startHall\r\n* Hall\r\n";
    for (int i = 0; i < k.options; ++i) file += "+Opt" + std::to_string(i) + "+Hall\r\n";
    for (int i = 0; i < k.links; ++i) file += ":OB" + std::to_string(i) + ":Hall\r\n";
    writeBytes(kWorkingFile, file + "#endGame\r\n");
    window->Addin("Hall");
    selectParagraph("Hall");
    EXPECT_EQ(c().OptionBox[11]->text(), "Opt11");
    EXPECT_EQ(c().Obopt[3]->text(), "OB3");
    if (k.shown.isEmpty()) {
      EXPECT_TRUE(asked.empty());
      continue;
    }
    // An assertion that ends the test, since the lines below read asked[0].
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, k.shown);
    EXPECT_EQ(asked[0].buttons, Buttons::Ok);
    EXPECT_EQ(asked[0].title, kProgramName);
  }
}

// One way for a store to fail: the given step on the given file reports the given errno value.
struct CompactionFault {
  const char* label;
  const char* path;  // the file whose step fails
  FileStep step;
  int error;
};

// One kind of store: a changed record, an erased one or a new one. The three edit the working file
// differently, so each must be undone under each fault.
struct StoreAttempt {
  QString name;
  std::function<void(WriteitWriteit&)> edit;
  // Empty also means that the record is to be gone after a store that succeeds.
  QString text;  // what the fields hold after the edit
};

// A store whose compaction fails must leave the working file as it was and the paragraph in
// the fields, so that storing again once the fault is gone loses nothing.
TEST_F(Records, AFailedCompactionPutsTheWorkingFileBackAndKeepsTheFields) {
  const CompactionFault faults[] = {
      {"disk full writing the scratch copy", kScratchFile, FileStep::Commit, ENOSPC},
      {"scratch copy in use, Cancel", kScratchFile, FileStep::Open, EACCES},
      {"working file cannot be replaced", kWorkingFile, FileStep::Commit, ENOSPC},
  };
  const StoreAttempt attempts[] = {
      {"Hall", [](WriteitWriteit& w) { w.setParagraphText("Changed."); }, "Changed."},
      // A one-letter name: the erase marker covers the header's line end too.
      {"C", [](WriteitWriteit& w) { w.Init(); }, ""},
      {"Attic",
       [](WriteitWriteit& w) {
         w.Addin("Attic");
         w.setParagraphText("Dusty.");
       },
       "Dusty."},
  };
  // The same lines as loaded below, kept as bytes, because a failed store must restore the file
  // exactly and not just its meaning.
  const std::string before = crlf({"#startHall", "* Hall", "   Hi.", ">LAMP", "* C", "#ret", "#endGame"});
  for (const CompactionFault& f : faults) {
    for (const StoreAttempt& a : attempts) {
      SCOPED_TRACE(std::string(f.label) + " / " + a.name.toStdString());
      resetWindow();
      loadWorkingFile({"#startHall", "* Hall", "   Hi.", ">LAMP", "* C", "#ret", "#endGame"});
      // Attic has no record in the file yet, so there is nothing to load; naming it current is
      // enough.
      if (a.name == "Attic")
        s().SETUPPAR = a.name;
      else
        selectParagraph(a.name);
      a.edit(*window);
      // Taken after the edit and before the store, since Addin may already have changed the lists.
      // What is checked is that the failed store moves no name.
      const QStringList written = entries(c().WrittenPar[0]);
      const std::string path = f.path;
      // The hook is asked at each file step; 0 lets the step go ahead, another value makes it fail
      // with that error.
      setFileFault([&](const std::string& p, FileStep step) { return p == path && step == f.step ? f.error : 0; });

      EXPECT_FALSE(window->SetDownFields());
      EXPECT_EQ(readBytes(kWorkingFile), before);
      EXPECT_FALSE(std::filesystem::exists(kScratchFile));
      EXPECT_EQ(s().SETUPPAR, a.name);
      EXPECT_EQ(window->paragraphText(), a.text);
      EXPECT_EQ(entries(c().WrittenPar[0]), written);
      EXPECT_EQ(s().Compiledflag, 0);
      ASSERT_EQ(asked.size(), 2u);  // the copy-out's own box, then this one
      EXPECT_EQ(asked[1].text, "Paragraph '" + a.name +
                                   "' was not stored: the working file \"wqr.ppp\" could not be compacted. The file "
                                   "is as it was before, and the window still shows the paragraph.");
      EXPECT_EQ(asked[1].buttons, Buttons::Ok);
      EXPECT_EQ(asked[1].title, kProgramName);

      // With the fault gone the same fields are stored again without any new edit, which works
      // only if the failed attempt kept them whole.
      setFileFault({});
      EXPECT_TRUE(window->SetDownFields());
      // Compares two truths at once: the emptied "C" must no longer be found, while "Hall" and
      // "Attic" must be.
      EXPECT_EQ(window->Locate(a.name) == -1, a.text.isEmpty());
    }
  }
}

// The file is written without selecting a paragraph, so SETUPPAR is empty. The typed text belongs
// to no paragraph then, and emptying the fields would lose it.
TEST_F(Records, WithNoCurrentParagraphNothingIsStoredAndTheFieldsStay) {
  const std::string file = crlf({"#startHall", "* Hall", "   Hi.", "#endGame"});
  writeBytes(kWorkingFile, file);
  c().ParagraphText->setPlainText("typed");
  c().OptionBox[0]->setText("kept");
  window->SetDownFields();
  EXPECT_EQ(readBytes(kWorkingFile), file);
  EXPECT_EQ(c().ParagraphText->toPlainText(), "typed");
  EXPECT_EQ(c().OptionBox[0]->text(), "kept");
  EXPECT_EQ(s().Compiledflag, 0);
}

// The text, an option target and the title each hold an arrow, which Windows-1252 lacks. Each must
// become "?" in the file and be reported in a message of its own, in the order target, text,
// title.
TEST_F(Records, TextThatAStoryFileCannotHoldIsReplacedWithAMessage) {
  loadWorkingFile({"#startHall", "* Hall", "#endGame"});
  selectParagraph("Hall");
  window->setParagraphText(QStringLiteral("Caf\u00e9 \u2192 north"));  // é fits Windows-1252, the arrow does not
  fillOption(*window, 0, "Pier", QStringLiteral("Pier \u2192"));
  c().Text1->setText(QStringLiteral("Quest\u2192"));
  window->SetDownFields();
  // The accented letter is the single byte E9. The blank after the escape also ends it; a hex
  // digit there would be read as part of the number.
  EXPECT_EQ(readBytes(kWorkingFile),
            crlf({"#startHall", "* Hall", "   Caf\xe9 ? north", "+Pier+Pier ?", "#endQuest?"}));
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].text,
            "The paragraph name 'Pier \u2192' holds characters that a story file cannot hold (it uses the Windows-1252 "
            "character set); it is used as 'Pier ?'.");
  EXPECT_EQ(asked[1].text,
            "Some characters of paragraph 'Hall' cannot be held by a story file (it uses the Windows-1252 character "
            "set); they were stored as \"?\".");
  EXPECT_EQ(asked[2].text,
            "The game title 'Quest\u2192' holds characters that a story file cannot hold (it uses the Windows-1252 "
            "character set); it is stored as 'Quest?'.");
  EXPECT_EQ(c().Text1->text(), "Quest?");
  // The target is a paragraph name as well, so the lists must hold the name as the file has it.
  // With the arrow left in, list and file would name different paragraphs.
  EXPECT_GE(firstEqual(c().Headings, "Pier ?"), 0);
  EXPECT_LT(firstEqual(c().Headings, QStringLiteral("Pier \u2192")), 0);
}

// A text as the fields hold it, and the lines it must be broken into, leading spaces included.
struct BreakCase {
  const char* label;
  std::string des;
  std::vector<std::string> lines;
};

TEST(TextBreaking, LinesKeepTheBreakingRule) {
  const std::string s77(77, 's');
  // Lines hold at most 80 characters with the three spaces. In the mark case 3 + 74 characters
  // reach column 77, blanks stand at 78 and 80, and "*" at 81. A break at 80 would put "*c d" at
  // the start of a line, where it would read as a mark, so the break goes back to 78.
  const BreakCase cases[] = {
      {"empty", "", {}},
      {"exactly 80 with the spaces", s77, {"   " + s77}},
      {"81 breaks at the last space", "aa " + std::string(76, 'b'), {"   aa", std::string(76, 'b')}},
      {"a line break starts a new text paragraph", "a\r\nb", {"   a", "   b"}},
      {"two line breaks leave a line of three spaces", "a\r\n\r\nb", {"   a", "   ", "   b"}},
      {"a trailing line break", "a\r\n", {"   a", "   "}},
      {"a line break within the first 80 of a long text", "a\r\n" + repeatWords("word", 20),
       {"   a", "   " + repeatWords("word", 15), repeatWords("word", 5)}},
      {"a run without blanks is cut after 80", std::string(170, 'r'),
       {"  ", std::string(80, 'r'), std::string(80, 'r'), std::string(10, 'r')}},
      // A continuation line must read back as text: never a mark first, never a blank.
      {"a mark after the last space moves the break to the space before", std::string(74, 'a') + " b *c d",
       {"   " + std::string(74, 'a'), "b *c d"}},
      {"a mark where a run is cut moves the cut back", std::string(80, 'r') + "+x",
       {"  ", std::string(79, 'r'), "r+x"}},
      {"blanks after the last space move the break back", std::string(70, 'a') + " bbbbbbb   c",
       {"   " + std::string(70, 'a'), "bbbbbbb   c"}},
      {"a run of marks starts a new text paragraph", std::string(90, '#'),
       {"   " + std::string(77, '#'), "   " + std::string(13, '#')}},
  };
  for (const BreakCase& k : cases) EXPECT_EQ(adv::breakParagraphText(k.des), k.lines) << k.label;
}

}  // namespace
}  // namespace scrivano::test

namespace scrivano::test {
namespace {

// The example story was written the way the editor writes: loading and storing every
// paragraph in file order must give the same file back, byte for byte.
TEST_F(Records, EveryParagraphOfTheExampleStoryRoundTripsUnchanged) {
  const std::string original = readBytes(EXAMPLES_DIR "/lighthouse.adv");
  ASSERT_FALSE(original.empty());
  std::vector<std::string> lines;
  std::vector<QString> names;
  for (std::size_t at = 0; at < original.size();) {
    const std::size_t end = original.find("\r\n", at);
    // Must end the test: with no CR LF found, end + 2 would wrap round to 1 and the loop would
    // start over near the top of the file.
    ASSERT_NE(end, std::string::npos);
    lines.push_back(original.substr(at, end - at));
    if (lines.back().starts_with("* ")) names.push_back(QString::fromLatin1(lines.back().substr(2)));
    at = end + 2;
  }
  writeBytes(kWorkingFile, original);
  for (const std::string& line : lines)
    if (line.starts_with("* ")) {
      // The story bypasses the open dialog, so its names are entered here by hand, both into the
      // lists and among the written paragraphs.
      window->LoadInPar(c().Headings, QString::fromLatin1(line.substr(2)));
      window->AddToWrit(QString::fromLatin1(line.substr(2)), 0);
    }
  // Six characters of "#start" and four of "#end" are cut off to get the paragraph name and the
  // title. A store writes both lines from these fields, so leaving them unset would change the
  // file.
  setComboText(c().Starting, QString::fromLatin1(lines.front().substr(6)));
  c().Text1->setText(QString::fromLatin1(lines.back().substr(4)));
  for (const QString& name : names) {
    // Each store works on the file the one before it left, so a difference made by any paragraph
    // is still there at the final comparison.
    selectParagraph(name);
    window->SetDownFields();
  }
  EXPECT_EQ(readBytes(kWorkingFile), original);
  EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace scrivano::test
