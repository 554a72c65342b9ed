/*
 * Takes a snapshot of a file's identity, size and modification time with one stat call, for
 * comparison field by field.
 */
#include "file_stamp.h"

#include <sys/stat.h>

#include "file_names.h"

TFileStamp TFileStamp::Of(const QString& path) {
  TFileStamp stamp;
  struct stat st {};
  // Any stat failure, not only a missing file, gives the default stamp, so two failed stamps
  // compare equal.
  if (::stat(EncodeFileName(path).constData(), &st) != 0) return stamp;
  stamp.Exists = true;
  stamp.Device = st.st_dev;
  stamp.Inode = st.st_ino;
  stamp.Size = st.st_size;
  stamp.ModifiedSeconds = st.st_mtim.tv_sec;
  stamp.ModifiedNanoseconds = st.st_mtim.tv_nsec;
  return stamp;
}

bool TFileStamp::operator==(const TFileStamp& other) const {
  return Exists == other.Exists && Device == other.Device && Inode == other.Inode &&
         Size == other.Size && ModifiedSeconds == other.ModifiedSeconds &&
         ModifiedNanoseconds == other.ModifiedNanoseconds;
}
