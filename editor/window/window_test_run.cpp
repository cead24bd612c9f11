// The test buttons: the story as last saved, or as now edited, played in pagelot in a
// terminal window of its own while editing goes on.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "story_language.h"
#include "console_window.h"
#include "window/main_window.h"
#include "platform/editor_files.h"
#include "message_box.h"

namespace scrivano {
namespace {

constexpr const char* kTestFile = "test.ppp";
QString attentionTitle() { return QCoreApplication::translate("Messages", "Attention"); }
QString closeFirst() { return QCoreApplication::translate("Messages", "Please close the previous test window first."); }
QString noTerminal() { return QCoreApplication::translate("Messages", "No terminal window can be opened for the test: neither x-terminal-emulator nor xterm is installed."); }

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The whole file, or false (errno set) when it cannot be read.
bool readWhole(const std::string& path, std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.clear();
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  errno = error;
  return !failed;
}

// Writes "test.ppp" whole and renames it into place, so that a game of an earlier test
// keeps reading the copy it started with. Empty, or what went wrong.
QString copyToTestFile(const std::string& source, const QString& sourceName) {
  std::string bytes;
  if (!readWhole(source, bytes)) {
    return QCoreApplication::translate("Messages", "The story cannot be tested: \"%1\" cannot be read (%2).").arg(sourceName, reason(errno));
  }
  const auto cannotWrite = [](int error) {
    return QCoreApplication::translate("Messages", "The test copy \"%1\" cannot be written in %2 (%3).")
        .arg(QLatin1String(kTestFile), QDir::currentPath(), reason(error));
  };
  ReplacingFile test(kTestFile);
  if (!test.open()) {
    // A test file that may not be replaced counts as one in use; a folder that cannot
    // take the new copy is said as it is.
    const QFileInfo existing{QLatin1String(kTestFile)};
    if (existing.exists() && !existing.isWritable()) return closeFirst();
    return cannotWrite(test.error());
  }
  test.write(bytes);
  if (!test.commit()) return isInUseError(test.error()) ? closeFirst() : cannotWrite(test.error());
  return {};
}

}  // namespace

// Empty once the test has started, otherwise what stopped it.
QString WriteitWriteit::startTestRun(int index) {
  std::string source = kWorkingFile;
  QString sourceName = QLatin1String(kWorkingFile);
  if (index == 0) {
    if (s_.FILENAME.isEmpty()) return QCoreApplication::translate("Messages", "The story has not been saved yet, so there is no saved version to test.");
    source = QFile::encodeName(s_.FILENAME).toStdString();
    sourceName = s_.FILENAME;
  }
  const std::string pagelot = consolewin::findPagelot();
  if (pagelot.empty()) {
    return QCoreApplication::translate("Messages", "The interpreter \"pagelot\" was found neither beside scrivano nor on the PATH.");
  }
  if (!consolewin::terminalCommand(consolewin::currentPath())) return noTerminal();
  const QString copied = copyToTestFile(source, sourceName);
  if (!copied.isEmpty()) return copied;
  // The test copy has no settings file beside it: a story in another language has its
  // language named on pagelot's command line.
  std::vector<std::string> command{pagelot, kTestFile};
  if (!s_.FILENAME.isEmpty()) {
    const pagelot::Language language = pagelot::storyLanguage(QFile::encodeName(s_.FILENAME).toStdString());
    if (language != pagelot::Language::En) {
      command = {pagelot, "--language", std::string(pagelot::languageCode(language)), kTestFile};
    }
  }
  const consolewin::StartResult started = consolewin::startInTerminal(command);
  if (started.failure == consolewin::StartFailure::NoTerminal) return noTerminal();
  if (!started.ok()) return QCoreApplication::translate("Messages", "The terminal window for the test could not be started (%1).").arg(reason(started.error));
  return {};
}

void WriteitWriteit::onTestClicked(int index) {
  for (;;) {
    if (!SetDownFields()) return;
    const QString failure = startTestRun(index);
    SetUpFields();
    if (failure.isEmpty()) return;
    if (messageBox(failure, Buttons::RetryCancel, attentionTitle(), this) != Answer::Retry) return;
  }
}

}  // namespace scrivano
