/*
 * Checks the date, time and clock texts made from a moment, and the separators drawn from a
 * locale. The text functions take the separators as an argument, so the first three tests supply
 * them directly. The last test covers where separators come from, with no text being formatted.
 */
#include "date_time_text.h"

#include <gtest/gtest.h>

namespace {

// Local time with the seconds at zero; a day or hour out of range gives an invalid value, not an
// error.
QDateTime At(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

TEST(DateTimeText, UsualSeparatorsGiveMonthDayYearTwelveHourTimeAndFourBlanksBetween) {
  const TDateTimeSeparators usual;
  const QDateTime afternoon = At(1998, 3, 7, 14, 5);
  EXPECT_EQ(DateText(afternoon, usual), "3/7/98");
  EXPECT_EQ(TimeText(afternoon, usual), "2:05 PM");
  EXPECT_EQ(ClockText(afternoon, usual), "3/7/98    2:05 PM");
}

// Hours 0 and 12 both read as 12, and 13 starts again at 1. Hours and days lose their leading
// zero; minutes and the two-digit year keep it.
TEST(DateTimeText, HoursAndYearsAtTheirEdges) {
  const TDateTimeSeparators usual;
  const struct {
    QDateTime Moment;
    const char* Date;
    const char* Time;
  } cases[] = {
      {At(1998, 3, 7, 0, 0), "3/7/98", "12:00 AM"},  // midnight
      {At(1998, 3, 7, 0, 59), "3/7/98", "12:59 AM"},
      {At(1998, 3, 7, 11, 59), "3/7/98", "11:59 AM"},
      {At(1998, 3, 7, 12, 0), "3/7/98", "12:00 PM"},  // noon
      {At(1998, 3, 7, 13, 0), "3/7/98", "1:00 PM"},
      {At(2005, 12, 31, 23, 9), "12/31/05", "11:09 PM"},  // year with a leading zero
      {At(2000, 1, 1, 9, 5), "1/1/00", "9:05 AM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Moment.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(DateText(c.Moment, usual), c.Date);
    EXPECT_EQ(TimeText(c.Moment, usual), c.Time);
  }
}

TEST(DateTimeText, OtherSeparatorsStandForSlashAndColon) {
  const TDateTimeSeparators dotted{".", "."};
  const QDateTime afternoon = At(1998, 3, 7, 14, 5);
  EXPECT_EQ(ClockText(afternoon, dotted), "3.7.98    2.05 PM");
  // The date separator comes first in the braces. The dotted pair above cannot show that order, as
  // both its members are equal.
  EXPECT_EQ(DateText(afternoon, {"-", ":"}), "3-7-98");
}

TEST(DateTimeText, SeparatorsComeFromTheLocalesShortFormats) {
  const struct {
    const char* Locale;
    const char* Date;
    const char* Time;
  } cases[] = {
      // clang-format off
      {"en_US", "/", ":"},
      {"de_DE", ".", ":"},
      {"fi_FI", ".", "."},
      {"sv_SE", "-", ":"},
      {"fr_CA", "-", ":"},  // "HH 'h' mm": no time separator, the usual one is used
      {"C", "/", ":"},      // "d MMM yyyy": no date separator
      // clang-format on
  };
  for (const auto& c : cases) {
    // QLocale falls back to the C locale for a name it has no data for.
    const TDateTimeSeparators separators = DateTimeSeparatorsOf(QLocale(c.Locale));
    EXPECT_EQ(separators.Date, c.Date) << c.Locale;
    EXPECT_EQ(separators.Time, c.Time) << c.Locale;
  }
}

}  // namespace
