// The life of a story in the window: loading through the open dialog, saving, Save As,
// New, Revert to Saved, Exit and closing, and what marks a story changed.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

#include "dialog/story_dialog.h"
#include "platform/list_ops.h"
#include "platform/name_model.h"
#include "permissions.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

const QString kNoStart = QStringLiteral("Don't forget to set a starting paragraph!");
const QString kExitQuestion = QStringLiteral(
    "Do you want to save the story before exiting the editor (otherwise alterations will be lost)? Yes saves the "
    "story file; it does not compile the game again.");

class StoryLife : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    resetWindow();  // a window as the program makes it, before window load
  }
  void TearDown() override {
    OpenForm::setModalRunner({});
    WindowTest::TearDown();
  }
  void resetWindow() {
    WindowTest::resetWindow();
    window = std::make_unique<WriteitWriteit>();
  }
  // The next dialogs: each takes the next name as typed and pressed "Load"; an empty name
  // leaves the dialog without a choice.
  void dialogAnswers(std::vector<QString> names) {
    shown = 0;
    OpenForm::setModalRunner([this, names](OpenForm& form) {
      const std::size_t turn = shown++;
      if (turn >= names.size() || names[turn].isEmpty()) return;
      form.controls().Text1->setText(names[turn]);
      form.controls().Command2->click();
    });
  }
  bool open(const QString& name) {
    dialogAnswers({name});
    return window->formLoad();
  }
  QString path(const char* name) const { return QDir::current().absoluteFilePath(QLatin1String(name)); }
  QStringList texts() const {
    QStringList out;
    for (const MessageRequest& r : asked) out << r.text;
    return out;
  }
  QStringList names(const QComboBox* box) const {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }

  std::size_t shown = 0;
};

TEST_F(StoryLife, LeavingTheDialogAtStartEndsWithoutAStory) {
  dialogAnswers({QString()});
  EXPECT_FALSE(window->formLoad());
  EXPECT_EQ(shown, 1u);
  EXPECT_TRUE(s().FILENAME.isEmpty());
  EXPECT_EQ(readBytes(kWorkingFile), "\\\r\n");
  EXPECT_EQ(window->windowTitle(), "scrivano");
}

TEST_F(StoryLife, ANewNameBecomesAnEmptyStory) {
  ASSERT_TRUE(open("mybook.adv"));
  EXPECT_EQ(s().FILENAME, path("mybook.adv"));
  const std::string empty = crlf({"#start", "#endNewGame"});
  EXPECT_EQ(readBytes("mybook.adv"), empty);
  EXPECT_EQ(readBytes(kWorkingFile), empty);
  EXPECT_EQ(texts(), QStringList{kNoStart});
  EXPECT_EQ(asked[0].title, "scrivano");
  EXPECT_EQ(c().Headings->count(), 0);
  EXPECT_EQ(names(c().Topar[0]), QStringList{"(none)"});
  EXPECT_EQ(comboText(c().Topar[0]), "(none)");
  EXPECT_EQ(c().Starting->count(), 0);
  EXPECT_EQ(c().WrittenPar[0]->count() + c().WrittenPar[1]->count(), 0);
  EXPECT_EQ(c().Label2->text(), "Paragraph Editor -- " + path("mybook.adv"));
  EXPECT_EQ(window->windowTitle(), "mybook.adv - scrivano");
  EXPECT_EQ(s().Compiledflag, 0);
}

// In a new story the first paragraph written becomes the start point, so that a test run
// has somewhere to begin; one chosen by the author is never changed.
TEST_F(StoryLife, TheFirstParagraphWrittenInANewStoryIsItsStart) {
  ASSERT_TRUE(open("mybook.adv"));
  window->Addin("Quay");
  s().SETUPPAR = "Quay";
  window->setParagraphText("Gulls over the quay.");
  ASSERT_TRUE(window->SetDownFields());
  EXPECT_EQ(comboText(c().Starting), "Quay");
  EXPECT_EQ(readBytes(kWorkingFile), crlf({"#startQuay", "* Quay", "   Gulls over the quay.", "#endNewGame"}));

  window->Addin("Inn");
  s().SETUPPAR = "Inn";
  window->setParagraphText("Warm.");
  ASSERT_TRUE(window->SetDownFields());
  EXPECT_EQ(comboText(c().Starting), "Quay");
  while (window->undoStack()->canUndo()) window->undoStep();
  EXPECT_EQ(readBytes(kWorkingFile), crlf({"#start", "#endNewGame"}));
  EXPECT_EQ(comboText(c().Starting), "");
}

TEST_F(StoryLife, TheFourteenByteEmptyStoryIsLeftAsItIs) {
  const std::string bytes = "#start\r\n#end\r\n";
  ASSERT_EQ(bytes.size(), 14u);
  writeBytes("tiny.adv", bytes);
  ASSERT_TRUE(open("tiny.adv"));
  EXPECT_EQ(s().flagone, -1);
  EXPECT_EQ(readBytes("tiny.adv"), bytes);
  // The working file holds the title the window shows; that is no change of the story.
  EXPECT_EQ(readBytes(kWorkingFile), "#start\r\n#endNewGame\r\n");
  EXPECT_EQ(s().Compiledflag, 0);
  EXPECT_EQ(texts(), QStringList{kNoStart});
}

// The start line, and what the window and the next save make of it.
TEST_F(StoryLife, TheStartLineChoosesTheStartingParagraph) {
  struct Row {
    const char* label;
    std::string startLine;
    QStringList messages;
    QString starting;   // shown in Starting after loading
    std::string saved;  // the start line a save writes
  };
  const std::vector<Row> rows = {
      {"named and known", "#startHall", {}, "Hall", "#startHall"},
      {"named, unknown", "#startNowhere", {}, "", "#start"},
      {"assumed", "#start", {"[Assuming Starting Paragraph to be Hall]."}, "Hall", "#startHall"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    resetWindow();
    writeBytes("quest.adv", crlf({row.startLine, "* Hall", "   A hall.", "+Out+Yard~LAMP", "* Cellar", "#divHall",
                                  "#endQuest"}));
    ASSERT_TRUE(open("quest.adv"));
    EXPECT_EQ(texts(), row.messages);
    EXPECT_EQ(comboText(c().Starting), row.starting);
    EXPECT_EQ(c().Text1->text(), "Quest");
    EXPECT_EQ(names(c().Headings), (QStringList{"Cellar", "Hall", "Yard"}));
    EXPECT_EQ(entries(c().WrittenPar[0]), (QStringList{"Cellar", "Hall"}));
    EXPECT_EQ(entries(c().WrittenPar[1]), QStringList{"Yard"});
    EXPECT_TRUE(s().SETUPPAR.isEmpty());  // no paragraph is shown until one is chosen
    window->Save();
    EXPECT_EQ(readBytes("quest.adv"), crlf({row.saved, "* Hall", "   A hall.", "+Out+Yard~LAMP", "* Cellar",
                                             "#divHall", "#endQuest"}));
    EXPECT_EQ(readBytes("quest.adv"), readBytes(kWorkingFile));
  }
}

TEST_F(StoryLife, StoriesWithLinuxLineEndsLoadIntoACrLfWorkingFile) {
  writeBytes("unix.adv", "#startHall\n* Hall\n   Hi.\n#endQ");
  ASSERT_TRUE(open("unix.adv"));
  EXPECT_EQ(readBytes(kWorkingFile), crlf({"#startHall", "* Hall", "   Hi.", "#endQ"}));
  EXPECT_EQ(comboText(c().Starting), "Hall");
}

TEST_F(StoryLife, SavingWritesTheStartAndTheTitleFromTheWindow) {
  writeBytes("quest.adv", crlf({"#startHall", "* Hall", "* Yard", "#endQuest"}));
  ASSERT_TRUE(open("quest.adv"));
  c().Starting->setCurrentIndex(firstEqual(c().Starting, "Yard"));
  emit c().Starting->activated(c().Starting->currentIndex());
  c().Text1->setFocus();
  c().Text1->selectAll();
  QTest::keyClicks(c().Text1, "Saga");
  EXPECT_EQ(window->windowTitle(), "quest.adv* - scrivano");
  window->Save();
  EXPECT_EQ(readBytes("quest.adv"), crlf({"#startYard", "* Hall", "* Yard", "#endSaga"}));
  EXPECT_EQ(s().Compiledflag, 0);
  EXPECT_EQ(window->windowTitle(), "quest.adv - scrivano");
}

TEST_F(StoryLife, ExitAsksNothingAfterASaveOrAPlainLoad) {
  for (const bool edited : {false, true}) {
    SCOPED_TRACE(edited ? "after a save" : "after loading");
    resetWindow();
    writeBytes("quest.adv", crlf({"#startHall", "* Hall", "   Hi.", "#endQuest"}));
    writeBytes("test.ppp", "x");
    ASSERT_TRUE(open("quest.adv"));
    if (edited) {
      selectParagraph("Hall");
      QTest::keyClicks(c().ParagraphText, " More.");
      window->Save();
    }
    asked.clear();
    window->Exit();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(window->ending());
    EXPECT_FALSE(QFile::exists(kWorkingFile));
    EXPECT_FALSE(QFile::exists("test.ppp"));
  }
}

// Everything the author changes in the window counts as a change at once, and Exit asks.
TEST_F(StoryLife, AnyChangeInTheWindowMarksTheStoryChanged) {
  const std::vector<std::pair<const char*, std::function<void(WindowControls&)>>> edits = {
      {"paragraph text", [](WindowControls& w) { QTest::keyClicks(w.ParagraphText, "x"); }},
      {"option text", [](WindowControls& w) { QTest::keyClicks(w.OptionBox[0], "Go"); }},
      {"condition", [](WindowControls& w) { QTest::keyClicks(w.ifblock[0], "K"); }},
      {"usable object", [](WindowControls& w) { QTest::keyClicks(w.Obopt[0], "S"); }},
      {"option target", [](WindowControls& w) { QTest::keyClicks(w.Topar[0]->lineEdit(), "Y"); }},
      {"game title", [](WindowControls& w) { QTest::keyClicks(w.Text1, "2"); }},
      {"game flag", [](WindowControls& w) {
         w.GameFlags->setCurrentIndex(1);
         emit w.GameFlags->activated(1);
       }},
      {"start point", [](WindowControls& w) {
         w.Starting->setCurrentIndex(1);
         emit w.Starting->activated(1);
       }},
      {"pick-up list", [](WindowControls& w) { w.ObjectList[0]->addItem("LAMP"); }},
  };
  for (const auto& [label, edit] : edits) {
    SCOPED_TRACE(label);
    resetWindow();
    writeBytes("quest.adv", crlf({"#startHall", "* Hall", "   Hi.", "+Out+Yard", ":KEY:Yard", "* Yard", "#endQuest"}));
    ASSERT_TRUE(open("quest.adv"));
    selectParagraph("Hall");
    ASSERT_EQ(s().Compiledflag, 0);
    edit(c());
    EXPECT_EQ(s().Compiledflag, -1);
    EXPECT_EQ(window->windowTitle(), "quest.adv* - scrivano");
    asked.clear();
    answers = {Answer::Cancel};
    window->Exit();
    EXPECT_EQ(texts(), QStringList{kExitQuestion});
    EXPECT_EQ(asked[0].title, "Warning!");
    EXPECT_EQ(asked[0].buttons, Buttons::YesNoCancel);
    EXPECT_FALSE(window->ending());
  }
}

TEST_F(StoryLife, ExitStoresTheShownParagraphAndYesSavesIt) {
  writeBytes("quest.adv", crlf({"#startHall", "* Hall", "   Hi.", "#endQuest"}));
  ASSERT_TRUE(open("quest.adv"));
  selectParagraph("Hall");
  c().ParagraphText->moveCursor(QTextCursor::End);
  QTest::keyClicks(c().ParagraphText, " Bye.");
  answers = {Answer::Yes};
  window->Exit();
  EXPECT_TRUE(window->ending());
  EXPECT_EQ(readBytes("quest.adv"), crlf({"#startHall", "* Hall", "   Hi. Bye.", "#endQuest"}));
  EXPECT_FALSE(QFile::exists(kWorkingFile));
}

TEST_F(StoryLife, ClosingTheWindowAsksAndCancelKeepsItOpen) {
  writeBytes("quest.adv", crlf({"#startHall", "* Hall", "#endQuest"}));
  ASSERT_TRUE(open("quest.adv"));
  window->show();
  QTest::keyClicks(c().Text1, "!");
  answers = {Answer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(QFile::exists(kWorkingFile));
  answers = {Answer::No};
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(QFile::exists(kWorkingFile));
  EXPECT_EQ(readBytes("quest.adv"), crlf({"#startHall", "* Hall", "#endQuest"}));
  EXPECT_EQ(texts(), (QStringList{kExitQuestion, kExitQuestion}));
}

TEST_F(StoryLife, BlankoutEmptiesTheWholeWindowAndNothingElse) {
  writeBytes("quest.adv", crlf({"#startHall", "* Hall", "   Hi.", ">LAMP", "+Out+Yard~LAMP", ":KEY:Cellar",
                                "* Cellar", "#divHall", "#endQuest"}));
  ASSERT_TRUE(open("quest.adv"));
  selectParagraph("Hall");
  const std::string working = readBytes(kWorkingFile);
  window->blankout();
  EXPECT_TRUE(c().ParagraphText->toPlainText().isEmpty());
  for (std::size_t i = 0; i < c().OptionBox.size(); ++i) {
    EXPECT_TRUE(c().OptionBox[i]->text().isEmpty());
    EXPECT_EQ(c().ifblock[i]->text(), "[Optional]");
    EXPECT_TRUE(comboText(c().Topar[i]).isEmpty());
  }
  for (std::size_t i = 0; i < c().Obopt.size(); ++i) {
    EXPECT_TRUE(c().Obopt[i]->text().isEmpty());
    EXPECT_TRUE(comboText(c().Topar2[i]).isEmpty());
  }
  EXPECT_EQ(c().ObjectList[0]->count() + c().ObjectList[1]->count(), 0);
  EXPECT_EQ(c().GameFlags->currentIndex(), 0);
  for (const QComboBox* box : {c().Headings, c().Topar[0], c().Topar2[0], c().Topar3, c().Starting})
    EXPECT_EQ(box->count(), 0) << box->objectName().toStdString();
  EXPECT_TRUE(comboText(c().Headings).isEmpty());
  EXPECT_TRUE(c().Text1->text().isEmpty());
  EXPECT_EQ(c().WrittenPar[0]->count() + c().WrittenPar[1]->count(), 0);
  EXPECT_EQ(s().fieldcount, (std::array<std::int16_t, 3>{-1, -1, -1}));
  EXPECT_EQ(s().SETUPPAR, "Hall");
  EXPECT_EQ(s().FILENAME, path("quest.adv"));
  EXPECT_EQ(s().Compiledflag, 0);  // emptying the window is no change of the story
  EXPECT_EQ(readBytes(kWorkingFile), working);
}

TEST_F(StoryLife, RevertToSavedRestoresTheStoryFile) {
  const std::string saved = crlf({"#startHall", "* Hall", "   Hi.", "+Out+Yard", "#endQuest"});
  writeBytes("quest.adv", saved);
  ASSERT_TRUE(open("quest.adv"));
  selectParagraph("Hall");
  window->setParagraphText("Changed.");
  ASSERT_TRUE(window->SetDownFields());
  ASSERT_NE(readBytes(kWorkingFile), saved);
  answers = {Answer::Cancel};
  window->RevertToSaved();
  EXPECT_NE(readBytes(kWorkingFile), saved);
  answers = {Answer::Ok};
  window->RevertToSaved();
  EXPECT_EQ(asked.back().text, "Okay to lose all information since last save?");
  EXPECT_EQ(asked.back().buttons, Buttons::OkCancel);
  EXPECT_EQ(readBytes(kWorkingFile), saved);
  EXPECT_EQ(c().Text1->text(), "Quest");
  EXPECT_EQ(names(c().Headings), (QStringList{"Hall", "Yard"}));
  EXPECT_EQ(names(c().Topar[0]), (QStringList{"Hall", "Yard"}));  // "(none)" waits for the next window load
}

// New (and Open) with unsaved changes asks what it will do; Yes saves, then the open
// dialog follows. With nothing changed it asks nothing.
TEST_F(StoryLife, NewAsksOnlyWithUnsavedChangesAndGoesOnAfterSaving) {
  writeBytes("quest.adv", crlf({"#startHall", "* Hall", "#endQuest"}));
  writeBytes("other.adv", crlf({"#startPier", "* Pier", "#endOther"}));
  ASSERT_TRUE(open("quest.adv"));
  QTest::keyClicks(c().Text1, "2");
  answers = {Answer::Yes};
  dialogAnswers({"other.adv"});
  window->NewStory();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.back().text, "Do you want to save the story before another one is opened (otherwise alterations "
                               "will be lost)? Yes saves the story file; it does not compile the game.");
  EXPECT_EQ(readBytes("quest.adv"), crlf({"#startHall", "* Hall", "#endQuest2"}));
  EXPECT_EQ(s().FILENAME, path("other.adv"));
  EXPECT_EQ(shown, 1u);

  asked.clear();
  dialogAnswers({"quest.adv"});
  window->NewStory();  // nothing changed: straight to the dialog
  EXPECT_TRUE(asked.empty()) << asked[0].text.toStdString();
  EXPECT_EQ(s().FILENAME, path("quest.adv"));

  QTest::keyClicks(c().Text1, "3");
  answers = {Answer::Cancel};
  dialogAnswers({"other.adv"});
  window->NewStory();
  EXPECT_EQ(shown, 0u);
  EXPECT_EQ(s().FILENAME, path("quest.adv"));
  EXPECT_EQ(s().Compiledflag, -1);
}

TEST_F(StoryLife, NewAnsweredNoOpensTheNextStoryOrEnds) {
  writeBytes("quest.adv", crlf({"#startHall", "* Hall", "#endQuest"}));
  writeBytes("other.adv", crlf({"#startPier", "* Pier", "#endOther"}));
  dialogAnswers({"quest.adv", "other.adv", ""});
  ASSERT_TRUE(window->formLoad());
  answers = {Answer::No};
  window->NewStory();
  EXPECT_EQ(s().FILENAME, path("other.adv"));
  EXPECT_EQ(names(c().Headings), QStringList{"Pier"});
  EXPECT_EQ(names(c().Topar[0]), (QStringList{"(none)", "Pier"}));
  EXPECT_EQ(c().Text1->text(), "Other");
  window->show();
  answers = {Answer::No};
  window->NewStory();
  EXPECT_TRUE(window->ending());
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(QFile::exists(kWorkingFile));
}

TEST_F(StoryLife, SaveAsWritesTheNewFileAndKeepsTheWorkingFile) {
  const std::string story = crlf({"#startHall", "* Hall", "   Hi.", "#endQuest"});
  writeBytes("quest.adv", story);
  ASSERT_TRUE(open("quest.adv"));
  const std::string working = readBytes(kWorkingFile);
  dialogAnswers({""});
  window->SaveAs();  // no choice: nothing changes
  EXPECT_EQ(readBytes(kWorkingFile), working);
  EXPECT_EQ(s().FILENAME, path("quest.adv"));

  QTest::keyClicks(c().Text1, "2");
  dialogAnswers({"copy.adv"});
  window->SaveAs();
  EXPECT_EQ(s().FILENAME, path("copy.adv"));
  EXPECT_EQ(readBytes("copy.adv"), crlf({"#startHall", "* Hall", "   Hi.", "#endQuest2"}));
  EXPECT_EQ(readBytes(kWorkingFile), readBytes("copy.adv"));
  EXPECT_EQ(readBytes("quest.adv"), story);
  EXPECT_EQ(c().Label2->text(), "Paragraph Editor -- " + path("quest.adv"));
  EXPECT_EQ(window->windowTitle(), "copy.adv - scrivano");
  EXPECT_EQ(s().Compiledflag, 0);
}

// Save As asks before it replaces another story, and names it; No leaves it whole and the
// dialog open for another name. The dialog is titled and labelled for saving. Saving
// onto the open story itself, or onto an empty file, asks nothing.
TEST_F(StoryLife, SaveAsAsksBeforeReplacingAnotherStory) {
  const std::string other = crlf({"#startPier", "* Pier", "   A long story, thirteen thousand bytes of it.", "#endOther"});
  writeBytes("quest.adv", crlf({"#startHall", "* Hall", "#endQuest"}));
  writeBytes("other.adv", other);
  ASSERT_TRUE(open("quest.adv"));
  QString title, button;
  shown = 0;
  std::vector<QString> tried = {"other.adv", "other.adv"};
  OpenForm::setModalRunner([&](OpenForm& form) {
    title = form.windowTitle();
    button = form.controls().Command2->text();
    for (const QString& name : tried) {
      form.controls().Text1->setText(name);
      form.controls().Command2->click();
      if (!form.isVisible() && form.result() == QDialog::Accepted) return;
    }
  });
  answers = {Answer::No, Answer::Yes};
  window->SaveAs();
  EXPECT_EQ(title, "Save the Story As");
  EXPECT_EQ(button, "Save");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].buttons, Buttons::YesNo);
  EXPECT_TRUE(asked[0].text.startsWith("The file \"" + path("other.adv") + "\" already exists")) << asked[0].text.toStdString();
  EXPECT_EQ(s().FILENAME, path("other.adv"));
  EXPECT_EQ(readBytes("other.adv"), crlf({"#startHall", "* Hall", "#endQuest"}));

  // Answered No only: the other story is untouched and the open story stays the one saved.
  writeBytes("third.adv", other);
  asked.clear();
  tried = {"third.adv"};
  answers = {Answer::No};
  window->SaveAs();
  EXPECT_EQ(readBytes("third.adv"), other);
  EXPECT_EQ(s().FILENAME, path("other.adv"));

  // The open story itself and an empty file: no question.
  asked.clear();
  writeBytes("empty.adv", "");
  for (const char* name : {"other.adv", "empty.adv"}) {
    tried = {QString::fromLatin1(name)};
    window->SaveAs();
    EXPECT_EQ(s().FILENAME, path(name));
  }
  EXPECT_TRUE(asked.empty()) << asked[0].text.toStdString();
}

// However a save fails, the story still counts as changed: Exit asks, and "Yes" only
// closes once a save has succeeded.
TEST_F(StoryLife, AFailedSaveKeepsTheStoryChanged) {
  struct Fault {
    const char* label;
    std::function<void()> make;
    std::function<void()> undo;
  };
  const std::string story = crlf({"#startHall", "* Hall", "   " + std::string(3000, 'x'), "#endQuest"});
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  std::vector<Fault> faults = {
      {"file-size limit",
       [] {
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit small{1000, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &small);
       },
       [before] { setrlimit(RLIMIT_FSIZE, &before); }},
      {"story cannot be replaced",
       [this] {
         const std::string target = path("quest.adv").toStdString();
         setFileFault([target](const std::string& p, FileStep step) {
           return p == target && step == FileStep::Commit ? EACCES : 0;
         });
       },
       [] { setFileFault({}); }},
  };
  std::optional<PermissionsBind> binding;
  faults.push_back({"read-only folder",
                    [&binding] {
                      ::chmod(".", 0555);
                      binding.emplace();
                      EXPECT_TRUE(PermissionsBind::effective("."));
                    },
                    [&binding] {
                      binding.reset();
                      ::chmod(".", 0755);
                    }});
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.label);
    resetWindow();
    writeBytes("quest.adv", story);
    ASSERT_TRUE(open("quest.adv"));
    QTest::keyClicks(c().Text1, "2");
    f.make();
    window->Save();
    EXPECT_EQ(s().Compiledflag, -1);
    EXPECT_EQ(window->windowTitle(), "quest.adv* - scrivano");
    asked.clear();
    // Yes to the question; the failures' own boxes get OK, or Cancel for "in use".
    setMessageAnswerer([this](const MessageRequest& r) {
      asked.push_back(r);
      if (r.text == kExitQuestion) return Answer::Yes;
      return r.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    });
    window->Exit();
    EXPECT_FALSE(window->ending());
    EXPECT_TRUE(texts().contains(kExitQuestion));
    f.undo();
    EXPECT_EQ(readBytes("quest.adv"), story);
    EXPECT_TRUE(QFile::exists(kWorkingFile));
    answers = {Answer::Yes};
    window->Exit();
    EXPECT_TRUE(window->ending());
    EXPECT_EQ(readBytes("quest.adv"), crlf({"#startHall", "* Hall", "   " + std::string(3000, 'x'), "#endQuest2"}));
  }
}

TEST_F(StoryLife, AStoryNamedOnTheCommandLineSkipsTheDialogUnlessRefused) {
  writeBytes("quest.adv", crlf({"#startHall", "* Hall", "#endQuest"}));
  writeBytes("bad.adv", crlf({"#Start", "#end"}));
  dialogAnswers({"quest.adv"});
  ASSERT_TRUE(window->formLoad("quest.adv"));
  EXPECT_EQ(shown, 0u);
  EXPECT_EQ(s().FILENAME, path("quest.adv"));

  resetWindow();
  dialogAnswers({"quest.adv"});
  ASSERT_TRUE(window->formLoad("bad.adv"));
  EXPECT_EQ(texts(), QStringList{"File not in correct format"});
  EXPECT_EQ(shown, 1u);
  EXPECT_EQ(s().FILENAME, path("quest.adv"));
}

}  // namespace
}  // namespace scrivano::test
