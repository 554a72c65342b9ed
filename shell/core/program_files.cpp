#include "program_files.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kAppName = QStringLiteral("Kelvo98");

}  // namespace

TProgramFiles TProgramFiles::ForExecutable(const QString& exeName) {
  TProgramFiles files;
  // The folder is kept as it is: upper-casing a path on a case-sensitive file
  // system would name another folder.
  files.ExeFolder = QFileInfo(exeName).absolutePath();
  if (!files.ExeFolder.endsWith(QLatin1Char('/'))) files.ExeFolder += QLatin1Char('/');
  files.KelvoFilePath = files.ExeFolder + kAppName + QStringLiteral(".txt");
  files.KelvoFileDisplayName = (kAppName + QStringLiteral(".TXT")).toUpper();
  return files;
}

QString TProgramFiles::HelpFile() const {
  return ExeFolder + (kAppName + QStringLiteral(".HLP")).toUpper();
}

void TProgramFiles::UseToDoList() {
  KelvoFilePath = ExeFolder + QStringLiteral("ToDoList.txt");
  KelvoFileDisplayName = QStringLiteral("ToDoList").toUpper() + QStringLiteral(".TXT");
}

bool PathExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  if (info.exists()) return true;
  const QDir folder = info.absoluteDir();
  return !folder.entryList({info.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System)
              .isEmpty();
}

QString UpperFileName(const QString& path) { return QFileInfo(path).fileName().toUpper(); }
