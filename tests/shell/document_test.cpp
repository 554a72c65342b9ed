/*
 * Runs the editor's main window through opening, dropping, saving and leaving documents, and
 * checks the text, caption, current path, message boxes and bytes on disk. The boxes, file
 * dialogs, launcher and application counters belong to the fixture: a test queues answers before
 * the action that will ask for them and reads afterwards what was shown. These objects outlive a
 * window, so tests that loop over several windows clear them between rounds. The recent-files
 * tests add a store file that has to be written before Start(), because the list is read at
 * start-up, and they read the stored list back only after the window is gone.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include "as_plain_user.h"
#include "file_names.h"
#include "key_presses.h"
#include "main_window_fixture.h"
#include "recent_files_list.h"
#include "rich_edit.h"
#include "splash_form.h"
#include "text_file.h"

namespace {

class TDocumentsTest : public TMainWindowTest {
 protected:
  // Starts untitled: no notes file is looked for.
  TMainKelvo98& StartUntitled() {
    // The setting has to be in the store before Start(), since the window decides while starting
    // whether to load the notes file.
    WriteSettings("\"Autoload\"=\"0\"");
    return Start();
  }

  // A text file of exactly `size` bytes, lines of 99 letters.
  QString FileOfSize(const QString& name, int size) {
    // The line breaks are part of the count: 150000 bytes make 1500 lines of 99 letters and a
    // break, and 150001 adds one letter after the last break. Each break is a single byte, so
    // bytes and characters come to the same number.
    QByteArray bytes(size, 'a');
    for (int i = 99; i < size; i += 100) bytes[i] = '\n';
    return WriteFile(name, bytes);
  }

  // A file that cannot be opened gives a marker text, so a comparison cannot mistake it for an
  // empty file.
  QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }

  // The answer is queued first because trigger() runs the whole command, dialog included, before
  // it returns. When the current text is modified, the caller must also queue an answer for the
  // save question beforehand.
  void Open(const QString& path) {
    FileDialogs.Answers.push_back(path);
    Item(*Window, "mnuOpen")->trigger();
  }

  // Reads through Window, so it needs a started window and follows whichever one was started last.
  QString Text() const { return Window->Memo().GetTextBuf(); }
};

using Documents = TDocumentsTest;

// Records whether a widget was ever shown.
class TShowRecorder : public QObject {
 public:
  // Stays true once set. The splash is hidden again by the time the start returns, so isVisible()
  // alone could not tell a splash that came and went from one that never appeared.
  bool Shown = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) Shown = true;
    // False lets the event travel on to the widget, so the recorder watches without changing what
    // the splash does.
    return false;
  }
};

// Probes each limit at its last allowed size and one byte beyond. Up to 150,000 the file loads
// without a splash, from 150,001 to 1,000,000 it loads behind one, and at 1,000,001 it is refused
// before a splash appears.
TEST_F(Documents, StartUpSizeLimitsDecideSplashAndLoad) {
  const struct {
    int Size;
    bool Splash;
    bool Loads;
  } cases[] = {
      {150000, false, true}, {150001, true, true}, {1000000, true, true}, {1000001, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Size);
    const QString path = FileOfSize(QString("size%1.txt").arg(c.Size), c.Size);
    TSplash98 splash("Kelvo98");
    EXPECT_EQ(splash.windowTitle(), "Kelvo98");
    EXPECT_EQ(splash.findChild<QLabel*>("Label1")->text(), "Loading large file,  please wait...");
    TShowRecorder recorder;
    // Has to be in place before the window starts, as the show event comes during
    // StartWithSplash().
    splash.installEventFilter(&recorder);
    Boxes.Clear();
    // Only the 1,000,001 case asks. For the three that load, this answer goes unused, and the
    // empty box list below proves that no question came.
    Boxes.Answer(mrCancel);  // to the word processor question
    TMainKelvo98& w = StartWithSplash(splash, {path});
    EXPECT_EQ(recorder.Shown, c.Splash);
    EXPECT_FALSE(splash.isVisible());
    if (c.Loads) {
      // The length equals the file size because every character, line breaks included, is one byte
      // here.
      EXPECT_EQ(w.Memo().GetTextLen(), c.Size);
      EXPECT_EQ(w.windowTitle(), QString("Kelvo98 - SIZE%1.TXT").arg(c.Size));
      EXPECT_TRUE(Boxes.Boxes().empty());
      Boxes.Clear();
    } else {
      EXPECT_EQ(Boxes.Texts(), QStringList({"File too large, open word processor?"}));
      EXPECT_EQ(w.windowTitle(), "Kelvo98 - Untitled");
      EXPECT_EQ(w.Memo().GetTextLen(), 0);
      EXPECT_TRUE(Launcher.Launches.empty());
    }
    // Ends the window while the splash it was started with is still alive; the splash is local to
    // this round and goes when the round closes.
    Window.reset();
  }
}

// The save question comes before the size question. Answering No gives up the changes only for a
// load that succeeds: when the big file is then refused, the modified text, the path and the
// caption of the plan all remain.
TEST_F(Documents, TooLargeFileCancelledKeepsThePreviousDocument) {
  const QString plan = WriteFile("Plan.txt", "the plan");
  const QString big = FileOfSize("big.txt", 1000001);
  TMainKelvo98& w = StartUntitled();
  Open(plan);
  // The caption shows the name in capitals; the path is kept as received.
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - PLAN.TXT");
  EXPECT_EQ(w.Document().CurrentFilePath(), plan);
  EXPECT_EQ(FileDialogs.OpenShown.back().Title, "Open File");
  // The text goes in at the start and marks the document modified, which is why the next Open()
  // asks twice.
  w.Memo().SetSelText("new ");
  Boxes.Answer(mrNo);      // do not save the changes to the plan
  Boxes.Answer(mrCancel);  // no word processor
  Open(big);
  EXPECT_EQ(Boxes.Texts().last(), "File too large, open word processor?");
  EXPECT_EQ(Text(), "new the plan");
  EXPECT_EQ(w.Document().CurrentFilePath(), plan);
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - PLAN.TXT");
  EXPECT_TRUE(Launcher.Launches.empty());
  // A successful load cleared the name the dialog offered; a failed one keeps it.
  EXPECT_EQ(FileDialogs.OpenShown.back().FileName, "");
  // The text is still modified after the refused load, so the third attempt asks about it again.
  // The empty answer then cancels the dialog, which is opened only to see the name it offers.
  Boxes.Answer(mrNo);
  FileDialogs.Answers.push_back(std::nullopt);
  Item(w, "mnuOpen")->trigger();
  EXPECT_EQ(FileDialogs.OpenShown.back().FileName, big);
}

// A folder, a pipe, a device or a file the user may not read is no document
// and no file for a word processor: the editor says what it is, and never
// reads a pipe (it would block) or a device (/dev/zero would never end).
TEST_F(Documents, WhatIsNoReadableFileIsRefusedWithTheReasonAndTheTextKept) {
  const QString folder = TempPath("folder.txt");
  // The folder carries a .txt ending, so the refusal cannot rest on the file name.
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString pipe = TempPath("pipe.txt");
  // Mode 0600 lets the owner read the pipe, so the refusal comes from its type and not from its
  // permissions.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString secret = WriteFile("secret.txt", "secret");
  // Leaves the owner the right to write but not to read.
  ASSERT_TRUE(QFile::setPermissions(secret, QFile::WriteOwner));
  const struct {
    QString Path;
    const char* Reason;
  } cases[] = {{folder, "Is a directory"},
               {pipe, "Not a regular file"},
               {"/dev/zero", "Not a regular file"},
               {secret, "Permission denied"}};
  TMainKelvo98& w = StartUntitled();
  TypeText(w.Memo(), "kept");
  // The superuser can read a file whatever its permission bits say, so "Permission denied" can be
  // expected only of an ordinary user. The object stays in scope for the whole loop.
  const TAsPlainUser asUser;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.toStdString());
    Boxes.Clear();
    // The typed text is modified, so every round first asks whether to save it. That question is
    // box 0 and the refusal is box 1.
    Boxes.Answer(mrNo);
    Open(c.Path);
    // Stops the test here when a box is missing, since the lines below index the second one.
    ASSERT_EQ(Boxes.Boxes().size(), 2u);
    EXPECT_EQ(Boxes.Boxes()[1].Text, QString("Cannot read %1: %2").arg(c.Path, c.Reason));
    EXPECT_EQ(Boxes.Boxes()[1].Type, mtError);
    EXPECT_EQ(Boxes.Boxes()[1].Buttons, mbOK);
    // No permits the text to be dropped, yet it stays: it is replaced only when there is a new
    // text to put in its place.
    EXPECT_EQ(Text(), "kept");
    EXPECT_TRUE(w.Document().CurrentFilePath().isEmpty());
  }
  EXPECT_TRUE(Launcher.Launches.empty());
}

// The limit is the control's 1,000,000 characters, as it counts them (a line
// break is one), whatever the bytes of the file.
TEST_F(Documents, TheSizeLimitCountsTheCharactersTheControlWillHold) {
  // One character in two bytes. With 600,000 of them the file has 1,200,000 bytes, which is over a
  // million, and still has to load.
  const QByteArray eAcute = "\xC3\xA9";
  // "a\r\n" is three bytes but two characters: 500,000 repeats make 1,500,000 bytes and exactly
  // 1,000,000 characters, and one repeat more makes 1,000,002, which is too many. In the UTF-16
  // case the two leading bytes are the byte order mark, which is not counted, and the explicit
  // length 2 is needed because the zero byte would otherwise end the literal.
  const struct {
    const char* Name;
    QByteArray Bytes;
    int Characters;  // -1: too large
  } cases[] = {
      {"utf8-600000-accented", eAcute.repeated(600000), 600000},
      {"utf8-1000000-accented", eAcute.repeated(1000000), 1000000},
      {"utf8-1000001-accented", eAcute.repeated(1000001), -1},
      {"crlf-1000000-characters", QByteArray("a\r\n").repeated(500000), 1000000},
      {"crlf-1000002-characters", QByteArray("a\r\n").repeated(500001), -1},
      {"utf16-1000000-characters", "\xFF\xFE" + QByteArray("a\0", 2).repeated(1000000), 1000000},
      {"single-byte-1000001", QByteArray(1000001, 'a'), -1},
  };
  // One window serves all cases. The loaded texts are never edited, so no save question mixes with
  // the size question.
  TMainKelvo98& w = StartUntitled();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = WriteFile(c.Name, c.Bytes);
    Boxes.Clear();
    Boxes.Answer(mrCancel);
    Open(path);
    if (c.Characters < 0) {
      EXPECT_EQ(Boxes.Texts(), QStringList({"File too large, open word processor?"}));
      // Compares for difference and not for emptiness, because the document of an earlier case is
      // still open.
      EXPECT_NE(w.Document().CurrentFilePath(), path);
    } else {
      EXPECT_TRUE(Boxes.Boxes().empty());
      EXPECT_EQ(w.Memo().GetTextLen(), c.Characters);
      EXPECT_EQ(w.Document().CurrentFilePath(), path);
    }
  }
}

// 600,000 accented letters are 1,200,000 bytes in UTF-8: the file the editor
// saves it opens again.
TEST_F(Documents, EveryTextTheEditorSavesItOpensAgain) {
  TMainKelvo98& w = StartUntitled();
  w.Memo().SetSelText(QString(600000, QChar(0xE9)));
  const QString path = TempPath("accented.txt");
  FileDialogs.Answers.push_back(path);
  Item(w, "mnuSaveAs")->trigger();
  // Two bytes for each of the 600,000 letters and nothing else: a byte order mark would add three.
  ASSERT_EQ(QFileInfo(path).size(), 1200000);
  // Empties the control without a question, as the text was just saved, so the text compared at
  // the end must have come from the disk.
  Item(w, "mnuNew")->trigger();
  Open(path);
  EXPECT_TRUE(Boxes.Boxes().empty()) << Boxes.Texts().join('\n').toStdString();
  EXPECT_EQ(Text(), QString(600000, QChar(0xE9)));
}

// The names hold spaces, quotes, shell characters and a leading dash. Each path has to reach the
// program as one element of the argument list, neither split nor interpreted. The absolute path
// begins with a slash, so "-writer.txt" cannot be taken for an option.
TEST_F(Documents, WordProcessorGetsTheFileAsOneArgument) {
  // Both are found, and libreoffice is the one expected to be launched.
  Launcher.ProgramsOnPath = {"libreoffice", "abiword"};
  for (const QString name : {"two words.txt", "quote\"d 'x'.txt", "a;rm -rf x.txt",
                             "$(touch pwned).txt", "-writer.txt"}) {
    SCOPED_TRACE(name.toStdString());
    const QString path = FileOfSize(name, 1000001);
    // The launcher lives longer than the window, so launches of the previous name would spoil the
    // count below.
    Launcher.Launches.clear();
    TMainKelvo98& w = StartUntitled();
    Open(path);
    ASSERT_EQ(Launcher.Launches.size(), 1u);
    EXPECT_EQ(Launcher.Launches[0].Program, "/usr/bin/libreoffice");
    EXPECT_EQ(Launcher.Launches[0].Arguments,
              QStringList({"--writer", QFileInfo(path).absoluteFilePath()}));
    EXPECT_EQ(Launcher.Launches[0].WorkingFolder, QFileInfo(path).absolutePath());
    EXPECT_EQ(Application.Minimizes, 1);
    EXPECT_EQ(w.windowTitle(), "Kelvo98 - Untitled");
    // The counter belongs to the fixture and not to the window, so it goes back to zero for the
    // next name.
    Application.Minimizes = 0;
    Window.reset();
  }
}

// With a large file on the command line, a successful launch leaves the editor nothing to show and
// it ends. A failed launch keeps it running, untitled, after a second box.
TEST_F(Documents, WordProcessorAtStartUpEndsTheProgramAndAFailedLaunchIsReported) {
  const QString big = FileOfSize("big.txt", 1000001);
  Launcher.ProgramsOnPath = {"lowriter"};
  TMainKelvo98& w = Start({big});
  EXPECT_TRUE(w.TerminatedAtStartUp());
  // lowriter gets the path alone, while libreoffice also needs "--writer".
  EXPECT_EQ(Launcher.Launches.at(0).Arguments, QStringList({big}));

  // None found, or the one found does not start.
  for (const QStringList& onPath : {QStringList(), QStringList({"abiword"})}) {
    // An empty list leaves no program to try, and with abiword the launcher returns the result set
    // below. Both ways have to end in the same message.
    Launcher.ProgramsOnPath = onPath;
    Launcher.Result = 2;
    Boxes.Clear();
    TMainKelvo98& again = Start({big});
    EXPECT_FALSE(again.TerminatedAtStartUp());
    // No answer is queued, yet the second box appears, so an unanswered question goes on to the
    // launch.
    EXPECT_EQ(Boxes.Texts(), QStringList({"File too large, open word processor?",
                                          "Unable to launch word processor."}));
    EXPECT_EQ(again.windowTitle(), "Kelvo98 - Untitled");
  }
}

// An untitled text has no path to save to, so Yes leads to the Save As dialog. No file answer is
// queued, which counts as cancelling it, and that has to stop New before it clears the text.
TEST_F(Documents, NewAnsweredYesThenSaveAsCancelledKeepsTheText) {
  TMainKelvo98& w = StartUntitled();
  TypeText(w.Memo(), "draft");
  Boxes.Answer(mrYes);
  Item(w, "mnuNew")->trigger();
  EXPECT_EQ(Boxes.Texts(), QStringList({"Name this file and save changes to it?"}));
  EXPECT_EQ(FileDialogs.SaveShown.size(), 1u);
  EXPECT_EQ(Text(), "draft");
  EXPECT_TRUE(w.Memo().Modified());
}

TEST_F(Documents, F2OnTheOpenNotesFileDoesNothing) {
  WriteNotesFile("notes");
  TMainKelvo98& w = Start();
  // The premise of the test: F2 is pressed while the notes file itself is the document.
  ASSERT_EQ(w.Document().CurrentFilePath(), NotesFile());
  // The typed letter makes a reload visible, either as a save question or as a lost "x".
  TypeText(w.Memo(), "x");
  PressKey(w.Memo(), Qt::Key_F2);
  EXPECT_TRUE(Boxes.Boxes().empty());
  EXPECT_EQ(Text(), "xnotes");
  EXPECT_TRUE(w.Memo().Modified());
}

TEST_F(Documents, ThreeDroppedFilesWarnAtTheCornerAndOpenTheFirst) {
  const QString a = WriteFile("a.txt", "first"), b = WriteFile("b.txt", "second"),
                c = WriteFile("c.txt", "third");
  TMainKelvo98& w = StartUntitled();
  // The events keep only a pointer to the data, so it has to outlive both of them.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &enter);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &drop);
  ASSERT_EQ(Boxes.Texts(), QStringList({"Only one dropped file permitted."}));
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtInformation);
  // Checked beside the coordinates because zeros alone could not tell a box placed at the corner
  // from one without a set place.
  EXPECT_TRUE(Boxes.Boxes()[0].Positioned);
  EXPECT_EQ(Boxes.Boxes()[0].X, 0);
  EXPECT_EQ(Boxes.Boxes()[0].Y, 0);
  EXPECT_EQ(Application.Beeps, 1);
  // The warning does not cancel the drop: the first URL is still opened.
  EXPECT_EQ(Text(), "first");
  EXPECT_EQ(w.Document().CurrentFilePath(), a);
}

TEST_F(Documents, AFileDroppedOnTheTextOpensInsteadOfPastingItsName) {
  const QString a = WriteFile("a.txt", "dropped");
  TMainKelvo98& w = StartUntitled();
  w.show();
  TypeText(w.Memo(), "left");
  // "left" is an unsaved change, so the drop leads to the save question before the file is opened.
  Boxes.Answer(mrNo);
  // File managers offer the file's name as plain text beside its URL.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(a)});
  data.setText(a);
  // A scrolling text widget receives drags on its viewport, so the events go there and not to the
  // window. There the widget's own handling of dropped text would compete with opening the file.
  QWidget* area = w.Memo().viewport();
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area, &enter);
  // In a real drag, Qt delivers no drop to a widget that did not accept the enter event.
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area, &drop);
  EXPECT_EQ(Boxes.Texts(), QStringList{"Name this file and save changes to it?"});
  EXPECT_EQ(Text(), "dropped");
  EXPECT_EQ(w.Document().CurrentFilePath(), a);
}

// A save that fails after Yes has to count like Cancel: New stops, and the text, its modified
// state, the path and the caption stay as they were.
TEST_F(Documents, FailedSaveKeepsTheDocumentAndStopsNew) {
  const QString folder = TempPath("docs");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/doc.txt";
  WriteFile("docs/doc.txt", "old");
  TMainKelvo98& w = Start({path});
  TypeText(w.Memo(), "new ");
  // The folder vanishes and a plain file takes its name.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  // With a plain file named "docs" there can be no "docs/doc.txt" below it, so the save fails
  // whatever rights the test runs with.
  WriteFile("docs", "not a folder");
  Boxes.Answer(mrYes);
  Item(w, "mnuNew")->trigger();
  // The first box is the save question, the second reports the failure.
  ASSERT_EQ(Boxes.Boxes().size(), 2u);
  EXPECT_EQ(Boxes.Boxes()[0].Text, "Save changes to DOC.TXT file?");
  EXPECT_EQ(Boxes.Boxes()[1].Type, mtError);
  EXPECT_TRUE(Boxes.Boxes()[1].Text.contains(path)) << Boxes.Boxes()[1].Text.toStdString();
  EXPECT_EQ(Text(), "new old");
  EXPECT_TRUE(w.Memo().Modified());
  EXPECT_EQ(w.Document().CurrentFilePath(), path);
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - DOC.TXT");
}

TEST_F(Documents, TypingDuringTheWaitAfterASaveLeavesTheTextModified) {
  const QString path = WriteFile("doc.txt", "saved");
  TMainKelvo98& w = Start({path});
  TypeText(w.Memo(), "new ");
  // The 750 ms after a save handle messages: a key typed then is a change
  // the file does not hold, and the close must still ask about it.
  QTimer::singleShot(100, &w, [&] { TypeText(w.Memo(), "late "); });
  // Returns only after the wait, so the timer fires inside this call, after the file is written.
  // The caret still stands behind "new ", which is why "late " lands in the middle of the text.
  Item(w, "mnuSave")->trigger();
  EXPECT_EQ(Bytes(path), "new saved");
  EXPECT_EQ(Text(), "new late saved");
  EXPECT_TRUE(w.Memo().Modified());
  Boxes.Answer(mrCancel);
  EXPECT_FALSE(Close());
  EXPECT_EQ(Boxes.Texts(), QStringList{"Save changes to DOC.TXT file?"});
}

TEST_F(Documents, Windows1252FileIsSavedBackByteForByteAndAsksBeforeUtf8) {
  // The bytes E9 and EF are é and ï in Windows-1252. Followed by a space and a "v" they are not
  // valid UTF-8, so the file cannot be read as that.
  const QByteArray bytes("caf\xe9 na\xefve\r\nend\r\n");
  const QString path = WriteFile("old.txt", bytes);
  TMainKelvo98& w = Start({path});
  // Each CR LF pair becomes one line break in the control; saving has to turn it back into two
  // bytes.
  EXPECT_EQ(Text(), QString::fromUtf8("café naïve\nend\n"));
  Item(w, "mnuSave")->trigger();
  EXPECT_EQ(Bytes(path), bytes);
  EXPECT_TRUE(Boxes.Boxes().empty());

  // U+0101 has no Windows-1252 byte.
  w.Memo().SetSelText(QString::fromUtf8("\xc4\x81"));
  // Cancel must leave both the file and the modified state alone. Only OK, further down, permits
  // the change of encoding.
  Boxes.Answer(mrCancel);
  Item(w, "mnuSave")->trigger();
  ASSERT_EQ(Boxes.Boxes().size(), 1u);
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtConfirmation);
  EXPECT_EQ(Bytes(path), bytes);
  EXPECT_TRUE(w.Memo().Modified());
  Boxes.Answer(mrOk);
  Item(w, "mnuSave")->trigger();
  // The literal is split because a "c" straight after \x81 would be read as another hex digit. The
  // line ends stay CR LF although the encoding has changed.
  EXPECT_EQ(Bytes(path), QString::fromUtf8("\xc4\x81"
                                           "café naïve\r\nend\r\n")
                             .toUtf8());
  EXPECT_FALSE(w.Memo().Modified());
}

// --- Recent files -------------------------------------------------------------------

class TRecentFilesTest : public TDocumentsTest {
 protected:
  // Replaces the whole store. Values are numbered F0, F1 and so on, with the most recent file
  // first. `extra` lands in the editor's own section, ahead of the list, and paths are set between
  // quotes unescaped, so they must hold no quotes or backslashes.
  void StoreRecent(const QStringList& paths, const QString& extra = {}) {
    QString values;
    for (int i = 0; i < paths.size(); ++i)
      values += QString("\"F%1\"=\"%2\"\n").arg(i).arg(paths[i]);
    WriteStore(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98]\n\"Autoload\"=\"0\"\n" +
        extra + "\n[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles]\n" + values);
  }

  // The "Reopen &Files" submenu just above QuitSeparator, after a separator; null
  // when it is not there.
  QMenu* Reopen() const {
    const QList<QAction*> items = Menu(*Window, "mnuFile")->actions();
    const qsizetype quit = items.indexOf(Item(*Window, "QuitSeparator"));
    // An index below 2 covers both a missing separator, which gives -1, and a menu too short for
    // the two lookups before it.
    if (quit < 2 || items[quit - 1]->text() != "Reopen &Files") return nullptr;
    // A failed check here counts against the calling test, so every lookup also verifies the
    // separator.
    EXPECT_TRUE(items[quit - 2]->isSeparator());
    return items[quit - 1]->menu();
  }

  // Gives an empty list when the submenu is absent, so callers need not test for that first.
  QStringList Entries() const {
    QStringList captions;
    if (QMenu* menu = Reopen())
      for (QAction* entry : menu->actions()) captions << entry->text();
    return captions;
  }

  // Takes the number shown in the menu, which starts at 1. The assertion leaves only this helper
  // when there is no submenu; the test itself goes on.
  void Click(int number) {
    ASSERT_TRUE(Reopen());
    Reopen()->actions().at(number - 1)->trigger();
  }

  QStringList StoredRecent() const {
    const TRegIniFile store("Software\\Ostrel\\Kelvo98");
    QStringList paths;
    // Takes everything after the first "=", so a path that contains one stays whole.
    for (const QString& line : store.ReadSectionValues("MRUFiles")) paths << line.section('=', 1);
    return paths;
  }
};

using RecentFiles = TRecentFilesTest;

TEST_F(RecentFiles, ReadAtStartUpShownAboveQuitAndWrittenWhenTheWindowGoes) {
  const QString a = WriteFile("a.txt", "A"), b = WriteFile("R&D notes.txt", "B");
  WriteNotesFile("notes");
  StoreRecent({a, b});
  TMainKelvo98& w = Start();
  // The path is shown as it is: its "&" is doubled, not read as a mnemonic.
  EXPECT_EQ(Entries(), QStringList({"&1 " + a, "&2 " + QString(b).replace("&", "&&")}));
  // Choosing an entry opens the file and takes it off the list: an open document is not listed
  // until it is left.
  Click(2);
  EXPECT_EQ(Text(), "B");
  EXPECT_EQ(w.Document().CurrentFilePath(), b);
  EXPECT_EQ(Entries(), QStringList({"&1 " + a}));
  // Leaving the document puts it on top; the notes file never enters.
  Item(w, "mnuOpenKelvoOrMRUFile")->trigger();
  EXPECT_EQ(Entries(), QStringList({"&1 " + QString(b).replace("&", "&&"), "&2 " + a}));
  ASSERT_TRUE(Close());
  Window.reset();
  // The document open at the end was the notes file, which is kept out, so the stored order is the
  // one last shown.
  EXPECT_EQ(StoredRecent(), QStringList({b, a}));
}

// The chosen entry leaves the list before the save question is asked. Cancel brings it back at the
// top and not at its old place, so a, b becomes b, a.
TEST_F(RecentFiles, EntryCancelledAtThePromptComesBackOnTop) {
  const QString a = WriteFile("a.txt", "A"), b = WriteFile("b.txt", "B");
  StoreRecent({a, b});
  TMainKelvo98& w = Start();
  TypeText(w.Memo(), "unsaved");
  Boxes.Answer(mrCancel);
  Click(2);
  EXPECT_EQ(Boxes.Texts(), QStringList({"Name this file and save changes to it?"}));
  EXPECT_EQ(Text(), "unsaved");
  EXPECT_EQ(Entries(), QStringList({"&1 " + b, "&2 " + a}));
}

TEST_F(RecentFiles, DeletedFileIsReportedAndLeavesTheList) {
  // The file is never created; only its path is stored.
  const QString gone = TempPath("gone.txt");
  StoreRecent({gone});
  Start();
  Click(1);
  EXPECT_EQ(Boxes.Texts(), QStringList({"Unable to locate " + gone.toUpper()}));
  // With the list empty the separator and the submenu go as well.
  EXPECT_EQ(Entries(), QStringList());
  // The quit separator again follows the print setup entry directly, which proves that nothing of
  // the submenu remains.
  EXPECT_EQ(Menu(*Window, "mnuFile")->actions().indexOf(Item(*Window, "QuitSeparator")),
            Menu(*Window, "mnuFile")->actions().indexOf(Item(*Window, "mnuPrintSetup")) + 1);
}

TEST_F(RecentFiles, MaximumFromTheSettingsKeepsTheMostRecent) {
  QStringList nine;
  for (int i = 0; i < 9; ++i) nine << TempPath(QString("f%1.txt").arg(i));
  StoreRecent(nine, "\"MaxMRUFiles\"=\"4\"");
  Start();
  // The store holds nine paths and the limit applies as they are read: f0 to f3 stay. None of the
  // files exists, so listing a path does not depend on finding it.
  EXPECT_EQ(Window->RecentFiles().Files(), nine.mid(0, 4));
  EXPECT_EQ(Entries().size(), 4);
}

TEST_F(RecentFiles, NotesFileInOtherLetterCaseCountsAsAnotherFile) {
  // The same path moves up instead of being listed twice.
  const QString a = WriteFile("a.txt", "A"), b = WriteFile("b.txt", "B");
  // Differs from the notes file only in the case of its letters, so it is a separate file where
  // names are case-sensitive, and it may enter the list.
  const QString notesOtherCase = WriteFile("program/KELVO98.txt", "other");
  StoreRecent({a, b});
  TMainKelvo98& w = Start();
  Open(b);
  Open(notesOtherCase);
  // Opening b took it off the list, and opening the next file put it back on top, once.
  EXPECT_EQ(w.RecentFiles().Files(), QStringList({b, a}));
  Item(w, "mnuNew")->trigger();
  EXPECT_EQ(w.RecentFiles().Files(), QStringList({notesOtherCase, b, a}));
}

// A name that is not UTF-8, from the command line and from a drop: it opens,
// saves under its own bytes, enters the recent files and opens from there.
TEST_F(RecentFiles, AFileNameThatIsNotUtf8OpensSavesAndIsRemembered) {
  // A lone E9 byte is not valid UTF-8, so these names are built from bytes and passed through
  // DecodeFileName() instead of being written as ordinary strings.
  const QByteArray folder = QFile::encodeName(FRoot.path()) + "/";
  const QString name = DecodeFileName(folder + "\xE9t\xE9.txt");
  const QString other = DecodeFileName(folder + "caf\xE9.txt");
  // The temporary folder cannot see, and so cannot remove, such names.
  const auto removed = qScopeGuard([&] {
    // Runs also when an assertion ends the test early, and removes the files by their encoded
    // bytes.
    for (const QString& path : {name, other}) ::unlink(EncodeFileName(path).constData());
  });
  WriteTextFile(name, "first", TTextFormat());
  WriteTextFile(other, "second", TTextFormat());
  StoreRecent({});
  // After "--" the next argument is taken as a file name and not as an option.
  TMainKelvo98& w = Start({QString::fromUtf8("--"), name});
  EXPECT_TRUE(Boxes.Texts().isEmpty()) << Boxes.Texts().join('|').toStdString();
  EXPECT_EQ(Text(), "first");
  EXPECT_EQ(w.Document().CurrentFilePath(), name);
  // Each byte that cannot be decoded shows as one replacement character; the path itself still
  // leads to the file.
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Kelvo98 - \uFFFDT\uFFFD.TXT"));
  TypeText(w.Memo(), "and ");
  Item(w, "mnuSave")->trigger();
  TTextFormat format;
  EXPECT_EQ(ReadTextFile(name, format), "and first");

  // Dropped: the URL's bytes are the name's.
  QMimeData data;
  // E9 becomes %E9 in the URL, while the slashes are left out of the encoding so that the path
  // keeps its parts.
  data.setUrls({QUrl::fromEncoded("file://" + EncodeFileName(other).toPercentEncoding("/"))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &enter);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &drop);
  EXPECT_EQ(w.Document().CurrentFilePath(), other);
  EXPECT_EQ(w.RecentFiles().Files(), QStringList{name});
  ASSERT_TRUE(Close());
  Window.reset();
  // The document still open at the close is left too, so it goes on top of the one opened before
  // it.
  EXPECT_EQ(StoredRecent(), QStringList({other, name}));

  // Next run: the entry opens the file.
  TMainKelvo98& again = Start();
  Click(2);
  EXPECT_TRUE(Boxes.Texts().isEmpty()) << Boxes.Texts().join('|').toStdString();
  EXPECT_EQ(again.Document().CurrentFilePath(), name);
  EXPECT_EQ(Text(), "and first");
}

}  // namespace
