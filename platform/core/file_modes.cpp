/*
 * Narrows an existing file's permission bits to those of a reference file, or creates the file
 * with no more than those.
 */
#include "file_modes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_names.h"

bool LimitModeToThatOf(const QString& target, const QString& reference, bool& created) {
  created = false;
  struct stat ref {};
  if (::stat(EncodeFileName(reference).constData(), &ref) != 0) return true;
  const mode_t allowed = ref.st_mode & 0777;
  const QByteArray path = EncodeFileName(target);

  struct stat st {};
  if (::stat(path.constData(), &st) == 0) {
    const mode_t mode = st.st_mode & 07777;
    // With a reference of 0640, a target of 0664 has the extra bits 0024 and is changed to 0640;
    // one of 0600 is left alone.
    if ((mode & ~allowed & 0777) == 0) return true;
    return ::chmod(path.constData(), (mode & 07000) | (mode & allowed)) == 0;
  }
  // Only a missing target is created.
  if (errno != ENOENT) return false;
  // O_EXCL: a dangling link or a file that appeared meanwhile is not taken over.
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, allowed & 0666);
  if (fd < 0) return false;
  ::close(fd);
  created = true;
  return true;
}
