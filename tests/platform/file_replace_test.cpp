/*
 * Checks how ReplaceFile and WriteOwnFile put new bytes at a path: which mode, owner or link
 * survives, what is refused, and what a failed or killed write leaves behind. Both answer with a
 * string that is empty on success and holds the reason otherwise. Each test works in the temporary
 * folder of its own fixture. Tests of refused access act as a plain user, because root passes
 * permission checks. Two further fixtures build on the first, one for a folder that takes no new
 * file and one for writers killed midway.
 */
#include "file_replace.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "as_plain_user.h"
#include "file_bytes.h"
#include "file_modes.h"
#include "file_size_limit.h"

namespace {

// Uses lstat, so a link is described itself and not its target. On failure the test is marked as
// failed and a zeroed struct comes back.
struct stat StatOf(const QString& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
  return info;
}

// A failed ASSERT leaves only this helper; the calling test runs on, already marked as failed.
void SetMode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

class TFileReplaceTest : public ::testing::Test {
 protected:
  QTemporaryDir Folder;
  QString PathOf(const QString& name) const { return Folder.filePath(name); }
  // Hidden is needed because the temporary files start with a dot, and System because pipes and
  // dangling links are left out without it.
  QStringList Entries() const {
    return QDir(Folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
  }
};

using FileReplace = TFileReplaceTest;

// A new file gets 0666 less the umask: with 022 that is 0644. A copy takes the mode of the file
// named in ModeOf, again less the umask: 0644 under 077 gives 0600. A file that is saved without
// ModeOf keeps its own mode, and an old copy at 0644 comes down to 0600 when its original has
// 0600.
TEST_F(FileReplace, ASaveKeepsTheFilesModeAndACopyIsNoMoreOpenThanItsOriginal) {
  const struct {
    const char* Name;
    mode_t Umask, Old, Reference, Expected;  // Old 0: a new file; Reference 0: none
  } cases[] = {
      {"read-only-file-kept-for-root", 022, 0444, 0, 0444},
      {"private-file-kept", 002, 0600, 0, 0600},
      {"new-file-follows-umask", 022, 0, 0, 0644},
      {"copy-of-private", 022, 0, 0600, 0600},
      {"copy-of-group-readable-under-open-umask", 002, 0, 0640, 0640},
      {"copy-narrower-by-umask", 077, 0, 0644, 0600},
      {"old-copy-narrowed", 022, 0644, 0600, 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TUmask umask(c.Umask);
    const QString path = PathOf(QString("%1.txt").arg(c.Name));
    if (c.Old) {
      WriteBytes(path, "old");
      // chmod does not apply the umask, so the file has exactly this mode whatever it was created
      // with.
      SetMode(path, c.Old);
    }
    TReplaceOptions options;
    if (c.Reference) {
      options.ModeOf = PathOf(QString("%1.original").arg(c.Name));
      WriteBytes(options.ModeOf, "original");
      SetMode(options.ModeOf, c.Reference);
    }
    // Root may write a read-only file; a user may not (below).
    if (c.Old == 0444 && geteuid() != 0) continue;
    ASSERT_EQ(ReplaceFile(path, "new", options), "");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(ModeOf(path), c.Expected) << std::oct << ModeOf(path);
  }
  // When run as root, the first case has left "new" in this file, so the old bytes go back before
  // the refusal is tested.
  const QString readOnly = PathOf("read-only-file-kept-for-root.txt");
  WriteBytes(readOnly, "old");
  SetMode(readOnly, 0444);
  const TAsPlainUser asUser;
  EXPECT_EQ(ReplaceFile(readOnly, "new"), "Permission denied");
  EXPECT_EQ(ReadBytes(readOnly), "old");
}

// Root editing another user's file leaves it theirs.
TEST_F(FileReplace, ASaveByRootKeepsTheFilesOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const QString path = PathOf("theirs.txt");
  WriteBytes(path, "old");
  ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
  SetMode(path, 0640);
  ASSERT_EQ(ReplaceFile(path, "new"), "");
  // A file newly made by root would normally carry root's ids, so a replacement has to be handed
  // back to the owner to pass here.
  EXPECT_EQ(StatOf(path).st_uid, 65534u);
  EXPECT_EQ(StatOf(path).st_gid, 65534u);
  EXPECT_EQ(ModeOf(path), 0640u);
}

// WriteOwnFile treats the name as its own and puts a regular file where a link stood. ReplaceFile
// follows the link, so the target gets the new bytes and the link stays.
TEST_F(FileReplace, OwnFileReplacesALinkAtItsNameWhereADocumentIsWrittenThroughIt) {
  const QString other = PathOf("other.txt");
  WriteBytes(other, "the user's other file");
  SetMode(other, 0644);
  const QString document = PathOf("private.txt");
  WriteBytes(document, "private");
  SetMode(document, 0600);
  // Planted at the backup's name, and at a name that does not exist yet.
  const QString backup = PathOf("private.~bk"), dangling = PathOf("dangling.~bk");
  ASSERT_TRUE(QFile::link(other, backup));
  ASSERT_TRUE(QFile::link(PathOf("nowhere.txt"), dangling));

  for (const QString& own : {backup, dangling}) {
    SCOPED_TRACE(own.toStdString());
    // The third argument is the file whose mode limits the new one: the result has the document's
    // 0600, not the 0644 of the file the link pointed to.
    ASSERT_EQ(WriteOwnFile(own, "private", document), "");
    EXPECT_FALSE(QFileInfo(own).isSymLink());
    EXPECT_EQ(ReadBytes(own), "private");
    EXPECT_EQ(ModeOf(own), 0600u) << std::oct << ModeOf(own);
  }
  EXPECT_EQ(ReadBytes(other), "the user's other file");
  EXPECT_EQ(ModeOf(other), 0644u);
  // A write through the dangling link would have created this file.
  EXPECT_FALSE(QFileInfo::exists(PathOf("nowhere.txt")));

  const QString link = PathOf("opened-through-a-link.txt");
  ASSERT_TRUE(QFile::link(other, link));
  ASSERT_EQ(ReplaceFile(link, "saved"), "");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadBytes(other), "saved");
}

TEST_F(FileReplace, AFolderOrAPipeAtTheNameIsRefusedAndLeftAsItIs) {
  const QString pipe = PathOf("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QDir(Folder.path()).mkdir("folder.txt"));
  // Opening a FIFO for writing normally blocks until a reader comes, so the kind of file has to be
  // noticed without waiting on such an open.
  EXPECT_EQ(ReplaceFile(pipe, "x"), "Not a regular file");
  EXPECT_EQ(WriteOwnFile(PathOf("folder.txt"), "x"), "Is a directory");
  EXPECT_TRUE(S_ISFIFO(StatOf(pipe).st_mode));
  // The exact list also shows that neither refusal left a temporary file.
  EXPECT_EQ(Entries(), QStringList({"folder.txt", "pipe.txt"}));
}

// A writable file in a folder that takes no new file.
class TReadOnlyFolderTest : public TFileReplaceTest {
 protected:
  void SetUp() override {
    Path = PathOf("doc.txt");
    WriteBytes(Path, "old text that is longer than the new");
    Inode = StatOf(Path).st_ino;
    // Comes after the file is written, since 0500 lets the owner list and enter the folder but not
    // create, rename or remove anything in it.
    SetMode(Folder.path(), 0500);
  }
  // Gives the write permission back, without which a plain user's QTemporaryDir could not delete
  // the file.
  void TearDown() override { SetMode(Folder.path(), 0700); }
  TReplaceOptions InPlace() const {
    TReplaceOptions options;
    options.InPlaceFallback = true;
    return options;
  }
  QString Path;
  // The inode before the save. If it is the same afterwards, the file was written over and not
  // swapped for a new one.
  ino_t Inode = 0;
};

using ReadOnlyFolder = TReadOnlyFolderTest;

TEST_F(ReadOnlyFolder, AWritableFileIsRewrittenInPlaceWholeWhenAskedFor) {
  const TAsPlainUser asUser;
  EXPECT_EQ(ReplaceFile(Path, "new"), "Permission denied");
  EXPECT_EQ(ReadBytes(Path), "old text that is longer than the new");

  ASSERT_EQ(ReplaceFile(Path, "new", InPlace()), "");
  // The old text has 36 bytes and the new one 3, so a rewrite that did not cut the file would show
  // a tail of old text.
  EXPECT_EQ(ReadBytes(Path), "new");
  EXPECT_EQ(StatOf(Path).st_ino, Inode);
  const QByteArray longer(100000, 'x');
  ASSERT_EQ(ReplaceFile(Path, longer, InPlace()), "");
  EXPECT_EQ(ReadBytes(Path), longer);
  EXPECT_EQ(Entries(), QStringList({"doc.txt"}));

  // The fallback needs a file that is itself writable; the option does not get round a read-only
  // mode.
  SetMode(Path, 0400);
  EXPECT_EQ(ReplaceFile(Path, "newer", InPlace()), "Permission denied");
  EXPECT_EQ(ReadBytes(Path), longer);
}

// The room is taken before the first byte changes: a file-size limit, which
// holds for root too, fails the write as a full disk would.
TEST_F(ReadOnlyFolder, AnInPlaceWriteThatFindsNoRoomLeavesTheFileAsItWas) {
  const TAsPlainUser asUser;
  QString reason;
  {
    // The limit lies between the 36 bytes in the file and the 100000 asked for, so a writer that
    // simply began would have overwritten the old text before it failed. The block ends the
    // limit's scope before the checks.
    const TFileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Set());
    reason = ReplaceFile(Path, QByteArray(100000, 'x'), InPlace());
  }
  EXPECT_EQ(reason, "File too large");
  EXPECT_EQ(ReadBytes(Path), "old text that is longer than the new");
}

// The temporary files a writer leaves when it is killed before its rename.
class TLeftoversTest : public TFileReplaceTest {
 protected:
  // Starts a writer of `bytes` to `path` in a child process and kills it
  // while its temporary file is being written; returns that file's name, or
  // nothing when the writer was done before the kill (a loaded machine).
  QString KillWriterMidway(const QString& path, const QByteArray& bytes) {
    const QStringList before = Entries();
    // The child leaves through _exit, which runs no destructors. A normal way out would let its
    // copy of the fixture delete the folder the parent still uses.
    const pid_t child = ::fork();
    if (child == 0) {
      ReplaceFile(path, bytes);
      ::_exit(0);
    }
    EXPECT_GT(child, 0);
    QString leftover;
    // Looks about every millisecond, for at most 20 seconds, for a name that was not there before
    // and is not the target's own.
    for (QDeadlineTimer deadline(20000); leftover.isEmpty() && !deadline.hasExpired();) {
      for (const QString& name : Entries())
        if (!before.contains(name) && name != QFileInfo(path).fileName()) leftover = name;
      if (leftover.isEmpty()) QThread::msleep(1);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that finished by itself was not ended by a signal, and one killed just after its
    // rename has no temporary file left. Both give an empty string.
    return WIFSIGNALED(status) && QFileInfo::exists(PathOf(leftover)) ? leftover : QString();
  }
};

using Leftovers = TLeftoversTest;

TEST_F(Leftovers, TheNextSaveOfTheFileRemovesItsOwnLeftoversAndNothingElse) {
  const QString path = PathOf("doc.txt");
  QString killed;
  // The writer may win the race, so there are up to five tries, with 64 MiB to keep it busy. The
  // old text is written anew each time because a writer that finished has replaced it.
  for (int attempt = 0; attempt < 5 && killed.isEmpty(); ++attempt) {
    WriteBytes(path, "old");
    killed = KillWriterMidway(path, QByteArray(64 * 1024 * 1024, 'k'));
  }
  ASSERT_TRUE(killed.startsWith(".doc.txt.kelvo98-")) << killed.toStdString();
  EXPECT_EQ(ReadBytes(path), "old");

  // Names of the user's, of another file, or of the same form but not ours.
  const QStringList kept = {
      "doc.txt.backup",         "doc.txt.XyZ123",           ".other.txt.kelvo98-AbC123",
      ".doc.txt.kelvo98-AbC12", ".doc.txt.kelvo98-AbC1234", ".doc.txt.kelvo98-AbC_23"};
  // The last three miss the form only in their tails: AbC12 has five characters, AbC1234 has
  // seven, and AbC_23 has six but one is an underscore.
  for (const QString& name : kept) WriteBytes(PathOf(name), "keep");
  // A writer that is still at work holds its file.
  const QString busy = PathOf(".doc.txt.kelvo98-Busy01");
  WriteBytes(busy, "in progress");
  QFile held(busy);
  ASSERT_TRUE(held.open(QIODevice::ReadOnly));
  // flock locks belong to the open file description, so this one also stands against a second open
  // within the same process, as ReplaceFile would make.
  ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);

  ASSERT_EQ(ReplaceFile(path, "new"), "");
  EXPECT_EQ(ReadBytes(path), "new");
  // The killed writer's file is not in this list, so the comparison fails if it is still there.
  QStringList expected = kept;
  expected << "doc.txt"
           << ".doc.txt.kelvo98-Busy01";
  // Both lists are sorted the same way because QDir's default order ignores case and
  // QStringList::sort does not.
  expected.sort();
  QStringList entries = Entries();
  entries.sort();
  EXPECT_EQ(entries, expected);
}

}  // namespace
