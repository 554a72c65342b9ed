/*
 * Installs the built program into a temporary folder by running CMake as a separate process, then
 * checks the files, links and desktop entry it leaves there.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// `cmake --install` of this build into a fresh prefix (with a blank in it, as
// a user's folder may have).
TEST(Install, PutsTheProgramFolderUnderLibWithALinkADesktopEntryAndAnIcon) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath("my prefix");
  QProcess install;
  // Joins error output to normal output, so the message of a failed install appears in full.
  install.setProcessChannelMode(QProcess::MergedChannels);
  // The arguments go as a list without a shell, so the blank in the prefix needs no quoting.
  install.start(KELVO_CMAKE_COMMAND,
                {"--install", qEnvironmentVariable("KELVO_BINARY_DIR"), "--prefix", prefix});
  ASSERT_TRUE(install.waitForFinished(120000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

  const QString program = prefix + "/lib/kelvo98/kelvo98";
  EXPECT_TRUE(QFileInfo(program).isExecutable());
  EXPECT_TRUE(QFileInfo::exists(prefix + "/lib/kelvo98/KELVO98.HLP"));
  const QFileInfo link(prefix + "/bin/kelvo98");
  EXPECT_TRUE(link.isSymLink());
  // The canonical path resolves links in the temporary folder's own path and is empty for a
  // missing file, so a dangling link fails as well.
  EXPECT_EQ(link.symLinkTarget(), QFileInfo(program).canonicalFilePath());
  const QFileInfo spellLink(prefix + "/bin/kelvo98-spell");
  EXPECT_TRUE(spellLink.isSymLink());
  EXPECT_EQ(spellLink.symLinkTarget(),
            QFileInfo(prefix + "/lib/kelvo98/kelvo98-spell").canonicalFilePath());
  EXPECT_TRUE(QFileInfo::exists(prefix + "/share/icons/hicolor/scalable/apps/kelvo98.svg"));

  QFile desktop(prefix + "/share/applications/kelvo98.desktop");
  ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(desktop.readAll()).split('\n');
  // Exec is a command line and needs quotes around a path with a blank; TryExec holds a bare path.
  EXPECT_TRUE(lines.contains("Exec=\"" + prefix + "/bin/kelvo98\" -- %f"));
  EXPECT_TRUE(lines.contains("TryExec=" + program));
  EXPECT_TRUE(lines.contains("MimeType=text/plain;"));
  EXPECT_TRUE(lines.contains("Icon=kelvo98"));
  EXPECT_TRUE(lines.contains("Type=Application"));
}
