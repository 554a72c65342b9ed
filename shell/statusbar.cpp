// The status bar's panels: the clock, the character count and the hint.
#include <QLabel>

#include "application.h"
#include "kelvo98u1.h"
#include "richedit.h"

void TMainKelvo98::ShowCharacterCount() {
  StatusPanels[1]->setText(QString::number(MainMemo->GetTextLen()) +
                           QStringLiteral(" Characters"));
}

void TMainKelvo98::DisplayHint() { StatusPanels[2]->setText(FServices.Application->Hint()); }
