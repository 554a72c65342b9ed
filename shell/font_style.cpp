/*
 * Converts between a font's flags and a small code; underline and strike-out do not survive a
 * round trip.
 */
#include "font_style.h"

void ApplyFontStyleCode(QFont& font, int code) {
  const bool known = code >= 0 && code <= 3;
  font.setBold(known ? (code & 1) != 0 : true);
  font.setItalic(known && (code & 2) != 0);
  font.setUnderline(false);
  font.setStrikeOut(false);
}

int FontStyleCode(const QFont& font) {
  if (font.underline() || font.strikeOut()) return 1;
  return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0);
}
