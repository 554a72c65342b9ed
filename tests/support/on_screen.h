#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QWidget>

// Helpers for tests on a real X server (X11 and WM tests).

// What xprop says (x11-utils); empty when it fails.
inline QString XProp(const QStringList& arguments) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), arguments);
  if (!xprop.waitForFinished(5000)) return {};
  return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

// What the screen itself shows of `part` of `widget` (in the widget's own
// coordinates), grabbed from the root window: the X server's framebuffer, not
// the widget's backing store.
inline QImage OnScreen(const QWidget& widget, const QRect& part) {
  const QRect area(widget.mapToGlobal(part.topLeft()), part.size());
  return widget.screen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

inline QImage OnScreen(const QWidget& widget) { return OnScreen(widget, widget.rect()); }

// The widget drawn afresh from what its controls hold now, to compare with
// what the screen shows.
inline QImage Rendered(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs the event loop, and so the window manager's replies, until `done`
// holds or `ms` pass; returns `done()`.
template <typename TDone>
bool WaitFor(TDone done, int ms = 2000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}
