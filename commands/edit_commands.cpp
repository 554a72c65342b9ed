#include "edit_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QToolButton>

#include "application.h"
#include "clock.h"
#include "date_time_text.h"
#include "rich_edit.h"
#include "screen.h"

namespace {

const QString kTabBlanks = QStringLiteral("     ");

// A round trip to the display server when another program owns the
// clipboard: asked when the clipboard changes, not on every key.
bool ClipboardHoldsText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

bool WithoutShiftCtrlAlt(const QKeyEvent* event) {
  return !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

TEditCommands::TEditCommands(const TServices& services, TRichEdit& memo,
                             const TEditControls& controls, QObject* parent)
    : QObject(parent),
      FServices(services),
      FMemo(memo),
      FControls(controls),
      FClipboardHoldsText(ClipboardHoldsText()) {
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { FClipboardHoldsText = ClipboardHoldsText(); });
}

void TEditCommands::UpdateSpeedButtons() {
  const bool hasText = FMemo.GetTextLen() > 0;
  const bool hasSelection = FMemo.SelLength() > 0;
  FControls.SpeedButtonFind->setEnabled(hasText);
  FControls.SpeedButtonCut->setEnabled(hasSelection);
  FControls.SpeedButtonUndo->setEnabled(FMemo.CanUndo());
  FControls.SpeedButtonCopy->setEnabled(hasSelection);
  FControls.SpeedButtonPaste->setEnabled(FClipboardHoldsText);
  FControls.SpeedButtonPrint->setEnabled(hasText);
  FControls.SpeedButtonSpell->setEnabled(hasText);
}

void TEditCommands::SetTextIndent(double points, bool showAfterwards) {
  FMemo.hide();
  FMemo.selectAll();
  FMemo.SetParagraphFirstIndent(points);
  FMemo.SetParagraphLeftIndent(points);
  EmptyUndoBuffer();
  FMemo.SetSelStart(0);
  if (showAfterwards) FMemo.show();
}

void TEditCommands::EmptyUndoBuffer() { FMemo.EmptyUndoBuffer(); }

void TEditCommands::mnuUndoClick() {
  FMemo.Undo();
  UpdateSpeedButtons();
}
void TEditCommands::popUndoClick() { mnuUndoClick(); }

void TEditCommands::mnuCutClick() {
  FMemo.CutToClipboard();
  UpdateSpeedButtons();
}
void TEditCommands::popCutClick() { mnuCutClick(); }

void TEditCommands::mnuCopyClick() {
  FMemo.CopyToClipboard();
  UpdateSpeedButtons();
}
void TEditCommands::popCopyClick() { mnuCopyClick(); }

void TEditCommands::mnuPasteClick() {
  FMemo.PasteFromClipboard();
  UpdateSpeedButtons();
}
void TEditCommands::popPasteClick() { mnuPasteClick(); }

void TEditCommands::mnuDeleteClick() {
  FMemo.ClearSelection();
  UpdateSpeedButtons();
}
void TEditCommands::popDeleteClick() { mnuDeleteClick(); }

void TEditCommands::mnuSelectAllClick() {
  FMemo.SelectAll();
  UpdateSpeedButtons();
}
void TEditCommands::popSelectAllClick() { mnuSelectAllClick(); }

void TEditCommands::mnuClearClipboardClick() {
  QGuiApplication::clipboard()->clear();
  UpdateSpeedButtons();
}
void TEditCommands::ClearClipboard1Click() { mnuClearClipboardClick(); }

void TEditCommands::mnuInsertDateClick() {
  FMemo.SetSelText(DateText(FServices.Clock->Now(), SystemDateTimeSeparators()) + QLatin1Char(' '));
  UpdateSpeedButtons();
}

void TEditCommands::mnuInsertTimeClick() {
  FMemo.SetSelText(TimeText(FServices.Clock->Now(), SystemDateTimeSeparators()) + QLatin1Char(' '));
  UpdateSpeedButtons();
}

void TEditCommands::mnuWordWrapClick(bool wrap) {
  // The caret goes to the start first, so that the text is laid out anew at
  // the top; then the indent and the wrap change together, in one layout.
  // Nothing is painted until the event loop runs, so the control is painted
  // once, at the end, without being hidden. Neither changes the text: the undo
  // history stays.
  FServices.Screen->SetCursor(Qt::WaitCursor);
  const bool modified = FMemo.Modified();
  if (FMemo.SelStart() != 0 || FMemo.SelLength() != 0) {
    // Scrolled to the top first, the caret is shown there without laying out
    // the lines around its old place.
    FMemo.verticalScrollBar()->setValue(0);
    FMemo.horizontalScrollBar()->setValue(0);
    FMemo.SetSelStart(0);
  }
  FMemo.SetWordWrapAndIndent(wrap, wrap ? WrappedIndent : UnwrappedIndent);
  FMemo.SetModified(modified);
  FServices.Screen->SetCursor(Qt::ArrowCursor);
  FMemo.setFocus();
}

void TEditCommands::EnableEditItems(const TEditControls::TEditItems& items) {
  const bool hasSelection = FMemo.SelLength() > 0;
  // A menu asks afresh, so that it is right even if a change went unreported.
  FClipboardHoldsText = ClipboardHoldsText();
  const bool hasText = FClipboardHoldsText;
  items.Cut->setEnabled(hasSelection);
  items.Undo->setEnabled(FMemo.CanUndo());
  items.Copy->setEnabled(hasSelection);
  items.Paste->setEnabled(hasText);
  items.ClearClipboard->setEnabled(hasText);
  items.Delete->setEnabled(hasSelection);
}

void TEditCommands::mnuEditClick() {
  EnableEditItems(FControls.EditMenu);
  UpdateSpeedButtons();
}

void TEditCommands::PopupMenu1Popup() {
  EnableEditItems(FControls.PopupMenu);
  UpdateSpeedButtons();
}

void TEditCommands::mnuToolsClick() {
  const bool hasText = FMemo.GetTextLen() > 0;
  FControls.mnuFind->setEnabled(hasText);
  FControls.mnuReplace->setEnabled(hasText);
  FControls.mnuSpellCheck->setEnabled(hasText);
}

void TEditCommands::mnuFileClick() {
  const bool hasText = FMemo.GetTextLen() > 0;
  FControls.mnuPrint->setEnabled(hasText);
  FControls.mnuPrintQuick->setEnabled(hasText);
  FControls.mnuPrintSelected->setEnabled(hasText);
}

void TEditCommands::MainMemoSelectionChange() {
  // While the control is hidden its text is being loaded or re-indented, and
  // the selection moves as part of that work.
  if (FMemo.isHidden() || FMemo.WordWrap()) return;
  if (FMemo.ParagraphFirstIndent() != UnwrappedIndent ||
      FMemo.ParagraphLeftIndent() != UnwrappedIndent)
    SetTextIndent(UnwrappedIndent);
}

void TEditCommands::MainMemoKeyDown(QKeyEvent* event) {
  // The key still reaches the control, which switches insert and overwrite.
  if (event->key() == Qt::Key_Insert && WithoutShiftCtrlAlt(event)) FServices.Application->Beep();
}

void TEditCommands::MainMemoKeyUp(QKeyEvent* event) {
  // A held key repeats its release; the blanks go in once, when it is let go.
  if (event->key() == Qt::Key_Tab && WithoutShiftCtrlAlt(event) && !event->isAutoRepeat()) {
    FMemo.SetSelStart(FMemo.SelStart());
    FMemo.SetSelText(kTabBlanks);
  }
  UpdateSpeedButtons();
}

void TEditCommands::MemoMouseMove() { UpdateSpeedButtons(); }

void TEditCommands::pnlSpeedBarMouseMove() { UpdateSpeedButtons(); }
