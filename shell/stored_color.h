#pragma once

#include <QColor>

class QPalette;

// Colours as the settings store holds them: 32-bit integers laid out 00BBGGRR,
// or, with the high bit set, a system colour by its index (0x80000005 the
// window's background, 0x80000008 the window's text), as a store written on
// another platform may hold them.

// The colour `value` names. A system colour is taken from `palette`; an index
// the palette has no colour for, like any other value with the high bit set,
// gives `fallback`.
QColor ColorFromStored(int value, const QPalette& palette, const QColor& fallback);

// What the store is to hold for the colour `shown`: `read`, the value it held,
// while that still names `shown` (a system colour stays one), else `shown`
// laid out 00BBGGRR.
int StoredColor(const QColor& shown, int read, const QPalette& palette, const QColor& fallback);
