// Stored system colours (the high bit set) on a real display: the text shows
// in the palette's window-text colour on its window colour, and the close
// stores the system colours back while they are shown.
#include <QApplication>

#include "main_window_fixture.h"
#include "on_screen.h"

namespace {

using SystemColors = TMainWindowTest;

// How many pixels of `image` are `color`.
int PixelsOf(const QImage& image, const QColor& color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color;
  return count;
}

TEST_F(SystemColors, WindowAndWindowTextShowThePalettesColoursAndAreStoredBack) {
  WriteSettings(
      "\"Backcolor\"=\"0x80000005\"\n\"Forecolor\"=\"0x80000008\"\n\"Autoload\"=\"0\"\n"
      "\"Fontsize\"=\"20\"");
  const QPalette palette = QApplication::palette();
  ASSERT_NE(palette.color(QPalette::Base), palette.color(QPalette::Text));
  TMainKelvo98& w = Start();
  EXPECT_EQ(w.Memo().Color(), palette.color(QPalette::Base));
  EXPECT_EQ(w.Memo().FontColor(), palette.color(QPalette::Text));
  w.Memo().setPlainText("MMMM MMMM MMMM");
  w.show();
  ASSERT_TRUE(WaitFor([&] { return w.isVisible() && w.Memo().viewport()->isVisible(); }));
  QWidget& area = *w.Memo().viewport();
  // Painted: mostly the window colour, with the text's strokes in the
  // window-text colour (a black screen would hold only the latter).
  const auto painted = [&] {
    const QImage shown = OnScreen(area);
    return PixelsOf(shown, palette.color(QPalette::Base)) > shown.width() * shown.height() / 2 &&
           PixelsOf(shown, palette.color(QPalette::Text)) > 50;
  };
  EXPECT_TRUE(WaitFor(painted, 5000));
  if (qEnvironmentVariableIsSet("KELVO_SHOTS"))
    OnScreen(w).save(qEnvironmentVariable("KELVO_SHOTS") + "/system-colours.png");
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("Backcolor"), QString::number(static_cast<int>(0x80000005u)));
  EXPECT_EQ(StoredValue("Forecolor"), QString::number(static_cast<int>(0x80000008u)));
}

TEST_F(SystemColors, AnUnknownIndexIsTheDefaultAndAChosenColourReplacesTheSystemColour) {
  WriteSettings("\"Backcolor\"=\"0x80000063\"\n\"Forecolor\"=\"0x80000063\"\n\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  EXPECT_EQ(w.Memo().Color(), QColor(Qt::white));
  EXPECT_EQ(w.Memo().FontColor(), QColor(Qt::black));
  ColorDialogs.Answers = {QColor(Qt::yellow)};
  Item(w, "mnuBackcolor")->trigger();
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("Backcolor"), QString::number(0x00FFFF));
  EXPECT_EQ(StoredValue("Forecolor"), QString::number(static_cast<int>(0x80000063u)));
}

}  // namespace
