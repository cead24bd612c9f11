// The story's changes as undo steps: the working file read and written whole (written
// through the scratch copy, synced and renamed into place, so that it is always either as
// before or as after a step), the name index edited and filed, and undo and redo.
#include <QCoreApplication>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "window/main_window.h"
#include "message_box.h"
#include "platform/list_ops.h"
#include "platform/name_model.h"
#include "platform/story_text.h"

namespace scrivano {

// Carries story changes from the form to the working file and the undo stack, and back again. A
// change is worked out as splices against the bytes just read, written, then pushed with its name
// edits and the paragraphs to show before and after; replayStep applies or reverts that same
// record. Undo and redo call settle first, so edits still in the fields become a step of their
// own. A failed read or write is tried again as long as copyOutFailed asks for it, and otherwise
// gives false.
bool WriteitWriteit::readWorkingFile(std::string& bytes) {
  for (;;) {
    const int error = doc_->read(bytes);
    if (error == 0) return true;
    if (copyOutFailed(doc_->workingFile(), error, true)) continue;
    return false;
  }
}

bool WriteitWriteit::writeWorkingFile(const std::string& content) {
  for (;;) {
    std::string failed;
    const int error = doc_->write(content, &failed);
    if (error == 0) return true;
    if (copyOutFailed(failed, error, false)) continue;
    return false;
  }
}

// Besides returning the title's bytes, this can change the title field and show a message, when
// characters do not fit.
std::string WriteitWriteit::storedTitle() {
  bool fits = true;
  const QString title = c_.Text1->text();
  std::string bytes = toStory(title, &fits);
  if (!fits) {
    // Shown once: the field then holds what the file holds.
    const QString stored = storyForm(title);
    c_.Text1->setText(stored);
    messageBox(QCoreApplication::translate("Messages", "The game title '%1' holds characters that a story file cannot hold (it uses the "
                              "Windows-1252 character set); it is stored as '%2'.")
                   .arg(title, stored),
               Buttons::Ok, kProgramName, this);
  }
  return bytes;
}

// Adds only the splices needed to bring the start and end lines in step with the form, none if
// both agree. Each position is an offset into held as it was read, not as an earlier splice would
// leave it.
void WriteitWriteit::storyLineSplices(std::string_view held, Splices& splices) {
  const std::string start = "#start" + storyText(comboText(c_.Starting));
  const std::string_view oldStart = startLine(held);
  if (held.empty())
    splices.push_back({0, {}, start + "\r\n"});
  else if (oldStart != start)
    splices.push_back({0, std::string(oldStart), start});
  const std::string end = "#end" + storedTitle();
  const std::size_t at = endLineAt(held);
  // A line break goes first only if the last line lacks one: a file holding just "#startA" gets,
  // at offset 7, a break, the end line and another break.
  if (at == kNowhere) {
    // A file without an end line gets one, as every copy-out writes it.
    splices.push_back({held.size(), {}, (held.empty() || held.ends_with('\n') ? "" : "\r\n") + end + "\r\n"});
    return;
  }
  std::size_t next = 0;
  const std::string_view oldEnd = lineAt(held, at, next);
  if (oldEnd != end) splices.push_back({at, std::string(oldEnd), end});
}

// If both lines changed, the step is named after the start point.
QString WriteitWriteit::storyLinesStepText(std::string_view held) {
  const std::string start = "#start" + toStory(comboText(c_.Starting));
  return startLine(held) != start ? QStringLiteral("Start Point") : QStringLiteral("Game Title");
}

// Fills after even when there are no splices, but then writes nothing. False means the splices did
// not fit held or the write failed.
bool WriteitWriteit::writeStep(const std::string& held, const Splices& splices, std::string& after) {
  Splices sorted = splices;
  if (!normalizeSplices(sorted) || !applySplices(held, sorted, after)) return false;
  return splices.empty() || writeWorkingFile(after);
}

// Call this once the file holds after. The names to refile are taken from step before it is moved
// away, and the flag comes last because it reads the undo stack.
void WriteitWriteit::pushStep(const QString& text, StepContent step, std::string_view after) {
  normalizeSplices(step.splices);
  refileAll(refiled(step), after);
  doc_->pushStep(text, std::move(step));
  updateChangedFlag();
}

// A rename gives both names, so the same list serves undo and redo; refiling passes over the one
// the selector lacks.
QStringList WriteitWriteit::refiled(const StepContent& step) {
  QStringList names = step.touched;
  for (const NameEdit& edit : step.names) {
    names << edit.name;
    if (edit.kind == NameEdit::Kind::Rename) names << edit.renamed;
  }
  return names;
}

// One pass over the file for all the names: a Replace All touches thousands of records,
// and looking each one up alone made its undo grow with the square of the story.
void WriteitWriteit::refileAll(const QStringList& names, std::string_view bytes) {
  // Both ways must file a name by the same rule: list 0 if its record has content lines, list 1 if
  // it has none or there is no record.
  if (names.size() < 16) {
    for (const QString& name : names) refile(name, bytes);
    return;
  }
  std::unordered_map<std::string_view, bool> hasContent;  // by story name; the first record counts
  for (const RecordSpan& span : recordsOf(bytes))
    hasContent.emplace(span.name, hasContentLines(bytes.substr(span.content, span.end - span.content)));
  QSet<QString> listed[2];
  for (int k = 0; k < 2; ++k) {
    const QListWidget* list = c_.WrittenPar[static_cast<std::size_t>(k)];
    for (int i = 0; i < list->count(); ++i) listed[k].insert(list->item(i)->text());
  }
  for (const QString& name : names) {
    if (name.isEmpty() || firstEqual(c_.Headings, name) < 0) continue;
    const std::string story = toStory(name);
    const auto it = hasContent.find(story);
    const int flag = it != hasContent.end() && it->second ? 0 : 1;
    if (listed[flag].contains(name) && !listed[1 - flag].contains(name)) continue;
    AddToWrit(name, flag);
    // The sets follow the lists, so a name that occurs twice in names is skipped the second time.
    listed[flag].insert(name);
    listed[1 - flag].remove(name);
  }
}

void WriteitWriteit::refile(const QString& name, std::string_view bytes) {
  if (name.isEmpty() || firstEqual(c_.Headings, name) < 0) return;
  const RecordSpan span = findRecord(bytes, toStory(name));
  AddToWrit(name, span.found() && hasContentLines(bytes.substr(span.content, span.end - span.content)) ? 0 : 1);
}

void WriteitWriteit::removeName(const QString& name) {
  // The row is looked up before the name goes, so that undo can put it back in the same place.
  const int row = startingNames_->firstEqual(name);
  if (nameLog_) nameLog_->push_back({NameEdit::Kind::Remove, name, {}, row});
  applyNameEdit({NameEdit::Kind::Remove, name, {}, row}, true);
}

void WriteitWriteit::renameName(const QString& from, const QString& to) {
  if (nameLog_) nameLog_->push_back({NameEdit::Kind::Rename, from, to, -1});
  applyNameEdit({NameEdit::Kind::Rename, from, to, -1}, true);
}

// Changes the lists and the name index only, neither the file nor the log. Backwards, an added
// name is dropped, a removed one returns to its row, and a rename of A to B moves B to A.
void WriteitWriteit::applyNameEdit(const NameEdit& edit, bool forward) {
  NameModel* sorted[] = {headingNames_, targetNames_, divertNames_};
  const auto add = [&](const QString& name, int startingRow) {
    if (headingNames_->firstEqual(name) >= 0) return;
    for (NameModel* names : sorted) names->add(name);
    doc_->names().add(name);
    // A row equal to the count is still valid and appends; -1 or a row past the end falls to add.
    if (startingRow >= 0 && startingRow <= startingNames_->count())
      startingNames_->insertAt(startingRow, name);
    else
      startingNames_->add(name);
    // A provisional place: refiling moves the name once its record is known to have content.
    if (firstEqual(c_.WrittenPar[0], name) < 0 && firstEqual(c_.WrittenPar[1], name) < 0) addEntry(c_.WrittenPar[1], name);
  };
  const auto drop = [&](const QString& name) {
    for (NameModel* names : sorted) names->removeAt(names->firstEqual(name));
    doc_->names().remove(name);
    startingNames_->removeAt(startingNames_->firstEqual(name));
    RubIt(name);
  };
  const auto move = [&](const QString& from, const QString& to) {
    for (NameModel* names : sorted) {
      names->removeAt(names->firstEqual(from));
      // If the new name is already listed, the old one just goes, so no name appears twice.
      if (names->firstEqual(to) < 0) names->add(to);
    }
    doc_->names().rename(from, to);
    const int row = startingNames_->firstEqual(from);
    if (row >= 0) startingNames_->setAt(row, to);
    for (QListWidget* list : c_.WrittenPar)
      if (removeFirst(list, from) && firstEqual(list, to) < 0) addEntry(list, to);
  };
  switch (edit.kind) {
    case NameEdit::Kind::Add: forward ? add(edit.name, -1) : drop(edit.name); break;
    case NameEdit::Kind::Remove: forward ? drop(edit.name) : add(edit.name, edit.startingRow); break;
    case NameEdit::Kind::Rename: forward ? move(edit.name, edit.renamed) : move(edit.renamed, edit.name); break;
  }
}

// Looks at the steps between the saved position and the present one, in either direction: saved at
// 3 and now at 5, or the reverse, checks commands 3 and 4.
bool WriteitWriteit::storyAsSaved() const {
  if (undo_->isClean()) return true;
  // QUndoStack gives -1 when the saved state can no longer be reached by undo or redo.
  const int clean = undo_->cleanIndex();
  if (clean < 0) return false;
  // Steps of other files on the stack (the tests file's) leave the story as saved.
  for (int i = std::min(clean, undo_->index()); i < std::max(clean, undo_->index()); ++i)
    if (dynamic_cast<const StoryStep*>(undo_->command(i)) != nullptr) return false;
  return true;
}

void WriteitWriteit::updateChangedFlag() {
  s_.Compiledflag = storyAsSaved() && !fieldsEdited_ ? 0 : -1;
  updateCaption();
  // Edits in the fields enable this without any step on the stack, because undoStep first makes a
  // step of them.
  if (c_.editmenu[0]) c_.editmenu[0]->setEnabled(undo_->canUndo() || fieldsEdited_);
  if (c_.editmenu[1]) c_.editmenu[1]->setEnabled(undo_->canRedo());
}

// Compares the record the fields would give with the one loaded, so text typed and then taken out
// again is no change.
bool WriteitWriteit::fieldsChanged() {
  if (s_.SETUPPAR.isEmpty()) return false;
  return loadedFor_ != s_.SETUPPAR || recordBytes(toStory(s_.SETUPPAR), fieldsRecord(false)) != loadedRecord_;
}

bool WriteitWriteit::settle() {
  if (!fieldsChanged()) return storeStoryLines();
  const QString shown = s_.SETUPPAR;
  if (!SetDownFields()) return false;
  // If the selector already names another paragraph, it is set back to the one that was stored.
  if (comboText(c_.Headings) == shown)
    SetUpFields();
  else
    showParagraph(shown);
  return true;
}

bool WriteitWriteit::storeStoryLines() {
  std::string held;
  if (!readWorkingFile(held)) return false;
  StepContent step;
  storyLineSplices(held, step.splices);
  // Without this, each settle would push an empty step.
  if (step.splices.empty()) return true;
  step.shownBefore = step.shownAfter = s_.SETUPPAR;
  std::string after;
  if (!writeStep(held, step.splices, after)) return false;
  pushStep(storyLinesStepText(held), std::move(step), after);
  return true;
}

void WriteitWriteit::showParagraph(const QString& name) {
  s_.grunt.clear();
  c_.Timer1->stop();
  Init();
  {
    FillingWindow filling(s_.FIELDFLAG);  // the selector's change handler stays out of it
    setComboText(c_.Headings, name);
  }
  s_.SETUPPAR.clear();
  if (!name.isEmpty()) {
    SetUpFields();
    return;
  }
  // No record is loaded now. fieldsEdited_ is cleared before updateChangedFlag, which reads it.
  loadedFor_.clear();
  loadedRecord_.clear();
  fieldsEdited_ = false;
  updateChangedFlag();
  doc_->setShownParagraph(QString());
  writeDraft();
}

// The file comes first: any failure returns before the lists and the form are touched. It is
// reported through replayFailed_, since the undo and redo of QUndoStack return nothing.
bool WriteitWriteit::replayStep(const StepContent& step, bool forward) {
  std::string held;
  if (!readWorkingFile(held)) {
    replayFailed_ = true;
    return false;
  }
  std::string after;
  const bool fits = forward ? applySplices(held, step.splices, after) : revertSplices(held, step.splices, after);
  if (!fits) {
    messageBox((forward ? QCoreApplication::translate("Messages", "The working file \"%1\" no longer holds the story as the "
                                                                 "editor left it, so this step cannot be redone.")
                        : QCoreApplication::translate("Messages", "The working file \"%1\" no longer holds the story as the "
                                                                 "editor left it, so this step cannot be undone."))
                   .arg(QLatin1String(kWorkingFile)),
               Buttons::Ok, kProgramName, this);
    replayFailed_ = true;
    return false;
  }
  // A step that only edits names leaves the file alone.
  if (!step.splices.empty() && !writeWorkingFile(after)) {
    replayFailed_ = true;
    return false;
  }
  {
    FillingWindow filling(s_.FIELDFLAG);
    if (forward) {
      for (const NameEdit& edit : step.names) applyNameEdit(edit, true);
    } else {
      // Later edits rest on earlier ones: after A to B and B to C, undo must turn C into B before
      // B into A.
      for (auto edit = step.names.rbegin(); edit != step.names.rend(); ++edit) applyNameEdit(*edit, false);
    }
    // Follows the name edits, because names missing from the selector are not refiled.
    refileAll(refiled(step), after);
    const std::string_view start = startLine(after);
    // "#start" takes six characters, so "#startHall" gives "Hall"; the end line below drops the
    // four of "#end".
    setComboText(c_.Starting, start.starts_with("#start") ? fromStory(start.substr(6)) : QString());
    const std::size_t end = endLineAt(after);
    if (end != kNowhere) {
      std::size_t next = 0;
      c_.Text1->setText(fromStory(lineAt(after, end, next).substr(4)));
    }
  }
  showParagraph(forward ? step.shownAfter : step.shownBefore);
  updateChangedFlag();
  doc_->announceStep(step, forward);
  return true;
}

void WriteitWriteit::undoStep() {
  // canUndo is asked after settle, whose step may be the only one to undo.
  if (!settle() || !undo_->canUndo()) return;
  replayFailed_ = false;
  undo_->undo();
  if (replayFailed_) undo_->redo();  // the step still stands: the stack goes back to it
  updateChangedFlag();
  rerunStoryTests();
}

void WriteitWriteit::redoStep() {
  // A step pushed by settle discards those waiting to be redone, so canRedo is asked afterwards.
  if (!settle() || !undo_->canRedo()) return;
  replayFailed_ = false;
  undo_->redo();
  if (replayFailed_) undo_->undo();
  updateChangedFlag();
  rerunStoryTests();
}

}  // namespace scrivano
