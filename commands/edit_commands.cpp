#include "edit_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

#include "application.h"
#include "clock.h"
#include "command_action.h"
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

TEditCommands::TEditCommands(const TServices& services, TRichEdit& memo, QObject* parent)
    : QObject(parent),
      FServices(services),
      FMemo(memo),
      FUndo(NewCommand(this, "mnuUndo", QStringLiteral("&Undo"), {Qt::CTRL | Qt::Key_Z},
                       QStringLiteral("Undo last change to text"))),
      FCut(NewCommand(this, "mnuCut", QStringLiteral("C&ut"), {Qt::CTRL | Qt::Key_X},
                      QStringLiteral("Delete selected text and copy to clipboard"))),
      FCopy(NewCommand(this, "mnuCopy", QStringLiteral("&Copy"), {Qt::CTRL | Qt::Key_C},
                       QStringLiteral("Copy selected text to clipboard"))),
      FPaste(NewCommand(this, "mnuPaste", QStringLiteral("&Paste"), {Qt::CTRL | Qt::Key_V},
                        QStringLiteral("Paste contents of clipboard to screen"))),
      FDelete(NewCommand(this, "mnuDelete", QStringLiteral("De&lete"), {Qt::CTRL | Qt::Key_Delete},
                         QStringLiteral("Delete selected text"))),
      FSelectAll(NewCommand(this, "mnuSelectAll", QStringLiteral("Select &All"), {},
                            QStringLiteral("Highlight all text in window"))),
      FClearClipboard(NewCommand(this, "mnuClearClipboard", QStringLiteral("Clear Clip&board"), {},
                                 QStringLiteral("Clear Windows clipboard"))),
      FInsertDate(NewCommand(this, "mnuInsertDate", QStringLiteral("Insert &Date"), {Qt::Key_F5},
                             QStringLiteral("Insert today's date into text"))),
      FInsertTime(NewCommand(this, "mnuInsertTime", QStringLiteral("Insert &Time"), {Qt::Key_F6},
                             QStringLiteral("Insert present time into text"))),
      FWordWrap(NewCheckCommand(this, "mnuWordWrap", QStringLiteral("&Word Wrap"), false,
                                QStringLiteral("Activate word wrap for all screen text"),
                                {Qt::CTRL | Qt::Key_W})) {
  connect(FUndo, &QAction::triggered, this, &TEditCommands::mnuUndoClick);
  connect(FCut, &QAction::triggered, this, &TEditCommands::mnuCutClick);
  connect(FCopy, &QAction::triggered, this, &TEditCommands::mnuCopyClick);
  connect(FPaste, &QAction::triggered, this, &TEditCommands::mnuPasteClick);
  connect(FDelete, &QAction::triggered, this, &TEditCommands::mnuDeleteClick);
  connect(FSelectAll, &QAction::triggered, this, &TEditCommands::mnuSelectAllClick);
  connect(FClearClipboard, &QAction::triggered, this, &TEditCommands::mnuClearClipboardClick);
  connect(FInsertDate, &QAction::triggered, this, &TEditCommands::mnuInsertDateClick);
  connect(FInsertTime, &QAction::triggered, this, &TEditCommands::mnuInsertTimeClick);
  // A check item's mark has flipped when it triggers.
  connect(FWordWrap, &QAction::triggered, this, &TEditCommands::mnuWordWrapClick);

  // The states change where their causes do.
  connect(&FMemo, &QPlainTextEdit::undoAvailable, FUndo, &QAction::setEnabled);
  connect(&FMemo, &QPlainTextEdit::copyAvailable, this, &TEditCommands::EnableSelectionCommands);
  connect(&FMemo, &QPlainTextEdit::textChanged, this, &TEditCommands::EnableTextCommands);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { EnableClipboardCommands(ClipboardHoldsText()); });
  EnableClipboardCommands(ClipboardHoldsText());
  UpdateSpeedButtons();
}

void TEditCommands::EnableWhileText(const QList<QAction*>& commands) {
  FTextCommands += commands;
  EnableTextCommands();
}

void TEditCommands::EnableSelectionCommands(bool hasSelection) {
  for (QAction* command : {FCut, FCopy, FDelete}) command->setEnabled(hasSelection);
}

void TEditCommands::EnableClipboardCommands(bool clipboardHoldsText) {
  for (QAction* command : {FPaste, FClearClipboard}) command->setEnabled(clipboardHoldsText);
}

void TEditCommands::EnableTextCommands() {
  const bool hasText = FMemo.GetTextLen() > 0;
  for (QAction* command : std::as_const(FTextCommands)) command->setEnabled(hasText);
}

void TEditCommands::UpdateSpeedButtons() {
  EnableTextCommands();
  EnableSelectionCommands(FMemo.SelLength() > 0);
  FUndo->setEnabled(FMemo.CanUndo());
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

void TEditCommands::mnuUndoClick() { FMemo.Undo(); }

void TEditCommands::mnuCutClick() { FMemo.CutToClipboard(); }

void TEditCommands::mnuCopyClick() { FMemo.CopyToClipboard(); }

void TEditCommands::mnuPasteClick() { FMemo.PasteFromClipboard(); }

void TEditCommands::mnuDeleteClick() { FMemo.ClearSelection(); }

void TEditCommands::mnuSelectAllClick() { FMemo.SelectAll(); }

void TEditCommands::mnuClearClipboardClick() { QGuiApplication::clipboard()->clear(); }

void TEditCommands::mnuInsertDateClick() {
  FMemo.SetSelText(DateText(FServices.Clock->Now(), SystemDateTimeSeparators()) + QLatin1Char(' '));
}

void TEditCommands::mnuInsertTimeClick() {
  FMemo.SetSelText(TimeText(FServices.Clock->Now(), SystemDateTimeSeparators()) + QLatin1Char(' '));
}

void TEditCommands::mnuWordWrapClick(bool wrap) {
  // The caret goes to the start first, so that the text is laid out anew at
  // the top; then the indent and the wrap change together, in one layout.
  // Nothing is painted until the event loop runs, so the control is painted
  // once, at the end, without being hidden. The undo history goes, as every
  // re-indent empties it; its stacks are cleared without selecting the text.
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
  EmptyUndoBuffer();
  FMemo.SetModified(modified);
  FServices.Screen->SetCursor(Qt::ArrowCursor);
  FMemo.setFocus();
}

void TEditCommands::mnuEditClick() {
  EnableClipboardCommands(ClipboardHoldsText());
  UpdateSpeedButtons();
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
}
