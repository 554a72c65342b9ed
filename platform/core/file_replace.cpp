#include "file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "file_names.h"

namespace {

// Temporary names are "." + the file's name + ".kelvo98-" + six letters or
// digits: hidden, told apart from any name a user gives, and tied to the one
// file they replace.
constexpr char kTemporaryTag[] = ".kelvo98-";
constexpr int kRandomLength = 6;
constexpr char kRandomLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

struct TPlace {
  QByteArray Folder;  // without the trailing slash; "." for a bare name
  QByteArray Name;
};

TPlace PlaceOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return {".", path};
  return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// What every temporary name of `name` starts with, short enough that the name
// with its random tail stays within the file system's limit.
QByteArray TemporaryPrefix(const QByteArray& name) {
  constexpr qsizetype room = NAME_MAX - 1 - (sizeof kTemporaryTag - 1) - kRandomLength;
  return '.' + name.left(room) + kTemporaryTag;
}

bool IsTemporaryName(const char* entry, const QByteArray& prefix) {
  const std::size_t length = std::strlen(entry);
  if (length != static_cast<std::size_t>(prefix.size()) + kRandomLength ||
      std::memcmp(entry, prefix.constData(), prefix.size()) != 0)
    return false;
  for (const char* p = entry + prefix.size(); *p; ++p)
    if (!std::strchr(kRandomLetters, *p)) return false;
  return true;
}

// A writer holds a lock on its temporary file until it is renamed, so a file
// of such a name that nobody holds was left by a writer that was killed.
void RemoveLeftovers(const QByteArray& folder, const QByteArray& prefix) {
  DIR* const dir = ::opendir(folder.constData());
  if (!dir) return;
  const int folderFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    const int fd =
        ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(folderFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// The permission bits a copy of `reference` may have.
mode_t AllowedBits(const QString& reference) {
  struct stat info {};
  if (reference.isEmpty() || ::stat(EncodeFileName(reference).constData(), &info) != 0) return 0777;
  return info.st_mode & 0777;
}

mode_t Narrowed(mode_t mode, mode_t allowed) { return (mode & 07000) | (mode & allowed & 0777); }

QString WriteAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t written = ::write(fd, bytes.constData() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Reason(errno);
    if (written == 0) return QStringLiteral("nothing was written");
    done += written;
  }
  return {};
}

// Makes the new file `fd` what the old one was: its owner and group where the
// user may give them, then its mode. Without the old group no group bits are
// given: they would open the file to another group.
QString TakeOver(int fd, const struct stat& old, mode_t allowed) {
  mode_t mode = Narrowed(old.st_mode & 07777, allowed);
  struct stat now {};
  if (::fstat(fd, &now) != 0) return Reason(errno);
  if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
    mode &= ~static_cast<mode_t>(02070);
  if (now.st_uid != old.st_uid) (void)::fchown(fd, old.st_uid, static_cast<gid_t>(-1));
  return ::fchmod(fd, mode) == 0 ? QString() : Reason(errno);
}

void SyncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file rewritten where it is, for a folder that takes no new file. The
// room is taken before the first byte changes, so a full disk leaves it as it was.
QString WriteInPlace(const QByteArray& path, const QByteArray& bytes, mode_t allowed) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return Reason(errno);
  struct stat info {};
  QString reason;
  if (::fstat(fd, &info) != 0) {
    reason = Reason(errno);
  } else if (!S_ISREG(info.st_mode)) {
    reason = QStringLiteral("Not a regular file");
  } else if (Narrowed(info.st_mode & 07777, allowed) != (info.st_mode & 07777) &&
             ::fchmod(fd, Narrowed(info.st_mode & 07777, allowed)) != 0) {
    reason = Reason(errno);
  } else if (bytes.size() > info.st_size && ::fallocate(fd, 0, 0, bytes.size()) != 0 &&
             errno != EOPNOTSUPP) {
    reason = Reason(errno);
  }
  if (!reason.isEmpty()) {
    ::close(fd);
    return reason;
  }
  reason = WriteAll(fd, bytes);
  if (reason.isEmpty() && ::ftruncate(fd, bytes.size()) != 0) reason = Reason(errno);
  if (reason.isEmpty() && ::fsync(fd) != 0) reason = Reason(errno);
  if (::close(fd) != 0 && reason.isEmpty()) reason = Reason(errno);
  if (!reason.isEmpty())
    reason += QStringLiteral(
        " (its folder takes no new file, so it was being rewritten in place: the file is now "
        "incomplete)");
  return reason;
}

}  // namespace

void RemoveLeftoversOf(const QString& path) {
  const TPlace place = PlaceOf(EncodeFileName(path));
  RemoveLeftovers(place.Folder, TemporaryPrefix(place.Name));
}

QString ReplaceFile(const QString& path, const QByteArray& bytes, const TReplaceOptions& options) {
  QByteArray target = EncodeFileName(path);
  if (target.isEmpty()) return Reason(ENOENT);
  if (options.Links == TReplaceOptions::rlWriteThrough) {
    // To the target of a symbolic link, which may not exist yet.
    char resolved[PATH_MAX];
    if (::realpath(target.constData(), resolved)) target = resolved;
  }
  const TPlace place = PlaceOf(target);
  const mode_t allowed = AllowedBits(options.ModeOf);

  struct stat old {};
  bool replacing = ::lstat(target.constData(), &old) == 0;
  if (replacing && S_ISLNK(old.st_mode)) {
    // Only the editor's own files get here (or a dangling link): the link goes.
    replacing = false;
  } else if (replacing && !S_ISREG(old.st_mode)) {
    return S_ISDIR(old.st_mode) ? Reason(EISDIR) : QStringLiteral("Not a regular file");
  } else if (replacing && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
    return Reason(errno);
  }

  const QByteArray prefix = TemporaryPrefix(place.Name);
  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    QByteArray tail(kRandomLength, Qt::Uninitialized);
    for (char& letter : tail)
      letter = kRandomLetters[QRandomGenerator::global()->bounded(int(sizeof kRandomLetters - 1))];
    temporary = place.Folder + '/' + prefix + tail;
    // A new file gets 0666 less the umask, and less what the reference lacks;
    // an old file's mode is given once its group is settled.
    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                replacing ? 0600 : (0666 & allowed));
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int error = errno;
    if (options.InPlaceFallback && replacing && (error == EACCES || error == EPERM))
      return WriteInPlace(target, bytes, allowed);
    return Reason(error);
  }
  ::flock(fd, LOCK_EX);  // held until the rename: the file is being written
  RemoveLeftovers(place.Folder, prefix);

  QString reason = replacing ? TakeOver(fd, old, allowed) : QString();
  if (reason.isEmpty()) reason = WriteAll(fd, bytes);
  if (reason.isEmpty() && ::fsync(fd) != 0) reason = Reason(errno);
  if (reason.isEmpty() && ::rename(temporary.constData(), target.constData()) != 0)
    reason = Reason(errno);
  if (!reason.isEmpty()) ::unlink(temporary.constData());
  // Closed after the rename, so that the lock covers it; what was written is
  // synced already, so the close has nothing left to fail on.
  ::close(fd);
  if (reason.isEmpty()) SyncFolder(place.Folder);
  return reason;
}
