// The about box and the printing-in-progress window as openbox frames them:
// they ask the window manager for the system menu and a close button only.
// Openbox grants the close and refuses maximizing a fixed window; it gives
// every window a minimize button whatever the window asks (it does not let
// the hints remove buttons), so that one is not asked of it here.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QWindow>
#include <utility>

#include "about_box.h"
#include "abort_print_form.h"
#include "doubles.h"
#include "on_screen.h"
#include "recording_printer.h"

namespace {

// What the window manager lets the user do with `window`, once it has said.
QString AllowedActions(QWidget& window) {
  const QString id = QString::number(window.windowHandle()->winId());
  const auto actions = [&] { return XProp({"-id", id, "_NET_WM_ALLOWED_ACTIONS"}); };
  WaitFor([&] { return actions().contains("_NET_WM_ACTION_CLOSE"); }, 5000);
  return actions();
}

// The functions and decorations `window` asks the window manager for
// (_MOTIF_WM_HINTS); -1 each when it asks for none.
std::pair<int, int> AskedFor(QWidget& window) {
  static const QRegularExpression hints("= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)");
  const auto match = hints.match(
      XProp({"-id", QString::number(window.windowHandle()->winId()), "_MOTIF_WM_HINTS"}));
  if (!match.hasMatch()) return {-1, -1};
  const int flags = match.captured(1).toInt(nullptr, 16);
  return {flags & 1 ? match.captured(2).toInt(nullptr, 16) : -1,
          flags & 2 ? match.captured(3).toInt(nullptr, 16) : -1};
}

TEST(BorderIcons, TheAboutBoxAndThePrintingWindowHaveACloseButtonOnly) {
  TFixedScreen screen;
  TAbtKelvo98 about(screen);
  TRecordingPrinter printer;
  TTestApplication application;
  TAbortPrint98 printing(printer, application, "Kelvo98");
  for (QWidget* window : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&printing)}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    window->show();
    const QString actions = AllowedActions(*window);
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_CLOSE")) << actions.toStdString();
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_MOVE")) << actions.toStdString();
    EXPECT_FALSE(actions.contains("_NET_WM_ACTION_MAXIMIZE")) << actions.toStdString();
    EXPECT_FALSE(actions.contains("_NET_WM_ACTION_RESIZE")) << actions.toStdString();
    // Motif's bits: functions move 4, minimize 8, maximize 16, close 32;
    // decorations title 8, menu 16, minimize 32, maximize 64.
    const auto [functions, decorations] = AskedFor(*window);
    EXPECT_EQ(functions & (4 | 8 | 16 | 32), 4 | 32) << functions;
    EXPECT_EQ(decorations & (8 | 16 | 32 | 64), 8 | 16) << decorations;
    if (qEnvironmentVariableIsSet("KELVO_SHOTS")) {
      // The frame as drawn, once openbox has painted its title bar.
      const QRect frame = window->frameGeometry();
      QImage shot;
      WaitFor([&] {
        shot = window->screen()
                   ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                   .toImage();
        return shot.pixelColor(frame.width() / 2, 5) != QColor(Qt::black);
      });
      shot.save(qEnvironmentVariable("KELVO_SHOTS") + "/" + window->objectName() + "-frame.png");
    }
    // The close button closes it: the window manager's close reaches the window.
    const QString id = QString::number(window->windowHandle()->winId());
    QProcess::execute("xdotool", {"windowactivate", "--sync", id, "key", "alt+F4"});
    EXPECT_TRUE(WaitFor([&] { return !window->isVisible(); }, 5000));
  }
}

}  // namespace
