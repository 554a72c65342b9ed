#include "launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

int TProcessLauncher::ShellExecute(const QString& program, const QStringList& arguments,
                                   const QString& workingFolder) {
  constexpr int kStarted = 42;
  constexpr int kFileNotFound = 2;
  return QProcess::startDetached(program, arguments, workingFolder) ? kStarted : kFileNotFound;
}

QString TProcessLauncher::FindProgram(const QString& name) const {
  return QStandardPaths::findExecutable(name);
}
