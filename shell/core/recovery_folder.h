#pragma once

#include <QString>
#include <vector>

// A lock on one editor's recovery copy: an open file with an exclusive
// advisory lock. The system drops the lock when its process ends, however it
// ends, so a lock that can be taken belongs to an editor that no longer runs.
class TRecoveryLock {
 public:
  TRecoveryLock() = default;
  // Takes the lock at `path` (made 0600 when missing); an invalid lock when
  // another process holds it or the file cannot be opened.
  static TRecoveryLock Take(const QString& path);
  TRecoveryLock(TRecoveryLock&& other) noexcept;
  TRecoveryLock& operator=(TRecoveryLock&& other) noexcept;
  TRecoveryLock(const TRecoveryLock&) = delete;
  TRecoveryLock& operator=(const TRecoveryLock&) = delete;
  ~TRecoveryLock();

  bool IsHeld() const { return FHandle >= 0; }
  // Removes the lock's file, then lets the lock go.
  void Release();

 private:
  int FHandle = -1;
  QString FPath;
};

// A recovery copy left by an editor that no longer runs, with its lock held
// so that no other editor takes it meanwhile.
struct TOrphanCopy {
  QString Name;
  QString CopyPath;
  TRecoveryLock Lock;
};

// The folder of recovery copies, readable by the user alone: NAME.copy is
// the copy of the editor that holds NAME.lock. Copies that the user chose not
// to recover, or that are damaged, are kept aside in kept/ for a while.
class TRecoveryFolder {
 public:
  static constexpr int KeptDays = 30;

  explicit TRecoveryFolder(const QString& dataFolder);

  const QString& Path() const { return FPath; }
  // Makes the folder (0700). False when it cannot be made.
  bool Make() const;
  // A name no other editor uses, for this process's copy.
  static QString NewName();
  QString CopyPath(const QString& name) const { return FPath + name + QStringLiteral(".copy"); }
  QString LockPath(const QString& name) const { return FPath + name + QStringLiteral(".lock"); }

  // The copies whose editors no longer run, locked for the caller.
  std::vector<TOrphanCopy> TakeOrphans() const;
  // The copy `name` when its editor no longer runs; its lock is not held
  // when that editor runs or there is no such copy.
  TOrphanCopy TakeOrphan(const QString& name) const;
  // Moves a copy into kept/; returns where it went (empty when it could not
  // be moved). Kept copies older than KeptDays go meanwhile.
  QString KeepAside(const QString& copyPath) const;

 private:
  QString FPath;
};
