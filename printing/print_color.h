#pragma once

#include <QColor>

// The colour a font prints in: black when ForceMonoColor is on, and white
// (red, green and blue all 255) always prints black; otherwise the font's own.
inline QColor PrintColor(const QColor& fontColor, bool forceMonoColor) {
  const bool white = fontColor.red() == 255 && fontColor.green() == 255 && fontColor.blue() == 255;
  return forceMonoColor || white ? QColor(Qt::black) : fontColor;
}
