// The stored Left, Top, Width and Height are the window's bounds, frame
// included, when read and when written: on a real X server, with openbox
// framing the window (mainwindow_wm_tests) and with no window manager at all
// (mainwindow_geometry_x11_tests), a start and a close that touch nothing
// store what was read.
#include <QRegularExpression>
#include <QWindow>

#include "main_window_fixture.h"
#include "on_screen.h"

namespace {

// The window's bounds as the X server has them: the client window's place
// and size, widened by the frame the window manager says it drew around it.
QRect OuterBoundsOnTheServer(const QWidget& window) {
  const QString id = QString::number(window.windowHandle()->winId());
  QProcess xwininfo;
  xwininfo.start("xwininfo", {"-id", id});
  if (!xwininfo.waitForFinished(5000)) return {};
  const QString info = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
  const auto field = [&](const char* name) {
    const QRegularExpression pattern(QString("%1:\\s+(-?\\d+)").arg(name));
    return pattern.match(info).captured(1).toInt();
  };
  QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
               field("Height"));
  // left, right, top, bottom; no property without a window manager.
  static const QRegularExpression numbers("(\\d+), (\\d+), (\\d+), (\\d+)");
  const auto extents = numbers.match(XProp({"-id", id, "_NET_FRAME_EXTENTS"}));
  if (extents.hasMatch())
    client.adjust(-extents.captured(1).toInt(), -extents.captured(3).toInt(),
                  extents.captured(2).toInt(), extents.captured(4).toInt());
  return client;
}

class WindowGeometry : public TMainWindowTest {
 protected:
  // Shows the started window and waits until the server has its bounds at
  // `expected`; returns the bounds it has then.
  QRect ShownBounds(TMainKelvo98& w, const QRect& expected) {
    w.show();
    WaitFor([&] { return w.isVisible() && OuterBoundsOnTheServer(w) == expected; }, 5000);
    return OuterBoundsOnTheServer(w);
  }
};

TEST_F(WindowGeometry, AStartAndACloseThatTouchNothingStoreWhatWasRead) {
  const struct {
    const char* Name;
    QRect Bounds;
  } cases[] = {
      {"usual", {171, 128, 682, 512}},
      {"narrower than the toolbar", {300, 200, 300, 300}},
      {"tiny", {600, 500, 60, 40}},
      {"larger than the screen", {20, 10, 1500, 1200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QRect& b = c.Bounds;
    WriteSettings(QString("\"Height\"=\"%1\"\n\"Width\"=\"%2\"\n\"Top\"=\"%3\"\n\"Left\"=\"%4\"\n"
                          "\"Autoload\"=\"0\"")
                      .arg(b.height())
                      .arg(b.width())
                      .arg(b.top())
                      .arg(b.left()));
    TMainKelvo98& w = Start();
    EXPECT_EQ(ShownBounds(w, b), b);
    EXPECT_EQ(w.frameGeometry(), b);
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredValue("Height"), QString::number(b.height()));
    EXPECT_EQ(StoredValue("Width"), QString::number(b.width()));
    EXPECT_EQ(StoredValue("Top"), QString::number(b.top()));
    EXPECT_EQ(StoredValue("Left"), QString::number(b.left()));
    Window.reset();
  }
}

TEST_F(WindowGeometry, TheFirstRunsWindowIsTwoThirdsOfTheScreenFrameIncludedAndCentred) {
  Screen.ScreenWidth = 1280;
  Screen.ScreenHeight = 1024;
  Boxes.Answer(mrOk);
  Boxes.Answer(mrCancel);  // no notes file is made
  TMainKelvo98& w = Start();
  const QRect expected(214, 171, 852, 682);
  EXPECT_EQ(ShownBounds(w, expected), expected);
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("Height"), "682");
  EXPECT_EQ(StoredValue("Width"), "852");
  EXPECT_EQ(StoredValue("Top"), "171");
  EXPECT_EQ(StoredValue("Left"), "214");
}

TEST_F(WindowGeometry, AMovedAndResizedWindowStoresItsNewBounds) {
  WriteSettings("\"Height\"=\"400\"\n\"Width\"=\"500\"\n\"Top\"=\"100\"\n\"Left\"=\"100\"");
  TMainKelvo98& w = Start();
  ShownBounds(w, {100, 100, 500, 400});
  const QSize frame = w.frameGeometry().size() - w.size();
  w.move(250, 150);
  w.resize(600 - frame.width(), 450 - frame.height());
  const QRect expected(250, 150, 600, 450);
  EXPECT_TRUE(WaitFor([&] { return OuterBoundsOnTheServer(w) == expected; }, 5000));
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("Height"), "450");
  EXPECT_EQ(StoredValue("Width"), "600");
  EXPECT_EQ(StoredValue("Top"), "150");
  EXPECT_EQ(StoredValue("Left"), "250");
}

}  // namespace
