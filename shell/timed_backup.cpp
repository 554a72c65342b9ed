#include "timed_backup.h"

#include <QFile>
#include <QFileInfo>

#include "backup_name.h"
#include "document.h"
#include "rich_edit.h"
#include "text_file.h"

TTimedBackup::TTimedBackup(const TDocument& document, const TRichEdit& memo, QObject* parent)
    : QObject(parent), FDocument(document), FMemo(memo) {
  FBackupTimer.setObjectName(QStringLiteral("BackupTimer"));
  FBackupTimer.setInterval(60000);
  connect(&FBackupTimer, &QTimer::timeout, this, &TTimedBackup::BackupTimerTimer);
  FBackupTimer.start();
}

void TTimedBackup::BackupTimerTimer() {
  if (FBackupInterval == 0) return;
  if (FBackupInterval > LongestInterval) FBackupInterval = LongestInterval;
  // No backup while a file is read: the control may already hold the new
  // file's text under the old file's name.
  if (FDocument.CurrentDisplayName().isEmpty() || FDocument.Loading()) return;
  if (++FBackupMinuteCounter < FBackupInterval) return;
  // BackupFilePath never names the document itself (an opened backup gets
  // another ".~bk"), so a backup cannot overwrite what it copies.
  FLastBackupFilePath = BackupFilePath(FDocument.CurrentFilePath());
  const QString text = FMemo.GetTextBuf();
  TTextFormat format = FMemo.FileFormat();
  // A character the document's encoding cannot hold is kept in the copy.
  if (format.Encoding == TTextFormat::teWindows1252 && !FitsWindows1252(text))
    format.Encoding = TTextFormat::teUtf8;
  FBackupMinuteCounter = 0;
  if (!FWrittenBackups.contains(FLastBackupFilePath))
    KeepEarlierBackup(FLastBackupFilePath, FDocument.CurrentFilePath(), text);
  // The backup is the editor's own file: a link planted at its name is
  // replaced, never written through. A backup of a private document is as private.
  TReplaceOptions options;
  options.Links = TReplaceOptions::rlReplaceLink;
  options.ModeOf = FDocument.CurrentFilePath();
  try {
    WriteTextFile(FLastBackupFilePath, text, format, options);
    FWrittenBackups.insert(FLastBackupFilePath);
  } catch (const TEFileError&) {
    // Skipped; the next comes an interval later.
  }
}

void TTimedBackup::KeepEarlierBackup(const QString& backupPath, const QString& documentPath,
                                     const QString& text) {
  // A backup newer than its document may be the only copy of text that an
  // earlier editor never saved; the first backup of this editor keeps it.
  const QFileInfo backup(backupPath);
  if (!backup.isFile() || backup.isSymLink()) return;
  const QFileInfo document(documentPath);
  if (document.exists() && backup.lastModified() <= document.lastModified()) return;
  try {
    TTextFormat format;
    if (ReadTextFile(backupPath, format) == text) return;
  } catch (const TEFileError&) {
    // Unreadable: kept all the same.
  }
  for (int number = 1; number < 1000; ++number) {
    const QString kept = backupPath + QStringLiteral(".%1").arg(number);
    if (QFileInfo(kept).exists() || QFileInfo(kept).isSymLink()) continue;
    QFile::rename(backupPath, kept);
    return;
  }
}
