#pragma once

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// What a test on a real X server compares: the screen where a widget stands,
// grabbed from the root window (the X server's framebuffer, not the widget's
// backing store), and the widget drawn afresh from what its controls hold now.
inline QImage OnScreen(QWidget* w) {
  const QPoint at = w->mapToGlobal(QPoint(0, 0));
  return w->screen()
      ->grabWindow(0, at.x(), at.y(), w->width(), w->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

inline QImage Rendered(QWidget* w) {
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
