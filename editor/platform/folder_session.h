// The editor's hold on its folder: one editor per folder, kept by a lock that ends with the
// process, and the rescue of unsaved work that an editor which died left in the working file.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace scrivano {

inline constexpr const char* kLockFile = "wqr.lck";

// An exclusive flock on the lock file in the current folder. The kernel lets go of it when
// the process ends however it ends, so an editor that died blocks nobody.
class FolderLock {
 public:
  enum class Result { Taken, HeldByAnother, Failed };
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Opening an existing lock file changes nothing in it, so a refused editor leaves the
  // folder as it found it.
  Result acquire(const std::string& path = kLockFile);
  int error() const { return error_; }
  // Removes the lock file and lets go of the lock.
  void release();

 private:
  int fd_ = -1;
  int error_ = 0;
  std::string path_;
};

// A clean story from the bytes of a working file: erased records left out, records stored
// behind the end line kept unless their paragraph still stands before it (a store that did
// not finish), the end line last.
std::string cleanWorkingCopy(std::string_view bytes);

// When the working file (or, failing that, the scratch copy a "Save As" makes) holds a story,
// writes its clean copy to "wqr-recovered-YYYYMMDD-HHMMSS.adv" in the current folder and
// returns that name. Empty when there was nothing to keep; *error is then the errno of a
// failed write (0 when there was nothing).
QString recoverUnsavedWork(int* error = nullptr);

}  // namespace scrivano
