#pragma once

#include <QString>
#include <cstdint>

// What tells whether a file changed since it was last seen: the file's identity
// (device and inode, which a replacing rename changes), its size and its
// modification time to the nanosecond. Symbolic links are followed.
struct TFileStamp {
  bool Exists = false;
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = 0;
  std::int64_t ModifiedSeconds = 0;
  std::int64_t ModifiedNanoseconds = 0;

  // The stamp of the file at `path` now; Exists is false when there is none.
  static TFileStamp Of(const QString& path);
  bool operator==(const TFileStamp& other) const;
  bool operator!=(const TFileStamp& other) const { return !(*this == other); }
};
