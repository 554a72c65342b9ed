#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "recovery_folder.h"
#include "recovery_record.h"

class TDocument;
class TRichEdit;

// The recovery copy of the editor's text: while the text is modified, a copy
// of it (with its document's name and byte form) stands in the recovery
// folder, at most DelayMilliseconds plus one write behind the typing, so that
// a kill, a lost display or a crash leaves the text for the next start. The
// text is taken on the window's thread; a thread of its own writes it, so
// that typing never waits for the disk. The copy goes when the text is
// saved or given up (the control's modified flag drops) and at a normal close.
class TRecoveryCopy : public QObject {
  Q_OBJECT

 public:
  static constexpr int DelayMilliseconds = 1000;

  TRecoveryCopy(const TDocument& document, const TRichEdit& memo, const QString& dataFolder,
                QObject* parent = nullptr);
  ~TRecoveryCopy() override;

  // Where this editor's copy stands (whether or not it exists now).
  const QString& CopyPath() const { return FCopyPath; }
  // Takes the text now and writes it before returning, when it is modified:
  // for a signal that ends the editor and for the end of the display.
  void WriteNow();
  // The text needs no copy any more: removes it, and any write still waiting.
  void Remove();
  // Waits until every copy taken so far is written (tests and benchmarks).
  void WaitUntilWritten();

 private:
  void MemoChanged();
  void DelayTimerTimer();
  TRecoveryRecord TakeSnapshot() const;
  // Hands a snapshot to the writer; a newer one replaces one still waiting.
  void Queue(TRecoveryRecord record);
  void WriterLoop();
  // Writes the snapshot waiting; `lock` holds FMutex, and holds it again after.
  void WriteWaiting(std::unique_lock<std::mutex>& lock);
  // Writes `record` atomically unless a newer one was written or the copy
  // was removed since it was taken.
  void WriteTaken(const TRecoveryRecord& record, std::uint64_t generation);
  static void WriteAtExit();

  const TDocument& FDocument;
  const TRichEdit& FMemo;
  TRecoveryFolder FFolder;
  QString FName;
  QString FCopyPath;
  TRecoveryLock FLock;
  QTimer FDelayTimer;

  std::mutex FMutex;  // guards what follows, shared with the writer
  std::condition_variable FChanged;
  std::optional<TRecoveryRecord> FWaiting;
  std::uint64_t FWaitingGeneration = 0;
  std::uint64_t FTaken = 0;    // generations handed out
  std::uint64_t FWritten = 0;  // the newest written
  std::uint64_t FRemoved = 0;  // copies up to this one are given up
  bool FWriting = false;
  std::atomic<bool> FStanding{false};  // a copy was written and not removed since
  bool FStopping = false;
  std::mutex FFileMutex;  // one write or removal of the file at a time
  std::thread FWriter;
};
