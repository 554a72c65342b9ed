#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class TDocument;
class TRichEdit;

// The timed backup of the open document. Its timer (BackupTimer) ticks once a
// minute from creation; every Interval() minutes the text of a named document
// is written beside it (BackupFilePath) in the document's byte form, with no
// wider permissions than the document's, never through a symbolic link at its
// name. A backup that cannot be written so is skipped without a word. The first
// backup this editor writes at a name keeps a backup found there that is newer
// than its document and holds another text (an earlier editor's, whose text may
// never have been saved) as NAME.~bk.1.
class TTimedBackup : public QObject {
  Q_OBJECT

 public:
  static constexpr int LongestInterval = 60;  // minutes

  TTimedBackup(const TDocument& document, const TRichEdit& memo, QObject* parent = nullptr);

  // Minutes between backups; 0 turns them off, more than LongestInterval counts as that.
  int Interval() const { return FBackupInterval; }
  void SetInterval(int minutes) { FBackupInterval = minutes; }
  // The minutes counted since the last backup, or since RestartCount.
  int MinuteCount() const { return FBackupMinuteCounter; }
  void RestartCount() { FBackupMinuteCounter = 0; }
  // The path of the last backup attempted; empty before the first.
  const QString& LastBackupFilePath() const { return FLastBackupFilePath; }
  const QTimer& BackupTimer() const { return FBackupTimer; }

  // One minute has passed.
  void BackupTimerTimer();

 private:
  static void KeepEarlierBackup(const QString& backupPath, const QString& documentPath,
                                const QString& text);

  const TDocument& FDocument;
  const TRichEdit& FMemo;
  QTimer FBackupTimer;
  int FBackupInterval = 10;
  int FBackupMinuteCounter = 0;
  QString FLastBackupFilePath;
  QSet<QString> FWrittenBackups;  // the backups this editor wrote
};
