// The status bar's panels: the clock, the character count and the hint.
#include <QLabel>

#include "application.h"
#include "clock.h"
#include "datetimetext.h"
#include "kelvo98u1.h"
#include "richedit.h"

// The text is rebuilt in full from GetTextLen, so the panel keeps no count that could drift from
// the memo.
void TMainKelvo98::ShowCharacterCount() {
  StatusPanels[1]->setText(QString::number(MainMemo->GetTextLen()) + QStringLiteral(" Characters"));
}

void TMainKelvo98::DisplayHint() { StatusPanels[2]->setText(FServices.Application->Hint()); }

void TMainKelvo98::ClockTimerTimer() {
  StatusPanels[0]->setText(ClockText(FServices.Clock->Now(), SystemDateTimeSeparators()));
}

void TMainKelvo98::MemoChange() {
  ShowCharacterCount();
  UpdateSpeedButtons();
  // A scroll bar that comes or goes changes the client height.
  const int clientHeight = MainMemo->viewport()->height();
  // The new height is stored only while the memo is visible, so a change made while it is hidden
  // stays pending until a later edit or MainMemoEnter.
  if (clientHeight != LastMemoClientHeight && MainMemo->isVisible()) {
    MainMemo->viewport()->update();
    LastMemoClientHeight = clientHeight;
  }
  if (MainMemo->isVisible()) MainMemo->setFocus();
}

void TMainKelvo98::MainMemoEnter() { LastMemoClientHeight = MainMemo->viewport()->height(); }

// Call once: a second call would double the connections, and each edit would run MemoChange twice.
void TMainKelvo98::SetupStatusBar() {
  connect(&ClockTimer, &QTimer::timeout, this, &TMainKelvo98::ClockTimerTimer);
  connect(MainMemo, &QPlainTextEdit::textChanged, this, &TMainKelvo98::MemoChange);
  connect(MainMemo, &TRichEdit::Enter, this, &TMainKelvo98::MainMemoEnter);
}
