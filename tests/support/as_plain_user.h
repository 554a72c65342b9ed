#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// For its lifetime the calling thread meets file permissions as a user does,
// even when the tests run as root: the capabilities that pass over them
// (reading, writing and searching what the mode refuses) leave its effective
// set and come back at the end. The file operations under test run on the
// thread that made it. Nothing changes for a user who is not root.
class TAsPlainUser {
 public:
  TAsPlainUser() {
    if (::syscall(SYS_capget, &FHeader, FSaved) != 0) return;
    __user_cap_data_struct lowered[2] = {FSaved[0], FSaved[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    FLowered = ::syscall(SYS_capset, &FHeader, lowered) == 0;
  }
  ~TAsPlainUser() {
    if (FLowered) ::syscall(SYS_capset, &FHeader, FSaved);
  }
  TAsPlainUser(const TAsPlainUser&) = delete;
  TAsPlainUser& operator=(const TAsPlainUser&) = delete;

 private:
  __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct FSaved[2]{};
  bool FLowered = false;
};
