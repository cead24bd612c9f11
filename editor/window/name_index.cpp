// The name index held in the window's lists, the record search and the erase marker.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <cstring>
#include <string_view>

#include "window/main_window.h"
#include "platform/list_ops.h"
#include "platform/name_model.h"
#include "platform/story_text.h"

namespace scrivano {

void WriteitWriteit::Addin(const QString& Txt) {
  if (nameLog_) nameLog_->push_back({NameEdit::Kind::Add, Txt, {}, -1});
  headingNames_->add(Txt);
  doc_->names().add(Txt);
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
  doc_->names().setWritten(parnum, flag == 0);
  if (parnum == s_.SETUPPAR) markShownInLists();
}

// The written and unwritten lists highlight the shown paragraph, in whichever list it
// stands, and nothing else.
void WriteitWriteit::markShownInLists() {
  for (QListWidget* list : c_.WrittenPar) {
    const int row = s_.SETUPPAR.isEmpty() ? -1 : firstEqual(list, s_.SETUPPAR);
    if (row >= 0) {
      list->setCurrentRow(row);
    } else {
      list->clearSelection();
      list->setCurrentRow(-1);
    }
  }
}

void WriteitWriteit::RubIt(const QString& par) {
  if (!removeFirst(c_.WrittenPar[0], par)) removeFirst(c_.WrittenPar[1], par);
  doc_->names().setWritten(par, false);
}

void WriteitWriteit::RemoveIt(const QString& para, QComboBox* Box) {
  const int row = firstEqual(Box, para);
  if (row < 0) return;
  if (Box == c_.Headings) doc_->names().remove(para);
  if (NameModel* names = nameModel(Box))
    names->removeAt(row);
  else
    Box->removeItem(row);
}

void WriteitWriteit::Findindex() {
  markShownInLists();
  const QString text = comboText(c_.Headings);
  if (text.isEmpty()) return;
  const int row = firstEqual(c_.Headings, text);
  if (row >= 0) setCurrentEntry(c_.Headings, row);
}

namespace {

// Where the first line that begins with `start` begins, from `from` (where a line begins)
// and before `until`; npos when none. The search goes from one hit of the first character
// to the next, which is rare enough (a header's "*", an end line's "#") to leave the line
// ends unread.
std::size_t lineBeginning(std::string_view bytes, std::string_view start, std::size_t from, std::size_t until) {
  while (from < until) {
    const void* hit = std::memchr(bytes.data() + from, start[0], until - from);
    if (!hit) return std::string_view::npos;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data());
    if ((at == 0 || bytes[at - 1] == '\n') && bytes.substr(at).starts_with(start)) return at;
    from = at + 1;
  }
  return std::string_view::npos;
}

// Where the first line equal to `line` begins (its line end LF, CR LF or the file's end).
std::size_t lineEqual(std::string_view bytes, std::string_view line) {
  for (std::size_t from = 0;;) {
    const std::size_t at = lineBeginning(bytes, line, from, bytes.size());
    if (at == std::string_view::npos) return at;
    const std::string_view after = bytes.substr(at + line.size());
    if (after.empty() || after.starts_with('\n') || after.starts_with("\r\n")) return at;
    from = at + 1;
  }
}

}  // namespace

std::int64_t WriteitWriteit::Locate(const QString& parnm) {
  std::int64_t result = -1;
  const std::string header = "* " + toStory(parnm);
  std::string_view bytes;
  // The file is searched as a whole rather than line by line: the header, and then an end
  // line before it. A working file that lost its end line ends the search as the end line
  // would; one that cannot be read whole is searched as far as it was read.
  if (files_.openInput(1, kWorkingFile)) {
    files_.readRest(1, bytes);
    const std::size_t at = lineEqual(bytes, header);
    if (at != std::string_view::npos && lineBeginning(bytes, "#end", 0, at) == std::string_view::npos)
      result = static_cast<std::int64_t>(at) + 1;
  }
  files_.closeAll();
  return result;
}

void WriteitWriteit::EraseIt(std::int64_t pointer) {
  if (files_.seek(1, pointer)) files_.write(1, "%%\r\n");
}

void WriteitWriteit::Init() {
  // Emptying the fields is no change the author made.
  FillingWindow filling(s_.FIELDFLAG);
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
  // Each paragraph starts on its pick-up list, whichever list the last one was edited on.
  c_.Option1[0]->setChecked(true);
  s_.fieldcount = {-1, -1, -1};
}

}  // namespace scrivano
