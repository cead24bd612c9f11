// Makes file permissions bind the test even when it runs as root: the capabilities that let
// root pass them by are dropped from this thread's effective set while the object lives.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace scrivano::test {

class PermissionsBind {
 public:
  PermissionsBind() {
    header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~PermissionsBind() {
    if (dropped_) ::syscall(SYS_capset, &header_, saved_);
  }
  PermissionsBind(const PermissionsBind&) = delete;
  PermissionsBind& operator=(const PermissionsBind&) = delete;

  // Whether a folder without write permission now really refuses new files.
  static bool effective(const char* readOnlyFolder) {
    return ::faccessat(AT_FDCWD, readOnlyFolder, W_OK, AT_EACCESS) != 0;
  }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

}  // namespace scrivano::test
