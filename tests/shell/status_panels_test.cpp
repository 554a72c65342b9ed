/*
 * Starts the main window through the shared fixture and reads the three panels of its status bar:
 * the clock, the character count and the hint. The clock is driven by setting the fixture's time
 * and calling the timer's handler directly, so no test waits for a real tick. The count is
 * followed through typing and clearing, and the hints through events sent to the widgets. The last
 * test changes the bar's font to see the panels widen and shrink again.
 */
#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

#include "date_time_text.h"
#include "key_presses.h"
#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

using StatusBar = TMainWindowTest;

TEST_F(StatusBar, ClockShowsDateAndTimeFromStartUpAndEveryTick) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();  // 2:05 PM on 7 March 1998
  const TDateTimeSeparators s = SystemDateTimeSeparators();
  EXPECT_EQ(Panel(w, 0)->text(), "3" + s.Date + "7" + s.Date + "98    2" + s.Time + "05 PM");
  EXPECT_EQ(w.StatusPanels().ClockTimer().interval(), 30000);
  // Midnight on the first of October 2000 covers three edges at once: hour 0 shows as 12 AM, the
  // year as 00, and a day below ten gets no leading zero.
  Clock.Time = QDateTime(QDate(2000, 10, 1), QTime(0, 0));
  w.StatusPanels().ClockTimerTimer();
  EXPECT_EQ(Panel(w, 0)->text(), "10" + s.Date + "1" + s.Date + "00    12" + s.Time + "00 AM");
}

TEST_F(StatusBar, CharacterCountFollowsEveryChangeCountingLineBreaksOnce) {
  const QString path = WriteFile("doc.txt", "ab\r\ncd\r\n");
  TMainKelvo98& w = Start({path});
  // The file has 8 bytes, but each CRLF counts once: 2 + 1 + 2 + 1 = 6. The `x` and the line break
  // typed next bring it to 8.
  EXPECT_EQ(Panel(w, 1)->text(), "6 Characters");
  TypeText(w.Memo(), "x\n");
  EXPECT_EQ(Panel(w, 1)->text(), "8 Characters");
  Item(w, "mnuNew")->trigger();  // answered Yes: saved, then cleared
  EXPECT_EQ(Panel(w, 1)->text(), "0 Characters");
}

TEST_F(StatusBar, HintPanelShowsTheLongHintOfWhatThePointerRestsOn) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  // Hands the widget an enter event directly, so the real pointer need not move.
  const auto enter = [](QWidget* widget) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(widget, &event);
  };
  enter(&w.Memo());
  EXPECT_EQ(Panel(w, 2)->text(), "Right-click mouse for popup menu");
  enter(w.findChild<QStatusBar*>("StatusBar1"));
  EXPECT_EQ(Panel(w, 2)->text(), "Load file by dropping on window");
  // Has the action announce its status text to the window, as happens when the pointer rests on a
  // menu item.
  Item(w, "mnuCut")->showStatusText(&w);
  EXPECT_EQ(Panel(w, 2)->text(), "Delete selected text and copy to clipboard");
  Item(w, "mnuExit")->showStatusText(&w);
  EXPECT_EQ(Panel(w, 2)->text(), "Exit program with option to save changed file");
  EXPECT_EQ(Button(w, "SpeedButtonNew")->toolTip(), "New File");
  // A toolbar button's long hint is empty: the panel is cleared.
  enter(&w.Memo());
  enter(Button(w, "SpeedButtonNew"));
  EXPECT_EQ(Panel(w, 2)->text(), "");
}

TEST_F(StatusBar, ClockAndCountPanelsFitTheirLongestTextsAtAnySystemFont) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  Clock.Time = QDateTime(QDate(1998, 12, 28), QTime(22, 58));  // 12/28/98    10:58 PM
  w.StatusPanels().ClockTimerTimer();
  w.Memo().setPlainText(QString(1000000, QLatin1Char('8')));
  ASSERT_EQ(Panel(w, 1)->text(), "1000000 Characters");
  auto* bar = w.findChild<QStatusBar*>("StatusBar1");
  for (const int points : {8, 14, 24}) {
    SCOPED_TRACE(points);
    QFont font = bar->font();
    font.setPointSize(points);
    bar->setFont(font);  // as a larger system font or another theme would
    for (int i : {0, 1}) {
      QLabel* panel = Panel(w, i);
      // 130 is the least width; beyond that a panel must be at least as wide as its text asks for
      // in the present font.
      EXPECT_GE(panel->width(), 130);
      EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->text().toStdString();
    }
  }
  // Back to a small font the panels keep their described width.
  QFont font = bar->font();
  // Shrinking must work as well: a panel that only ever grew would keep the width it had at 24
  // points.
  font.setPointSize(6);
  bar->setFont(font);
  EXPECT_EQ(Panel(w, 0)->width(), 130);
}

}  // namespace
