/*
 * Checks the dialer, file manager, help and about commands by what they hand to the outside.
 * Watcher replaces the program launcher and Help records the help calls, so the tests compare
 * recorded requests. Both the launcher and the clipboard are set before the window starts. The
 * about box is modal and therefore has to be inspected from a timer while its command is still
 * running.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "about_box.h"
#include "help_engine.h"
#include "key_presses.h"
#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

// Notes what the clipboard held when each program was started.
class TClipboardWatchingLauncher : public TRecordedLauncher {
 public:
  QStringList ClipboardAtLaunch;
  int ShellExecute(const QString& program, const QStringList& arguments,
                   const QString& workingFolder) override {
    // Read before the call is passed on, so the entry shows what a started program would have
    // found. Reading it after the command could not tell whether the text was copied too late.
    ClipboardAtLaunch << QApplication::clipboard()->text();
    return TRecordedLauncher::ShellExecute(program, arguments, workingFolder);
  }
};

class TToolsAndHelpTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    Services.Launcher = &Watcher;
    // A known text makes it visible whether a command touched the clipboard.
    QApplication::clipboard()->setText("kept");
  }

  // Leaves a fixed text with the number selected: 555-0199 begins at position 5, after "Call ",
  // and is 8 characters long. The start is set before the length because setting the start drops
  // the selection.
  TMainKelvo98& StartWithText(const QString& settings = {}) {
    WriteSettings("\"Autoload\"=\"0\"\n" + settings);
    TMainKelvo98& w = Start();
    w.Memo().setPlainText("Call 555-0199 today");
    w.Memo().SetSelStart(5);
    w.Memo().SetSelLength(8);
    return w;
  }

  TClipboardWatchingLauncher Watcher;
};

using ToolsAndHelp = TToolsAndHelpTest;

TEST_F(ToolsAndHelp, WithoutADialerTheItemIsHiddenAndF8DoesNothing) {
  const QString missing = TempPath("no-such-dialer");
  // No setting at all and a path that leads to no file must behave alike.
  for (const QString& settings : {QString(), "\"Dialer\"=\"" + missing + "\""}) {
    TMainKelvo98& w = StartWithText(settings);
    EXPECT_FALSE(Item(w, "mnuDialer")->isVisible());
    EXPECT_TRUE(w.ToolsAndHelp().DialerPath().isEmpty());
    PressKey(w.Memo(), Qt::Key_F8);
    // Calling the command directly goes past the hidden item and shows that the command itself
    // checks for a dialer.
    w.ToolsAndHelp().mnuDialerClick();
    EXPECT_TRUE(Watcher.Launches.empty());
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
  }
}

TEST_F(ToolsAndHelp, DialerGetsTheSelectionOnTheClipboardBeforeItStarts) {
  // The file has to exist for the item to appear; its content does not matter, as the launch is
  // only recorded.
  const QString dialer = WriteFile("dialer", "#!/bin/sh\n");
  TMainKelvo98& w = StartWithText("\"Dialer\"=\"" + dialer + "\"");
  EXPECT_TRUE(Item(w, "mnuDialer")->isVisible());
  PressKey(w.Memo(), Qt::Key_F8);
  ASSERT_EQ(Watcher.Launches.size(), 1u);
  EXPECT_EQ(Watcher.Launches[0].Program, dialer);
  EXPECT_TRUE(Watcher.Launches[0].Arguments.isEmpty());
  EXPECT_EQ(Watcher.ClipboardAtLaunch, QStringList{"555-0199"});

  // With nothing selected the clipboard is left alone.
  QApplication::clipboard()->setText("kept");
  // Moving the start alone leaves an empty selection.
  w.Memo().SetSelStart(0);
  Item(w, "mnuDialer")->trigger();
  EXPECT_EQ(Watcher.ClipboardAtLaunch.last(), "kept");
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(ToolsAndHelp, ExplorerOpensTheHomeFolderInTheFileManager) {
  TMainKelvo98& w = StartWithText();
  PressKey(w.Memo(), Qt::Key_F9);
  ASSERT_EQ(Watcher.Launches.size(), 1u);
  EXPECT_EQ(Watcher.Launches[0].Program, "xdg-open");
  EXPECT_EQ(Watcher.Launches[0].Arguments, QStringList{QDir::homePath()});
  EXPECT_TRUE(Boxes.Texts().isEmpty());
  // Without xdg-open the user is told why nothing opens.
  Watcher.Result = 2;
  // The launcher now reports a result that the command treats as a failed start. The first F9
  // showed no box, so this message belongs to the second.
  PressKey(w.Memo(), Qt::Key_F9);
  EXPECT_EQ(Boxes.Texts(), QStringList{"Unable to launch the file manager: xdg-open (package "
                                       "xdg-utils) could not be started."});
}

TEST_F(ToolsAndHelp, EachHelpCommandGoesToTheHelpFileBesideTheProgram) {
  TMainKelvo98& w = StartWithText();
  // Pairs each way into the help with the command it must send. The actions capture the window by
  // reference and run while it is still open.
  const struct {
    const char* Name;
    std::function<void()> Press;
    int Command;
  } cases[] = {
      {"F1 in the text", [&] { PressKey(w.Memo(), Qt::Key_F1); }, HELP_CONTENTS},
      {"Contents", [&] { Item(w, "mnuContents")->trigger(); }, HELP_CONTENTS},
      {"popup Help", [&] { PopupItem(w, "Help")->trigger(); }, HELP_CONTENTS},
      {"toolbar Help", [&] { Button(w, "SpeedButtonHelp")->click(); }, HELP_CONTENTS},
      {"Search for Help On", [&] { Item(w, "SearchforHelpOn1")->trigger(); }, HELP_PARTIALKEY},
      {"How to Use Help", [&] { Item(w, "HowtouseHelp1")->trigger(); }, HELP_HELPONHELP},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that a size of 1 means exactly one call for this action.
    Help.Calls.clear();
    c.Press();
    ASSERT_EQ(Help.Calls.size(), 1u) << c.Name;
    EXPECT_EQ(Help.Calls[0].Command, c.Command) << c.Name;
    EXPECT_EQ(Help.Calls[0].HelpFile, ExeFolder + "KELVO98.HLP") << c.Name;
    EXPECT_EQ(Help.Calls[0].Data, 0);
  }
}

TEST_F(ToolsAndHelp, ClosingTheWindowClosesTheHelp) {
  StartWithText();
  // An unmodified text closes without the question about saving.
  Window->Memo().SetModified(false);
  ASSERT_TRUE(Close());
  // Looking at the last call is allowed only when there is one, so an empty record has to stop the
  // test here.
  ASSERT_FALSE(Help.Calls.empty());
  EXPECT_EQ(Help.Calls.back().Command, HELP_QUIT);
}

TEST_F(ToolsAndHelp, AboutShowsModallyUnderTheProductName) {
  // The screen size is fixed before the start so that the title's position does not depend on the
  // machine running the test.
  Screen.ScreenWidth = 640;
  Screen.ScreenHeight = 480;
  TMainKelvo98& w = StartWithText();
  QString shownTitle;
  int titleTop = 0;
  // Must be posted before the item is triggered: the trigger does not return until the box closes,
  // and the timer fires in the box's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<TAbtKelvo98*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownTitle = box->windowTitle();
    titleTop = box->PgmTitle->y();
    box->OKButton->click();
  });
  Item(w, "mnuAbout")->trigger();
  EXPECT_EQ(shownTitle, "Kelvo98");
  EXPECT_EQ(titleTop, 7);
  // The box still exists after closing and keeps its result, which shows that it was closed with
  // OK.
  EXPECT_EQ(w.ToolsAndHelp().AbtKelvo98()->result(), QDialog::Accepted);
}

}  // namespace
