// The about box and the printing-in-progress window on a real X server with
// openbox: what they ask the window manager for. The about box asks for the
// system menu and a close button, the printing window for no button at all;
// neither can be maximized. (Openbox draws a minimize button, and a maximize
// button, on every titled window whatever the hints ask: it never lets them
// remove a button.)
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QWindow>
#include <utility>

#include "abort_print_form.h"
#include "about_box.h"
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

TEST(BorderIcons, TheAboutBoxAsksForACloseButtonAndTheMenuThePrintingWindowForNoButton) {
  TFixedScreen screen;
  TAbtKelvo98 about(screen);
  TRecordingPrinter printer;
  TTestApplication application;
  TAbortPrint98 printing(printer, application, "Kelvo98");
  // Motif's bits: functions move 4, minimize 8, maximize 16, close 32;
  // decorations title 8, menu 16, minimize 32, maximize 64. A window whose
  // functions hold no button asks for no decorations: it has none to show.
  const struct {
    QWidget* Window;
    int Functions, Decorations;
  } cases[] = {{&about, 4 | 32, 8 | 16}, {&printing, 4, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Window->windowTitle().toStdString());
    c.Window->show();
    const QString actions = AllowedActions(*c.Window);
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_MOVE")) << actions.toStdString();
    EXPECT_FALSE(actions.contains("_NET_WM_ACTION_MAXIMIZE")) << actions.toStdString();
    EXPECT_FALSE(actions.contains("_NET_WM_ACTION_RESIZE")) << actions.toStdString();
    const auto [functions, decorations] = AskedFor(*c.Window);
    EXPECT_EQ(functions & (4 | 8 | 16 | 32), c.Functions) << functions;
    EXPECT_EQ(c.Decorations < 0 ? decorations : decorations & (8 | 16 | 32 | 64), c.Decorations);
    c.Window->hide();
  }
}

}  // namespace
