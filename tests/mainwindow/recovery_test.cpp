// The recovery copy of unsaved text, and the start-up's offer of the copies
// that editors left when they ended without saving; in one process, with the
// boxes answered by the test. The endings themselves are in endings_test.cpp.
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include "backup_name.h"
#include "main_window_fixture.h"
#include "recovery_copy.h"
#include "recovery_folder.h"
#include "recovery_record.h"

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SetModifiedTime(const QString& path, const QDateTime& time) {
  QFile file(path);
  return file.open(QIODevice::ReadWrite) &&
         file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Handles events until `done` holds, for at most ten seconds.
template <typename TCondition>
bool WaitUntil(TCondition done) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return done();
}

TRecoveryRecord NamedRecord(const QString& path, const QString& text, const QDateTime& savedAt) {
  TRecoveryRecord record;
  record.Path = path;
  record.DisplayName = UpperFileName(path);
  record.Format.Encoding = TTextFormat::teWindows1252;
  record.Format.LineBreak = "\r\n";
  record.SavedAt = savedAt;
  record.Text = text;
  return record;
}

TRecoveryRecord UntitledRecord(const QString& text, const QDateTime& savedAt) {
  TRecoveryRecord record;
  record.SavedAt = savedAt;
  record.Text = text;
  return record;
}

}  // namespace

TEST(RecoveryRecord, GivesBackWhatWasWrittenAndRefusesAnythingElse) {
  TRecoveryRecord record = NamedRecord("/home/u/odd\nname \xC3\xA9.txt", "caf\u00e9\n\r\nend\n",
                                       QDateTime(QDate(2026, 12, 25), QTime(15, 4), Qt::UTC));
  record.Format.Bom = true;
  record.DiskStamp = {true, 2049, 18446744073709551615ULL, 12, 1798223351, 999999999};
  const QByteArray bytes = record.Serialize();

  const TRecoveryRecord back = TRecoveryRecord::Parse(bytes);
  EXPECT_EQ(back.Path, record.Path);
  EXPECT_EQ(back.DisplayName, record.DisplayName);
  EXPECT_EQ(back.Format.Encoding, TTextFormat::teWindows1252);
  EXPECT_TRUE(back.Format.Bom);
  EXPECT_EQ(back.Format.LineBreak, "\r\n");
  EXPECT_TRUE(back.DiskStamp == record.DiskStamp);
  EXPECT_EQ(back.SavedAt, record.SavedAt);
  EXPECT_EQ(back.Text, record.Text);

  QByteArray altered = bytes;
  altered[altered.size() - 2] = 'X';
  QByteArray longer = bytes;
  longer.replace("length=", "length=1");
  const struct {
    const char* name;
    QByteArray bytes;
  } damaged[] = {
      {"empty", {}},
      {"cut in the text", bytes.chopped(1)},
      {"cut in the header", bytes.left(40)},
      {"a byte of the text changed", altered},
      {"a wrong length", longer},
      {"no header", "just text\n\nmore"},
  };
  for (const auto& each : damaged)
    EXPECT_THROW(TRecoveryRecord::Parse(each.bytes), TERecoveryDamaged) << each.name;
}

class Recovery : public TMainWindowTest {
 protected:
  QString Folder() const { return DataFolder + "recovery/"; }
  QStringList Copies(const QString& folder) const {
    return QDir(folder).entryList({"*.copy"}, QDir::Files);
  }
  // A copy as an editor that no longer runs left it.
  void LeaveCopy(const QString& name, const QByteArray& bytes) {
    ASSERT_TRUE(MakePrivateFolder(Folder()));
    QFile file(Folder() + name + ".copy");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void Type(const QString& text) {
    QTest::keyClicks(&Window->Memo(), text);
    ASSERT_TRUE(Window->Memo().Modified());
  }
  // The window's own copy, once written.
  TRecoveryRecord WrittenCopy() {
    EXPECT_TRUE(WaitUntil([this] { return QFileInfo::exists(Window->Recovery().CopyPath()); }));
    Window->Recovery().WaitUntilWritten();
    return TRecoveryRecord::Parse(ReadBytes(Window->Recovery().CopyPath()));
  }
};

// While the text is modified a copy stands, private to the user; it goes
// with the modified text, however that ends.
TEST_F(Recovery, ACopyStandsWhileTheTextIsModified) {
  const struct {
    const char* name;
    int answer;  // to the save question
    std::function<void(TMainKelvo98&)> end;
  } ends[] = {
      {"saved", mrNone, [](TMainKelvo98& w) { w.Document().mnuSaveClick(); }},
      {"given up for a new text", mrNo, [](TMainKelvo98& w) { w.Document().mnuNewClick(); }},
      {"given up at the close", mrNo, [](TMainKelvo98& w) { EXPECT_TRUE(w.close()); }},
      {"saved at the close", mrYes, [](TMainKelvo98& w) { EXPECT_TRUE(w.close()); }},
  };
  for (const auto& each : ends) {
    SCOPED_TRACE(each.name);
    const QString plan = WriteFile("plan.txt", "Plan\r\n");
    TMainKelvo98& w = Start({plan});
    w.Memo().SetSelStart(4);
    Type(" ahead");
    const TRecoveryRecord copy = WrittenCopy();
    EXPECT_EQ(copy.Text, "Plan ahead\n");
    EXPECT_EQ(copy.Path, plan);
    EXPECT_EQ(copy.DisplayName, "PLAN.TXT");
    EXPECT_EQ(copy.Format.LineBreak, "\r\n");
    EXPECT_EQ(QFileInfo(w.Recovery().CopyPath()).permissions() & 0x0777, 0x0600);
    EXPECT_EQ(QFileInfo(Folder()).permissions() & 0x0777, 0x0700);

    if (each.answer != mrNone) Boxes.Answer(each.answer);
    each.end(w);
    EXPECT_FALSE(QFileInfo::exists(w.Recovery().CopyPath()));
    Window.reset();
    // Nothing is left for the next start, not even the lock.
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
  }
}

// Several copies: one question each, newest first. The first taken comes
// into this editor, modified, in its document's byte form; the next is
// handed to an editor of its own; a refused one is kept aside.
TEST_F(Recovery, StartOffersEachCopyNewestFirst) {
  const QString plan = WriteFile("plan.txt", "Plan\r\n");
  const QDateTime morning(QDate(2026, 12, 25), QTime(9, 5));
  LeaveCopy("1-a", UntitledRecord("oldest", morning.addSecs(-60)).Serialize());
  LeaveCopy("2-b", NamedRecord(plan, "Plan \u00e9t\u00e9\nagain\n", morning).Serialize());
  LeaveCopy("3-c", UntitledRecord("middle", morning.addSecs(-30)).Serialize());
  Boxes.Answer(mrYes);
  Boxes.Answer(mrYes);
  Boxes.Answer(mrNo);

  TMainKelvo98& w = Start();
  ASSERT_EQ(Boxes.Texts().size(), 3);
  EXPECT_EQ(Boxes.Texts()[0],
            "Kelvo98 closed without saving PLAN.TXT (Dec 25, 2026 9:05 AM). Recover the unsaved "
            "text?");
  EXPECT_EQ(Boxes.Texts()[1],
            "Kelvo98 closed without saving an untitled text (Dec 25, 2026 9:04 AM). Recover the "
            "unsaved text in a new Kelvo98 window?");
  EXPECT_TRUE(Boxes.Texts()[2].contains("(Dec 25, 2026 9:04 AM)"));

  EXPECT_EQ(w.Memo().GetTextBuf(), "Plan \u00e9t\u00e9\nagain\n");
  EXPECT_TRUE(w.Memo().Modified());
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - PLAN.TXT");
  ASSERT_EQ(Launcher.Launches.size(), 1u);
  EXPECT_EQ(Launcher.Launches[0].Program, Application.ExeName());
  EXPECT_EQ(Launcher.Launches[0].Arguments, QStringList{"--recover=3-c"});
  // The other editor can take its copy: it stands, with no lock held on it.
  EXPECT_TRUE(TRecoveryFolder(DataFolder).TakeOrphan("3-c").Lock.IsHeld());
  EXPECT_EQ(Copies(Folder() + "kept/"), QStringList{"1-a.copy"});
  // The recovered text is this editor's copy now, and saves in its byte form.
  EXPECT_EQ(WrittenCopy().Text, w.Memo().GetTextBuf());
  EXPECT_FALSE(QFileInfo::exists(Folder() + "2-b.copy"));
  w.Document().mnuSaveClick();
  EXPECT_EQ(ReadBytes(plan), "Plan \xE9t\xE9\r\nagain\r\n");
}

TEST_F(Recovery, AnEditorStartedForACopyTakesItWithoutAQuestion) {
  LeaveCopy("7-x", UntitledRecord("given back", QDateTime::currentDateTime()).Serialize());
  LeaveCopy("8-y", UntitledRecord("not this one", QDateTime::currentDateTime()).Serialize());
  TMainKelvo98& w = Start({"--recover=7-x"});
  EXPECT_TRUE(Boxes.Texts().isEmpty());
  EXPECT_EQ(w.Memo().GetTextBuf(), "given back");
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - Untitled");
  EXPECT_TRUE(QFileInfo::exists(Folder() + "8-y.copy"));
}

// A refused copy is asked about no more, and the start goes on as usual.
TEST_F(Recovery, ARefusedCopyIsKeptAsideAndTheStartGoesOn) {
  WriteNotesFile("notes");
  LeaveCopy("5-r", UntitledRecord("lost?", QDateTime::currentDateTime()).Serialize());
  Boxes.Answer(mrNo);
  TMainKelvo98& w = Start();
  EXPECT_EQ(Boxes.Texts().size(), 1);
  EXPECT_EQ(w.Memo().GetTextBuf(), "notes");
  EXPECT_FALSE(w.Memo().Modified());
  EXPECT_EQ(TRecoveryRecord::Parse(ReadBytes(Folder() + "kept/5-r.copy")).Text, "lost?");
  Window.reset();
  Boxes.Clear();
  Start();
  EXPECT_TRUE(Boxes.Texts().isEmpty());
}

TEST_F(Recovery, ADamagedCopyIsReportedAndKeptNeverTakenForTheDocument) {
  WriteNotesFile("notes");
  LeaveCopy("6-d", UntitledRecord("whole", QDateTime::currentDateTime()).Serialize().chopped(2));
  TMainKelvo98& w = Start();
  ASSERT_EQ(Boxes.Texts().size(), 1);
  EXPECT_EQ(Boxes.Texts()[0],
            "A recovery copy of unsaved text is damaged and cannot be given back. It was kept as " +
                Folder() + "kept/6-d.copy.");
  EXPECT_EQ(w.Memo().GetTextBuf(), "notes");
  EXPECT_TRUE(QFileInfo::exists(Folder() + "kept/6-d.copy"));
}

// Something other than a file at the name of the copy asked for is refused at
// once, not waited on (the folder's listing takes regular files only).
TEST_F(Recovery, AFifoAtACopysNameIsReportedWithoutWaiting) {
  WriteNotesFile("notes");
  ASSERT_TRUE(MakePrivateFolder(Folder()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Folder() + "4-f.copy").constData(), 0600), 0);
  TMainKelvo98& w = Start({"--recover=4-f"});
  ASSERT_EQ(Boxes.Texts().size(), 1);
  EXPECT_TRUE(Boxes.Texts()[0].startsWith("A recovery copy of unsaved text is damaged"));
  EXPECT_EQ(w.Memo().GetTextBuf(), "notes");
}

// The copy of an editor that still runs is its own: its lock is held.
TEST_F(Recovery, ARunningEditorsCopyIsNotOffered) {
  WriteNotesFile("notes");
  LeaveCopy("9-live", UntitledRecord("still typing", QDateTime::currentDateTime()).Serialize());
  TRecoveryLock live = TRecoveryLock::Take(Folder() + "9-live.lock");
  ASSERT_TRUE(live.IsHeld());
  Start();
  EXPECT_TRUE(Boxes.Texts().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(Folder() + "9-live.copy"));
}

// A backup newer than its document, with another text, may be the only copy
// of text an earlier editor never saved: the first backup keeps it aside.
TEST_F(Recovery, TheFirstTimedBackupKeepsAnEarlierEditorsNewerBackup) {
  const struct {
    const char* name;
    QByteArray backup;
    int backupAge;  // seconds after the document
    bool kept;
  } cases[] = {
      {"newer, another text", "Plan and what was lost\n", 60, true},
      {"newer, the same text", "Plan\n", 60, false},
      {"older", "Plan and what was lost\n", -60, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const QString plan = WriteFile("plan.txt", "Plan\n");
    const QString backup = BackupFilePath(plan);
    QFile::remove(backup + ".1");
    WriteFile(QFileInfo(backup).fileName(), each.backup);
    const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
    ASSERT_TRUE(SetModifiedTime(plan, written));
    ASSERT_TRUE(SetModifiedTime(backup, written.addSecs(each.backupAge)));

    TMainKelvo98& w = Start({plan});
    w.Backup().SetInterval(1);
    w.Backup().BackupTimerTimer();
    EXPECT_EQ(ReadBytes(backup), "Plan\n");
    EXPECT_EQ(QFileInfo::exists(backup + ".1"), each.kept);
    if (each.kept) {
      EXPECT_EQ(ReadBytes(backup + ".1"), each.backup);
    }
    // Its own backups it replaces.
    w.Backup().BackupTimerTimer();
    EXPECT_FALSE(QFileInfo::exists(backup + ".2"));
    Window.reset();
  }
}
