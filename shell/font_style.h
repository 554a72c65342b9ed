#pragma once

#include <QFont>

// The stored font style code: 0 regular, 1 bold, 2 italic, 3 bold and italic.
// Any other code reads as bold; a style with underline or strike-out is
// written as 1.
void ApplyFontStyleCode(QFont& font, int code);
int FontStyleCode(const QFont& font);
