// The document on its own: an editing control, a plain widget for its caption
// and a recent-files list, no main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "document.h"
#include "recent_files_list.h"
#include "rich_edit.h"
#include "test_services.h"

namespace {

// The members are built in the order they are declared and destroyed in reverse. Document refers
// to the control, the window and the list, so it has to stay last; the control and the list have
// Window as parent and have to come after it.
class TDocumentAloneTest : public ::testing::Test, protected TTestServices {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FRoot.isValid());
    Path = FRoot.filePath("notes.txt");
    WriteOldText();
  }

  // Truncates, so it also restores the file after a test has saved something else over it.
  void WriteOldText() {
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("old text\n");
  }

  QByteArray OnDisk() const {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }

  QTemporaryDir FRoot;
  QString Path;
  QWidget Window;
  TRichEdit Memo{&Window};
  TMRUFileList Recent{&Window};
  TDocument Document{Services, Memo, Window, Recent, nullptr};
};

using DocumentAlone = TDocumentAloneTest;

TEST_F(DocumentAlone, AdoptedFileTitlesTheWindowAndEnablesSaving) {
  // Reads both commands afresh at each call, as their state changes with the document.
  const auto saveCommands = [&] {
    return QList<bool>({Document.mnuSave()->isEnabled(), Document.mnuExitSave()->isEnabled()});
  };
  // A path is adopted only after a load that did not fail; otherwise the caption would name a file
  // whose text is not in the control.
  ASSERT_FALSE(Document.LoadDocument(Path).Failed);
  Document.Adopt(Path);
  EXPECT_EQ(Memo.GetTextBuf(), "old text\n");
  EXPECT_EQ(Document.CurrentFilePath(), Path);
  EXPECT_EQ(Document.CurrentDisplayName(), "NOTES.TXT");
  EXPECT_EQ(Window.windowTitle(), "Kelvo98 - NOTES.TXT");
  EXPECT_EQ(Memo.accessibleName(), "NOTES.TXT");
  EXPECT_FALSE(Memo.Modified());
  EXPECT_EQ(saveCommands(), QList<bool>({true, true}));
  // Without a path there is nothing to save to, so both save commands go off.
  Document.SetUntitled();
  EXPECT_EQ(Window.windowTitle(), "Kelvo98 - Untitled");
  EXPECT_EQ(Memo.accessibleName(), "Untitled");
  EXPECT_TRUE(Document.CurrentFilePath().isEmpty());
  EXPECT_EQ(saveCommands(), QList<bool>({false, false}));
}

// Yes and No both mean that the document is being left, so its path enters the recent files.
// Cancel stays with it, so the list and the disk remain unchanged.
TEST_F(DocumentAlone, TheSaveQuestionComesToOneOfThreeOutcomes) {
  const struct {
    const char* Name;
    int Answer;
    TDocument::TSaveOutcome Outcome;
    QByteArray OnDisk;
    bool InRecentFiles;
  } cases[] = {
      {"yes-saves", mrYes, TDocument::soSaved, "new text", true},
      {"no-discards", mrNo, TDocument::soDiscarded, "old text\n", true},
      {"cancel-stops", mrCancel, TDocument::soCancelled, "old text\n", false},
  };
  for (const auto& c : cases) {
    // The Yes case overwrites the file, so each round starts from the old text again.
    WriteOldText();
    // A fresh list and document for each case, as a path remembered in one round would hide a
    // missing one in the next.
    TMRUFileList recent(&Window);
    TDocument document(Services, Memo, Window, recent, nullptr);
    document.LoadDocument(Path);
    document.Adopt(Path);
    Memo.SetText("new text");
    // The question depends on this flag, so it is set explicitly after the text is replaced.
    Memo.SetModified(true);
    Boxes.Clear();
    Boxes.Answer(c.Answer);
    EXPECT_EQ(document.QuerySaveChanges(), c.Outcome) << c.Name;
    EXPECT_EQ(Boxes.Texts(), QStringList{"Save changes to NOTES.TXT file?"}) << c.Name;
    EXPECT_EQ(OnDisk(), c.OnDisk) << c.Name;
    EXPECT_EQ(recent.Files().contains(Path), c.InRecentFiles) << c.Name;
  }
}

TEST_F(DocumentAlone, TheNotesFileNeverEntersTheRecentFiles) {
  Document.SetNotesFile(Path);
  Document.LoadDocument(Path);
  Document.Adopt(Path);
  // Unmodified text counts as saved without a question, which the empty box list confirms.
  EXPECT_EQ(Document.QuerySaveChanges(), TDocument::soSaved);
  EXPECT_TRUE(Recent.Files().isEmpty());
  EXPECT_TRUE(Boxes.Texts().isEmpty());
}

}  // namespace
