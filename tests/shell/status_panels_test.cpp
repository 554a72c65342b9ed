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
  Clock.Time = QDateTime(QDate(2000, 10, 1), QTime(0, 0));
  w.StatusPanels().ClockTimerTimer();
  EXPECT_EQ(Panel(w, 0)->text(), "10" + s.Date + "1" + s.Date + "00    12" + s.Time + "00 AM");
}

TEST_F(StatusBar, CharacterCountFollowsEveryChangeCountingLineBreaksOnce) {
  const QString path = WriteFile("doc.txt", "ab\r\ncd\r\n");
  TMainKelvo98& w = Start({path});
  EXPECT_EQ(Panel(w, 1)->text(), "6 Characters");
  TypeText(w.Memo(), "x\n");
  EXPECT_EQ(Panel(w, 1)->text(), "8 Characters");
  Item(w, "mnuNew")->trigger();  // answered Yes: saved, then cleared
  EXPECT_EQ(Panel(w, 1)->text(), "0 Characters");
}

TEST_F(StatusBar, HintPanelShowsTheLongHintOfWhatThePointerRestsOn) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  const auto enter = [](QWidget* widget) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(widget, &event);
  };
  enter(&w.Memo());
  EXPECT_EQ(Panel(w, 2)->text(), "Right-click mouse for popup menu");
  enter(w.findChild<QStatusBar*>("StatusBar1"));
  EXPECT_EQ(Panel(w, 2)->text(), "Load file by dropping on window");
  Item(w, "mnuCut")->showStatusText(&w);
  EXPECT_EQ(Panel(w, 2)->text(), "Delete selected text and copy to clipboard");
  Item(w, "mnuExit")->showStatusText(&w);
  EXPECT_EQ(Panel(w, 2)->text(), "Exit program with option to save changed file");
  EXPECT_EQ(Button(w, "SpeedButtonNew")->toolTip(), "New File");
  EXPECT_TRUE(Button(w, "SpeedButtonNew")->statusTip().isEmpty());
  // A toolbar button's long hint is empty: the panel is cleared.
  enter(&w.Memo());
  enter(Button(w, "SpeedButtonNew"));
  EXPECT_EQ(Panel(w, 2)->text(), "");
}

}  // namespace
