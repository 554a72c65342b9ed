#pragma once

#include <QPoint>
#include <QRect>
#include <QVector>
#include <Qt>

// The screen object: size, mouse pointer position and the pointer shape shown
// while the editor is busy.
class TScreen {
 public:
  virtual ~TScreen() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The area of each monitor in desktop coordinates; one monitor of
  // Width x Height unless a screen says otherwise.
  virtual QVector<QRect> MonitorRects() const { return {QRect(0, 0, Width(), Height())}; }
  virtual QPoint CursorPos() const = 0;
  virtual void SetCursorPos(const QPoint& p) = 0;
  // Qt::WaitCursor while busy, Qt::ArrowCursor to restore the default.
  virtual void SetCursor(Qt::CursorShape shape) = 0;
  virtual Qt::CursorShape Cursor() const = 0;
};

// Whether the windowing system lets a program place its own windows and tell
// where they are: X11 does; a Wayland compositor places every window itself,
// and a window's position there is no place on the screen.
bool ProgramPlacesWindows();

// The primary screen of the running application.
class TQtScreen : public TScreen {
 public:
  int Width() const override;
  int Height() const override;
  QVector<QRect> MonitorRects() const override;
  QPoint CursorPos() const override;
  void SetCursorPos(const QPoint& p) override;
  void SetCursor(Qt::CursorShape shape) override;
  Qt::CursorShape Cursor() const override { return FCursor; }

 private:
  Qt::CursorShape FCursor = Qt::ArrowCursor;
};
