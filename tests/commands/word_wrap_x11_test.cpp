#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "main_window_fixture.h"
#include "on_screen.h"
#include "rich_edit.h"

namespace {

using WordWrapOnADisplay = TMainWindowTest;

// What the display shows of the text area, the indent margin included and the
// scroll bars left out, once the X server shows what the control draws now.
QImage Shown(TRichEdit& memo) {
  QApplication::processEvents();  // the control's own layout and scroll bars first
  const QRect part(QPoint(0, 0), memo.viewport()->geometry().bottomRight());
  QImage shown;
  const bool drawn = WaitFor([&] {
    shown = OnScreen(memo, part);
    return shown == memo.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
  });
  EXPECT_TRUE(drawn) << "the display never showed what the text area draws";
  return shown;
}

bool Ink(QRgb pixel) { return qGray(pixel) < 128; }

// The leftmost column and the lowest row that hold ink.
int LeftmostInk(const QImage& image) {
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (Ink(image.pixel(x, y))) return x;
  return -1;
}
int LowestInk(const QImage& image) {
  for (int y = image.height() - 1; y >= 0; --y)
    for (int x = 0; x < image.width(); ++x)
      if (Ink(image.pixel(x, y))) return y;
  return -1;
}

// Word wrap on a real display: a long line wraps and the 6-point indent goes;
// switched off again, the text area looks exactly as it did.
TEST_F(WordWrapOnADisplay, WrapsWithoutTheIndentAndSwitchedOffLooksAsBefore) {
  QApplication::setCursorFlashTime(0);  // a caret that does not blink
  TMainKelvo98& w = StartUntitledWith(QString("m").repeated(300) + "\nend");
  w.resize(640, 480);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  TRichEdit& memo = w.Memo();
  const QImage before = Shown(memo);

  Item(w, "mnuWordWrap")->trigger();
  const QImage wrapped = Shown(memo);
  Item(w, "mnuWordWrap")->trigger();
  const QImage after = Shown(memo);

  // Two lines, the long one running out of sight; wrapped, it takes six.
  EXPECT_GT(LowestInk(wrapped), 3 * LowestInk(before));
  EXPECT_EQ(LeftmostInk(before) - LeftmostInk(wrapped), qRound(6 * memo.logicalDpiX() / 72.0));
  EXPECT_TRUE(after == before) << "the text area looks different after word wrap on and off";
}

}  // namespace
