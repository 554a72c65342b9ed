#pragma once

#include <sys/resource.h>

#include <csignal>

// For its lifetime the process may write no file past `bytes`: a write there
// fails with "File too large" as a full disk would fail it, and it holds for
// root too. SIGXFSZ is ignored meanwhile, so the failure is an error, not an end.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) : FOldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &FSaved);
    rlimit limited = FSaved;
    limited.rlim_cur = bytes;
    FSet = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FSaved);
    std::signal(SIGXFSZ, FOldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
  bool Set() const { return FSet; }

 private:
  void (*FOldHandler)(int);
  rlimit FSaved{};
  bool FSet = false;
};
