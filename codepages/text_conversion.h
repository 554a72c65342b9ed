#pragma once

#include <string>

// The editor's text as the spell checker scans it: one code page 437 byte per
// character, '?' for a character that code page lacks (so it separates words
// like any other non-word byte).

// The byte of one character (a UTF-16 unit or a code point).
char OemByteOf(char32_t ch);

// UTF-8 text, one byte per character; a malformed byte and a NUL become '?'.
std::string Utf8ToOemText(const std::string& utf8);
