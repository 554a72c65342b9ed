#include "status_panels.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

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
  for (QLabel* panel : {FClock, FCharacters}) panel->installEventFilter(this);
  FitPanels();
}

namespace {

constexpr int kDescribedWidth = 130;

// `text` with every digit replaced by the font's widest digit.
QString WithWidestDigits(QString text, const QFontMetrics& metrics) {
  QChar widest = QLatin1Char('0');
  for (char digit = '0'; digit <= '9'; ++digit)
    if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
      widest = QLatin1Char(digit);
  for (QChar& c : text)
    if (c.isDigit()) c = widest;
  return text;
}

// The width `panel` needs to show each of `texts` whole, frame and margins included.
int WidthFor(QLabel* panel, const QStringList& texts) {
  const QString shown = panel->text();
  // A label's size hint never falls below its minimum size: the width fixed
  // for the last font is let go first.
  panel->setMinimumWidth(0);
  int width = kDescribedWidth;
  for (const QString& text : texts) {
    panel->setText(WithWidestDigits(text, panel->fontMetrics()));
    width = std::max(width, panel->sizeHint().width());
  }
  panel->setText(shown);
  return width;
}

}  // namespace

void TStatusPanels::FitPanels() {
  // The longest clock texts: two-digit month, day and hour, in either half of the day.
  const TDateTimeSeparators separators = SystemDateTimeSeparators();
  const QDate date(1998, 12, 28);
  FClock->setFixedWidth(WidthFor(FClock, {ClockText(QDateTime(date, QTime(12, 58)), separators),
                                          ClockText(QDateTime(date, QTime(10, 58)), separators)}));
  // The editing control holds at most 1,000,000 characters.
  FCharacters->setFixedWidth(WidthFor(FCharacters, {QStringLiteral("1000000 Characters")}));
}

bool TStatusPanels::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitPanels();
  return QObject::eventFilter(watched, event);
}

void TStatusPanels::ClockTimerTimer() {
  FClock->setText(ClockText(FServices.Clock->Now(), SystemDateTimeSeparators()));
}

void TStatusPanels::ShowCharacterCount() {
  FCharacters->setText(QString::number(FMemo.GetTextLen()) + QStringLiteral(" Characters"));
}

void TStatusPanels::DisplayHint() { FHint->setText(FServices.Application->Hint()); }
