// Keys as a keyboard gives them: xdotool has the X server send real key events
// to the focused window, which reach the editor through the display
// connection, Qt's shortcut map and the focused control, as a user's would.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "find_dialogs.h"
#include "main_window_fixture.h"
#include "popup_menu.h"

namespace {

// Counts the releases of the Shift key that reach the application: xdotool's
// last key, a Shift that does nothing, tells that every key before it has
// been handled.
class TShiftReleases : public QObject {
 public:
  TShiftReleases() { qApp->installEventFilter(this); }
  ~TShiftReleases() override { qApp->removeEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A key event goes to the focus widget and may travel up to its window:
    // counted at the window that first receives it from the display.
    if (event->type() == QEvent::KeyRelease && watched->isWindowType() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
      ++Count;
    return false;
  }
};

class TKeyboardOnADisplay : public TMainWindowTest {
 protected:
  TMainKelvo98& StartShownWith(const QString& text) {
    TMainKelvo98& w = StartUntitledWith(text);
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }

  // Sends `keys` (xdotool's names: "ctrl+x", "alt+e", "Return") one after
  // another and returns once the editor has handled them all.
  void Keys(const QStringList& keys) {
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    ASSERT_FALSE(xdotool.isEmpty()) << "xdotool is not installed";
    const int before = FShift.Count;
    QProcess sender;
    sender.start(xdotool, QStringList{"key", "--delay", "30"} + keys + QStringList{"shift"});
    QElapsedTimer waited;
    waited.start();
    while (FShift.Count == before && waited.elapsed() < 10000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    sender.waitForFinished();
    ASSERT_GT(FShift.Count, before) << "the keys did not arrive";
  }

  void Select(int start, int length) { Window->Memo().SetSelection(start, length); }
  QString Text() const { return Window->Memo().GetTextBuf(); }

  TShiftReleases FShift;
};

using KeyboardOnADisplay = TKeyboardOnADisplay;

// A command's key runs its command only while the command is enabled, and
// never reaches the text as the control's own key (Ctrl+Del would delete a
// word, Ctrl+A select all).
TEST_F(KeyboardOnADisplay, CommandKeysRunTheirCommandOnlyWhileItIsEnabled) {
  TMainKelvo98& w = StartShownWith("one two");
  QApplication::clipboard()->setText("kept");
  Select(3, 0);
  // Undo first: nothing to undo yet, and nothing the others did is undone.
  Keys({"ctrl+z", "ctrl+x", "ctrl+Delete", "ctrl+c"});
  EXPECT_EQ(Text(), "one two");
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");

  Select(4, 3);
  Keys({"ctrl+x"});
  EXPECT_EQ(Text(), "one ");
  EXPECT_EQ(QApplication::clipboard()->text(), "two");
  Keys({"ctrl+z", "ctrl+End", "ctrl+v"});
  EXPECT_EQ(Text(), "one twotwo");

  Keys({"F3"});
  EXPECT_TRUE(w.FindReplace().FindDialog1()->isVisible());
  w.FindReplace().FindDialog1()->hide();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Keys({"ctrl+a"});
  EXPECT_EQ(FileDialogs.SaveShown.size(), 1u);
  EXPECT_EQ(w.Memo().SelLength(), 0);

  // An empty text leaves Find disabled, and F3 and Ctrl+F do nothing.
  w.Memo().Clear();
  Keys({"F3", "ctrl+f"});
  EXPECT_FALSE(w.FindReplace().FindDialog1()->isVisible());
}

// "&Undo" and "C&ut" share their letter, as the Edit menu's captions have it:
// each press of the letter moves to the next item that has it, and Return
// runs the one reached.
TEST_F(KeyboardOnADisplay, ASharedLetterMovesBetweenTheItemsThatHaveIt) {
  TMainKelvo98& w = StartShownWith("one two");
  w.Memo().SetSelStart(7);
  w.Memo().SetSelText("!");  // something to undo
  Select(0, 4);
  QMenu* edit = Menu(w, "mnuEdit");
  Keys({"alt+e"});
  ASSERT_TRUE(edit->isVisible());
  Keys({"u"});
  const QAction* first = edit->activeAction();
  Keys({"u"});
  const QAction* second = edit->activeAction();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  const QStringList both{first->objectName(), second->objectName()};
  EXPECT_TRUE(both.contains("mnuUndo") && both.contains("mnuCut")) << both.join(' ').toStdString();
  EXPECT_EQ(Text(), "one two!") << "a shared letter runs nothing by itself";

  // Back to Cut, which Return runs.
  if (second->objectName() != "mnuCut") Keys({"u"});
  Keys({"Return"});
  EXPECT_FALSE(edit->isVisible());
  EXPECT_EQ(Text(), "two!");
  EXPECT_EQ(QApplication::clipboard()->text(), "one ");
}

// The popup menu opens from the keyboard's menu key. It waits for the user in
// a loop of its own, so the keys that close it go with the one that opens it.
TEST_F(KeyboardOnADisplay, TheMenuKeyOpensThePopupMenu) {
  TMainKelvo98& w = StartShownWith("one two");
  int opened = 0;
  QObject::connect(Control<TPopupMenu>(w, "PopupMenu1"), &QMenu::aboutToShow, [&] { ++opened; });
  Keys({"Menu", "Escape"});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Text(), "one two");
}

}  // namespace
