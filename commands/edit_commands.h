#pragma once

#include <QObject>

#include "services.h"

class QAction;
class QKeyEvent;
class QToolButton;
class TRichEdit;

// The items and buttons whose enabled state follows the text, the selection,
// the undo history and the clipboard. They belong to the window.
struct TEditControls {
  // The Edit menu and the popup menu, enabled by the same rules.
  struct TEditItems {
    QAction *Undo, *Cut, *Copy, *Paste, *Delete, *ClearClipboard;
  };
  TEditItems EditMenu, PopupMenu;
  // Tools: enabled while there is text.
  QAction *mnuFind, *mnuReplace, *mnuSpellCheck;
  // File: the three prints, enabled while there is text.
  QAction *mnuPrint, *mnuPrintQuick, *mnuPrintSelected;
  QToolButton *SpeedButtonFind, *SpeedButtonUndo, *SpeedButtonCut, *SpeedButtonCopy,
      *SpeedButtonPaste, *SpeedButtonPrint, *SpeedButtonSpell;
};

// The Edit menu's and the popup menu's commands, Insert Date and Time, Word
// Wrap with the paragraph indent it goes with, the rules that enable menu
// items and toolbar buttons, and the editing control's key and mouse handlers
// that keep those rules current.
class TEditCommands : public QObject {
  Q_OBJECT

 public:
  static constexpr double UnwrappedIndent = 6;  // points, first and left indent
  static constexpr double WrappedIndent = 0;

  TEditCommands(const TServices& services, TRichEdit& memo, const TEditControls& controls,
                QObject* parent = nullptr);

  // The toolbar's enabled states; constant time and no round trip to the
  // display server, so it may run on every key and mouse move.
  void UpdateSpeedButtons();
  // Gives the whole text the paragraph indent `points`: the undo history is
  // emptied and the caret goes to the start. The control is hidden meanwhile
  // and shown again unless `showAfterwards` is false.
  void SetTextIndent(double points, bool showAfterwards = true);
  void EmptyUndoBuffer();

  void mnuUndoClick();
  void popUndoClick();
  void mnuCutClick();
  void popCutClick();
  void mnuCopyClick();
  void popCopyClick();
  void mnuPasteClick();
  void popPasteClick();
  void mnuDeleteClick();
  void popDeleteClick();
  void mnuSelectAllClick();
  void popSelectAllClick();
  void mnuClearClipboardClick();
  void ClearClipboard1Click();
  void mnuInsertDateClick();
  void mnuInsertTimeClick();
  // `wrap`: the item's check mark, which has flipped as it was chosen.
  void mnuWordWrapClick(bool wrap);

  // The menus' opening handlers: the enabling rules.
  void mnuEditClick();
  void PopupMenu1Popup();
  void mnuToolsClick();
  void mnuFileClick();

  void MainMemoSelectionChange();
  void MainMemoKeyDown(QKeyEvent* event);
  void MainMemoKeyUp(QKeyEvent* event);
  void MemoMouseMove();
  void pnlSpeedBarMouseMove();

 private:
  void EnableEditItems(const TEditControls::TEditItems& items);

  TServices FServices;
  TRichEdit& FMemo;
  TEditControls FControls;
  // Whether the clipboard holds text, kept from its change signal.
  bool FClipboardHoldsText;
};
