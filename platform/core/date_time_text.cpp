/*
 * Formats a moment as date, time or clock text with separators that can come from a locale.
 * SeparatorIn picks them out of the locale's short formats; the text functions receive them as an
 * argument and consult no locale themselves.
 */
#include "date_time_text.h"

namespace {

// The character after the first field of a QLocale date or time format, when it is
// a separator; `fallback` otherwise.
QString SeparatorIn(const QString& format, const QString& fallback) {
  qsizetype i = 0;
  bool quoted = false;
  // Finds the first field, passing over quoted text: in "'le' dd/MM" the scan stops at "dd", and
  // the separator is "/".
  for (; i < format.size() && (quoted || !format.at(i).isLetter()); ++i)
    if (format.at(i) == u'\'') quoted = !quoted;
  while (i < format.size() && format.at(i).isLetter()) ++i;
  // The format ended with its first field, or has no field.
  if (i == format.size()) return fallback;
  const QChar next = format.at(i);
  if (next.isSpace() || next.isDigit() || next == u'\'') return fallback;
  return QString(next);
}

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); }

}  // namespace

TDateTimeSeparators DateTimeSeparatorsOf(const QLocale& locale) {
  const TDateTimeSeparators usual;
  return {SeparatorIn(locale.dateFormat(QLocale::ShortFormat), usual.Date),
          SeparatorIn(locale.timeFormat(QLocale::ShortFormat), usual.Time)};
}

TDateTimeSeparators SystemDateTimeSeparators() { return DateTimeSeparatorsOf(QLocale::system()); }

QString DateText(const QDateTime& moment, const TDateTimeSeparators& separators) {
  const QDate date = moment.date();
  // The remainder is negative for a negative year, hence the second step: -5 becomes 95, while
  // 2007 becomes 7 and prints as "07".
  const int year = ((date.year() % 100) + 100) % 100;
  return QString::number(date.month()) + separators.Date + QString::number(date.day()) +
         separators.Date + TwoDigits(year);
}

QString TimeText(const QDateTime& moment, const TDateTimeSeparators& separators) {
  const QTime time = moment.time();
  // Hours 0 and 12 both leave remainder 0 and show as 12; 13 shows as 1.
  const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return QString::number(hour) + separators.Time + TwoDigits(time.minute()) +
         (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString ClockText(const QDateTime& moment, const TDateTimeSeparators& separators) {
  return DateText(moment, separators) + QStringLiteral("    ") + TimeText(moment, separators);
}
