// "File > Import Twee or Twine Story..." and "File > Export Twee Story...": the twee
// part's import and export on files beside the story, with the author asked before a
// file is replaced and told where the result went and what was left out on the way.
#include "window/window_twee.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <string>
#include <vector>

#include "window/main_window.h"
#include "message_box.h"
#include "twee_files.h"

namespace scrivano {

namespace {

QString importTitle() { return QCoreApplication::translate("Messages", "Import Twee or Twine Story"); }
QString exportTitle() { return QCoreApplication::translate("Messages", "Export Twee Story"); }
// A box lists this many messages; the command line prints them all.
constexpr std::size_t kListedMessages = 20;

TweeFileChooser& chooser() {
  static TweeFileChooser current;
  return current;
}

QString chooseTweeFile(QWidget* parent, const QString& folder) {
  if (chooser()) return chooser()(parent, folder);
  return QFileDialog::getOpenFileName(parent, importTitle(), folder,
                                      //: A file chooser's filter: keep the patterns in brackets and the ";;".
                                      QCoreApplication::translate("Messages", "Twee and Twine stories (*.twee *.tw *.html *.htm);;"
                                                                              "All files (*)"));
}

// Paths are the file system's bytes; the twee part's messages are UTF-8.
std::string pathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString fromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The messages as the command line prints them, with the input named without its folder,
// the first few of them and how many more there are.
QString messageList(const std::vector<std::string>& messages, const std::string& input) {
  const QString name = QFileInfo(fromPath(input)).fileName();
  QStringList lines;
  for (std::size_t i = 0; i < messages.size() && i < kListedMessages; ++i) {
    std::string line = messages[i];
    if (line.starts_with(input)) line.replace(0, input.size(), name.toStdString());
    lines << fromUtf8(line);
  }
  if (messages.size() > kListedMessages)
    lines << QCoreApplication::translate("Messages", "... and %1 more; scrivano --import-twee or --export-twee on the command line lists "
                            "them all.")
                 .arg(messages.size() - kListedMessages);
  return lines.join(QLatin1Char('\n'));
}

QString paragraphCount(std::size_t n) {
  return n == 1 ? QCoreApplication::translate("Messages", "1 paragraph")
                : QCoreApplication::translate("Messages", "%1 paragraphs").arg(n);
}

// True when `output` does not exist or the author agrees to replace it; `question` names
// it as %1.
bool mayReplace(const std::string& output, const QString& question, const QString& title, QWidget* parent) {
  const QFileInfo info(fromPath(output));
  if (!info.exists()) return true;
  if (info.isDir()) return true;  // the twee part refuses a folder with its own words
  return messageBox(question.arg(info.absoluteFilePath()),
                    Buttons::OkCancel, title, parent) == Answer::Ok;
}

}  // namespace

void setTweeFileChooser(TweeFileChooser chooser_) { chooser() = std::move(chooser_); }

void WriteitWriteit::onImportTweeClicked() {
  const QString folder = s_.FILENAME.isEmpty() ? QDir::currentPath() : QFileInfo(s_.FILENAME).absolutePath();
  const QString chosen = chooseTweeFile(this, folder);
  if (chosen.isEmpty()) return;
  const std::string input = pathBytes(QFileInfo(chosen).absoluteFilePath());
  const std::string output = twee::defaultImportOutput(input);
  // The story open here is kept by the editor's own Save, which would undo the import.
  if (!s_.FILENAME.isEmpty() && QFileInfo(fromPath(output)) == QFileInfo(s_.FILENAME)) {
    messageBox(QCoreApplication::translate("Messages", "The story would be written to \"%1\", the story open in the editor. Open another "
                              "story first, or move the Twee or Twine file to another folder.")
                   .arg(QFileInfo(s_.FILENAME).absoluteFilePath()),
               Buttons::Ok, QCoreApplication::translate("Messages", "Import Failed"), this);
    return;
  }
  if (!mayReplace(output, QCoreApplication::translate("Messages", "The story \"%1\" already exists. Replace it?"), importTitle(), this)) return;
  const twee::Outcome outcome = twee::importTweeFile(input, output, true);
  if (!outcome.written) {
    QString text = fromUtf8(outcome.error);
    if (!outcome.messages.empty()) text += QStringLiteral("\n\n") + messageList(outcome.messages, input);
    messageBox(QCoreApplication::translate("Messages", "No story was made.") + QStringLiteral("\n\n") + text, Buttons::Ok, QCoreApplication::translate("Messages", "Import Failed"), this);
    return;
  }
  const QString story = fromPath(outcome.output);
  QString text = QCoreApplication::translate("Messages", "The story is %1 (%2).").arg(story, paragraphCount(outcome.paragraphs));
  if (outcome.messages.empty()) {
    text += QStringLiteral("\n\n") + QCoreApplication::translate("Messages", "Everything was brought in.");
  } else {
    text += QStringLiteral("\n\n") + QCoreApplication::translate("Messages", "What was left out or changed (%1):").arg(fromUtf8(outcome.summary)) +
            QStringLiteral("\n") +
            messageList(outcome.messages, input);
  }
  text += QStringLiteral("\n\n") + QCoreApplication::translate("Messages", "Open it in the editor now?");
  if (messageBox(text, Buttons::YesNoCancel, QCoreApplication::translate("Messages", "Story Imported"), this) != Answer::Yes) return;

  // As File > Open: the current story's changes are offered a save first.
  settle();
  if (s_.Compiledflag == -1) {
    const Answer answer =
        messageBox(QCoreApplication::translate("Messages", "Save the changes to the current story before opening the imported one?"),
                   Buttons::YesNoCancel, importTitle(), this);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) {
      Save();
      if (s_.Compiledflag == -1) return;
    }
  }
  blankout();
  if (!formLoad(story)) endProgram();
}

void WriteitWriteit::onExportTweeClicked() {
  const std::string story = pathBytes(s_.FILENAME);
  if (story.empty() || !QFileInfo(s_.FILENAME).isFile()) {
    messageBox(QCoreApplication::translate("Messages", "The story has not been saved yet: save it, then export it."), Buttons::Ok,
               QCoreApplication::translate("Messages", "Export Failed"), this);
    return;
  }
  const std::string output = twee::defaultExportOutput(story);
  if (!mayReplace(output, QCoreApplication::translate("Messages", "The Twee file \"%1\" already exists. Replace it?"), exportTitle(),
                  this)) return;
  const twee::Outcome outcome = twee::exportTweeFile(story, output, true);
  if (!outcome.written) {
    messageBox(QCoreApplication::translate("Messages", "No Twee file was written.") + QStringLiteral("\n\n") + fromUtf8(outcome.error), Buttons::Ok,
               QCoreApplication::translate("Messages", "Export Failed"), this);
    return;
  }
  QString text = QCoreApplication::translate("Messages", "The Twee story is %1").arg(fromPath(outcome.output)) +
                 QStringLiteral("\n\n");
  text += (s_.Compiledflag == -1
               ? QCoreApplication::translate("Messages", "It holds the story as last saved (%1); the changes not yet saved "
                                                         "are not in it.")
               : QCoreApplication::translate("Messages", "It holds the story as last saved (%1)."))
              .arg(paragraphCount(outcome.paragraphs));
  text += QLatin1Char(' ') +
          QCoreApplication::translate("Messages", "Twine 2.6 or later imports it from its library's Import, and plays it in "
                                                  "Harlowe 3.");
  if (!outcome.messages.empty()) text += QStringLiteral("\n\n") + messageList(outcome.messages, story);
  messageBox(text, Buttons::Ok, QCoreApplication::translate("Messages", "Twee Story Exported"), this);
}

}  // namespace scrivano
