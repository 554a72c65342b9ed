// The editing commands of the Edit menu, the popup menu and the toolbar, the
// rules that enable them, and the key and mouse handlers of the editing control
// that keep those rules current.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

#include "application.h"
#include "clock.h"
#include "datetimetext.h"
#include "kelvo98u1.h"
#include "richedit.h"
#include "screen.h"

namespace {

// MainMemoSelectionChange compares this exactly with the indents the control reports, so it must
// be a value that comes back from the control unchanged; otherwise every selection change in
// unwrapped text would re-indent the whole text again.
constexpr double kUnwrappedIndent = 6;  // points, first and left indent
constexpr double kWrappedIndent = 0;
// Five blanks, put in by MainMemoKeyUp when a plain Tab is let go.
const QString kTabBlanks = QStringLiteral("     ");

// The clipboard may offer no data object at all, which counts as no text. Data without a text
// form, such as a bare picture, gives false too, so Paste and Clear Clipboard are then disabled.
bool ClipboardHoldsText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

// Other modifiers are let through: a key on the numeric keypad carries KeypadModifier and still
// counts as plain.
bool WithoutShiftCtrlAlt(const QKeyEvent* event) {
  return !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// The Edit menu and the popup menu enable their items by the same rules.
struct TEditItems {
  // Both callers fill this by position and all members have one type, so the compiler does not
  // notice two swapped items. Keep the order here and in the two initializer lists the same.
  QAction *Undo, *Cut, *Copy, *Paste, *Delete, *ClearClipboard;
};

// Reads the control and the clipboard once, then sets all six items from that. With three
// characters selected and a picture on the clipboard, Cut, Copy and Delete are enabled while Paste
// and Clear Clipboard are not.
void EnableEditItems(const TEditItems& items, const TRichEdit& memo) {
  const bool hasSelection = memo.SelLength() > 0;
  const bool hasText = ClipboardHoldsText();
  items.Cut->setEnabled(hasSelection);
  items.Undo->setEnabled(memo.CanUndo());
  items.Copy->setEnabled(hasSelection);
  items.Paste->setEnabled(hasText);
  items.ClearClipboard->setEnabled(hasText);
  items.Delete->setEnabled(hasSelection);
}

}  // namespace

// Works the buttons out afresh from the control and the clipboard and keeps no state, so it may be
// called at any time and as often as needed. Menu items are not touched; they are set as their
// menu opens.
void TMainKelvo98::UpdateSpeedButtons() {
  const bool hasText = MainMemo->GetTextLen() > 0;
  const bool hasSelection = MainMemo->SelLength() > 0;
  SpeedButtonFind->setEnabled(hasText);
  SpeedButtonCut->setEnabled(hasSelection);
  SpeedButtonUndo->setEnabled(MainMemo->CanUndo());
  SpeedButtonCopy->setEnabled(hasSelection);
  SpeedButtonPaste->setEnabled(ClipboardHoldsText());
  SpeedButtonPrint->setEnabled(hasText);
  SpeedButtonSpell->setEnabled(hasText);
}

// Like the commands below, this acts first and refreshes afterwards, because the buttons must show
// the state the command leaves behind.
void TMainKelvo98::mnuUndoClick() {
  MainMemo->Undo();
  UpdateSpeedButtons();
}
// The popup's item runs the menu's handler, so the two cannot drift apart and the refresh happens
// once.
void TMainKelvo98::popUndoClick() { mnuUndoClick(); }

// A cut changes both things the buttons depend on: the selection goes, which disables Cut and
// Copy, and the clipboard gains text, which enables Paste.
void TMainKelvo98::mnuCutClick() {
  MainMemo->CutToClipboard();
  UpdateSpeedButtons();
}
void TMainKelvo98::popCutClick() { mnuCutClick(); }

// The text stays as it is, but the clipboard may now hold text where it held none, so Paste has to
// be refreshed.
void TMainKelvo98::mnuCopyClick() {
  MainMemo->CopyToClipboard();
  UpdateSpeedButtons();
}
void TMainKelvo98::popCopyClick() { mnuCopyClick(); }

void TMainKelvo98::mnuPasteClick() {
  MainMemo->PasteFromClipboard();
  UpdateSpeedButtons();
}
void TMainKelvo98::popPasteClick() { mnuPasteClick(); }

void TMainKelvo98::mnuDeleteClick() {
  MainMemo->ClearSelection();
  UpdateSpeedButtons();
}
void TMainKelvo98::popDeleteClick() { mnuDeleteClick(); }

// In an empty text the selection's length stays 0, and the refresh leaves Cut and Copy disabled.
void TMainKelvo98::mnuSelectAllClick() {
  MainMemo->SelectAll();
  UpdateSpeedButtons();
}
void TMainKelvo98::popSelectAllClick() { mnuSelectAllClick(); }

void TMainKelvo98::mnuClearClipboardClick() {
  QGuiApplication::clipboard()->clear();
  UpdateSpeedButtons();
}
void TMainKelvo98::ClearClipboard1Click() { mnuClearClipboardClick(); }

void TMainKelvo98::mnuInsertDateClick() {
  // The date takes the place of the selection, and the blank after it separates it from whatever
  // is typed next.
  MainMemo->SetSelText(DateText(FServices.Clock->Now(), SystemDateTimeSeparators()) +
                       QLatin1Char(' '));
  UpdateSpeedButtons();
}

void TMainKelvo98::mnuInsertTimeClick() {
  MainMemo->SetSelText(TimeText(FServices.Clock->Now(), SystemDateTimeSeparators()) +
                       QLatin1Char(' '));
  UpdateSpeedButtons();
}

void TMainKelvo98::mnuWordWrapClick() {
  // The check mark has flipped as the item was chosen. The control is hidden
  // once for both the re-wrap and the re-indent, and shown once at the end.
  FServices.Screen->SetCursor(Qt::WaitCursor);
  // Re-wrapping and re-indenting can mark the text as changed although no character differs, so
  // the flag is read before both and put back after them.
  const bool modified = MainMemo->Modified();
  MainMemo->hide();
  const bool wrap = mnuWordWrap->isChecked();
  MainMemo->SetWordWrap(wrap);
  // Passing false leaves the control hidden, so that the show below is the only one.
  SetTextIndent(wrap ? kWrappedIndent : kUnwrappedIndent, false);
  MainMemo->show();
  MainMemo->SetModified(modified);
  FServices.Screen->SetCursor(Qt::ArrowCursor);
  // A hidden widget loses the keyboard focus and does not get it back when shown.
  MainMemo->setFocus();
}

void TMainKelvo98::mnuEditClick() {
  EnableEditItems({mnuUndo, mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuClearClipboard}, *MainMemo);
  UpdateSpeedButtons();
}

void TMainKelvo98::PopupMenu1Popup() {
  EnableEditItems({popUndo, popCut, popCopy, popPaste, popDelete, ClearClipboard1}, *MainMemo);
  UpdateSpeedButtons();
}

void TMainKelvo98::mnuToolsClick() {
  const bool hasText = MainMemo->GetTextLen() > 0;
  mnuFind->setEnabled(hasText);
  mnuReplace->setEnabled(hasText);
  mnuSpellCheck->setEnabled(hasText);
}

void TMainKelvo98::mnuFileClick() {
  const bool hasText = MainMemo->GetTextLen() > 0;
  mnuPrint->setEnabled(hasText);
  mnuPrintQuick->setEnabled(hasText);
  mnuPrintSelected->setEnabled(hasText);
}

void TMainKelvo98::MainMemoSelectionChange() {
  // While the control is hidden its text is being loaded or re-indented, and
  // the selection moves as part of that work.
  if (MainMemo->isHidden() || MainMemo->WordWrap()) return;
  // One differing indent is enough: 6 and 0 re-indents the whole text, 6 and 6 leaves it alone.
  if (MainMemo->ParagraphFirstIndent() != kUnwrappedIndent ||
      MainMemo->ParagraphLeftIndent() != kUnwrappedIndent)
    SetTextIndent(kUnwrappedIndent);
}

// Only the plain key beeps; Shift+Insert and Ctrl+Insert pass silently.
void TMainKelvo98::MainMemoKeyDown(QKeyEvent* event) {
  // The key still reaches the control, which switches insert and overwrite.
  if (event->key() == Qt::Key_Insert && WithoutShiftCtrlAlt(event)) FServices.Application->Beep();
}

void TMainKelvo98::MainMemoKeyUp(QKeyEvent* event) {
  // A held key repeats its release; the blanks go in once, when it is let go.
  if (event->key() == Qt::Key_Tab && WithoutShiftCtrlAlt(event) && !event->isAutoRepeat()) {
    MainMemo->SetSelStart(MainMemo->SelStart());
    MainMemo->SetSelText(kTabBlanks);
  }
  // Runs for every released key, since typing, deleting or moving with Shift held may have changed
  // the text, the selection or what can be undone.
  UpdateSpeedButtons();
}

// Mouse moves also pick up what no key release reports, such as a selection being dragged or text
// copied in another program.
void TMainKelvo98::MemoMouseMove() { UpdateSpeedButtons(); }

void TMainKelvo98::pnlSpeedBarMouseMove() { UpdateSpeedButtons(); }

// Call this once, after the menus, buttons and control exist: a second call would connect
// everything again, and one click would then paste or insert twice.
void TMainKelvo98::SetupEditingCommands() {
  const struct {
    QAction* Item;
    void (TMainKelvo98::*Handler)();
  } items[] = {
      {mnuUndo, &TMainKelvo98::mnuUndoClick},
      {popUndo, &TMainKelvo98::popUndoClick},
      {mnuCut, &TMainKelvo98::mnuCutClick},
      {popCut, &TMainKelvo98::popCutClick},
      {mnuCopy, &TMainKelvo98::mnuCopyClick},
      {popCopy, &TMainKelvo98::popCopyClick},
      {mnuPaste, &TMainKelvo98::mnuPasteClick},
      {popPaste, &TMainKelvo98::popPasteClick},
      {mnuDelete, &TMainKelvo98::mnuDeleteClick},
      {popDelete, &TMainKelvo98::popDeleteClick},
      {mnuSelectAll, &TMainKelvo98::mnuSelectAllClick},
      {popSelectAll, &TMainKelvo98::popSelectAllClick},
      {mnuClearClipboard, &TMainKelvo98::mnuClearClipboardClick},
      {ClearClipboard1, &TMainKelvo98::ClearClipboard1Click},
      {mnuInsertDate, &TMainKelvo98::mnuInsertDateClick},
      {mnuInsertTime, &TMainKelvo98::mnuInsertTimeClick},
      {mnuWordWrap, &TMainKelvo98::mnuWordWrapClick},
  };
  // The signal's checked argument is dropped because the handlers take none; mnuWordWrapClick
  // reads the check mark from the item itself.
  for (const auto& item : items) connect(item.Item, &QAction::triggered, this, item.Handler);

  const struct {
    QToolButton* Button;
    void (TMainKelvo98::*Handler)();
  } buttons[] = {
      {SpeedButtonUndo, &TMainKelvo98::mnuUndoClick},
      {SpeedButtonCut, &TMainKelvo98::mnuCutClick},
      {SpeedButtonCopy, &TMainKelvo98::mnuCopyClick},
      {SpeedButtonPaste, &TMainKelvo98::mnuPasteClick},
      {SpeedButtonDate, &TMainKelvo98::mnuInsertDateClick},
      {SpeedButtonTime, &TMainKelvo98::mnuInsertTimeClick},
  };
  for (const auto& b : buttons) connect(b.Button, &QToolButton::clicked, this, b.Handler);

  // The signal comes just before the menu appears, so the items already have their new states when
  // it is drawn.
  connect(mnuEdit, &QMenu::aboutToShow, this, &TMainKelvo98::mnuEditClick);
  connect(PopupMenu1, &QMenu::aboutToShow, this, &TMainKelvo98::PopupMenu1Popup);
  connect(mnuTools, &QMenu::aboutToShow, this, &TMainKelvo98::mnuToolsClick);
  connect(mnuFile, &QMenu::aboutToShow, this, &TMainKelvo98::mnuFileClick);

  connect(MainMemo, &QPlainTextEdit::selectionChanged, this,
          &TMainKelvo98::MainMemoSelectionChange);
  connect(MainMemo, &TRichEdit::KeyDown, this, &TMainKelvo98::MainMemoKeyDown);
  connect(MainMemo, &TRichEdit::KeyUp, this, &TMainKelvo98::MainMemoKeyUp);
  connect(MainMemo, &TRichEdit::MouseMove, this, &TMainKelvo98::MemoMouseMove);
}
