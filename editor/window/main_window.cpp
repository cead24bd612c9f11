// The main window's frame: caption, fixed size, centring, window load and the text edges.
#include "window/main_window.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QUndoStack>

#include "platform/list_ops.h"
#include "message_box.h"
#include "platform/name_model.h"
#include "platform/story_text.h"

namespace scrivano {

WriteitWriteit::WriteitWriteit(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      doc_(new StoryDocument(this)),
      files_(doc_->files()) {
  setObjectName(QStringLiteral("WriteitWriteit"));
  setWindowTitle(kProgramName);
  undo_ = doc_->undoStack();
  doc_->setReplayer(this);
  buildControls();
  nameControls();
  setUpSpelling();
  buildMenus();
  wireHandlers();
  addSelectorPlayMenu();
  watchForChanges();
  buildStoryTests();
  // The client area keeps its designed size; the menu bar sits above it, the status bar
  // below.
  setFixedSize(formSize());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    move(free.center() - QPoint(width() / 2, height() / 2));
  }
}

WriteitWriteit::~WriteitWriteit() {
  // The document is one of the window's children and goes after the window's own members:
  // what its undo stack and signals say on the way out must not reach the window then.
  undo_->disconnect(this);
  doc_->disconnect(this);
  doc_->setReplayer(nullptr);
}

void WriteitWriteit::setUpWindowState() {
  c_.Text1->setText(kNewGameTitle);
  s_.SETUPPAR.clear();
  c_.Label2->setText(QCoreApplication::translate("Form", "Paragraph Editor -- %1").arg(s_.FILENAME));
  s_.flagword = {QString(), QStringLiteral("#win"), QStringLiteral("#die"), QStringLiteral("#ret"),
                 QStringLiteral("#div")};
  s_.listmark = {QStringLiteral(">"), QStringLiteral("<")};
  s_.FIELDFLAG = 0;
  // The target boxes share one list, so its "(none)" entry serves all sixteen.
  if (targetNames_->firstEqual(kNoTarget) != 0) targetNames_->addLeading(kNoTarget);
  for (QComboBox* box : c_.Topar) setComboText(box, kNoTarget);
  for (QComboBox* box : c_.Topar2) setComboText(box, kNoTarget);
}

std::string WriteitWriteit::storyText(const QString& text) {
  bool lossless = true;
  std::string bytes = toStory(text, &lossless);
  if (!lossless) lossy_ = true;
  return bytes;
}

QString WriteitWriteit::paragraphText() const { return newlinesToCrlf(c_.ParagraphText->toPlainText()); }

void WriteitWriteit::setParagraphText(const QString& crlfText) {
  c_.ParagraphText->setPlainText(crlfToNewlines(crlfText));
}

void WriteitWriteit::warnIfLossy() {
  if (!lossy_) return;
  lossy_ = false;
  messageBox(QCoreApplication::translate("Messages", "Some characters of paragraph '%1' cannot be held by a story file (it uses the "
                            "Windows-1252 character set); they were stored as \"?\".")
                 .arg(s_.SETUPPAR),
             Buttons::Ok, kProgramName, this);
}

void WriteitWriteit::closeEvent(QCloseEvent* event) { onWindowClosing(event); }

}  // namespace scrivano
