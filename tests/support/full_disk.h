#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

// A real file system of 64 KB, a tmpfs mounted at `path` (made when missing),
// that Fill() leaves without room and Free() gives it back. Mounting
// needs the right to (root in CI); without it Mounted() is false and Reason()
// says why. Unmounted when it goes.
class TFullDisk {
 public:
  explicit TFullDisk(const QString& path) : FPath(path) {
    QDir().mkpath(path);
    if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=64k,mode=0700") != 0) {
      FReason = std::strerror(errno);
      return;
    }
    FMounted = true;
  }
  ~TFullDisk() {
    if (FMounted) ::umount2(QFile::encodeName(FPath).constData(), MNT_DETACH);
  }
  TFullDisk(const TFullDisk&) = delete;
  TFullDisk& operator=(const TFullDisk&) = delete;

  bool Mounted() const { return FMounted; }
  const std::string& Reason() const { return FReason; }
  const QString& Path() const { return FPath; }

  // One file takes every block left.
  void Fill() const {
    const int fd = ::open(QFile::encodeName(Filler()).constData(), O_WRONLY | O_CREAT, 0600);
    const QByteArray block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.constData(), block.size()) > 0) {
    }
    if (fd >= 0) ::close(fd);
  }
  void Free() const { QFile::remove(Filler()); }

 private:
  QString Filler() const { return FPath + "/filler"; }

  QString FPath;
  bool FMounted = false;
  std::string FReason;
};
