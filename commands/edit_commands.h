#pragma once

#include <QList>
#include <QObject>

#include "services.h"

class QAction;
class QKeyEvent;
class TRichEdit;

// The Edit menu's commands (the popup menu shows most of them too), Insert
// Date and Time, Word Wrap with the paragraph indent it goes with, the rules
// that enable the window's commands, and the editing control's key handlers.
//
// Each command is one action, shared by the menus, the toolbar and the keys.
// Its enabled state follows the control's and the clipboard's signals as they
// change, so that a shortcut runs only when its menu item would be enabled.
class TEditCommands : public QObject {
  Q_OBJECT

 public:
  static constexpr double UnwrappedIndent = 6;  // points, first and left indent
  static constexpr double WrappedIndent = 0;

  TEditCommands(const TServices& services, TRichEdit& memo, QObject* parent = nullptr);

  QAction* mnuUndo() const { return FUndo; }
  QAction* mnuCut() const { return FCut; }
  QAction* mnuCopy() const { return FCopy; }
  QAction* mnuPaste() const { return FPaste; }
  QAction* mnuDelete() const { return FDelete; }
  QAction* mnuSelectAll() const { return FSelectAll; }
  QAction* mnuClearClipboard() const { return FClearClipboard; }
  QAction* mnuInsertDate() const { return FInsertDate; }
  QAction* mnuInsertTime() const { return FInsertTime; }
  QAction* mnuWordWrap() const { return FWordWrap; }

  // Commands of other menus that need text to work on (Find, Spell Check,
  // the prints): enabled only while the text is not empty.
  void EnableWhileText(const QList<QAction*>& commands);

  // The enabled states that follow the control (text, selection, undo), from
  // the control as it is; constant time. The clipboard's commands follow its
  // change signal, and a menu's opening (mnuEditClick).
  void UpdateSpeedButtons();
  // Gives the whole text the paragraph indent `points`: the undo history is
  // emptied and the caret goes to the start. The control is hidden meanwhile
  // and shown again unless `showAfterwards` is false.
  void SetTextIndent(double points, bool showAfterwards = true);
  void EmptyUndoBuffer();

  void mnuUndoClick();
  void mnuCutClick();
  void mnuCopyClick();
  void mnuPasteClick();
  void mnuDeleteClick();
  void mnuSelectAllClick();
  void mnuClearClipboardClick();
  void mnuInsertDateClick();
  void mnuInsertTimeClick();
  // `wrap`: the item's check mark, which has flipped as it was chosen.
  void mnuWordWrapClick(bool wrap);

  // The Edit menu or the popup menu opens: the clipboard is asked afresh, so
  // that a change another program made and the display did not report shows.
  void mnuEditClick();

  void MainMemoSelectionChange();
  void MainMemoKeyDown(QKeyEvent* event);
  void MainMemoKeyUp(QKeyEvent* event);

 private:
  void EnableSelectionCommands(bool hasSelection);
  void EnableClipboardCommands(bool clipboardHoldsText);
  void EnableTextCommands();

  TServices FServices;
  TRichEdit& FMemo;
  QAction *FUndo, *FCut, *FCopy, *FPaste, *FDelete, *FSelectAll, *FClearClipboard, *FInsertDate,
      *FInsertTime, *FWordWrap;
  QList<QAction*> FTextCommands;
};
