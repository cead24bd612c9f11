// The folder lock over flock(2), and the rescue of a working file left behind.
#include "folder_session.h"

#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <set>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "window/editor_state.h"
#include "line_file.h"
#include "line_scan.h"
#include "platform/story_text.h"

namespace scrivano {

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::acquire(const std::string& path) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      error_ = errno;
      return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      error_ = errno;
      ::close(fd);
      if (error_ == EWOULDBLOCK) {
        error_ = 0;
        return Result::HeldByAnother;
      }
      return Result::Failed;
    }
    // An editor that was just leaving may have removed the file between our open and our
    // lock: the lock then holds a file nobody else can find, so take the new one.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
      fd_ = fd;
      path_ = path;
      error_ = 0;
      return Result::Taken;
    }
    ::close(fd);
  }
  error_ = EAGAIN;
  return Result::Failed;
}

void FolderLock::release() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

std::string cleanWorkingCopy(std::string_view bytes) {
  // The lines without their ends.
  std::vector<std::string_view> lines;
  adv::LineCursor cursor(bytes);
  for (std::string_view line; cursor.next(line);) lines.push_back(line);
  // A store writes its record behind the end line and only then replaces the working file
  // with a compacted copy. A record there whose paragraph still stands before the end
  // line belongs to a store that did not finish (it may be cut short): the paragraph is
  // kept as it was. A record there whose earlier copy is erased is kept.
  std::set<std::string_view> standing;
  bool skip = false;
  for (std::size_t i = 1; i < lines.size() && !lines[i].starts_with("#end"); ++i) {
    if (lines[i].starts_with('*')) skip = false;
    if (lines[i].starts_with('%')) skip = true;
    if (!skip && lines[i].starts_with('*')) standing.insert(lines[i]);
  }

  std::string out;
  std::string endLine = "#end";
  bool sawEnd = false;
  skip = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (i == 0) {
      out.append(line).append("\r\n");
      continue;
    }
    if (line.starts_with('*')) skip = sawEnd && standing.contains(line);
    const bool erased = line.starts_with('%');
    if (line.starts_with("#end")) {
      if (!sawEnd) endLine = std::string(line);
      sawEnd = true;
    } else if (!skip && !erased && !line.starts_with("#def")) {
      out.append(line).append("\r\n");
    }
    if (erased) skip = true;
  }
  out.append(endLine).append("\r\n");
  return out;
}

namespace {

bool holdsStory(const std::string& bytes) { return bytes.starts_with("#start"); }

bool readWhole(const char* path, std::string& bytes) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  char buffer[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

}  // namespace

Recovery recoverSession() {
  Recovery found;
  std::string bytes;
  bool fromScratch = false;
  if (!readWhole(kWorkingFile, bytes) || !holdsStory(bytes)) {
    bytes.clear();
    fromScratch = true;
    if (!readWhole(kScratchFile, bytes) || !holdsStory(bytes)) {
      std::remove(kDraftFile);  // a draft without its working file is no work
      return found;
    }
  }
  std::string work = cleanWorkingCopy(bytes);
  std::string draftFile;
  SessionDraft draft;
  const bool drafted = readWhole(kDraftFile, draftFile) && parseDraft(draftFile, draft);
  if (drafted) {
    work = mergeDraft(work, draft);
    std::string saved;
    if (!draft.story.empty() && readWhole(draft.story.c_str(), saved) && cleanWorkingCopy(saved) == work) {
      // The work is the saved story: nothing to keep and nothing to say.
      std::remove(kWorkingFile);
      std::remove(kScratchFile);
      std::remove(kDraftFile);
      return found;
    }
    found.story = QFile::decodeName(QByteArray::fromStdString(draft.story));
    found.shown = fromStory(draft.shown);
  }
  // The copy the editor that died had made of this same work is not made again.
  std::string kept;
  if (drafted && !draft.kept.empty() && readWhole(draft.kept.c_str(), kept) && kept == work) {
    found.copy = QFile::decodeName(QByteArray::fromStdString(draft.kept));
  } else {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = QStringLiteral("wqr-recovered-%1.adv").arg(stamp);
    for (int n = 2; QFile::exists(name); ++n) name = QStringLiteral("wqr-recovered-%1-%2.adv").arg(stamp).arg(n);
    adv::AtomicLineWriter out(QFile::encodeName(name).toStdString());
    if (out.open()) out.write(work);
    if (!out.commit()) {
      found.error = out.error();
      found.story.clear();
      return found;
    }
    found.copy = name;
  }
  // The same work is not rescued twice.
  if (fromScratch) std::remove(kScratchFile);
  found.work = std::move(work);
  return found;
}

}  // namespace scrivano
