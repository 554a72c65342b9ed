// The timed backup of the open document.
#include "backupname.h"
#include "kelvo98u1.h"
#include "richedit.h"
#include "textfile.h"

namespace {

constexpr int kLongestBackupInterval = 60;  // minutes

}  // namespace

void TMainKelvo98::BackupTimerTimer() {
  if (FBackupInterval == 0) return;
  if (FBackupInterval > kLongestBackupInterval) FBackupInterval = kLongestBackupInterval;
  if (CurrentDisplayName.isEmpty() || FLoadingDocument) return;
  if (++BackupMinuteCounter < FBackupInterval) return;
  // BackupFilePath never names the document itself (an opened backup gets
  // another ".~bk"), so a backup cannot overwrite what it copies.
  LastBackupFilePath = BackupFilePath(CurrentFilePath);
  const QString text = MainMemo->GetTextBuf();
  TTextFormat format = MainMemo->FileFormat();
  // A character the document's encoding cannot hold is kept in the copy.
  if (format.Encoding == TTextFormat::teWindows1252 && !FitsWindows1252(text))
    format.Encoding = TTextFormat::teUtf8;
  try {
    WriteTextFile(LastBackupFilePath, text, format);
  } catch (const TEFileError&) {
    // A backup that cannot be written is skipped; the next comes an interval later.
  }
  BackupMinuteCounter = 0;
}

void TMainKelvo98::SetupBackup() {
  connect(&BackupTimer, &QTimer::timeout, this, &TMainKelvo98::BackupTimerTimer);
}
