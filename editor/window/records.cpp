// Moving one paragraph between the window's fields and its record in the working file.
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <algorithm>

#include "window/main_window.h"
#include "platform/list_ops.h"
#include "message_box.h"
#include "platform/name_model.h"
#include "platform/story_text.h"
#include "story/story_bytes.h"
#include "text_breaking.h"

namespace scrivano {

namespace {

// "3 options", "1 usable object": the rows of one kind that a record holds beyond the window's.
QString rowCount(int count, const char* one, const char* many) {
  return QCoreApplication::translate("Messages", count == 1 ? one : many).arg(count);
}

}  // namespace

void WriteitWriteit::SetUpFields() {
  if (s_.FIELDFLAG == -1) return;
  const QString selected = comboText(c_.Headings);
  s_.recpos[0] = Locate(selected);
  s_.SETUPPAR = selected;
  loadedFor_ = selected;
  loadedRecord_.clear();
  fieldsEdited_ = false;
  doc_->setShownParagraph(s_.SETUPPAR);
  if (s_.recpos[0] == -1) {
    AddToWrit(s_.SETUPPAR, 1);  // a name without a record is unwritten, shown or not
    markShownInLists();
    updateChangedFlag();
    writeDraft();
    return;
  }

  std::string line;
  if (!files_.openInput(1, kWorkingFile) || !files_.seek(1, s_.recpos[0])) {
    files_.closeAll();
    return;
  }
  files_.readLine(1, line);
  if (line != "* " + toStory(selected)) {
    //: An internal error: the record read is not the one asked for.
    messageBox(QCoreApplication::translate("Messages", "BUGGER!"), Buttons::Ok, kProgramName, this);
  }
  std::string_view rest;
  files_.readRest(1, rest);
  const std::string_view content = rest.substr(0, recordEnd(rest, 0));
  const ParagraphRecord record = parseRecord(content);
  AddToWrit(s_.SETUPPAR, hasContentLines(content) ? 0 : 1);
  files_.closeAll();

  s_.FIELDFLAG = -1;
  for (const std::string& name : record.pickups) c_.ObjectList[0]->addItem(fromStory(name));
  for (const std::string& name : record.drops) c_.ObjectList[1]->addItem(fromStory(name));
  if (record.flag > 0) c_.GameFlags->setCurrentIndex(record.flag);  // choice 4 enables the divert box
  if (!record.divert.empty()) {
    // Filled whatever the starting-paragraph list shows, so that storing the record again
    // keeps its target.
    const QString target = fromStory(record.divert);
    setComboText(c_.Topar3, target);
    LoadInPar(c_.Topar3, target);
  }
  // Rows the window has no room for; the author is told, since a store drops them.
  const std::size_t options = std::min(record.options.size(), c_.OptionBox.size());
  for (std::size_t r = 0; r < options; ++r) {
    const OptionRow& row = record.options[r];
    c_.OptionBox[r]->setText(fromStory(row.text));
    c_.ifblock[r]->setText(fromStory(row.condition));
    LoadInPar(c_.Topar[r], fromStory(row.target));
  }
  const std::size_t links = std::min(record.links.size(), c_.Obopt.size());
  for (std::size_t r = 0; r < links; ++r) {
    c_.Obopt[r]->setText(fromStory(record.links[r].object));
    LoadInPar(c_.Topar2[r], fromStory(record.links[r].target));
  }
  s_.fieldcount = {static_cast<std::int16_t>(static_cast<int>(links) - 1),
                   static_cast<std::int16_t>(static_cast<int>(options) - 1),
                   static_cast<std::int16_t>(record.textLines - 1)};
  if (record.textLines > 0) setParagraphText(fromStory(record.text));
  const std::size_t optionsLeftOut = record.options.size() - options;
  const std::size_t linksLeftOut = record.links.size() - links;
  if (optionsLeftOut > 0 || linksLeftOut > 0) {
    // Shown while FIELDFLAG still holds the handlers off, so that the box changes nothing.
    QStringList leftOut;
    if (optionsLeftOut > 0) leftOut << rowCount(static_cast<int>(optionsLeftOut), QT_TRANSLATE_NOOP("Messages", "%1 option"),
                                        QT_TRANSLATE_NOOP("Messages", "%1 options"));
    if (linksLeftOut > 0) leftOut << rowCount(static_cast<int>(linksLeftOut), QT_TRANSLATE_NOOP("Messages", "%1 usable object"),
                                      QT_TRANSLATE_NOOP("Messages", "%1 usable objects"));
    messageBox(QCoreApplication::translate("Messages", "Paragraph '%1' does not fit the window: %2 cannot be shown and will be dropped when "
                              "the paragraph is stored.")
                   .arg(s_.SETUPPAR, leftOut.size() == 2 ? QCoreApplication::translate("Messages", "%1 and %2").arg(leftOut[0], leftOut[1])
                                                      : leftOut.front()),
               Buttons::Ok, kProgramName, this);
  }
  // What the fields hold now is what "unchanged" means for the next store.
  loadedRecord_ = recordBytes(toStory(s_.SETUPPAR), fieldsRecord(false));
  s_.FIELDFLAG = 0;
  Findindex();
  updateChangedFlag();
  writeDraft();
}

ParagraphRecord WriteitWriteit::fieldsRecord(bool registerTargets) {
  ParagraphRecord r;
  r.text = storyText(paragraphText());
  for (std::size_t k = 0; k < 2; ++k) {
    const QListWidget* list = c_.ObjectList[k];
    for (int i = 0; i < list->count(); ++i) (k == 0 ? r.pickups : r.drops).push_back(storyText(list->item(i)->text()));
  }
  r.flag = std::max(0, c_.GameFlags->currentIndex());
  r.divert = storyText(comboText(c_.Topar3));
  const bool rows = r.flag == 0;  // a game flag leaves the rows out of the record
  for (std::size_t i = 0; i < c_.OptionBox.size(); ++i) {
    const QString option = c_.OptionBox[i]->text();
    const QString target = comboText(c_.Topar[i]);
    r.options.push_back({storyText(option), storyText(target), storyText(c_.ifblock[i]->text())});
    // A target typed by hand is registered when its row is stored.
    if (registerTargets && rows && !option.isEmpty() && !target.isEmpty() && target != kNoTarget)
      LoadInPar(c_.Topar[i], target);
  }
  for (std::size_t i = 0; i < c_.Obopt.size(); ++i) {
    const QString object = c_.Obopt[i]->text();
    const QString target = comboText(c_.Topar2[i]);
    r.links.push_back({storyText(object), storyText(target)});
    if (registerTargets && rows && !object.isEmpty() && !target.isEmpty() && target != kNoTarget)
      LoadInPar(c_.Topar2[i], target);
  }
  return r;
}

bool WriteitWriteit::SetDownFields() { return storeFields(QStringLiteral("Store Paragraph '%1'")); }

bool WriteitWriteit::storeFields(const QString& stepText) {
  s_.grunt.clear();
  c_.Timer1->stop();
  if (s_.SETUPPAR.isEmpty()) return true;
  // A target typed and not yet left would reach the file unchecked.
  if (targetRefused()) return false;

  std::vector<NameEdit> registered;
  StepContent step;
  {
    NameLogging<std::vector<NameEdit>> logging(nameLog_, registered);
    const std::string record = recordBytes(storyText(s_.SETUPPAR), fieldsRecord(true));
    warnIfLossy();
    const std::string name = toStory(s_.SETUPPAR);
    std::string held;
    if (!readWorkingFile(held)) {
      messageBox(QCoreApplication::translate("Messages", "Paragraph '%1' was not stored: the working file \"%2\" could not be read. The window "
                                "still shows the paragraph.")
                     .arg(s_.SETUPPAR, QLatin1String(kWorkingFile)),
                 Buttons::Ok, kProgramName, this);
      return false;
    }
    const RecordSpan old = findRecord(held, name);
    const std::string_view oldRecord =
        old.found() ? std::string_view(held).substr(old.header, old.end - old.header) : std::string_view();
    // Fields as they were loaded store nothing, even where the editor would write the
    // record differently from how the file holds it.
    const bool unchanged = (loadedFor_ == s_.SETUPPAR && record == loadedRecord_) || record == oldRecord;
    std::size_t at = old.found() ? old.header : endLineAt(held);
    if (at == kNowhere) at = held.size();
    if (!unchanged) step.splices.push_back({at, std::string(oldRecord), record});
    // A story without a start point starts where its first paragraph was written, so that
    // a test run has somewhere to begin; the author can choose another.
    if (!unchanged && !record.empty() && comboText(c_.Starting).isEmpty()) {
      setComboText(c_.Starting, s_.SETUPPAR);
      s_.startnum = s_.SETUPPAR;
    }
    const bool recordChanged = !step.splices.empty();
    storyLineSplices(held, step.splices);
    s_.recpos = {old.found() ? static_cast<std::int64_t>(old.header) + 1 : -1, static_cast<std::int64_t>(at) + 1, 0, 0};
    s_.recpos[2] = s_.recpos[1] + static_cast<std::int64_t>(record.empty() ? 0 : record.find('\n') + 1);
    s_.recpos[3] = s_.recpos[1] + static_cast<std::int64_t>(record.size());
    if (!step.splices.empty()) {
      step.touched << s_.SETUPPAR;
      step.shownBefore = step.shownAfter = s_.SETUPPAR;
      std::string after;
      if (!writeStep(held, step.splices, after)) {
        messageBox(QCoreApplication::translate("Messages", "Paragraph '%1' was not stored: the working file \"%2\" could not be compacted. The "
                                  "file is as it was before, and the window still shows the paragraph.")
                       .arg(s_.SETUPPAR, QLatin1String(kWorkingFile)),
                   Buttons::Ok, kProgramName, this);
        return false;
      }
      step.names = std::move(registered);
      pushStep(recordChanged ? stepText.arg(s_.SETUPPAR) : storyLinesStepText(held), std::move(step), after);
    } else {
      refile(s_.SETUPPAR, held);
    }
    loadedFor_ = s_.SETUPPAR;
    loadedRecord_ = unchanged ? loadedRecord_ : record;
  }
  fieldsEdited_ = false;
  updateChangedFlag();
  writeDraft();  // before the fields are emptied
  Init();
  files_.closeAll();
  return true;
}

void WriteitWriteit::WriteInDes(const QString& des) {
  for (const std::string& line : adv::breakParagraphText(storyText(des))) files_.writeLine(1, line);
}

void WriteitWriteit::LoadInPar(QComboBox* Box, const QString& parnum) {
  if (parnum.isEmpty() || parnum == kNoTarget) return;
  bool lossless = true;
  const QString name = storyForm(parnum, &lossless);
  if (!lossless) {
    // The name is registered as the story file will hold it, so that lists and file agree.
    messageBox(QCoreApplication::translate("Messages", "The paragraph name '%1' holds characters that a story file cannot hold (it uses the "
                              "Windows-1252 character set); it is used as '%2'.")
                   .arg(parnum, name),
               Buttons::Ok, kProgramName, this);
    if (comboText(Box) == parnum) setComboText(Box, name);
  }
  if (comboText(Box) != comboText(c_.Starting)) setComboText(Box, name);
  if (firstEqual(c_.Headings, name) >= 0) return;
  Addin(name);
}

}  // namespace scrivano
