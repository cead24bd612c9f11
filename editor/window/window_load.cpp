// startitup: a story file loaded into the working file and the name index. The story is
// read once, its names registered in every list at once (each list filled in one go rather
// than name by name, so that a long story loads in time proportional to its length), and
// the working file written once, in the clean form every later step keeps.
#include <QCoreApplication>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QUndoStack>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "window/main_window.h"
#include "message_box.h"
#include "platform/list_ops.h"
#include "platform/name_model.h"
#include "platform/story_text.h"
#include "story/story_bytes.h"

namespace scrivano {

namespace {

QString reasonText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Adds the names to a list that may hold some already: all at once when it holds none.
void addNames(NameModel* model, const QStringList& sorted, const QStringList& inOrder) {
  if (model->count() == model->leadingCount()) {
    model->setNames(model->order() == NameModel::Order::Sorted ? sorted : inOrder);
    return;
  }
  for (const QString& name : inOrder)
    if (model->firstEqual(name) < 0) model->add(name);
}

}  // namespace

bool WriteitWriteit::writeLoadedStory(const std::string& working) {
  ReplacingFile out(kWorkingFile);
  bool copied = out.open();
  if (copied) {
    out.write(working);
    copied = out.commit();
  }
  if (copied) return true;
  messageBox(QCoreApplication::translate("Messages", "The story \"%1\" could not be copied into the working file \"%2\" (%3).")
                 .arg(s_.FILENAME, QLatin1String(kWorkingFile), reasonText(out.error())),
             Buttons::Ok, kProgramName, this);
  return false;
}

void WriteitWriteit::registerLoadedNames(const std::vector<std::string_view>& names, const std::vector<bool>& written) {
  QStringList inOrder;
  inOrder.reserve(static_cast<qsizetype>(names.size()));
  for (std::string_view name : names) inOrder << fromStory(name);
  QStringList sorted = inOrder;
  std::sort(sorted.begin(), sorted.end(), nameLess);
  for (NameModel* model : {headingNames_, targetNames_, divertNames_, startingNames_}) addNames(model, sorted, inOrder);
  // The written and unwritten lists, in their sorted order.
  QHash<QString, bool> writtenByName;
  writtenByName.reserve(inOrder.size());
  for (qsizetype i = 0; i < inOrder.size(); ++i) writtenByName.insert(inOrder[i], written[static_cast<std::size_t>(i)]);
  QStringList filed[2];
  for (const QString& name : sorted) filed[writtenByName.value(name) ? 0 : 1] << name;
  for (int k = 0; k < 2; ++k) {
    QListWidget* list = c_.WrittenPar[static_cast<std::size_t>(k)];
    if (list->count() == 0) {
      list->addItems(filed[k]);
      continue;
    }
    for (const QString& name : filed[k]) AddToWrit(name, k);
  }
  // The document's index as the lists hold it now.
  QStringList indexed;
  indexed.reserve(headingNames_->count());
  for (int i = headingNames_->leadingCount(); i < headingNames_->count(); ++i) indexed << headingNames_->at(i);
  QSet<QString> writtenNow;
  for (int i = 0; i < c_.WrittenPar[0]->count(); ++i) writtenNow.insert(c_.WrittenPar[0]->item(i)->text());
  doc_->names().setNames(indexed, writtenNow);
}

void WriteitWriteit::startitup() {
  undo_->clear();
  const std::string story = QFile::encodeName(s_.FILENAME).toStdString();
  if (!files_.openAppend(1, story)) {
    const int error = files_.error();
    files_.closeAll();
    messageBox(QCoreApplication::translate("Messages", "The story file \"%1\" cannot be opened (%2).").arg(s_.FILENAME, reasonText(error)),
               Buttons::Ok, kProgramName, this);
    return;
  }
  const std::int64_t length = files_.position(1) - 1;
  s_.flagone = length > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(length);
  if (s_.flagone == 14) {
    files_.closeAll();
    std::string first;
    std::string second;
    if (files_.openInput(1, story) && files_.readLine(1, first) && files_.readLine(1, second) && first == "#start" &&
        second == "#end")
      s_.flagone = -1;
  }

  QString assumed;  // the starting paragraph taken from the first record, told once loaded
  if (s_.flagone <= 1) {
    if (s_.flagone != -1) {
      const bool written =
          files_.writeLine(1, "#start") && files_.writeLine(1, "#end" + storyText(c_.Text1->text())) && files_.seek(1, 1);
      if (!written) {
        const int error = files_.error();
        files_.closeAll();
        messageBox(QCoreApplication::translate("Messages", "The story file \"%1\" cannot be written (%2).").arg(s_.FILENAME, reasonText(error)),
                   Buttons::Ok, kProgramName, this);
        return;
      }
    }
    s_.startnum.clear();
    files_.closeAll();
    if (!writeLoadedStory("#start\r\n#end" + storedTitle() + "\r\n")) return;
  } else {
    files_.closeAll();
    headingNames_->clear();
    doc_->names().clear();
    std::string_view bytes;
    if (!files_.openInput(1, story) || !files_.readRest(1, bytes)) {
      const int error = files_.error() != 0 ? files_.error() : EIO;
      files_.closeAll();
      messageBox(QCoreApplication::translate("Messages", "The story \"%1\" could not be copied into the working file \"%2\" (%3).")
                     .arg(s_.FILENAME, QLatin1String(kWorkingFile), reasonText(error)),
                 Buttons::Ok, kProgramName, this);
      return;
    }
    const bool loaded = loadStoryBytes(bytes, assumed);  // bytes are the open file's
    files_.closeAll();
    if (!loaded) return;
  }
  finishLoad(assumed);
}

bool WriteitWriteit::loadStoryBytes(std::string_view bytes, QString& assumed) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string_view first = startLine(bytes);
  if (first.size() == 6) {
    // A start line without a name: the first record, if it comes next, is the start.
    std::size_t next = 0;
    const std::string_view second = lineAt(bytes, afterStartLine(bytes), next);
    s_.startnum.clear();
    if (second.starts_with('*')) {
      s_.startnum = fromStory(second.substr(std::min<std::size_t>(2, second.size())));
      assumed = s_.startnum;
    }
  } else {
    s_.startnum = fromStory(first.substr(std::min<std::size_t>(6, first.size())));
  }
  const LoadedNames loaded = namesOf(bytes);
  registerLoadedNames(loaded.names, loaded.written);
  if (loaded.hasTitle) c_.Text1->setText(fromStory(loaded.title));
  if (!s_.startnum.isEmpty()) setComboText(c_.Starting, s_.startnum);
  // The working file starts as the clean copy of the story, with the start point and the
  // title the window shows, so that a step changes no line but its own.
  const std::string working = cleanStory(bytes, "#start" + toStory(comboText(c_.Starting)), "#end" + storedTitle());
  QApplication::restoreOverrideCursor();
  return writeLoadedStory(working);
}

void WriteitWriteit::finishLoad(const QString& assumed) {
  files_.closeAll();
  SetUpFields();
  Findindex();
  s_.fieldcount[0] = -1;
  s_.fieldcount[1] = -1;
  fieldsEdited_ = false;
  undo_->clear();
  updateChangedFlag();
  doc_->announceReload();
  if (!assumed.isEmpty())
    messageBox(QCoreApplication::translate("Messages", "[Assuming Starting Paragraph to be %1].").arg(assumed), Buttons::Ok,
               kProgramName, this);
  if (s_.startnum.isEmpty()) {
    messageBox(QCoreApplication::translate("Messages", "Don't forget to set a starting paragraph!"), Buttons::Ok, kProgramName, this);
    return;
  }
  setComboText(c_.Starting, s_.startnum);
}

}  // namespace scrivano
