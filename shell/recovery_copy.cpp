#include "recovery_copy.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextDocument>
#include <QThread>
#include <atomic>
#include <cstdlib>

#include "document.h"
#include "file_replace.h"
#include "rich_edit.h"

namespace {

// The editor whose copy an exit() from inside the toolkit (a lost display)
// writes once more; there is one per process.
std::atomic<TRecoveryCopy*> gLiveCopy{nullptr};

}  // namespace

TRecoveryCopy::TRecoveryCopy(const TDocument& document, const TRichEdit& memo,
                             const QString& dataFolder, QObject* parent)
    : QObject(parent),
      FDocument(document),
      FMemo(memo),
      FFolder(dataFolder),
      FName(TRecoveryFolder::NewName()),
      FCopyPath(FFolder.CopyPath(FName)) {
  // Without the folder or the lock the editor still works, without copies.
  if (FFolder.Make()) FLock = TRecoveryLock::Take(FFolder.LockPath(FName));
  FDelayTimer.setObjectName(QStringLiteral("RecoveryTimer"));
  FDelayTimer.setSingleShot(true);
  FDelayTimer.setInterval(DelayMilliseconds);
  connect(&FDelayTimer, &QTimer::timeout, this, &TRecoveryCopy::DelayTimerTimer);
  connect(memo.document(), &QTextDocument::contentsChanged, this, &TRecoveryCopy::MemoChanged);
  connect(memo.document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
    if (!modified) Remove();
  });
  connect(&document, &TDocument::BecameUnmodified, this, &TRecoveryCopy::Remove);
  FWriter = std::thread(&TRecoveryCopy::WriterLoop, this);
  static const bool registered = std::atexit(&TRecoveryCopy::WriteAtExit) == 0;
  Q_UNUSED(registered);
  gLiveCopy = this;
}

TRecoveryCopy::~TRecoveryCopy() {
  gLiveCopy = nullptr;
  {
    const std::lock_guard<std::mutex> guard(FMutex);
    FStopping = true;
  }
  FChanged.notify_all();
  FWriter.join();
  // A copy still standing is text that was never saved: it stays for the
  // next start, beside its lock's file, which the system unlocks now.
  if (!QFile::exists(FCopyPath)) FLock.Release();
}

void TRecoveryCopy::MemoChanged() {
  // A text emptied or replaced by a command may be unmodified without the
  // flag ever changing.
  if (!FMemo.Modified()) {
    if (FStanding) Remove();
    return;
  }
  // Not restarted by every key: a copy follows at most one delay behind.
  if (!FDelayTimer.isActive()) FDelayTimer.start();
}

void TRecoveryCopy::DelayTimerTimer() {
  if (!FMemo.Modified()) return Remove();
  if (!FLock.IsHeld()) return;
  // While a file is read the control may hold its text under the old name.
  if (FDocument.Loading()) return FDelayTimer.start();
  Queue(TakeSnapshot());
}

TRecoveryRecord TRecoveryCopy::TakeSnapshot() const {
  TRecoveryRecord record;
  record.Path = FDocument.CurrentFilePath();
  record.DisplayName = FDocument.CurrentDisplayName();
  record.Format = FMemo.FileFormat();
  record.DiskStamp = FDocument.DiskStamp();
  // In UTC: at exit() the time zone's data may be gone already.
  record.SavedAt = QDateTime::currentDateTimeUtc();
  record.Text = FMemo.GetTextBuf();
  return record;
}

void TRecoveryCopy::Queue(TRecoveryRecord record) {
  {
    const std::lock_guard<std::mutex> guard(FMutex);
    FWaiting = std::move(record);
    FWaitingGeneration = ++FTaken;
  }
  FChanged.notify_all();
}

void TRecoveryCopy::WriterLoop() {
  std::unique_lock<std::mutex> lock(FMutex);
  for (;;) {
    FChanged.wait(lock, [this] { return FStopping || FWaiting; });
    if (!FWaiting) return;
    FWriting = true;
    WriteWaiting(lock);
    FWriting = false;
    FChanged.notify_all();
  }
}

void TRecoveryCopy::WriteWaiting(std::unique_lock<std::mutex>& lock) {
  const TRecoveryRecord record = std::move(*FWaiting);
  const std::uint64_t generation = FWaitingGeneration;
  FWaiting.reset();
  lock.unlock();
  WriteTaken(record, generation);
  lock.lock();
}

void TRecoveryCopy::WriteTaken(const TRecoveryRecord& record, std::uint64_t generation) {
  const QByteArray bytes = record.Serialize();
  const std::lock_guard<std::mutex> file(FFileMutex);
  {
    const std::lock_guard<std::mutex> guard(FMutex);
    if (generation <= FWritten || generation <= FRemoved) return;
  }
  // Never through a link, and no more open than the lock beside it (0600).
  // A copy that cannot be written is tried again at the next change.
  if (!WriteOwnFile(FCopyPath, bytes, FFolder.LockPath(FName)).isEmpty()) return;
  const std::lock_guard<std::mutex> guard(FMutex);
  FWritten = generation;
  FStanding = true;
}

void TRecoveryCopy::WriteNow() {
  if (!FLock.IsHeld() || !FMemo.Modified()) return;
  FDelayTimer.stop();
  std::uint64_t generation = 0;
  {
    const std::lock_guard<std::mutex> guard(FMutex);
    generation = ++FTaken;
    FWaiting.reset();
  }
  WriteTaken(TakeSnapshot(), generation);
}

void TRecoveryCopy::Remove() {
  FDelayTimer.stop();
  {
    const std::lock_guard<std::mutex> guard(FMutex);
    FRemoved = FTaken;
    FWaiting.reset();
    FStanding = false;
  }
  const std::lock_guard<std::mutex> file(FFileMutex);
  QFile::remove(FCopyPath);
}

void TRecoveryCopy::WaitUntilWritten() {
  std::unique_lock<std::mutex> lock(FMutex);
  FChanged.wait(lock, [this] { return !FWaiting && !FWriting; });
}

void TRecoveryCopy::WriteAtExit() {
  TRecoveryCopy* copy = gLiveCopy.load();
  if (!copy) return;
  // The toolkit ends the process with exit() when the display goes away.
  // From the window's thread the text is taken once more; from any other,
  // the copy already taken is written.
  if (QCoreApplication::instance() &&
      QThread::currentThread() == QCoreApplication::instance()->thread()) {
    copy->WriteNow();
    return;
  }
  std::unique_lock<std::mutex> lock(copy->FMutex);
  if (copy->FWaiting) copy->WriteWaiting(lock);
}
