#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QToolButton>

#include "date_time_text.h"
#include "key_presses.h"
#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

class TEditingCommandsTest : public TMainWindowTest {
 protected:
  // An untitled editor holding `text`, caret at the start, clipboard empty.
  TMainKelvo98& StartWith(const QString& text) {
    TMainKelvo98& w = StartUntitledWith(text);
    QApplication::clipboard()->clear();
    return w;
  }

  void Select(int start, int length) {
    Window->Memo().SetSelStart(start);
    Window->Memo().SetSelLength(length);
  }

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PressKey(Window->Memo(), key, modifiers);
  }

  QString Text() const { return Window->Memo().GetTextBuf(); }
};

using EditingCommands = TEditingCommandsTest;

// The enabled states of one menu's Undo, Cut, Copy, Paste, Delete, Clear Clipboard.
std::vector<bool> States(std::initializer_list<QAction*> items) {
  std::vector<bool> states;
  for (QAction* item : items) states.push_back(item->isEnabled());
  return states;
}

// The states follow the selection, the undo history and the clipboard as they
// change: no menu needs to open first, and the toolbar shows the same states.
TEST_F(EditingCommands, EditCommandsFollowSelectionUndoAndClipboardText) {
  TMainKelvo98& w = StartWith("abc");
  const auto states = [&] {
    return States({Item(w, "mnuUndo"), Item(w, "mnuCut"), Item(w, "mnuCopy"), Item(w, "mnuPaste"),
                   Item(w, "mnuDelete"), Item(w, "mnuClearClipboard")});
  };
  using V = std::vector<bool>;
  EXPECT_EQ(states(), V({false, false, false, false, false, false}));
  EXPECT_FALSE(Button(w, "SpeedButtonPaste")->isEnabled());

  Select(1, 1);
  QApplication::clipboard()->setText("clip");
  EXPECT_EQ(states(), V({false, true, true, true, true, true}));
  EXPECT_TRUE(Button(w, "SpeedButtonPaste")->isEnabled());
  EXPECT_TRUE(Button(w, "SpeedButtonCut")->isEnabled());

  // A clipboard holding only a picture holds no text.
  auto* picture = new QMimeData;
  picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
  QApplication::clipboard()->setMimeData(picture);
  w.Memo().SetSelText("x");
  EXPECT_EQ(states(), V({true, false, false, false, false, false}));
  EXPECT_FALSE(Button(w, "SpeedButtonPaste")->isEnabled());
  EXPECT_TRUE(Button(w, "SpeedButtonUndo")->isEnabled());
  // Opening a menu changes nothing that was current.
  emit Menu(w, "mnuEdit")->aboutToShow();
  emit Menu(w, "PopupMenu1")->aboutToShow();
  EXPECT_EQ(states(), V({true, false, false, false, false, false}));
  // Items without a rule are never disabled.
  for (QAction* a : {Item(w, "mnuSelectAll"), Item(w, "mnuInsertDate"), Item(w, "mnuInsertTime"),
                     Item(w, "mnuWordWrap"), Item(w, "mnuContents")})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  Item(w, "mnuUndo")->trigger();
  EXPECT_FALSE(Button(w, "SpeedButtonUndo")->isEnabled());
}

TEST_F(EditingCommands, ToolsAndFileCommandsNeedText) {
  TMainKelvo98& w = StartWith("");
  const auto states = [&] {
    return States({Item(w, "mnuFind"), Item(w, "mnuReplace"), Item(w, "mnuSpellCheck"),
                   Item(w, "mnuPrint"), Item(w, "mnuPrintQuick"), Item(w, "mnuPrintSelected"),
                   Item(w, "SpeedButtonPrint")});
  };
  EXPECT_EQ(states(), std::vector<bool>(7, false));
  EXPECT_TRUE(Item(w, "mnuExplorer")->isEnabled());
  w.Memo().setPlainText("a");
  // Print Selected does not depend on the selection.
  EXPECT_EQ(states(), std::vector<bool>(7, true));
  w.Memo().Clear();
  EXPECT_EQ(states(), std::vector<bool>(7, false));
}

TEST_F(EditingCommands, ShortcutsRunOnlyEnabledItemsAndNeverReachTheControl) {
  StartWith("one two");
  QApplication::clipboard()->setText("kept");
  Select(3, 0);
  Press(Qt::Key_Z, Qt::ControlModifier);       // nothing to undo
  Press(Qt::Key_X, Qt::ControlModifier);       // nothing selected: nothing happens
  Press(Qt::Key_Delete, Qt::ControlModifier);  // the control would delete a word
  EXPECT_EQ(Text(), "one two");
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
  EXPECT_TRUE(Boxes.Boxes().empty());

  Select(4, 3);
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Text(), "one ");
  EXPECT_EQ(QApplication::clipboard()->text(), "two");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), "one two");

  // Ctrl+Del deletes the selection without touching the clipboard.
  Select(0, 4);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Text(), "two");
  EXPECT_EQ(QApplication::clipboard()->text(), "two");
}

TEST_F(EditingCommands, TheWindowsShortcutsTakeTheKeysWhereverTheFocusIs) {
  StartWith("one two");
  TMainKelvo98& w = *Window;
  // With the control hidden (as during a load) the window gets the keys.
  w.Memo().hide();
  Select(3, 0);
  PressKey(w, Qt::Key_X, Qt::ControlModifier);  // nothing selected: nothing happens
  EXPECT_EQ(Text(), "one two");
  Select(4, 3);
  PressKey(w, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Text(), "one ");
}

TEST_F(EditingCommands, CtrlAOpensSaveAsAndSelectsNothing) {
  TMainKelvo98& w = StartWith("text");
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(FileDialogs.SaveShown.size(), 1u);
  EXPECT_EQ(w.Memo().SelLength(), 0);
}

TEST_F(EditingCommands, CopyPasteSelectAllAndClearClipboard) {
  TMainKelvo98& w = StartWith("abc");
  Select(0, 2);
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "ab");
  Select(3, 0);
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(), "abcab");
  EXPECT_EQ(Panel(w, 1)->text(), "5 Characters");

  Item(w, "mnuSelectAll")->trigger();
  EXPECT_EQ(w.Memo().SelLength(), 5);
  EXPECT_TRUE(Button(w, "SpeedButtonCut")->isEnabled());
  Item(w, "mnuDelete")->trigger();
  EXPECT_EQ(Text(), "");
  EXPECT_FALSE(Button(w, "SpeedButtonFind")->isEnabled());

  Button(w, "SpeedButtonPaste")->click();
  EXPECT_EQ(Text(), "ab");
  Item(w, "mnuClearClipboard")->trigger();
  const QMimeData* cleared = QApplication::clipboard()->mimeData();
  EXPECT_FALSE(cleared && cleared->hasText());
  EXPECT_FALSE(Button(w, "SpeedButtonPaste")->isEnabled());
}

TEST_F(EditingCommands, DateAndTimeReplaceTheSelectionWithTheUsersSeparators) {
  TMainKelvo98& w = StartWith("<abc>");
  const TDateTimeSeparators s = SystemDateTimeSeparators();
  Select(1, 3);
  Press(Qt::Key_F5);  // 2:05 PM on 7 March 1998
  EXPECT_EQ(Text(), "<3" + s.Date + "7" + s.Date + "98 >");
  Press(Qt::Key_F6);
  EXPECT_EQ(Text(), "<3" + s.Date + "7" + s.Date + "98 2" + s.Time + "05 PM >");
  Clock.Time = QDateTime(QDate(2001, 12, 25), QTime(0, 9));
  Button(w, "SpeedButtonTime")->click();
  Button(w, "SpeedButtonDate")->click();
  EXPECT_TRUE(Text().endsWith("12" + s.Time + "09 AM 12" + s.Date + "25" + s.Date + "01 >"));
}

TEST_F(EditingCommands, TabCollapsesTheSelectionAndInsertsFiveBlanks) {
  TMainKelvo98& w = StartWith("one word here");
  Select(4, 4);
  Press(Qt::Key_Tab);
  EXPECT_EQ(Text(), "one      word here");
  EXPECT_EQ(w.Memo().SelLength(), 0);
  EXPECT_EQ(w.Memo().SelStart(), 9);
  // With a modifier, or while the key is held, Tab inserts nothing.
  Press(Qt::Key_Tab, Qt::ControlModifier);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  PressKey(w.Memo(), Qt::Key_Tab, Qt::NoModifier, {}, true);
  EXPECT_EQ(Text(), "one      word here");
}

TEST_F(EditingCommands, InsertKeyBeepsAndStillSwitchesToOverwrite) {
  TMainKelvo98& w = StartWith("abc");
  Press(Qt::Key_Insert);
  EXPECT_EQ(Application.Beeps, 1);
  EXPECT_TRUE(w.Memo().overwriteMode());
  Press(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Application.Beeps, 1);
}

// What keys, the mouse and commands do to the text and the selection shows
// at once, before the key is let go.
TEST_F(EditingCommands, KeysAndCommandsUpdateTheStatesAsTheyChangeTheText) {
  TMainKelvo98& w = StartWith("");
  ASSERT_FALSE(Button(w, "SpeedButtonFind")->isEnabled());
  ActivateWindowOf(w.Memo());
  QTest::simulateEvent(&w.Memo(), true, Qt::Key_A, Qt::NoModifier, "a", false);
  EXPECT_EQ(Text(), "a");
  EXPECT_TRUE(Button(w, "SpeedButtonFind")->isEnabled());
  EXPECT_TRUE(Button(w, "SpeedButtonUndo")->isEnabled());
  QTest::simulateEvent(&w.Memo(), false, Qt::Key_A, Qt::NoModifier, "a", false);
  Press(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_TRUE(Button(w, "SpeedButtonCut")->isEnabled());
  Press(Qt::Key_Right);
  EXPECT_FALSE(Button(w, "SpeedButtonCut")->isEnabled());
  Item(w, "mnuSelectAll")->trigger();
  Item(w, "mnuDelete")->trigger();
  EXPECT_FALSE(Button(w, "SpeedButtonFind")->isEnabled());
  Button(w, "SpeedButtonDate")->click();
  EXPECT_TRUE(Button(w, "SpeedButtonFind")->isEnabled());
  EXPECT_EQ(Panel(w, 1)->text(), QString::number(Text().size()) + " Characters");
}

TEST_F(EditingCommands, PasteFollowsTheClipboardsChangeSignal) {
  TMainKelvo98& w = StartWith("abc");
  ASSERT_FALSE(Button(w, "SpeedButtonPaste")->isEnabled());
  {
    // A change the clipboard does not report is not seen by the keys...
    const QSignalBlocker unreported(QApplication::clipboard());
    QApplication::clipboard()->setText("t");
  }
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(), "abc");
  EXPECT_FALSE(Button(w, "SpeedButtonPaste")->isEnabled());
  // ...but the Edit menu and the popup menu ask the clipboard themselves.
  for (const char* menu : {"mnuEdit", "PopupMenu1"}) {
    {
      const QSignalBlocker unreported(QApplication::clipboard());
      QApplication::clipboard()->setText("t");
    }
    emit Menu(w, menu)->aboutToShow();
    EXPECT_TRUE(Item(w, "mnuPaste")->isEnabled()) << menu;
    EXPECT_TRUE(Button(w, "SpeedButtonPaste")->isEnabled()) << menu;
    QApplication::clipboard()->clear();
    EXPECT_FALSE(Button(w, "SpeedButtonPaste")->isEnabled()) << menu;
  }
}

TEST_F(EditingCommands, WordWrapKeepsTheModifiedStateAndEmptiesTheUndoHistory) {
  for (const bool changed : {true, false}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    const QString path = WriteFile("doc.txt", "some words\nmore words");
    TMainKelvo98& w = Start({path});
    if (changed) TypeText(w.Memo(), "x");
    w.Memo().SetSelStart(5);
    ASSERT_EQ(w.Memo().Modified(), changed);

    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(Item(w, "mnuWordWrap")->isChecked());
    EXPECT_TRUE(w.Memo().WordWrap());
    EXPECT_EQ(w.Memo().ParagraphLeftIndent(), 0);
    EXPECT_EQ(w.Memo().Modified(), changed);
    // Whatever there was to undo is gone, in the menu and the toolbar alike.
    EXPECT_FALSE(w.Memo().CanUndo());
    emit Menu(w, "mnuEdit")->aboutToShow();
    EXPECT_FALSE(Item(w, "mnuUndo")->isEnabled());
    EXPECT_FALSE(Button(w, "SpeedButtonUndo")->isEnabled());
    EXPECT_EQ(w.Memo().SelStart(), 0);
    // The scroll bars stay as the start-up chose them.
    EXPECT_EQ(w.Memo().ScrollBars(), TRichEdit::ssBoth);
    EXPECT_FALSE(w.Memo().isHidden());

    Item(w, "mnuWordWrap")->trigger();
    EXPECT_FALSE(w.Memo().WordWrap());
    EXPECT_EQ(w.Memo().ParagraphFirstIndent(), 6);
    EXPECT_EQ(w.Memo().ParagraphLeftIndent(), 6);
    EXPECT_EQ(w.Memo().Modified(), changed);
    EXPECT_EQ(Screen.Cursor(), Qt::ArrowCursor);
    // Ctrl+Z then has nothing to take back: the typed character stays.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Memo().GetTextBuf(),
              changed ? "xsome words\nmore words" : "some words\nmore words");
    Window.reset();
  }
}

}  // namespace
