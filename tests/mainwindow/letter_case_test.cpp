// Names that differ only in letter case name other files: a document, the
// notes file or a recent file is never taken for a file of another case.
// Dictionaries are found in any case, and the file found is the one read.
#include <QFile>

#include "main_window_fixture.h"
#include "spelling_engine.h"

namespace {

using LetterCase = TMainWindowTest;

TEST_F(LetterCase, AStartUpFileInAnotherCaseIsMissingAndOfferedToBeCreated) {
  const struct {
    const char* Name;
    QString OnDisk;  // the only file there is
    QString Wanted;  // what the start-up looks for
    QStringList Arguments;
  } cases[] = {
      {"notes file", DataFolder + "kelvo98.txt", NotesFile(), {}},
      {"command line", TempPath("plan.txt"), TempPath("PLAN.TXT"), {TempPath("PLAN.TXT")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QDir().mkpath(DataFolder);
    QFile file(c.OnDisk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello");
    file.close();
    Boxes.Clear();
    Boxes.Answer(mrOk);
    Boxes.Answer(mrCancel);
    TMainKelvo98& w = Start(c.Arguments);
    EXPECT_EQ(Boxes.Texts(), QStringList({"Unable to locate " + c.Wanted + " file.",
                                          "Create new file " + c.Wanted + "?"}));
    EXPECT_EQ(w.windowTitle(), "Kelvo98 - Untitled");
    EXPECT_FALSE(QFile::exists(c.Wanted));
    EXPECT_TRUE(Launcher.Launches.empty());
    Window.reset();
    QFile::remove(c.OnDisk);
  }
}

TEST_F(LetterCase, ARecentFileWhoseNameChangedCaseIsReportedMissing) {
  WriteSettings("\"Autoload\"=\"0\"");
  const QString renamed = WriteFile("notes.txt", "text");
  TMainKelvo98& w = Start();
  const QString remembered = TempPath("Notes.txt");
  w.Document().MRUFileListMRUItemClick(remembered);
  EXPECT_EQ(Boxes.Texts(), QStringList({"Unable to locate " + remembered.toUpper()}));
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - Untitled");
  EXPECT_TRUE(w.Memo().GetTextBuf().isEmpty());
  // The file under its own name still opens.
  Boxes.Clear();
  w.Document().MRUFileListMRUItemClick(renamed);
  EXPECT_TRUE(Boxes.Texts().isEmpty());
  EXPECT_EQ(w.Memo().GetTextBuf(), "text");
}

TEST_F(LetterCase, ALowerCaseDictionaryIsOfferedAndTheCheckReadsIt) {
  QFile::remove(ExeFolder + "ENGLISH.DCT");
  InstallDictionary("english.dct", {"the", "text", "is", "here"});
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  EXPECT_TRUE(Boxes.Texts().isEmpty());
  EXPECT_TRUE(Item(w, "mnuEnglish")->isVisible());
  EXPECT_TRUE(Item(w, "mnuEnglish")->isChecked());
  w.Memo().setPlainText("the text is here");
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_EQ(Boxes.Texts(), QStringList({"No errors found. Spell checking complete..."}));
  SpellDictionary.reset();
}

}  // namespace
