// Connects every control of the wiring table to its handler (the menus connect their own
// entries, window_menus.cpp).
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include "message_box.h"
#include "window/main_window.h"

namespace scrivano {

void WriteitWriteit::wireHandlers() {
  // An editable combo hands its focus and keys on from the combo itself.
  c_.Headings->installEventFilter(this);
  c_.Topar3->installEventFilter(this);
  for (QComboBox* box : c_.Topar) box->installEventFilter(this);
  for (QComboBox* box : c_.Topar2) box->installEventFilter(this);
  c_.Text1->installEventFilter(this);
  c_.Text2->installEventFilter(this);

  connect(c_.Headings, &QComboBox::editTextChanged, this, &WriteitWriteit::onHeadingsTextChanged);
  connect(c_.Headings->lineEdit(), &QLineEdit::textEdited, this, [this] { boxesAtSelectorTyping_ = messageBoxesShown(); });
  connect(c_.Headings, &QComboBox::activated, this, &WriteitWriteit::onHeadingsChosen);
  connect(c_.Headings->view()->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { onHeadingsScrolled(); });
  // Opening the drop-down list counts as scrolling it: a short list has nothing to scroll.
  c_.Headings->view()->parentWidget()->installEventFilter(this);
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    connect(c_.WrittenPar[k], &QListWidget::itemDoubleClicked, this,
            [this, i](QListWidgetItem* item) { onWrittenParDoubleClicked(i, item->text()); });
    connect(c_.ObjectList[k], &QListWidget::itemClicked, this,
            [this, i](QListWidgetItem* item) { onObjectListClicked(i, item->text()); });
    connect(c_.Command2[k], &QPushButton::clicked, this, [this, i] { onCommand2Clicked(i); });
    connect(c_.Test[k], &QPushButton::clicked, this, [this, i] { onTestClicked(i); });
  }
  connect(c_.GameFlags, &QComboBox::currentIndexChanged, this, &WriteitWriteit::onGameFlagsChosen);
  connect(c_.Restart, &QPushButton::clicked, this, &WriteitWriteit::onRestartClicked);
  connect(c_.Remove, &QPushButton::clicked, this, &WriteitWriteit::onRemoveClicked);
  connect(c_.Timer1, &QTimer::timeout, this, &WriteitWriteit::onTimer1);
  connect(c_.Compile, &QPushButton::clicked, this, &WriteitWriteit::onCompileClicked);
  connect(c_.Command1, &QPushButton::clicked, this, &WriteitWriteit::onCommand1Clicked);
  connect(c_.Quit, &QPushButton::clicked, this, &WriteitWriteit::onQuitClicked);
  connect(c_.TOZCODE, &QPushButton::clicked, this, &WriteitWriteit::onTozcodeClicked);
  connect(c_.TOEXE, &QPushButton::clicked, this, &WriteitWriteit::onToexeClicked);
  // The start point is a change of the story of its own, as soon as it is chosen.
  connect(c_.Starting, &QComboBox::activated, this, [this] { storeStoryLines(); });
  c_.Test[1]->setShortcut(QKeySequence(Qt::Key_F5));

  // A text field keeps Ctrl+Z (and the redo keys) while it has its own typing to undo;
  // otherwise they reach the Edit menu and undo a change of the story.
  // An editable combo takes the key itself before its line edit does.
  for (QLineEdit* field : findChildren<QLineEdit*>()) field->installEventFilter(this);
  for (QComboBox* box : findChildren<QComboBox*>())
    if (box->isEditable()) box->installEventFilter(this);
  c_.ParagraphText->installEventFilter(this);
}

bool WriteitWriteit::keepsUndoKey(QObject* watched, QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  const bool undoKey = c_.editmenu[0] && c_.editmenu[0]->shortcuts().contains(pressed);
  const bool redoKey = c_.editmenu[1] && c_.editmenu[1]->shortcuts().contains(pressed);
  if (!undoKey && !redoKey) return true;
  // An editable combo has the focus for its line edit and hands it the key.
  if (const auto* combo = qobject_cast<QComboBox*>(watched); combo != nullptr && combo->lineEdit() != nullptr)
    watched = combo->lineEdit();
  if (const auto* field = qobject_cast<QLineEdit*>(watched))
    return !field->isReadOnly() && (undoKey ? field->isUndoAvailable() : field->isRedoAvailable());
  if (const auto* text = qobject_cast<QPlainTextEdit*>(watched))
    return undoKey ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable();
  return true;
}

bool WriteitWriteit::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride && !keepsUndoKey(watched, static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;  // the field does not claim the key: the Edit menu's shortcut takes it
  }
  // Leaving a field means another control of the window taking the focus: neither the
  // combo's own drop-down nor a message box or another program's window taking it over.
  const Qt::FocusReason reason = type == QEvent::FocusOut ? static_cast<QFocusEvent*>(event)->reason() : Qt::OtherFocusReason;
  const bool focusLost =
      type == QEvent::FocusOut && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
  if (watched == c_.Headings->view()->parentWidget()) {
    if (type == QEvent::Show) onHeadingsScrolled();
  } else if (watched == c_.Headings) {
    if (type == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      onHeadingsKeyTyped(key->key(), key->text());
    } else if (focusLost) {
      onHeadingsFocusLost();
    }
  } else if (watched == c_.Topar3) {
    if (focusLost) onTopar3FocusLost();
  } else if (watched == c_.Text1) {
    if (focusLost) onText1FocusLost();
    if (type == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) onText1FocusLost();
    }
  } else if (watched == c_.Text2) {
    // A click ends with the release: selecting on the press would be undone by the field
    // placing its cursor.
    if (type == QEvent::MouseButtonRelease) onText2Clicked();
    if (type == QEvent::KeyPress) onText2KeyTyped(static_cast<QKeyEvent*>(event)->key());
  } else if (focusLost) {
    for (std::size_t i = 0; i < c_.Topar.size(); ++i)
      if (watched == c_.Topar[i]) onToparFocusLost(static_cast<int>(i));
    for (std::size_t i = 0; i < c_.Topar2.size(); ++i)
      if (watched == c_.Topar2[i]) onTopar2FocusLost(static_cast<int>(i));
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace scrivano
