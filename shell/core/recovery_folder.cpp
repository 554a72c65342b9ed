#include "recovery_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "file_replace.h"
#include "program_files.h"

TRecoveryLock TRecoveryLock::Take(const QString& path) {
  TRecoveryLock lock;
  const int handle =
      ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (handle < 0) return lock;
  if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
    ::close(handle);
    return lock;
  }
  lock.FHandle = handle;
  lock.FPath = path;
  return lock;
}

TRecoveryLock::TRecoveryLock(TRecoveryLock&& other) noexcept
    : FHandle(other.FHandle), FPath(std::move(other.FPath)) {
  other.FHandle = -1;
}

TRecoveryLock& TRecoveryLock::operator=(TRecoveryLock&& other) noexcept {
  if (this != &other) {
    if (FHandle >= 0) ::close(FHandle);
    FHandle = other.FHandle;
    FPath = std::move(other.FPath);
    other.FHandle = -1;
  }
  return *this;
}

TRecoveryLock::~TRecoveryLock() {
  if (FHandle >= 0) ::close(FHandle);
}

void TRecoveryLock::Release() {
  if (FHandle < 0) return;
  // Removed while still held: an editor that opens it meanwhile finds it
  // locked, one that comes later finds no copy beside it.
  ::unlink(QFile::encodeName(FPath).constData());
  ::close(FHandle);
  FHandle = -1;
}

TRecoveryFolder::TRecoveryFolder(const QString& dataFolder)
    : FPath(dataFolder + QStringLiteral("recovery/")) {}

bool TRecoveryFolder::Make() const { return MakePrivateFolder(FPath); }

QString TRecoveryFolder::NewName() {
  // The process id is unique among running editors; the time keeps a later
  // editor with a reused id from taking the name of an old copy.
  return QStringLiteral("%1-%2")
      .arg(QCoreApplication::applicationPid())
      .arg(QDateTime::currentMSecsSinceEpoch(), 0, 16);
}

std::vector<TOrphanCopy> TRecoveryFolder::TakeOrphans() const {
  // By their locks and their copies: a copy may have lost its lock's file,
  // and a lock whose editor died before its first copy is cleared away.
  // The names are matched here rather than by the listing's filters, which
  // would compile a pattern at every start.
  QStringList names;
  for (const QString& file : QDir(FPath).entryList(QDir::Files | QDir::Hidden)) {
    const bool ours = file.endsWith(QLatin1String(".copy"), Qt::CaseInsensitive) ||
                      file.endsWith(QLatin1String(".lock"), Qt::CaseInsensitive);
    if (ours && !names.contains(file.chopped(5))) names << file.chopped(5);
  }
  std::vector<TOrphanCopy> orphans;
  for (const QString& name : names) {
    TOrphanCopy orphan = TakeOrphan(name);
    if (orphan.Lock.IsHeld()) orphans.push_back(std::move(orphan));
  }
  return orphans;
}

TOrphanCopy TRecoveryFolder::TakeOrphan(const QString& name) const {
  TOrphanCopy orphan{name, CopyPath(name), TRecoveryLock::Take(LockPath(name))};
  if (!orphan.Lock.IsHeld()) return orphan;  // its editor still runs
  RemoveLeftoversOf(CopyPath(name));
  // Another editor may have given it back between the listing and the lock.
  if (!QFileInfo::exists(orphan.CopyPath)) orphan.Lock.Release();
  return orphan;
}

QString TRecoveryFolder::KeepAside(const QString& copyPath) const {
  const QString kept = FPath + QStringLiteral("kept/");
  if (!MakePrivateFolder(kept)) return {};
  const QDateTime oldest = QDateTime::currentDateTimeUtc().addDays(-KeptDays);
  for (const QFileInfo& old : QDir(kept).entryInfoList({QStringLiteral("*.copy")}, QDir::Files))
    if (old.lastModified() < oldest) QFile::remove(old.filePath());
  const QString target = kept + QFileInfo(copyPath).fileName();
  if (::rename(QFile::encodeName(copyPath).constData(), QFile::encodeName(target).constData()) != 0)
    return {};
  return target;
}
