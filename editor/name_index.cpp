// The name index held in the window's lists, the record search and the erase marker.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "main_window.h"
#include "platform/list_ops.h"
#include "platform/name_model.h"
#include "platform/story_text.h"

namespace scrivano {

void WriteitWriteit::Addin(const QString& Txt) {
  headingNames_->add(Txt);
  targetNames_->add(Txt);  // the list of every Topar(i) and Topar2(i)
  divertNames_->add(Txt);
  startingNames_->add(Txt);
  if (firstEqual(c_.WrittenPar[0], Txt) < 0 && firstEqual(c_.WrittenPar[1], Txt) < 0) addEntry(c_.WrittenPar[1], Txt);
}

void WriteitWriteit::AddToWrit(const QString& parnum, int flag) {
  if (parnum.isEmpty() || (flag != 0 && flag != 1)) return;
  QListWidget* into = c_.WrittenPar[static_cast<std::size_t>(flag)];
  if (firstEqual(into, parnum) >= 0) return;
  addEntry(into, parnum);
  removeFirst(c_.WrittenPar[static_cast<std::size_t>(1 - flag)], parnum);
}

void WriteitWriteit::RubIt(const QString& par) {
  if (!removeFirst(c_.WrittenPar[0], par)) removeFirst(c_.WrittenPar[1], par);
}

void WriteitWriteit::RemoveIt(const QString& para, QComboBox* Box) {
  const int row = firstEqual(Box, para);
  if (row < 0) return;
  if (NameModel* names = nameModel(Box))
    names->removeAt(row);
  else
    Box->removeItem(row);
}

void WriteitWriteit::Findindex() {
  const QString text = comboText(c_.Headings);
  if (text.isEmpty()) return;
  const int row = firstEqual(c_.Headings, text);
  if (row >= 0) setCurrentEntry(c_.Headings, row);
}

std::int64_t WriteitWriteit::Locate(const QString& parnm) {
  std::int64_t result = -1;
  const std::string header = "* " + toStory(parnm);
  if (files_.openInput(1, kWorkingFile)) {
    std::string_view line;
    for (;;) {
      const std::int64_t p = files_.position(1);
      // A working file that lost its end line ends the search as the end line would.
      if (!files_.nextLine(1, line) || line.starts_with("#end")) break;
      if (line == header) {
        result = p;
        break;
      }
    }
  }
  files_.closeAll();
  return result;
}

void WriteitWriteit::EraseIt(std::int64_t pointer) {
  if (files_.seek(1, pointer)) files_.write(1, "%%\r\n");
}

void WriteitWriteit::Init() {
  files_.closeAll();
  c_.ParagraphText->clear();
  for (std::size_t i = 0; i < c_.OptionBox.size(); ++i) {
    c_.OptionBox[i]->clear();
    setComboText(c_.Topar[i], kNoTarget);
    c_.ifblock[i]->setText(kOptional);
  }
  for (std::size_t i = 0; i < c_.Obopt.size(); ++i) {
    setComboText(c_.Topar2[i], kNoTarget);
    c_.Obopt[i]->clear();
  }
  c_.ObjectList[0]->clear();
  c_.ObjectList[1]->clear();
  setComboText(c_.Topar3, QString());
  c_.GameFlags->setCurrentIndex(0);
  c_.Topar3->setEnabled(false);  // also when the choice already was "(none)"
  s_.fieldcount = {-1, -1, -1};
}

}  // namespace scrivano
