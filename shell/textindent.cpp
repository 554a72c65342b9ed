// The paragraph indent the text keeps while word wrap is off.
#include "kelvo98u1.h"
#include "richedit.h"

void TMainKelvo98::SetTextIndent(double points, bool showAfterwards) {
  MainMemo->hide();
  MainMemo->selectAll();
  MainMemo->SetParagraphFirstIndent(points);
  MainMemo->SetParagraphLeftIndent(points);
  EmptyUndoBuffer();
  MainMemo->SetSelStart(0);
  if (showAfterwards) MainMemo->show();
}

void TMainKelvo98::EmptyUndoBuffer() { MainMemo->EmptyUndoBuffer(); }
