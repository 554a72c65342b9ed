#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>

// Runs `run`, which is to return at once, and gives back what it returned.
// Should it wait on the FIFO `fifo` instead, the FIFO gets a writer so that the
// wait ends, and the result is empty. Standard library and POSIX only.
inline std::optional<std::string> WithoutWaitingOn(const std::string& fifo,
                                                   const std::function<std::string()>& run) {
  auto done = std::async(std::launch::async, run);
  if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return done.get();
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  done.wait();
  if (writer >= 0) ::close(writer);
  return std::nullopt;
}
