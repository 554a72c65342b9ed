/*
 * Checks the toolbar's icons and the program's window icon by rendering them to small images and
 * counting or comparing pixels. The toolbar tests start a window, collect its buttons and measure
 * each icon as drawn, in normal and disabled mode, on a light and a dark palette. The palette
 * belongs to the whole application, so the tests that change it put the first one back at the end.
 * The window icon's test needs no window and compares ready pictures with a fresh drawing of the
 * SVG.
 */
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QToolButton>
#include <map>

#include "main_window_fixture.h"
#include "toolbar_icon.h"
#include "window_icon.h"

namespace {

using ToolbarIcons = TMainWindowTest;

// An icon's picture at the size the toolbar shows it.
QImage Picture(const QIcon& icon, QIcon::Mode mode) {
  // Both sides of a comparison go through the same size and pixel format, so that QImage's
  // equality depends on the picture alone.
  return icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts a pixel as visible at any alpha above zero, so faded strokes count in full. A null image
// has no rows and gives 0.
int VisiblePixels(const QImage& image) {
  int visible = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) visible += qAlpha(image.pixel(x, y)) > 0;
  return visible;
}

TEST_F(ToolbarIcons, EveryButtonShowsItsOwnPictureFromTheProgramsResources) {
  const std::map<QString, QString> expected = {
      {"SpeedButtonNew", "new"},     {"SpeedButtonOpen", "open"},
      {"SpeedButtonSave", "save"},   {"SpeedButtonFind", "find"},
      {"SpeedButtonUndo", "undo"},   {"SpeedButtonCut", "cut"},
      {"SpeedButtonCopy", "copy"},   {"SpeedButtonPaste", "paste"},
      {"SpeedButtonDate", "date"},   {"SpeedButtonTime", "time"},
      {"SpeedButtonFont", "font"},   {"SpeedButtonColor", "backcolor"},
      {"SpeedButtonSpell", "spell"}, {"SpeedButtonPrint", "print"},
      {"SpeedButtonHelp", "help"}};
  TMainKelvo98& w = Start();
  const auto buttons = SpeedButtons(w);
  // Without this an empty list would skip the loop and the test would pass having checked nothing.
  ASSERT_FALSE(buttons.isEmpty());
  for (QToolButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    const auto file = expected.find(button->objectName());
    ASSERT_NE(file, expected.end()) << "a toolbar button without a picture of its own";
    const QIcon own(":/icons/" + file->second + ".svg");
    // Disabled pictures are faded and must still show the drawing.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      const QImage shown = Picture(button->icon(), mode);
      ASSERT_FALSE(shown.isNull());
      // At least 33 of the 256 pixels must show something, which rules out an empty or nearly
      // empty picture.
      EXPECT_GT(VisiblePixels(shown), 16 * 16 / 8);
    }
    // Only the normal picture is compared with the resource. For the disabled one it's enough that
    // a drawing is there.
    EXPECT_EQ(Picture(button->icon(), QIcon::Normal), Picture(own, QIcon::Normal));
  }
}

// The window manager is given the pictures Qt's SVG icon engine draws of the
// program's icon, at every size the X11 platform asks a scalable icon for.
TEST(WindowIcon, IsTheSvgAsQtDrawsItAtEverySizeGivenTheWindowManager) {
  const QIcon drawn = WindowIcon();
  const QIcon scalable(qEnvironmentVariable("KELVO_SOURCE_DIR") + "/data/kelvo98.svg");
  ASSERT_FALSE(scalable.isNull());
  const QList<QSize> sizes = {{16, 16}, {32, 32}, {64, 64}, {128, 128}};
  // The list is compared in order, so the sizes must be reported from smallest to largest with no
  // extra ones.
  EXPECT_EQ(drawn.availableSizes(), sizes);
  for (const QSize& size : sizes) {
    SCOPED_TRACE(size.width());
    const QImage picture = drawn.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), size);
    // Two blank pictures would be equal, so more than half of the pixels must be visible before
    // the comparison below means anything: over 128 of 256 at 16 x 16.
    EXPECT_GT(VisiblePixels(picture), size.width() * size.height() / 2);
    EXPECT_EQ(picture, scalable.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
  }
}

// The pixels of `icon` that stand out from `background` once drawn on it.
int ReadablePixels(const QIcon& icon, const QColor& background) {
  QImage shown(16, 16, QImage::Format_ARGB32);
  shown.fill(background);
  {
    // The painter lives in its own block so that it has finished with the image before the pixels
    // are read.
    QPainter painter(&shown);
    icon.paint(&painter, shown.rect());
  }
  int readable = 0;
  // Pixels the icon leaves untouched equal the background and have the lowest contrast, so they
  // never count. Faint edge pixels below 3.0 are left out too.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) readable += ContrastRatio(shown.pixel(x, y), background) >= 3.0;
  return readable;
}

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  return dark;
}

TEST_F(ToolbarIcons, EveryIconStaysReadableOnLightAndDarkPalettes) {
  // The window starts before any palette is set, so the icons have to follow a change made while
  // the program runs, not just pick their colours at the start.
  TMainKelvo98& w = Start();
  const QPalette light = QApplication::palette();
  const auto buttons = SpeedButtons(w);
  for (const QPalette& palette : {light, DarkPalette()}) {
    QApplication::setPalette(palette);
    const QColor background = palette.color(QPalette::Window);
    SCOPED_TRACE(background.name().toStdString());
    for (QToolButton* button : buttons)
      EXPECT_GE(ReadablePixels(button->icon(), background), 24)
          << button->objectName().toStdString();
  }
  // The checks in the loop are EXPECTs, which don't leave the test, so this line is reached even
  // when an icon fails.
  QApplication::setPalette(light);
}

// How far `icon` in `mode`, drawn on `background`, stands out from it: the sum
// of each pixel's difference in luminance.
double StandOut(const QIcon& icon, QIcon::Mode mode, const QColor& background) {
  QImage shown(16, 16, QImage::Format_ARGB32);
  shown.fill(background);
  {
    QPainter painter(&shown);
    icon.paint(&painter, shown.rect(), Qt::AlignCenter, mode);
  }
  const auto luminance = [](const QColor& c) {
    // The weights add up to 1, so a pixel's luminance runs from 0 to 1. A black pixel on white
    // adds 1 to the sum and an untouched one adds 0, which limits the total to 256.
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
  };
  double sum = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      sum += std::abs(luminance(shown.pixel(x, y)) - luminance(background));
  return sum;
}

TEST_F(ToolbarIcons, DisabledButtonsLookFadedOnLightAndDarkPalettes) {
  TMainKelvo98& w = Start();
  const QPalette light = QApplication::palette();
  for (const QPalette& palette : {light, DarkPalette()}) {
    QApplication::setPalette(palette);
    const QColor background = palette.color(QPalette::Window);
    for (QToolButton* button : SpeedButtons(w)) {
      // Measuring each icon against its own normal picture makes the limits fit thin and heavy
      // drawings alike. If the normal one gives 40, the disabled one must lie between 6 and 24.
      const double normal = StandOut(button->icon(), QIcon::Normal, background);
      const double disabled = StandOut(button->icon(), QIcon::Disabled, background);
      EXPECT_LT(disabled, normal * 0.6)
          << button->objectName().toStdString() << " on " << background.name().toStdString();
      EXPECT_GT(disabled, normal * 0.15) << "the disabled picture still shows";
    }
  }
  QApplication::setPalette(light);
}

}  // namespace
