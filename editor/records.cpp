// Moving one paragraph between the window's fields and its record in the working file.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "main_window.h"
#include "platform/list_ops.h"
#include "platform/message_box.h"
#include "platform/name_model.h"
#include "platform/story_text.h"
#include "text_breaking.h"
#include "text_codec.h"

namespace scrivano {

void WriteitWriteit::SetUpFields() {
  if (s_.FIELDFLAG == -1) return;
  const QString selected = comboText(c_.Headings);
  s_.recpos[0] = Locate(selected);
  s_.SETUPPAR = selected;
  AddToWrit(s_.SETUPPAR, 0);
  if (s_.recpos[0] == -1) return;

  std::string line;
  if (!files_.openInput(1, kWorkingFile) || !files_.seek(1, s_.recpos[0])) {
    files_.closeAll();
    return;
  }
  files_.readLine(1, line);
  if (line != "* " + toStory(selected)) messageBox(QStringLiteral("BUGGER!"), Buttons::Ok, kProgramName, this);

  s_.FIELDFLAG = -1;
  s_.fieldcount[2] = -1;
  std::string text;  // the paragraph text, CR LF between text paragraphs
  while (files_.readLine(1, line)) {
    const char first = line.empty() ? '\0' : line[0];
    if (first == '*' || first == '%') break;
    if (first == '#' && line.compare(1, 3, "end") == 0) break;
    switch (first) {
      case '>':
      case '<': {
        const std::string name = adv::toUpper(std::string_view(line).substr(1));
        if (!name.empty()) c_.ObjectList[first == '>' ? 0 : 1]->addItem(fromStory(name));
        break;
      }
      case '#': {
        const std::string key = line.substr(0, 4);
        for (int choice = 1; choice <= 4; ++choice) {
          if (key != toStory(s_.flagword[static_cast<std::size_t>(choice)])) continue;
          c_.GameFlags->setCurrentIndex(choice);
          break;
        }
        if (key == "#div") {
          // Filled whatever the starting-paragraph list shows, so that storing the record
          // again keeps its target.
          const QString target = fromStory(std::string_view(line).substr(4));
          setComboText(c_.Topar3, target);
          LoadInPar(c_.Topar3, target);
        }
        break;
      }
      case '+': {
        if (s_.fieldcount[1] >= static_cast<std::int16_t>(c_.OptionBox.size() - 1)) break;  // no row left
        std::size_t mark = line.find('+', 1);
        if (mark == std::string::npos) mark = line.size();  // no second "+": all of it is the option text
        const auto r = static_cast<std::size_t>(++s_.fieldcount[1]);
        c_.OptionBox[r]->setText(fromStory(std::string_view(line).substr(1, mark - 1)));
        const std::string rest = mark < line.size() ? line.substr(mark + 1) : std::string();
        const std::size_t tilde = rest.find('~');
        std::string target = rest;
        if (tilde != std::string::npos) {
          target = rest.substr(0, tilde);
          c_.ifblock[r]->setText(fromStory(adv::toUpper(std::string_view(rest).substr(tilde + 1))));
        }
        LoadInPar(c_.Topar[r], fromStory(target));
        break;
      }
      case ':': {
        const std::size_t mark = line.find(':', 1);
        if (mark == std::string::npos) break;
        if (s_.fieldcount[0] >= static_cast<std::int16_t>(c_.Obopt.size() - 1)) break;
        const auto r = static_cast<std::size_t>(++s_.fieldcount[0]);
        c_.Obopt[r]->setText(fromStory(adv::toUpper(std::string_view(line).substr(1, mark - 1))));
        LoadInPar(c_.Topar2[r], fromStory(std::string_view(line).substr(mark + 1)));
        break;
      }
      default: {
        if (line.empty() || line == "\r") break;
        if (line.starts_with("   ")) {
          line.erase(0, 3);
          if (s_.fieldcount[2] >= 0) text += "\r\n";
        } else if (s_.fieldcount[2] >= 0) {
          text += ' ';
        }
        ++s_.fieldcount[2];
        text += line;
        break;
      }
    }
  }
  if (s_.fieldcount[2] >= 0) setParagraphText(fromStory(text));
  files_.closeAll();
  s_.FIELDFLAG = 0;
  Findindex();
}

void WriteitWriteit::SetDownFields() {
  s_.grunt.clear();
  c_.Timer1->stop();
  if (s_.SETUPPAR.isEmpty()) return;

  s_.recpos = {0, 0, 0, 0};
  s_.recpos[0] = Locate(s_.SETUPPAR);
  if (!files_.openAppend(1, kWorkingFile)) {
    const int error = files_.error();
    files_.closeAll();
    messageBox(QStringLiteral("The working file \"%1\" cannot be written (%2); paragraph '%3' was not stored.")
                   .arg(QLatin1String(kWorkingFile), QString::fromLocal8Bit(std::strerror(error)), s_.SETUPPAR),
               Buttons::Ok, kProgramName, this);
    return;
  }
  s_.recpos[1] = files_.position(1);
  bool written = files_.writeLine(1, "* " + storyText(s_.SETUPPAR));
  s_.recpos[2] = files_.position(1);

  for (const std::string& l : breakParagraphText(storyText(paragraphText()))) written = files_.writeLine(1, l) && written;
  for (std::size_t k = 0; k < 2; ++k) {
    const QListWidget* list = c_.ObjectList[k];
    for (int i = 0; i < list->count(); ++i)
      written = files_.writeLine(1, storyText(s_.listmark[k] + list->item(i)->text())) && written;
  }
  const int choice = c_.GameFlags->currentIndex();
  if (choice <= 0) {
    for (std::size_t i = 0; i < c_.OptionBox.size(); ++i) {
      const QString option = c_.OptionBox[i]->text();
      const QString target = comboText(c_.Topar[i]);
      if (option.isEmpty() || target.isEmpty() || target == kNoTarget) continue;
      QString out = QLatin1Char('+') + option + QLatin1Char('+') + target;
      const QString condition = c_.ifblock[i]->text();
      if (!condition.isEmpty() && condition != kOptional) out += QLatin1Char('~') + condition;
      written = files_.writeLine(1, storyText(out)) && written;
      LoadInPar(c_.Topar[i], target);
    }
    for (std::size_t i = 0; i < c_.Obopt.size(); ++i) {
      const QString object = c_.Obopt[i]->text();
      const QString target = comboText(c_.Topar2[i]);
      if (object.isEmpty() || target.isEmpty() || target == kNoTarget) continue;
      written = files_.writeLine(1, storyText(QLatin1Char(':') + object + QLatin1Char(':') + target)) && written;
      LoadInPar(c_.Topar2[i], target);
    }
  } else {
    const QString& word = s_.flagword[static_cast<std::size_t>(choice)];
    QString flagLine = word;
    // "(none)" in the divert box means no target; it is never stored as one.
    if (word == QLatin1String("#div") && comboText(c_.Topar3) != kNoTarget) flagLine += comboText(c_.Topar3);
    written = files_.writeLine(1, storyText(flagLine)) && written;
  }
  s_.recpos[3] = files_.position(1);

  if (!written) {
    // A record that did not reach the file whole must not replace the old one.
    const int error = files_.error();
    EraseIt(s_.recpos[1]);
    files_.closeAll();
    CompileIt(QString::fromLatin1(kScratchFile));
    std::remove(kScratchFile);
    messageBox(QStringLiteral("The working file \"%1\" cannot be written (%2); paragraph '%3' was not stored.")
                   .arg(QLatin1String(kWorkingFile), QString::fromLocal8Bit(std::strerror(error)), s_.SETUPPAR),
               Buttons::Ok, kProgramName, this);
    return;
  }
  if (s_.recpos[0] != -1) EraseIt(s_.recpos[0]);
  if (s_.recpos[2] == s_.recpos[3]) {
    EraseIt(s_.recpos[1]);
    AddToWrit(s_.SETUPPAR, 1);
  }
  files_.close(1);
  warnIfLossy();
  CompileIt(QString::fromLatin1(kScratchFile));
  std::remove(kScratchFile);
  s_.Compiledflag = -1;  // the working file changed, compacted or not
  Init();
  files_.closeAll();
}

void WriteitWriteit::WriteInDes(const QString& des) {
  for (const std::string& line : breakParagraphText(storyText(des))) files_.writeLine(1, line);
}

void WriteitWriteit::LoadInPar(QComboBox* Box, const QString& parnum) {
  if (parnum.isEmpty() || parnum == kNoTarget) return;
  bool lossless = true;
  const QString name = storyForm(parnum, &lossless);
  if (!lossless) {
    // The name is registered as the story file will hold it, so that lists and file agree.
    messageBox(QStringLiteral("The paragraph name '%1' holds characters that a story file cannot hold (it uses the "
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
