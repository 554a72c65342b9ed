#pragma once

#include <QIcon>
#include <QString>

// A toolbar icon drawn from one of the program's SVG files, readable on light
// and dark palettes alike. Strokes that the drawing paints straight onto the
// toolbar use `currentColor`, which the file's root element sets to its
// designed ink (`color="#2e3a48"`); where that ink would not stand out from
// the application palette's window colour, the palette's window text colour
// is drawn instead. The icon follows the palette as it changes.
QIcon ToolbarIcon(const QString& svgPath);

// The contrast ratio of two colours (1 to 21), as for text on a background.
double ContrastRatio(const QColor& a, const QColor& b);
