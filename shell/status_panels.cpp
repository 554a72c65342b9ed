#include "status_panels.h"

#include <QLabel>

#include "application.h"
#include "clock.h"
#include "date_time_text.h"
#include "rich_edit.h"

TStatusPanels::TStatusPanels(const TServices& services, const TRichEdit& memo, QLabel* clock,
                             QLabel* characters, QLabel* hint, QObject* parent)
    : QObject(parent),
      FServices(services),
      FMemo(memo),
      FClock(clock),
      FCharacters(characters),
      FHint(hint) {
  FClockTimer.setObjectName(QStringLiteral("ClockTimer"));
  FClockTimer.setInterval(30000);
  connect(&FClockTimer, &QTimer::timeout, this, &TStatusPanels::ClockTimerTimer);
  FClockTimer.start();
}

void TStatusPanels::ClockTimerTimer() {
  FClock->setText(ClockText(FServices.Clock->Now(), SystemDateTimeSeparators()));
}

void TStatusPanels::ShowCharacterCount() {
  FCharacters->setText(QString::number(FMemo.GetTextLen()) + QStringLiteral(" Characters"));
}

void TStatusPanels::DisplayHint() { FHint->setText(FServices.Application->Hint()); }
