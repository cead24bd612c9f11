// "Rename Paragraph...": a paragraph's record, every option, usable-object and divert target
// that names it, the start line and every list take the new name, as one step.
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>

#include "dialog/rename_dialog.h"
#include "window/main_window.h"
#include "message_box.h"
#include "platform/list_ops.h"
#include "platform/story_text.h"

namespace scrivano {

namespace {

// Gives one paragraph a new name throughout the story as a single undo step. The dialog calls
// renameParagraph, which stores pending edits, asks refusedRename whether the name may be used,
// rewrites the working file by splices, and then carries the change into the name lists and the
// form. The file is written before the lists are touched, so a failed write leaves them under the
// old name.
QString renameTitle() { return QCoreApplication::translate("Messages", "Rename Paragraph"); }

}  // namespace

void WriteitWriteit::onRenameParagraph() {
  QString name = s_.SETUPPAR;
  if (name.isEmpty()) name = comboText(c_.Headings);
  if (name.isEmpty() || firstEqual(c_.Headings, name) < 0) {
    messageBox(QCoreApplication::translate("Messages", "No paragraph is shown to rename: choose one in the Paragraph selector or in a list "
                              "of paragraphs first."),
               Buttons::Ok, renameTitle(), this);
    return;
  }
  // open() returns at once, so the dialog lives on the heap, deletes itself on close, and its
  // callback holds its own copy of the name.
  auto* dialog = new RenameDialog(name, [this, name](const QString& to) { return renameParagraph(name, to); }, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

// Judges the name alone, without looking at the story; an empty answer means it may be used.
QString WriteitWriteit::refusedNewName(const QString& to) {
  if (to.isEmpty()) return QCoreApplication::translate("Messages", "A paragraph needs a name: the new name is empty.");
  if (to.contains(QLatin1Char('~')))
    return QCoreApplication::translate("Messages", "The name '%1' holds a \"~\", which a story file uses to separate an option's target from "
                          "its condition; no option could lead to it. Please choose a name without \"~\".")
        .arg(to);
  if (to == kNoTarget)
    return QCoreApplication::translate("Messages", "'%1' stands for no target in the target boxes; it cannot name a paragraph.").arg(to);
  bool fits = true;
  toStory(to, &fits);
  if (!fits)
    return QCoreApplication::translate("Messages", "The name '%1' holds characters that a story file cannot hold (it uses the Windows-1252 "
                          "character set).")
        .arg(to);
  return {};
}

QString WriteitWriteit::refusedRename(const QString& from, const QString& to) {
  if (QString why = refusedNewName(to); !why.isEmpty()) return why;
  if (to == from) return {};
  const std::string bytes = toStory(to);
  std::string held;
  if (!readWorkingFile(held)) return QCoreApplication::translate("Messages", "The working file cannot be read, so nothing was renamed.");
  if (findRecord(held, bytes).found())
    return QCoreApplication::translate("Messages", "The name '%1' is already used by another paragraph of the story.").arg(to);
  std::vector<std::string> leading;
  // Replacing the name by itself changes nothing, but it reports the paragraphs that lead to it.
  // Options may name a paragraph without a record, and after the rename they would suddenly lead
  // to this one.
  renameSplices(held, {{bytes, bytes}}, &leading);
  if (!leading.empty())
    return QCoreApplication::translate("Messages", "The name '%1' is already used: paragraph '%2' leads to it.").arg(to, fromStory(leading.front()));
  // The selector can hold names that have no record yet, which the checks of the file cannot find.
  if (firstEqual(c_.Headings, to) >= 0)
    return QCoreApplication::translate("Messages", "The name '%1' is already used by a new paragraph that has not been written yet.").arg(to);
  return {};
}

// True also when the name is unchanged, and then no step is made.
bool WriteitWriteit::renameParagraph(const QString& from, const QString& to) {
  if (to == from) return true;
  // The shown paragraph's edits go into the working file first: they may name either.
  if (!settle()) return false;
  const QString refusal = refusedRename(from, to);
  if (!refusal.isEmpty()) {
    messageBox(refusal, Buttons::Ok, renameTitle(), this);
    return false;
  }
  std::string held;
  if (!readWorkingFile(held)) return false;
  StepContent step;
  std::vector<std::string> touched;
  step.splices = renameSplices(held, {{toStory(from), toStory(to)}}, &touched);
  for (const std::string& name : touched) step.touched << fromStory(name);
  std::string after;
  if (!writeStep(held, step.splices, after)) {
    messageBox(QCoreApplication::translate("Messages", "Paragraph '%1' was not renamed: the working file \"%2\" could not be written.")
                   .arg(from, QLatin1String(kWorkingFile)),
               Buttons::Ok, renameTitle(), this);
    return false;
  }
  // If the renamed paragraph is the one shown, undo goes back to its old name; another shown
  // paragraph stays in both directions.
  step.shownBefore = s_.SETUPPAR;
  step.shownAfter = s_.SETUPPAR == from ? to : s_.SETUPPAR;
  {
    // The edit that renameName logs lands in step.names, from which undo restores the lists; the
    // block closes before step is moved.
    NameLogging<std::vector<NameEdit>> logging(nameLog_, step.names);
    renameName(from, to);
  }
  if (!s_.SETUPPAR.isEmpty()) {
    showParagraph(step.shownAfter);
  } else if (comboText(c_.Headings) == from) {
    // No paragraph is loaded here, so only the selector's text changes.
    FillingWindow filling(s_.FIELDFLAG);
    setComboText(c_.Headings, to);
  }
  pushStep(QStringLiteral("Rename Paragraph '%1' to '%2'").arg(from, to), std::move(step), after);
  return true;
}

}  // namespace scrivano
