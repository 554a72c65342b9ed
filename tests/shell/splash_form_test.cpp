// The large-file splash on a real X server with openbox: drawn for the whole
// read that follows its showing, and without window buttons.
#include "splash_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QThread>

#include "on_screen.h"

namespace {

int PixelsOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
  return count;
}

TEST(SplashForm, IsDrawnWhileTheReadAfterItHandlesNoEvents) {
  // The picture is the program's icon.
  const QRgb iconColour = qRgb(200, 30, 40);
  QPixmap icon(32, 32);
  icon.fill(QColor(iconColour));
  const QIcon before = QApplication::windowIcon();
  QApplication::setWindowIcon(QIcon(icon));
  const auto restore = qScopeGuard([&before] { QApplication::setWindowIcon(before); });
  TSplash98 splash("Kelvo98");
  splash.show();
  // The read of a large file: a second without events.
  QThread::msleep(1000);
  const auto* label = splash.findChild<QLabel*>("Label1");
  const QImage text = OnScreen(*label);
  const QRgb background = splash.palette().color(QPalette::Window).rgb();
  const int all = text.width() * text.height();
  // Mostly the form's background, and the words in the text colour.
  EXPECT_GT(PixelsOf(text, background), all / 2);
  EXPECT_GT(all - PixelsOf(text, background), 200);
  const QImage picture = OnScreen(*splash.findChild<QLabel*>("Image1"));
  EXPECT_EQ(PixelsOf(picture, iconColour), 32 * 32);
}

TEST(SplashForm, WindowManagerOffersNoButtons) {
  TSplash98 splash("Kelvo98");
  splash.show();
  const QString actions =
      XProp({"-id", QString::number(splash.winId()), "_NET_WM_ALLOWED_ACTIONS"});
  ASSERT_TRUE(actions.contains("_NET_WM_ALLOWED_ACTIONS(ATOM)")) << actions.toStdString();
  for (const char* button : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE",
                             "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
    EXPECT_FALSE(actions.contains(button)) << button;
  EXPECT_EQ(XProp({"-id", QString::number(splash.winId()), "WM_NAME"}),
            "WM_NAME(STRING) = \"Kelvo98\"\n");
}

}  // namespace
