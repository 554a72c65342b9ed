#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "launcher.h"

// A real program started by the real launcher: it runs in the folder it is
// given, and the editor's own folder when none is.
TEST(Launcher, StartsTheProgramInTheGivenFolder) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("a folder");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString out = dir.filePath("pwd.txt");
  TProcessLauncher launcher;
  const QString sh = launcher.FindProgram("sh");
  ASSERT_FALSE(sh.isEmpty());
  for (const QString& workingFolder : {folder, QString()}) {
    QFile::remove(out);
    ASSERT_TRUE(
        TLauncher::Started(launcher.ShellExecute(sh, {"-c", "pwd > \"$0.part\" && mv \"$0.part\" \"$0\"", out}, workingFolder)));
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(out) && waited.elapsed() < 10000) QThread::msleep(20);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString expected = workingFolder.isEmpty() ? QDir::currentPath() : folder;
    EXPECT_EQ(QString::fromLocal8Bit(file.readAll()).trimmed(), expected);
  }
  EXPECT_FALSE(TLauncher::Started(launcher.ShellExecute(dir.filePath("none"), {}, folder)));
}
