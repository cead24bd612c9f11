// The open dialog's "Load": the checks on the chosen name and the answer in the working file.
#include "dialog/story_dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "message_box.h"

namespace scrivano {

namespace {

QString loadErrorTitle() { return QCoreApplication::translate("StoryDialog", "Load Error"); }

QString reasonText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The first bytes of an open file, up to count.
std::string firstBytes(int fd, std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(fd, bytes.data() + got, count - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

QString unusableStoryReason(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::stat(name.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return QCoreApplication::translate("StoryDialog", "it is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return QCoreApplication::translate("StoryDialog", "it is not a plain file");
  }
  // Save writes the story beside the old one and renames it into place, so the folder
  // itself must take new files.
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  struct stat dir {};
  const bool folderShut = ::stat(folder.constData(), &dir) == 0 && S_ISDIR(dir.st_mode) &&
                          ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0;
  if (folderShut) {
    const int error = errno;
    return QCoreApplication::translate("StoryDialog", "its folder cannot be written (%1)").arg(reasonText(error));
  }
  int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return reasonText(errno);
  ::close(fd);
  return {};
}

StoryOpenDialog::StoryOpenDialog(QWidget* parent, std::string workingFile)
    : OpenForm(OpenFormGeometry{}, parent), workingFile_(std::move(workingFile)) {}

StoryOpenDialog::~StoryOpenDialog() {
  if (answer_) std::fclose(answer_);
}

void StoryOpenDialog::formLoad() {
  if (answer_) std::fclose(answer_);
  answer_ = std::fopen(workingFile_.c_str(), "wb");
  answerError_ = answer_ ? 0 : errno;
}

void StoryOpenDialog::formUnload() {
  if (!answer_) return;
  std::fputs("\\\r\n", answer_);
  std::fclose(answer_);
  answer_ = nullptr;
}

void StoryOpenDialog::loadClicked() { tryPath(fullPath(controls().Text1->text())); }

void StoryOpenDialog::forSaveAs(const QString& openStory) {
  savingAs_ = true;
  openStory_ = openStory;
  setWindowTitle(QCoreApplication::translate("StoryDialog", "Save the Story As"));
  controls().Command2->setText(QCoreApplication::translate("StoryDialog", "Save"));
}

bool StoryOpenDialog::mayReplace(const QString& path) {
  const QFileInfo chosen(path);
  if (!chosen.exists() || chosen.size() == 0) return true;
  if (!openStory_.isEmpty() && chosen.canonicalFilePath() == QFileInfo(openStory_).canonicalFilePath()) return true;
  return messageBox(QCoreApplication::translate("StoryDialog", "The file \"%1\" already exists (%2 bytes). Replace it with this story?\n\n"
                                   "Yes replaces it; what it holds now is lost. No lets you choose another name.")
                        .arg(path)
                        .arg(chosen.size()),
                    Buttons::YesNo, QCoreApplication::translate("StoryDialog", "Save the Story As"), this) == Answer::Yes;
}

bool StoryOpenDialog::tryPath(const QString& path) {
  if (path.contains(QLatin1Char('*'))) {
    messageBox(QCoreApplication::translate("StoryDialog", "Filenames cannot contain asterisks."), Buttons::Ok, loadErrorTitle(), this);
    return false;
  }
  // Asked before the checks below, which make a missing file.
  if (savingAs_ && !mayReplace(path)) return false;
  // The editor opens the story for writing and replaces it on Save: a name it cannot use
  // is refused here rather than handed on.
  if (const QString reason = unusableStoryReason(path); !reason.isEmpty()) {
    messageBox(QCoreApplication::translate("StoryDialog", "The file \"%1\" cannot be used: %2.").arg(path, reason), Buttons::Ok, loadErrorTitle(),
               this);
    return false;
  }
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    messageBox(QCoreApplication::translate("StoryDialog", "The file \"%1\" cannot be used: %2.").arg(path, reasonText(error)), Buttons::Ok,
               loadErrorTitle(), this);
    return false;
  }
  const std::string start = firstBytes(fd, 6);
  ::close(fd);
  // An empty file is a new story; anything else must begin with the start line.
  if (!start.empty() && start != "#start") {
    messageBox(QCoreApplication::translate("StoryDialog", "File not in correct format"), Buttons::Ok, loadErrorTitle(), this);
    return false;
  }
  const QByteArray line = QFile::encodeName(path) + "\r\n";
  if (!answer_ || std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), answer_) !=
                      static_cast<std::size_t>(line.size()) ||
      std::fflush(answer_) != 0) {
    const int error = answer_ ? errno : answerError_;
    messageBox(QCoreApplication::translate("StoryDialog", "The working file \"%1\" cannot be written (%2), so the story cannot be opened.")
                   .arg(QFile::decodeName(workingFile_.c_str()), reasonText(error)),
               Buttons::Ok, loadErrorTitle(), this);
    return false;
  }
  done(QDialog::Accepted);
  return true;
}

}  // namespace scrivano
