// The editor's hold on its folder: one editor per folder, kept by a lock that ends with the
// process, and the rescue of unsaved work that an editor which died left in the working file.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/session_draft.h"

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

// What an editor that died left in the current folder, and what the next one makes of it.
struct Recovery {
  // The work as a clean working file: the working file (or, failing that, the scratch copy
  // a "Save As" makes) with the session draft put in. Empty when there is nothing to keep.
  std::string work;
  QString story;  // the story it was made on (empty when no draft said), and its shown paragraph
  QString shown;
  QString copy;   // the recovered copy of the work in this folder
  int error = 0;  // errno of a failed write of the copy
};

// Looks at the working files a dead editor left. When they hold work that differs from
// the story as last saved (or from a story nobody knows), it is kept whole as
// "wqr-recovered-YYYYMMDD-HHMMSS.adv" (unless the draft says that copy exists already) and
// returned; when they hold nothing more than the saved story, they are removed and the
// result is empty.
Recovery recoverSession();

}  // namespace scrivano
