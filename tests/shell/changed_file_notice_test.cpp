// Another program's change to the open file, told when the user returns to
// the window: once per change, never from inside a box or a dialog.
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

class TChangedFileNoticeTest : public TMainWindowTest {
 protected:
  // The editor showing `path`, its window active.
  TMainKelvo98& OpenActive(const QString& path) {
    TMainKelvo98& w = Start({path});
    w.show();
    ActivateAgain();
    return w;
  }
  // The user turns to another window and back.
  void ActivateAgain() {
    auto* other = new QWidget;
    other->show();
    other->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(other));
    delete other;
    Window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  static void Rewrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  QStringList Notices() const {
    QStringList found;
    for (const QString& text : Boxes.Texts())
      if (text.contains("has been changed by another program")) found << text;
    return found;
  }
};

using ChangedFileNotice = TChangedFileNoticeTest;

TEST_F(ChangedFileNotice, AnUnmodifiedTextIsOfferedForReloadingOncePerChange) {
  const QString path = WriteFile("notes.txt", "ours\n");
  TMainKelvo98& w = OpenActive(path);
  EXPECT_TRUE(Notices().isEmpty()) << "nothing changed yet";

  Rewrite(path, "theirs\n");
  Boxes.Answer(mrNo);
  ActivateAgain();
  ActivateAgain();
  EXPECT_EQ(Notices(), QStringList{"NOTES.TXT has been changed by another program. Reload it?"});
  EXPECT_EQ(w.Memo().GetTextBuf(), "ours\n");

  // A second change is told again; Yes reads it.
  Rewrite(path, "theirs again\n");
  Boxes.Answer(mrYes);
  ActivateAgain();
  EXPECT_EQ(Notices().size(), 2);
  EXPECT_EQ(w.Memo().GetTextBuf(), "theirs again\n");
  EXPECT_FALSE(w.Memo().Modified());
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - NOTES.TXT");
  // The reloaded file is the one Save now writes over without asking.
  ActivateAgain();
  EXPECT_EQ(Notices().size(), 2);
  Boxes.Clear();
  w.Memo().SetSelText("mine ");
  Item(w, "mnuSave")->trigger();
  EXPECT_TRUE(Notices().isEmpty());
}

TEST_F(ChangedFileNotice, AModifiedTextIsToldThatSaveWillAsk) {
  const QString path = WriteFile("notes.txt", "ours\n");
  TMainKelvo98& w = OpenActive(path);
  w.Memo().SetSelText("mine ");
  Rewrite(path, "theirs\n");
  ActivateAgain();
  ActivateAgain();
  EXPECT_EQ(Notices(), QStringList{"NOTES.TXT has been changed by another program. Your changes "
                                   "are not saved; Save will ask before it overwrites the file."});
  EXPECT_EQ(w.Memo().GetTextBuf(), "mine ours\n");
  // And Save does ask.
  Boxes.Clear();
  Boxes.Answer(mrNo);
  Item(w, "mnuSave")->trigger();
  ASSERT_EQ(Notices().size(), 1);
  EXPECT_TRUE(Notices()[0].contains("Overwrite it")) << Notices()[0].toStdString();
}

TEST_F(ChangedFileNotice, NothingIsToldWhileADialogWaitsOnlyAfterIt) {
  const QString path = WriteFile("notes.txt", "ours\n");
  TMainKelvo98& w = OpenActive(path);
  Rewrite(path, "theirs\n");
  QDialog dialog(&w);
  QStringList toldDuring;
  QTimer::singleShot(0, &dialog, [&] {
    // The window is activated while the dialog waits.
    w.activateWindow();
    QTest::qWait(50);
    toldDuring = Notices();
    dialog.reject();
  });
  dialog.exec();
  EXPECT_TRUE(toldDuring.isEmpty());
  Boxes.Answer(mrNo);
  ActivateAgain();
  EXPECT_EQ(Notices().size(), 1);
}

TEST_F(ChangedFileNotice, AnUntitledTextOrADeletedFileTellsNothing) {
  const QString path = WriteFile("notes.txt", "ours\n");
  TMainKelvo98& w = OpenActive(path);
  ASSERT_TRUE(QFile::remove(path));
  ActivateAgain();
  Item(w, "mnuNew")->trigger();
  Rewrite(path, "theirs\n");
  ActivateAgain();
  EXPECT_TRUE(Notices().isEmpty());
}

}  // namespace
