/*
 * Reads a file into one string, checking its kind by name before the open and by descriptor after
 * it. Failures become one of two exceptions, so callers can tell an absent file from one that is
 * there but cannot be used.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine_errors.h"

namespace {

std::string SystemError(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

[[noreturn]] void ThrowOpenError(const std::string& path, int error) {
  // ENOTDIR means that a folder part of the path is not a folder, so nothing can exist at that
  // name either.
  if (error == ENOENT || error == ENOTDIR)
    throw TEFOpenError(SystemError("Cannot open", path, error));
  throw TEInOutError(SystemError("Cannot open", path, error));
}

// Closes the descriptor on each way out, exceptions included. Copying is disabled because two
// owners would close the same descriptor twice.
class TFileHandle {
 public:
  explicit TFileHandle(int handle) : FHandle(handle) {}
  ~TFileHandle() { ::close(FHandle); }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  int Get() const { return FHandle; }

 private:
  int FHandle;
};

}  // namespace

std::string ReadRegularFile(const std::string& FileName, std::size_t MaxBytes) {
  struct stat info {};
  if (::stat(FileName.c_str(), &info) != 0) ThrowOpenError(FileName, errno);
  if (!S_ISREG(info.st_mode)) throw TEInOutError("Not a file: " + FileName);
  // Checked again on the open file: what stands at the name may have changed since.
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
  const int handle = ::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) ThrowOpenError(FileName, errno);
  const TFileHandle file(handle);
  if (::fstat(file.Get(), &info) != 0)
    throw TEInOutError(SystemError("Cannot read", FileName, errno));
  if (!S_ISREG(info.st_mode)) throw TEInOutError("Not a file: " + FileName);

  std::string bytes;
  // The size only saves reallocations; the loop below reads to the actual end, even if the file
  // has grown or shrunk since.
  bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), MaxBytes));
  constexpr std::size_t kChunk = 1 << 16;
  while (bytes.size() < MaxBytes) {
    const std::size_t old = bytes.size();
    const std::size_t want = std::min(kChunk, MaxBytes - old);
    // The string grows by a full request and is then cut to what arrived. A 70,000-byte file
    // typically takes reads of 65,536 and 4,464 bytes, then one of 0 that ends the loop.
    bytes.resize(old + want);
    const ssize_t got = ::read(file.Get(), &bytes[old], want);
    // A signal interrupted the read before any data came; the added space is dropped and the same
    // read is repeated.
    if (got < 0 && errno == EINTR) {
      bytes.resize(old);
      continue;
    }
    if (got < 0) throw TEInOutError(SystemError("Cannot read", FileName, errno));
    bytes.resize(old + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return bytes;
}
