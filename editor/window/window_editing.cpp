// The paragraph editing commands: moving between paragraphs with the selector and the
// written/unwritten lists, the game flag and divert box, the target boxes, the object lists,
// "Restart Paragraph", "Delete Paragraph" and the game title field.
#include <QCoreApplication>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <string>
#include <string_view>
#include <vector>

#include "window/main_window.h"
#include "platform/list_ops.h"
#include "message_box.h"
#include "platform/story_text.h"
#include "text_codec.h"

namespace scrivano {

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The story file splits an option's target from its condition at "~", so a paragraph
// whose name holds one could never be reached: such a name is refused with a message.
bool refusedName(const QString& name, QWidget* parent) {
  if (!name.contains(QLatin1Char('~'))) return false;
  messageBox(QCoreApplication::translate("Messages", "The paragraph name '%1' holds a \"~\", which a story file uses to separate an option's "
                            "target from its condition; no option could lead to it. Please choose a name without "
                            "\"~\".")
                 .arg(name),
             Buttons::Ok, QCoreApplication::translate("Messages", "Error!"), parent);
  return true;
}

// True when an option line ("+") or link line (":") leads to the paragraph named name:
// its marking character followed by the name stands at the second character or later and
// ends the line or is followed by "~" (so Hall2 is not a link to Hall).
bool linksTo(std::string_view line, std::string_view name) {
  const char mark = line[0];
  const std::size_t length = name.size() + 1;
  for (std::size_t at = line.find(mark, 1); at != std::string_view::npos; at = line.find(mark, at + 1)) {
    if (line.size() - at < length) break;
    if (line.compare(at + 1, name.size(), name) != 0) continue;
    const std::size_t after = at + length;
    if (after == line.size() || line[after] == '~') return true;
  }
  return false;
}

}  // namespace

void WriteitWriteit::SetInStone() {
  const QString text = comboText(c_.Headings);
  if (text.isEmpty()) return;
  if (firstEqual(c_.Headings, text) >= 0) {
    if (s_.SETUPPAR == text || s_.FIELDFLAG != 0) return;
    if (SetDownFields()) SetUpFields();
    return;
  }
  if (refusedName(text, this)) return;
  // Normally the change handler has stored the shown paragraph already. When a key that
  // completed a known name was followed by more keys before the timer fired, it has not,
  // and the fields still hold that paragraph: store it rather than give it the new name
  // (and while the window is being filled, do neither).
  if (!s_.SETUPPAR.isEmpty() && (s_.FIELDFLAG != 0 || !SetDownFields())) return;
  s_.SETUPPAR = text;
  Addin(text);
}

void WriteitWriteit::onHeadingsTextChanged(const QString&) {
  if (!s_.grunt.isEmpty() || s_.FIELDFLAG == -1) return;
  // A paragraph that could not be stored stays current, so that its fields are not lost.
  if (SetDownFields()) {
    s_.SETUPPAR.clear();
    markShownInLists();
  }
}

// The key arrives before its character is put into the text. The timer only fires from
// the event loop, after the key's whole delivery, so the selector's text already holds
// the character when it fires (its 2 ms are not needed for that, any delay would do).
void WriteitWriteit::onHeadingsKeyTyped(int key, const QString& typed) {
  // Keys without a character (Shift, arrows) type nothing.
  if (typed.isEmpty() && !isEnter(key)) return;
  const QString candidate = comboText(c_.Headings) + (isEnter(key) ? QStringLiteral("\r") : typed);
  if (candidate != s_.SETUPPAR && s_.FIELDFLAG == 0 && firstEqual(c_.Headings, candidate) >= 0) {
    c_.Timer1->start();
    s_.grunt = candidate;
  }
  if (isEnter(key)) SetInStone();
}

void WriteitWriteit::onTimer1() {
  c_.Timer1->stop();
  if (s_.grunt.isEmpty()) return;
  if (comboText(c_.Headings) == s_.grunt) {
    s_.grunt.clear();
    if (SetDownFields()) SetUpFields();
    return;
  }
  // More keys followed the one that completed the name; while grunt was set the change
  // handler did not store the shown paragraph, so it does that now.
  s_.grunt.clear();
  onHeadingsTextChanged(comboText(c_.Headings));
}

void WriteitWriteit::onHeadingsChosen(int) {
  const QString text = comboText(c_.Headings);
  if (text.isEmpty() || s_.SETUPPAR == text || s_.FIELDFLAG != 0) return;
  if (firstEqual(c_.Headings, text) < 0) return;
  if (SetDownFields()) SetUpFields();
}

void WriteitWriteit::onHeadingsFocusLost() {
  // A box that came up while the author typed a name took the keys after it: what stands
  // in the selector is not what was meant, and leaving it makes no paragraph of it.
  const QString text = comboText(c_.Headings);
  if (messageBoxesShown() != boxesAtSelectorTyping_ && !text.isEmpty() && firstEqual(c_.Headings, text) < 0) {
    FillingWindow filling(s_.FIELDFLAG);
    c_.Headings->setEditText(s_.SETUPPAR);
    return;
  }
  SetInStone();
}

void WriteitWriteit::onHeadingsScrolled() {
  for (QComboBox* box : c_.Topar)
    if (!refusedName(comboText(box), this)) LoadInPar(box, comboText(box));
  for (QComboBox* box : c_.Topar2)
    if (!refusedName(comboText(box), this)) LoadInPar(box, comboText(box));
  if (!refusedName(comboText(c_.Topar3), this)) LoadInPar(c_.Topar3, comboText(c_.Topar3));
}

void WriteitWriteit::onWrittenParDoubleClicked(int, const QString& name) {
  if (comboText(c_.Headings) == name) return;
  onHeadingsTextChanged(comboText(c_.Headings));
  // A store that failed keeps its paragraph current (and has emptied grunt, which would
  // otherwise have held the change handler back): the fields must not be replaced.
  if (!s_.SETUPPAR.isEmpty() && s_.grunt.isEmpty()) return;
  setComboText(c_.Headings, name);
  onHeadingsKeyTyped(Qt::Key_Return, QStringLiteral("\r"));
}

// The divert box is only for "Divert to:".
void WriteitWriteit::onGameFlagsChosen(int choice) { c_.Topar3->setEnabled(choice == 4); }

void WriteitWriteit::onTopar3FocusLost() {
  const QString target = comboText(c_.Topar3);
  if (refusedName(target, this)) {
    setComboText(c_.Topar3, QString());
    return;
  }
  if (target != comboText(c_.Headings)) return;
  messageBox(QCoreApplication::translate("Messages", "Cannot divert a paragraph to itself!"), Buttons::Ok, QCoreApplication::translate("Messages", "Error!"), this);
  setComboText(c_.Topar3, QString());
}

void WriteitWriteit::onToparFocusLost(int row) {
  QComboBox* box = c_.Topar[static_cast<std::size_t>(row)];
  if (refusedName(comboText(box), this)) {
    setComboText(box, kNoTarget);
    return;
  }
  LoadInPar(box, comboText(box));
}

void WriteitWriteit::onTopar2FocusLost(int row) {
  QComboBox* box = c_.Topar2[static_cast<std::size_t>(row)];
  if (refusedName(comboText(box), this)) {
    setComboText(box, kNoTarget);
    return;
  }
  LoadInPar(box, comboText(box));
}

bool WriteitWriteit::targetRefused() {
  std::vector<QComboBox*> boxes(c_.Topar.begin(), c_.Topar.end());
  boxes.insert(boxes.end(), c_.Topar2.begin(), c_.Topar2.end());
  if (c_.GameFlags->currentIndex() == 4) boxes.push_back(c_.Topar3);
  for (QComboBox* box : boxes) {
    if (!refusedName(comboText(box), this)) continue;
    box->setFocus();
    return true;
  }
  return false;
}

void WriteitWriteit::onText2Clicked() { c_.Text2->selectAll(); }

void WriteitWriteit::onText2KeyTyped(int key) {
  if (isEnter(key)) onCommand2Clicked(0);
}

void WriteitWriteit::onObjectListClicked(int, const QString& entry) { c_.Text2->setText(entry); }

void WriteitWriteit::onCommand2Clicked(int index) {
  // Object names are kept in capitals, as the interpreter compares them.
  const QString name = fromStory(adv::toUpper(toStory(c_.Text2->text())));
  if (name.isEmpty()) return;
  QListWidget* list = c_.ObjectList[c_.Option1[0]->isChecked() ? 0 : 1];
  const int row = firstEqual(list, name);
  if (index == 0 && row < 0) {
    list->addItem(name);
  } else if (index == 1 && row >= 0) {
    delete list->takeItem(row);
  } else {
    return;
  }
  c_.Text2->clear();  // the list's own change marks the story changed
}

void WriteitWriteit::onRestartClicked() {
  if (messageBox(QCoreApplication::translate("Messages", "Clear all data for this paragraph okay?"), Buttons::OkCancel,
                 QCoreApplication::translate("Messages", "Please Confirm:"), this) == Answer::Cancel)
    return;
  if (s_.SETUPPAR.isEmpty()) {
    Init();
    return;
  }
  // Edits not yet stored are a change of their own; then the emptied paragraph is stored,
  // which takes its record away, as one step that undo brings back.
  if (fieldsChanged() && !SetDownFields()) return;
  Init();
  storeFields(QStringLiteral("Restart Paragraph '%1'"));
}

void WriteitWriteit::onRemoveClicked() {
  const QString name = comboText(c_.Headings);
  // No paragraph is named; the scan would take every option without a target for a link.
  if (name.isEmpty()) return;
  const std::string bytes = toStory(name);
  // The shown paragraph's edits are stored first (a step of their own), so that undoing
  // the deletion brings the paragraph back as the window showed it.
  if (fieldsChanged()) {
    const bool shown = s_.SETUPPAR == name;
    if (!SetDownFields()) return;
    if (shown) SetUpFields();
  }

  // A working file that cannot be read could hide the links that forbid the deletion.
  const auto refuse = [this, &name] {
    files_.closeAll();
    messageBox(QCoreApplication::translate("Messages", "The working file \"%1\" cannot be read; paragraph '%2' was not deleted.")
                   .arg(QLatin1String(kWorkingFile), name),
               Buttons::Ok, kProgramName, this);
  };
  if (!files_.openInput(1, kWorkingFile)) return refuse();
  {
    std::string_view line;  // read in place, without a copy
    std::string record;     // the name of the last record header read
    while (files_.nextLine(1, line)) {
      if (line.empty()) continue;
      QString refusal;
      if (line[0] == '*') {
        record = line.size() > 2 ? std::string(line.substr(2)) : std::string();
      } else if ((line[0] == '+' || line[0] == ':') && linksTo(line, bytes)) {
        refusal = QCoreApplication::translate("Messages", "Cannot delete - paragraph '%1' contains a link to it.");
      } else if (line.starts_with("#div") && line.substr(4) == bytes) {
        refusal = QCoreApplication::translate("Messages", "Cannot delete - paragraph '%1' contains a 'divert' to it.");
      }
      if (refusal.isEmpty()) continue;
      files_.closeAll();
      messageBox(refusal.arg(fromStory(record)), Buttons::Ok, QCoreApplication::translate("Messages", "Error"), this);
      return;
    }
    if (files_.readFailed(1)) return refuse();
  }
  files_.closeAll();
  if (messageBox(QCoreApplication::translate("Messages", "Delete paragraph '%1' okay?").arg(name), Buttons::OkCancel, QCoreApplication::translate("Messages", "Warning!"),
                 this) == Answer::Cancel)
    return;

  std::string held;
  if (!readWorkingFile(held)) return refuse();
  StepContent step;
  const RecordSpan record = findRecord(held, bytes);
  if (record.found()) step.splices.push_back({record.header, held.substr(record.header, record.end - record.header), {}});
  // The name leaves the starting-paragraph list, and so the start line.
  const bool starting = comboText(c_.Starting) == name;
  if (starting) setComboText(c_.Starting, QString());
  storyLineSplices(held, step.splices);
  std::string after;
  if (!writeStep(held, step.splices, after)) {
    if (starting) setComboText(c_.Starting, name);
    messageBox(QCoreApplication::translate("Messages", "Paragraph '%1' was not deleted: the working file \"%2\" could not be written.")
                   .arg(name, QLatin1String(kWorkingFile)),
               Buttons::Ok, kProgramName, this);
    return;
  }
  step.shownBefore = s_.SETUPPAR;
  {
    NameLogging<std::vector<NameEdit>> logging(nameLog_, step.names);
    // The entry equal to the name, whichever entry the selector holds as its current one.
    removeName(name);
  }
  Init();
  s_.SETUPPAR.clear();
  loadedFor_.clear();
  loadedRecord_.clear();
  fieldsEdited_ = false;
  pushStep(QStringLiteral("Delete Paragraph '%1'").arg(name), std::move(step), after);
  doc_->setShownParagraph(QString());
}

void WriteitWriteit::onText1FocusLost() {
  if (c_.Text1->text().isEmpty()) c_.Text1->setText(kNewGameTitle);
  storeStoryLines();
}

}  // namespace scrivano

namespace scrivano {

// From an option row or a usable-object row to the paragraph it leads to, by Ctrl+Enter or
// the target box's context menu: the row's name registered as leaving the box would, then
// opened as the selector opens a name (a new name becomes a paragraph to write).
void WriteitWriteit::openTargetOf(QComboBox* box) {
  const QString target = comboText(box);
  if (target.isEmpty() || target == kNoTarget) return;
  if (refusedName(target, this)) {
    setComboText(box, kNoTarget);
    return;
  }
  LoadInPar(box, target);
  openCheckedParagraph(target);
  if (s_.SETUPPAR == target) c_.ParagraphText->setFocus(Qt::ShortcutFocusReason);
}

bool WriteitWriteit::openTargetOfFocusedRow() {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return false;
  const auto inBox = [focus](const QComboBox* box) { return focus == box || focus == box->lineEdit(); };
  for (std::size_t i = 0; i < c_.Topar.size(); ++i) {
    if (focus == c_.OptionBox[i] || focus == c_.ifblock[i] || inBox(c_.Topar[i])) {
      openTargetOf(c_.Topar[i]);
      return true;
    }
  }
  for (std::size_t i = 0; i < c_.Topar2.size(); ++i) {
    if (focus == c_.Obopt[i] || inBox(c_.Topar2[i])) {
      openTargetOf(c_.Topar2[i]);
      return true;
    }
  }
  return false;
}

void WriteitWriteit::focusArea(QWidget* field) {
  if (!field->isEnabled()) return;
  field->setFocus(Qt::ShortcutFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

}  // namespace scrivano
