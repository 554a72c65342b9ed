#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The user's date and time separators: what stands for "/" in "M/D/YY" and for ":"
// in "H:MM AM/PM".
struct TDateTimeSeparators {
  QString Date = QStringLiteral("/");
  QString Time = QStringLiteral(":");
};

// The separators of `locale`: the character that follows the first field of its
// short date and short time formats ("dd.MM.yy" gives ".", "H.mm" gives "."). When
// that is a blank, a letter or a quoted text ("d MMM yyyy", "HH 'h' mm"), the locale
// has no separator of that kind and "/" or ":" is used.
TDateTimeSeparators DateTimeSeparatorsOf(const QLocale& locale);

// The separators of the user's locale (QLocale::system()).
TDateTimeSeparators SystemDateTimeSeparators();

// "M/D/YY": month and day without leading zeros, the year modulo 100 in two digits.
QString DateText(const QDateTime& moment, const TDateTimeSeparators& separators);

// "H:MM AM/PM": the hour on the 12-hour clock without a leading zero (0 is 12), the
// minute in two digits, a blank, then "AM" for hours 0 to 11 or "PM" for 12 to 23.
// AM and PM are always these English capitals, whatever the locale.
QString TimeText(const QDateTime& moment, const TDateTimeSeparators& separators);

// The status-bar clock: the date text, four blanks, the time text.
QString ClockText(const QDateTime& moment, const TDateTimeSeparators& separators);
