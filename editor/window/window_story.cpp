// The life of a story in the window: window load, startitup, blankout, Save, Save As, New
// and Open, Revert to Saved, Exit and the window closing, and the caption that shows
// whether the story has unsaved changes.
#include <QCoreApplication>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dialog/story_dialog.h"
#include "line_file.h"
#include "window/main_window.h"
#include "platform/list_ops.h"
#include "message_box.h"
#include "platform/name_model.h"
#include "platform/session_draft.h"
#include "platform/story_text.h"

namespace scrivano {

namespace {

// The title of the questions before work could be lost.
QString warningTitle() { return QCoreApplication::translate("Messages", "Warning!"); }
constexpr const char* kTestCopy = "test.ppp";

QString reasonText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The first line of the working file: the open dialog's answer. Empty when none.
QString dialogAnswer() {
  std::FILE* file = std::fopen(kWorkingFile, "rb");
  if (!file) return {};
  adv::LineReader reader(file);
  std::string line;
  const bool got = reader.next(line);
  std::fclose(file);
  return got ? QFile::decodeName(QByteArray::fromStdString(line)) : QString();
}

}  // namespace

void WriteitWriteit::updateCaption() {
  if (s_.FILENAME.isEmpty()) {
    setWindowTitle(kProgramName);
    return;
  }
  const QString star = s_.Compiledflag == -1 ? QStringLiteral("*") : QString();
  setWindowTitle(QFileInfo(s_.FILENAME).fileName() + star + QStringLiteral(" - ") + kProgramName);
}

void WriteitWriteit::noteChange() {
  if (s_.FIELDFLAG == -1) return;
  fieldsEdited_ = true;
  updateChangedFlag();
  draftTimer_->start();  // once typing pauses, the draft keeps what is typed
}

// Only what the author does counts: the signals below fire for typing and choosing, not
// for the program filling the fields (which happens while FIELDFLAG is -1 in any case).
void WriteitWriteit::watchForChanges() {
  draftTimer_ = new QTimer(this);
  draftTimer_->setSingleShot(true);
  draftTimer_->setInterval(2000);
  connect(draftTimer_, &QTimer::timeout, this, [this] { writeDraft(); });
  // Typing, pasting and cutting go through the undo stack; the program's setPlainText and
  // clear() do not.
  connect(c_.ParagraphText->document(), &QTextDocument::undoCommandAdded, this, [this] { noteChange(); });
  for (QLineEdit* field : c_.OptionBox) connect(field, &QLineEdit::textEdited, this, [this] { noteChange(); });
  for (QLineEdit* field : c_.ifblock) connect(field, &QLineEdit::textEdited, this, [this] { noteChange(); });
  for (QLineEdit* field : c_.Obopt) connect(field, &QLineEdit::textEdited, this, [this] { noteChange(); });
  connect(c_.Text1, &QLineEdit::textEdited, this, [this] { noteChange(); });
  std::vector<QComboBox*> choices{c_.GameFlags, c_.Starting, c_.Topar3};
  choices.insert(choices.end(), c_.Topar.begin(), c_.Topar.end());
  choices.insert(choices.end(), c_.Topar2.begin(), c_.Topar2.end());
  for (QComboBox* box : choices) {
    connect(box, &QComboBox::activated, this, [this] { noteChange(); });
    if (QLineEdit* typed = box->lineEdit()) connect(typed, &QLineEdit::textEdited, this, [this] { noteChange(); });
  }
  for (QListWidget* list : c_.ObjectList) {
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this] { noteChange(); });
    connect(list->model(), &QAbstractItemModel::rowsRemoved, this, [this] { noteChange(); });
  }
}

bool WriteitWriteit::formLoad(const QString& story) {
  {
    StoryOpenDialog dialog(this);
    bool chosen = false;
    if (!story.isEmpty()) {
      dialog.load();
      chosen = dialog.tryPath(QFileInfo(story).absoluteFilePath());
    }
    if (!chosen) dialog.runModal();
  }
  s_.FILENAME = dialogAnswer();
  if (s_.FILENAME.isEmpty() || s_.FILENAME == QLatin1String("\\")) {
    s_.FILENAME.clear();
    updateCaption();
    return false;
  }
  setUpWindowState();
  updateCaption();
  startitup();
  return true;
}

void WriteitWriteit::blankout() {
  FillingWindow filling(s_.FIELDFLAG);
  c_.ParagraphText->clear();
  for (QLineEdit* condition : c_.ifblock) condition->setText(kOptional);
  for (QLineEdit* object : c_.Obopt) object->clear();
  c_.ObjectList[0]->clear();
  c_.ObjectList[1]->clear();
  c_.GameFlags->setCurrentIndex(0);
  s_.fieldcount = {-1, -1, -1};
  headingNames_->clear();
  doc_->names().clear();
  c_.Headings->setEditText(QString());
  c_.Text1->clear();
  divertNames_->clear();
  startingNames_->clear();
  c_.WrittenPar[0]->clear();
  c_.WrittenPar[1]->clear();
  for (QLineEdit* option : c_.OptionBox) option->clear();
  targetNames_->clear();  // the list of every Topar(i) and Topar2(i)
  for (QComboBox* box : c_.Topar) box->setEditText(QString());
  for (QComboBox* box : c_.Topar2) box->setEditText(QString());
}

void WriteitWriteit::Save() {
  // A paragraph that could not be stored would be missing from the saved story.
  if (!SetDownFields() || (s_.SETUPPAR.isEmpty() && !storeStoryLines())) {
    fieldsEdited_ = true;
    updateChangedFlag();
    return;
  }
  if (s_.FILENAME.isEmpty()) return;
  // The working file holds every change by now; the copy-out writes it as the story file.
  const bool saved = CompileIt(s_.FILENAME);
  if (saved)
    undo_->setClean();
  else
    undo_->resetClean();  // no step matches the story file now: it counts as changed until saved
  updateChangedFlag();
  SetUpFields();
  if (saved) rerunStoryTests();
}

void WriteitWriteit::SaveAs() {
  writeDraft();  // what is typed, while the working file waits in the scratch copy
  // The dialog empties the working file: it waits in the scratch copy meanwhile.
  std::vector<std::string> lines;
  int error = 0;
  errno = 0;
  if (!adv::readAllLines(kWorkingFile, lines))
    error = errno != 0 ? errno : EIO;
  else if (!adv::writeAllLines(kScratchFile, lines, &error))
    error = error ? error : EIO;
  if (error != 0) {
    messageBox(QCoreApplication::translate("Messages", "The working file \"%1\" could not be copied to \"%2\" (%3); nothing was saved.")
                   .arg(QLatin1String(kWorkingFile), QLatin1String(kScratchFile), reasonText(error)),
               Buttons::Ok, kProgramName, this);
    return;
  }
  {
    StoryOpenDialog dialog(this);
    dialog.forSaveAs(s_.FILENAME);
    dialog.runModal();
  }
  QString answer = dialogAnswer();
  if (answer.isEmpty()) answer = QStringLiteral("\\");
  // Renaming puts the whole copy back in one step.
  if (std::rename(kScratchFile, kWorkingFile) != 0) {
    const int renameError = errno;
    messageBox(QCoreApplication::translate("Messages", "The working file \"%1\" could not be put back from \"%2\" (%3); your work is in "
                              "\"%2\".")
                   .arg(QLatin1String(kWorkingFile), QLatin1String(kScratchFile), reasonText(renameError)),
               Buttons::Ok, kProgramName, this);
    return;
  }
  if (answer == QLatin1String("\\")) return;
  s_.FILENAME = answer;
  spellingFollowsSaveAs();
  Save();
}

// New and Open ask only when there is something to lose, and say what Yes does; once
// it has saved, the open dialog follows as it does after No.
void WriteitWriteit::NewStory() {
  settle();
  if (s_.Compiledflag == -1) {
    const Answer answer = messageBox(
        QCoreApplication::translate("Messages",
                                    "Do you want to save the story before another one is opened (otherwise "
                                    "alterations will be lost)? Yes saves the story file; it does not compile the game."),
        Buttons::YesNoCancel, warningTitle(), this);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) {
      Save();
      if (s_.Compiledflag == -1) return;  // the save failed and has said why
    }
  }
  blankout();
  if (!formLoad()) endProgram();
}

void WriteitWriteit::RevertToSaved() {
  if (messageBox(QCoreApplication::translate("Messages", "Okay to lose all information since last save?"), Buttons::OkCancel, warningTitle(),
                 this) != Answer::Ok)
    return;
  blankout();
  startitup();
}

bool WriteitWriteit::settleBeforeLeaving() {
  // The shown paragraph goes into the working file first: whether anything changed is
  // known only then, and saving includes it.
  settle();
  if (s_.Compiledflag != -1) return true;
  const Answer answer = messageBox(
      QCoreApplication::translate("Messages",
                                  "Do you want to save the story before exiting the editor (otherwise alterations "
                                  "will be lost)? Yes saves the story file; it does not compile the game again."),
      Buttons::YesNoCancel, warningTitle(), this);
  if (answer == Answer::Cancel) return false;
  if (answer == Answer::Yes) {
    Save();
    if (s_.Compiledflag == -1) return false;
  }
  return true;
}

void WriteitWriteit::removeWorkingFiles() {
  files_.closeAll();
  std::remove(kWorkingFile);
  std::remove(kTestCopy);
  std::remove(kDraftFile);
}

void WriteitWriteit::endProgram() {
  savePanes();
  removeWorkingFiles();
  ending_ = true;
  close();
}

void WriteitWriteit::Exit() {
  if (!settleBeforeLeaving()) return;
  s_.Compiledflag = 0;
  endProgram();
}

void WriteitWriteit::onWindowClosing(QCloseEvent* event) {
  if (ending_) {
    event->accept();
    return;
  }
  if (!settleBeforeLeaving()) {
    event->ignore();
    return;
  }
  savePanes();
  removeWorkingFiles();
  ending_ = true;
  event->accept();
}

void WriteitWriteit::onCompileClicked() { Save(); }
void WriteitWriteit::onCommand1Clicked() { NewStory(); }
void WriteitWriteit::onQuitClicked() { Exit(); }

// The "File" menu: New, Open, Revert to Saved, Save, Save As, Exit.
void WriteitWriteit::onFilemenuClicked(int index) {
  switch (index) {
    case 0:
    case 1: NewStory(); break;
    case 2: RevertToSaved(); break;
    case 3: Save(); break;
    case 4: SaveAs(); break;
    case 5: Exit(); break;
    default: break;
  }
}

}  // namespace scrivano
