#include "launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>

#include "file_names.h"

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
    ASSERT_TRUE(TLauncher::Started(launcher.ShellExecute(
        sh, {"-c", "pwd > \"$0.part\" && mv \"$0.part\" \"$0\"", out}, workingFolder)));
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

// Names that are not UTF-8 reach the program byte for byte, as its folder and
// as an argument.
TEST(Launcher, PassesFileNamesThatAreNotUtf8AsTheyAre) {
  QTemporaryDir dir;
  const QString folder = DecodeFileName(QFile::encodeName(dir.path()) + "/d\xE9j\xE0");
  const QByteArray rawFolder = EncodeFileName(folder);
  ASSERT_EQ(::mkdir(rawFolder.constData(), 0755), 0);
  const QString argument = DecodeFileName("\xE9t\xE9.txt");
  const QString out = dir.filePath("out.txt");
  TProcessLauncher launcher;
  ASSERT_TRUE(TLauncher::Started(launcher.ShellExecute(
      launcher.FindProgram("sh"),
      {"-c", "{ pwd; printf %s \"$1\"; } > \"$0.part\" && mv \"$0.part\" \"$0\"", out, argument},
      folder)));
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(out) && waited.elapsed() < 10000) QThread::msleep(20);
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), rawFolder + "\n" + EncodeFileName(argument));
  EXPECT_FALSE(
      TLauncher::Started(launcher.ShellExecute(launcher.FindProgram("sh"), {}, folder + "x")));
  // QTemporaryDir cannot see, and so cannot remove, names that are not UTF-8.
  std::error_code ignored;
  std::filesystem::remove_all(rawFolder.toStdString(), ignored);
}
