#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

// Runs `run`, which is to return at once, and gives back what it returned.
// Should it wait on the FIFO `fifo` instead, a writer comes and goes, so that
// the open ends and the reads find the end, and the result is empty. Standard
// library and POSIX only.
inline std::optional<std::string> WithoutWaitingOn(const std::string& fifo,
                                                   const std::function<std::string()>& run) {
  auto done = std::async(std::launch::async, run);
  if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return done.get();
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
  done.wait();
  return std::nullopt;
}

// For what must run on the calling thread (a window's command): while this
// lives, a wait on the FIFO `fifo` is ended after the bound by a writer that
// comes and goes, and Waited() then says so.
class TFifoWatch {
 public:
  explicit TFifoWatch(std::string fifo)
      : FFifo(std::move(fifo)), FWatch([this] {
          std::unique_lock<std::mutex> lock(FMutex);
          if (FDone.wait_for(lock, std::chrono::seconds(10), [this] { return FEnded; })) return;
          FWaited = true;
          const int writer = ::open(FFifo.c_str(), O_WRONLY | O_NONBLOCK);
          if (writer >= 0) ::close(writer);
        }) {}
  ~TFifoWatch() { End(); }
  TFifoWatch(const TFifoWatch&) = delete;
  TFifoWatch& operator=(const TFifoWatch&) = delete;

  // Whether the run waited on the FIFO; ends the watch.
  bool Waited() {
    End();
    return FWaited;
  }

 private:
  void End() {
    {
      const std::lock_guard<std::mutex> lock(FMutex);
      FEnded = true;
    }
    FDone.notify_all();
    if (FWatch.joinable()) FWatch.join();
  }

  std::string FFifo;
  std::mutex FMutex;
  std::condition_variable FDone;
  bool FEnded = false;
  bool FWaited = false;
  std::thread FWatch;
};
