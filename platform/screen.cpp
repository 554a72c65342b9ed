/*
 * Answers screen questions through Qt's static GUI calls, so the application object must exist
 * first; the only state kept is the last cursor shape set.
 */
#include "screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

bool ProgramPlacesWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int TQtScreen::Width() const { return QGuiApplication::primaryScreen()->geometry().width(); }

int TQtScreen::Height() const { return QGuiApplication::primaryScreen()->geometry().height(); }

QVector<QRect> TQtScreen::MonitorRects() const {
  QVector<QRect> rects;
  for (const QScreen* screen : QGuiApplication::screens()) rects << screen->geometry();
  return rects;
}

QPoint TQtScreen::CursorPos() const { return QCursor::pos(); }

void TQtScreen::SetCursorPos(const QPoint& p) { QCursor::setPos(p); }

void TQtScreen::SetCursor(Qt::CursorShape shape) {
  if (shape == FCursor) return;
  // Qt stacks override cursors; popping the old one first leaves at most one from this object, so
  // one return to the arrow clears it.
  if (FCursor != Qt::ArrowCursor) QGuiApplication::restoreOverrideCursor();
  if (shape != Qt::ArrowCursor) QGuiApplication::setOverrideCursor(QCursor(shape));
  FCursor = shape;
}
