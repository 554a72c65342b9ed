#pragma once

#include <QString>

// How the text's characters are held in the control's document. The document
// breaks a block at every "\r", U+2029, U+FDD0 and U+FDD1, so those characters
// of the text (a lone CR kept by the file reader, a pasted paragraph separator)
// are held as lone low surrogates, one unit for one character: positions and
// lengths stay those of the text. A lone surrogate is no character, so no file,
// key or clipboard puts one in the text, and every character the text can hold
// (U+E00D too) comes back as itself.

// The text as the document holds it ("\n" stays the line break).
QString HeldText(QString text);

// The text of the document's raw text: U+2029, the block separator, becomes
// "\n"; the held characters become themselves.
QString ReleasedText(QString raw);

// True when `text` holds a character that HeldText changes.
bool NeedsHolding(const QString& text);
