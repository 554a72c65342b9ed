/*
 * Works out the backup path from the string alone, without looking at the disk.
 */
#include "backup_name.h"

#include <algorithm>

namespace {
const QString kBackupEnding = QStringLiteral("~bk");
}

QString BackupFilePath(const QString& documentPath) {
  if (documentPath.isEmpty()) return QString();
  const qsizetype nameStart = documentPath.lastIndexOf(u'/') + 1;
  if (documentPath.indexOf(u'.', nameStart) < 0) return documentPath + u'.' + kBackupEnding;

  // For /d/.c, nameStart is 3 and 5 - 3 is 2, so the cut is 3.
  const qsizetype cut = std::max(nameStart, documentPath.size() - kBackupEnding.size());
  const QString backup = documentPath.left(cut) + kBackupEnding;
  return backup == documentPath ? documentPath + u'.' + kBackupEnding : backup;
}
