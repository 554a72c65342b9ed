// What a save does about the file on disk: another program's change since the
// editor read or wrote it is asked about before it is overwritten, Save As
// asks about a file of the name with the extension added that its dialog never
// confirmed, and gives no copy wider permissions than its document; a file in a
// read-only folder, a UTF-16 file and a link at the notes file's name.
#include <sys/stat.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "as_plain_user.h"
#include "file_modes.h"
#include "key_presses.h"
#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

class TDocumentOnDiskTest : public TMainWindowTest {
 protected:
  QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  void Save() { Item(*Window, "mnuSave")->trigger(); }
  // The boxes that asked about a change on disk.
  int ChangeQuestions() const {
    int n = 0;
    for (const QString& text : Boxes.Texts())
      n += text.contains("has been changed by another program") ? 1 : 0;
    return n;
  }
};

using DocumentOnDisk = TDocumentOnDiskTest;

// Another program's ways of changing the file.
void ReplaceByRename(const QString& path) {
  QFile file(path + ".new");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("theirs\n");
  file.close();
  ASSERT_EQ(::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)), 0);
}
void RewriteInPlaceSameSize(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.write("THEIRS");  // as long as "theirs", the identity kept
  file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
}
void Append(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("more of theirs\n");
  // The time of the load, to the nanosecond: only the size tells.
}

TEST_F(DocumentOnDisk, ChangedFileIsAskedAboutAndNoKeepsTheFileAndTheTextModified) {
  const struct {
    const char* Name;
    void (*Change)(const QString&);
  } cases[] = {
      {"replaced", ReplaceByRename}, {"rewritten", RewriteInPlaceSameSize}, {"appended", Append}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = WriteFile(QString("%1.txt").arg(c.Name), "theirs\n");
    Boxes.Clear();
    TMainKelvo98& w = Start({path});
    TypeText(w.Memo(), "mine ");
    c.Change(path);
    const QByteArray theirs = Bytes(path);

    Boxes.Answer(mrNo);
    Save();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, path +
                                         " has been changed by another program since Kelvo98 "
                                         "opened or last saved it.\n\nOverwrite it with the "
                                         "text in Kelvo98? The other program's changes will "
                                         "be lost.");
    EXPECT_EQ(Boxes.Boxes()[0].Buttons, mbYes | mbNo);
    EXPECT_EQ(Bytes(path), theirs);
    EXPECT_TRUE(w.Memo().Modified());

    // Yes overwrites; the editor's own write is no change of another program.
    Boxes.Answer(mrYes);
    Save();
    EXPECT_EQ(Bytes(path), "mine theirs\n");
    EXPECT_FALSE(w.Memo().Modified());
    TypeText(w.Memo(), "again ");
    Save();
    EXPECT_EQ(ChangeQuestions(), 2);
    EXPECT_EQ(Bytes(path), "mine again theirs\n");
    Window.reset();
  }
}

TEST_F(DocumentOnDisk, TheCloseQuestionAsksTooAndNoCancelsTheClose) {
  const QString path = WriteFile("doc.txt", "theirs\n");
  TMainKelvo98& w = Start({path});
  TypeText(w.Memo(), "mine ");
  ReplaceByRename(path);
  Boxes.Answer(mrYes);  // Save changes to DOC.TXT file?
  Boxes.Answer(mrNo);   // ... changed by another program
  EXPECT_FALSE(Close());
  EXPECT_EQ(Bytes(path), "theirs\n");
  EXPECT_EQ(ChangeQuestions(), 1);
}

TEST_F(DocumentOnDisk, DeletedFileIsWrittenAnewWithoutAQuestion) {
  const QString path = WriteFile("doc.txt", "old\n");
  TMainKelvo98& w = Start({path});
  TypeText(w.Memo(), "new ");
  ASSERT_TRUE(QFile::remove(path));
  Save();
  EXPECT_TRUE(Boxes.Boxes().empty());
  EXPECT_EQ(Bytes(path), "new old\n");
}

TEST_F(DocumentOnDisk, SaveAsAsksAboutTheExistingFileOfTheNameWithTheExtensionAdded) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  w.Memo().setPlainText("mine\n");
  const QString existing = WriteFile("notes.txt", "theirs\n");
  const QString confirmed = TempPath("notes");  // as a native dialog may give it

  FileDialogs.Answers.push_back(confirmed);
  Boxes.Answer(mrNo);
  Item(w, "mnuSaveAs")->trigger();
  EXPECT_EQ(Boxes.Texts(), QStringList{"notes.txt already exists.\nDo you want to replace it?"});
  EXPECT_EQ(Bytes(existing), "theirs\n");
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - Untitled");

  FileDialogs.Answers.push_back(confirmed);
  Boxes.Answer(mrYes);
  Item(w, "mnuSaveAs")->trigger();
  EXPECT_EQ(Bytes(existing), "mine\n");
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - NOTES.TXT");
  EXPECT_FALSE(QFile::exists(confirmed));

  // A new name, or one the dialog confirmed as it stands, is not asked about again.
  Boxes.Clear();
  FileDialogs.Answers.push_back(TempPath("fresh"));
  Item(w, "mnuSaveAs")->trigger();
  FileDialogs.Answers.push_back(existing);
  Item(w, "mnuSaveAs")->trigger();
  EXPECT_TRUE(Boxes.Boxes().empty());
  EXPECT_EQ(Bytes(TempPath("fresh.txt")), "mine\n");
}

TEST_F(DocumentOnDisk, SaveAsMakesACopyNoMoreOpenThanItsDocument) {
  const struct {
    const char* Name;
    mode_t Document, Umask, Copy;  // Document 0: untitled
  } cases[] = {
      {"private-umask-022", 0600, 022, 0600},        {"private-umask-002", 0600, 002, 0600},
      {"group-readable-umask-002", 0640, 002, 0640}, {"untitled-umask-022", 0, 022, 0644},
      {"untitled-umask-002", 0, 002, 0664},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TUmask umask(c.Umask);
    TMainKelvo98* w = nullptr;
    if (c.Document) {
      const QString document = WriteFile(QString("%1.txt").arg(c.Name), "text");
      ASSERT_EQ(::chmod(QFile::encodeName(document).constData(), c.Document), 0);
      w = &Start({document});
    } else {
      WriteSettings("\"Autoload\"=\"0\"");
      w = &Start();
    }
    const QString copy = TempPath(QString("%1-copy.txt").arg(c.Name));
    FileDialogs.Answers.push_back(copy);
    Item(*w, "mnuSaveAs")->trigger();
    ASSERT_EQ(w->Document().CurrentFilePath(), copy);
    EXPECT_EQ(ModeOf(copy), c.Copy) << std::oct << ModeOf(copy);
    Window.reset();
  }
}

// The folder takes no new file, so the document cannot be replaced by one:
// it is written in place.
TEST_F(DocumentOnDisk, AWritableFileInAReadOnlyFolderIsSaved) {
  ASSERT_TRUE(QDir().mkpath(TempPath("shared")));
  const QString path = WriteFile("shared/doc.txt", "old\n");
  TMainKelvo98& w = Start({path});
  TypeText(w.Memo(), "new ");
  ASSERT_TRUE(QFile::setPermissions(TempPath("shared"), QFile::ReadOwner | QFile::ExeOwner));
  {
    const TAsPlainUser asUser;
    Save();
  }
  QFile::setPermissions(TempPath("shared"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(Boxes.Boxes().empty()) << Boxes.Texts().join('\n').toStdString();
  EXPECT_EQ(Bytes(path), "new old\n");
  EXPECT_FALSE(w.Memo().Modified());
  EXPECT_EQ(QDir(TempPath("shared")).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.txt"});
}

// A UTF-16 file shows as its text and is saved back as UTF-16.
TEST_F(DocumentOnDisk, AUtf16FileIsEditedAsTextAndStaysUtf16) {
  const QString path = WriteFile("utf16.txt", QByteArrayLiteral("\xFF\xFE"
                                                                "c\0a\0f\0\xE9\0\r\0\n\0"));
  TMainKelvo98& w = Start({path});
  EXPECT_EQ(w.Memo().GetTextBuf(), u"caf\u00E9\n"_qs);
  TypeText(w.Memo(), "Z");
  Save();
  EXPECT_EQ(Bytes(path), QByteArrayLiteral("\xFF\xFE"
                                           "Z\0c\0a\0f\0\xE9\0\r\0\n\0"));
}

// The notes file is the editor's own: a link found at its name is replaced by
// the file, and what it pointed at is left alone. Any other document opened
// through a link is saved through it.
TEST_F(DocumentOnDisk, TheNotesFileNeverWritesThroughALinkAtItsName) {
  const QString other = WriteFile("other.txt", "other\n");
  WriteNotesFile("notes\n");
  ASSERT_TRUE(QFile::remove(NotesFile()));
  ASSERT_TRUE(QFile::link(other, NotesFile()));
  TMainKelvo98& w = Start();
  ASSERT_EQ(w.Document().CurrentFilePath(), NotesFile());
  TypeText(w.Memo(), "mine ");
  Save();
  EXPECT_FALSE(QFileInfo(NotesFile()).isSymLink());
  EXPECT_EQ(Bytes(NotesFile()), "mine other\n");
  EXPECT_EQ(Bytes(other), "other\n");

  const QString link = TempPath("link.txt");
  ASSERT_TRUE(QFile::link(other, link));
  FileDialogs.Answers.push_back(link);
  Item(w, "mnuOpen")->trigger();
  TypeText(w.Memo(), "theirs ");
  Save();
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(Bytes(other), "theirs other\n");
}

}  // namespace
