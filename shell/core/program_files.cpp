#include "program_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "file_names.h"

namespace {

const QString kAppName = QStringLiteral("Kelvo98");

}  // namespace

TProgramFiles TProgramFiles::ForExecutable(const QString& exeName) {
  TProgramFiles files;
  // The folder is kept as it is: upper-casing a path on a case-sensitive file
  // system would name another folder.
  files.ExeFolder = QFileInfo(exeName).absolutePath();
  if (!files.ExeFolder.endsWith(QLatin1Char('/'))) files.ExeFolder += QLatin1Char('/');
  files.DataFolder = UserDataFolder();
  files.KelvoFilePath = files.DataFolder + kAppName + QStringLiteral(".txt");
  files.KelvoFileDisplayName = (kAppName + QStringLiteral(".TXT")).toUpper();
  return files;
}

QString TProgramFiles::UserDataFolder() {
  // A relative value is to be ignored: it would name another folder in every
  // working folder the editor is started from.
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base))
    base = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(base + QStringLiteral("/kelvo98")) + QLatin1Char('/');
}

QString TProgramFiles::HelpFile() const {
  return ExeFolder + (kAppName + QStringLiteral(".HLP")).toUpper();
}

void TProgramFiles::UseToDoList() {
  KelvoFilePath = DataFolder + QStringLiteral("ToDoList.txt");
  KelvoFileDisplayName = QStringLiteral("ToDoList").toUpper() + QStringLiteral(".TXT");
}

bool TProgramFiles::MakeDataFolder() const { return MakePrivateFolder(DataFolder); }

bool MakePrivateFolder(const QString& path) {
  // Each missing folder is made 0700 itself: QDir::mkpath would make them
  // with the umask's mode, readable by everyone.
  QStringList missing;
  QString folder = QDir::cleanPath(path);
  while (!QFileInfo(folder).exists()) {
    missing.prepend(folder);
    const QString parent = QFileInfo(folder).path();
    if (parent == folder) break;
    folder = parent;
  }
  const auto userOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  for (const QString& each : missing)
    if (!QDir().mkdir(each, userOnly) && !QFileInfo(each).isDir()) return false;
  return QFileInfo(path).isDir();
}

bool PathExists(const QString& path) {
  if (path.isEmpty()) return false;
  if (FileStatus(path).Exists) return true;
  // A name Qt cannot pass on is no pattern that QDir could match.
  if (NeedsRawFileName(path)) return false;
  // Names are matched exactly: a name in another letter case is another file.
  const QFileInfo info(path);
  const QDir folder = info.absoluteDir();
  return !folder
              .entryList({info.fileName()},
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::CaseSensitive)
              .isEmpty();
}

QString UpperFileName(const QString& path) {
  return DisplayFileName(QFileInfo(path).fileName().toUpper());
}

QString AbsolutePath(const QString& path) {
  return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
