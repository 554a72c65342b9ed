/*
 * Checks the backup that the main window writes beside its document after a set number of minutes.
 * The fixture stores the interval, writes a document and opens it; the tests then call the minute
 * handler directly and look at the files left on disk. They cover the backup's name, the counting
 * of minutes, loading another file in between, and what may stand at the backup's place already.
 * Throughout, the document itself has to stay as it was.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <memory>

#include "file_modes.h"
#include "key_presses.h"
#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

class TTimedBackupTest : public TMainWindowTest {
 protected:
  // Opens `name` (under the temporary folder, holding "text") with the stored interval.
  TMainKelvo98& StartOn(const QString& name, int interval) {
    // The settings and the document must be on disk before the window starts, as it reads both
    // while starting.
    WriteSettings(QString("\"Autoload\"=\"0\"\n\"BackupInterval\"=\"%1\"").arg(interval));
    Document = WriteFile(name, "text");
    return Start({Document});
  }

  // Stands in for the passing of minutes by calling the timer's handler. It needs a window, so
  // Start or StartOn has to come first.
  void Tick(int minutes = 1) {
    for (int i = 0; i < minutes; ++i) Window->Backup().BackupTimerTimer();
  }

  QByteArray Bytes(const QString& name) {
    QFile file(TempPath(name));
    // The marker tells a file that cannot be opened from one that is there but empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
  }

  QString Document;
};

using TimedBackup = TTimedBackupTest;

TEST_F(TimedBackup, BackupNamesNeverOverwriteTheDocument) {
  const struct {
    const char* Document;
    const char* Backup;
  } cases[] = {{"NOTES.TXT", "NOTES.~bk"},
               {"README", "README.~bk"},
               {"PAGE.HTML", "PAGE.H~bk"},
               {"A.C", "~bk"},
               {"NOTES.~bk", "NOTES.~bk.~bk"}};
  // The last three characters of a name with an extension give way to `~bk`: PAGE.HTML becomes
  // PAGE.H~bk, and A.C is used up whole. README has no extension, so `.~bk` is added. NOTES.~bk
  // would come out as its own name and overwrite the document, so it gets `.~bk` added as well.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Document);
    TMainKelvo98& w = StartOn(c.Document, 1);
    TypeText(w.Memo(), "new ");
    Tick();
    EXPECT_EQ(w.Backup().LastBackupFilePath(), TempPath(c.Backup));
    EXPECT_EQ(Bytes(c.Backup), "new text");
    EXPECT_EQ(Bytes(c.Document), "text");
    // The document keeps its name and its modified state.
    EXPECT_TRUE(w.Memo().Modified());
    EXPECT_EQ(w.Document().CurrentFilePath(), Document);
    // Closes this row's window before the next row writes its settings and starts another.
    Window.reset();
  }
}

TEST_F(TimedBackup, IntervalsZeroOneAndAboveSixty) {
  const struct {
    int Stored;
    int FirstBackupAfter;                              // ticks; 0 = never
  } cases[] = {{0, 0}, {1, 1}, {255, 60}, {266, 10}};  // 266 is 10 in the low 8 bits
  // Just the low 8 bits of the stored number count, and the result is held to 60: 255 gives 60,
  // while 266 - 256 gives 10.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    QFile::remove(TempPath("doc.~bk"));
    StartOn("doc.txt", c.Stored);
    EXPECT_EQ(Window->Backup().BackupTimer().interval(), 60000);
    // One tick short of the backup, so the next tick has to bring it. For an interval of 0, 120
    // ticks, twice the longest interval, must bring none.
    const int before = c.FirstBackupAfter ? c.FirstBackupAfter - 1 : 120;
    Tick(before);
    EXPECT_FALSE(QFile::exists(TempPath("doc.~bk")));
    if (c.FirstBackupAfter) {
      Tick();
      EXPECT_TRUE(QFile::exists(TempPath("doc.~bk")));
      // The counter starts again: the next backup comes a full interval later.
      QFile::remove(TempPath("doc.~bk"));
      Tick(before);
      EXPECT_FALSE(QFile::exists(TempPath("doc.~bk")));
      Tick();
      EXPECT_TRUE(QFile::exists(TempPath("doc.~bk")));
    }
    Window.reset();
  }
}

TEST_F(TimedBackup, UntitledDocumentIsNeverBackedUpAndLoadingRestartsTheCount) {
  WriteSettings("\"Autoload\"=\"0\"\n\"BackupInterval\"=\"3\"");
  TMainKelvo98& w = Start();
  TypeText(w.Memo(), "draft");
  Tick(10);
  // Minutes are not saved up while the document has no name; otherwise the first file opened could
  // be backed up too early.
  EXPECT_EQ(w.Backup().MinuteCount(), 0);
  EXPECT_TRUE(w.Backup().LastBackupFilePath().isEmpty());

  const QString first = WriteFile("first.txt", "1"), second = WriteFile("second.txt", "2");
  FileDialogs.Answers = {first, second};
  Boxes.Answer(mrNo);
  Item(w, "mnuOpen")->trigger();
  Tick(2);
  Item(w, "mnuOpen")->trigger();
  // Four ticks have passed since the first file was opened, more than the interval of 3, yet
  // neither file has a backup because the second load set the count back. The next tick is the
  // third since that load.
  Tick(2);
  EXPECT_FALSE(QFile::exists(TempPath("first.~bk")));
  EXPECT_FALSE(QFile::exists(TempPath("second.~bk")));
  Tick();
  EXPECT_EQ(Bytes("second.~bk"), "2");
}

TEST_F(TimedBackup, ATickWhileAnotherFileLoadsNeverPutsItsTextUnderTheOldName) {
  TMainKelvo98& w = StartOn("a.txt", 1);
  const QString other = WriteFile("b.txt", "other file");
  // The load handles messages once the new text is in: the minute ticks then,
  // before the window has taken the new file's name.
  auto tick = std::make_shared<QMetaObject::Connection>();
  *tick = QObject::connect(&w.Memo(), &QPlainTextEdit::textChanged, &w, [&w, tick] {
    // Disconnects at the first change, so a single tick is queued however often the text changes
    // during the load. The connection is held through a shared pointer because it exists only once
    // connect has returned, after this function was made.
    QObject::disconnect(*tick);
    // A timer of zero runs the tick when events are next handled, not inside the change signal
    // itself. With an interval of 1, that one tick is enough for a backup to be due.
    QTimer::singleShot(0, &w, [&w] { w.Backup().BackupTimerTimer(); });
  });
  FileDialogs.Answers.push_back(other);
  Item(w, "mnuOpen")->trigger();
  ASSERT_EQ(w.Document().CurrentFilePath(), other);
  // Either no backup or one with the old text is acceptable here; what must not happen is the new
  // file's text under the old file's name.
  EXPECT_NE(Bytes("a.~bk"), "other file");
  Tick();
  EXPECT_EQ(Bytes("b.~bk"), "other file");
}

TEST_F(TimedBackup, UnwritableBackupIsSkippedSilently) {
  ASSERT_TRUE(QDir().mkpath(TempPath("doc.~bk")));  // a folder stands where the backup goes
  TMainKelvo98& w = StartOn("doc.txt", 1);
  Tick();
  EXPECT_TRUE(Boxes.Boxes().empty());
  // The count starts again even though nothing could be written, so the next attempt comes a full
  // interval later.
  EXPECT_EQ(w.Backup().MinuteCount(), 0);
  EXPECT_EQ(Bytes("doc.txt"), "text");
}

// In a folder others may write to, a link planted at the backup's name points
// at another of the user's files: the backup replaces the link, never writes
// through it.
TEST_F(TimedBackup, ALinkPlantedAtTheBackupsNameIsReplacedNotWrittenThrough) {
  const QString other = WriteFile("thesis.txt", "the user's thesis");
  ASSERT_TRUE(QFile::link(other, TempPath("doc.~bk")));
  TMainKelvo98& w = StartOn("doc.txt", 1);
  TypeText(w.Memo(), "new ");
  Tick();
  // isSymLink looks at the name itself and not at what it points to, so this shows that an
  // ordinary file has taken the link's place.
  EXPECT_FALSE(QFileInfo(TempPath("doc.~bk")).isSymLink());
  EXPECT_EQ(Bytes("doc.~bk"), "new text");
  EXPECT_EQ(Bytes("thesis.txt"), "the user's thesis");
}

TEST_F(TimedBackup, CharacterWindows1252CannotHoldIsKeptInAUtf8Backup) {
  WriteSettings("\"Autoload\"=\"0\"\n\"BackupInterval\"=\"1\"");
  const QString path = WriteFile("old.txt", "caf\xe9");
  TMainKelvo98& w = Start({path});
  // U+0101 has no place in Windows-1252. It goes in at the start of the text, and the whole backup
  // changes to UTF-8, so the é that is the single byte E9 in the document becomes C3 A9 there.
  w.Memo().SetSelText(QString::fromUtf8("\xc4\x81"));
  Tick();
  EXPECT_EQ(Bytes("old.~bk"),
            "\xc4\x81"
            "caf\xc3\xa9");
  EXPECT_EQ(Bytes("old.txt"), "caf\xe9");
  EXPECT_TRUE(Boxes.Boxes().empty());
}

}  // namespace

namespace {

TEST_F(TimedBackup, BackupIsNoMoreReadableThanItsDocument) {
  const struct {
    const char* Name;
    mode_t Document, Umask, OldBackup, Backup;  // OldBackup 0: none before
  } cases[] = {
      {"private", 0600, 022, 0, 0600},
      {"private-group-umask", 0600, 002, 0, 0600},
      {"group-readable", 0640, 002, 0, 0640},
      {"umask-narrower", 0644, 077, 0, 0600},
      {"old-backup-too-open", 0600, 022, 0644, 0600},
      {"old-backup-narrower-stays", 0644, 022, 0600, 0600},
  };
  // The backup gets the document's mode less the bits the umask takes away: 0644 under 077 gives
  // 0600, and 0640 under 002 stays 0640. An older backup can narrow this but not widen it: one at
  // 0600 stays so beside a 0644 document, and one at 0644 is cut to 0600 beside a private one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TUmask umask(c.Umask);
    const QString name = QString("%1.txt").arg(c.Name);
    const QString backup = TempPath(QString("%1.~bk").arg(c.Name));
    if (c.OldBackup) {
      WriteFile(QFileInfo(backup).fileName(), "old backup");
      ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), c.OldBackup), 0);
    }
    TMainKelvo98& w = StartOn(name, 1);
    // chmod is not subject to the umask, so the document gets exactly the table's mode, whatever
    // mode it was created with. This has to come before the tick, which goes by the mode it finds
    // then.
    ASSERT_EQ(::chmod(QFile::encodeName(Document).constData(), c.Document), 0);
    // Nothing was typed: a document without changes is backed up as well.
    Tick();
    EXPECT_EQ(w.Backup().LastBackupFilePath(), backup);
    EXPECT_EQ(Bytes(QFileInfo(backup).fileName()), "text");
    EXPECT_EQ(ModeOf(backup), c.Backup) << std::oct << ModeOf(backup);
    Window.reset();
  }
}

}  // namespace
