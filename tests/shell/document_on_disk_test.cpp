// What a save does about the file on disk: another program's change since the
// editor read or wrote it is asked about before it is overwritten, and Save As
// asks about a file of the name with the extension added that its dialog never
// confirmed.
#include <QAction>
#include <QDateTime>
#include <QFile>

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

}  // namespace
