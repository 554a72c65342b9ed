#pragma once

#include <cstdint>

// Code page 437 (the spelling subsystem's byte form of words) and Windows-1252
// (the byte form of the editor's single-byte documents), each mapped to Unicode.
// Bytes below 0x80 are ASCII in both. The five bytes that Windows-1252 leaves
// undefined map to the C1 control of the same number, so any byte sequence
// survives a round trip through Unicode.

char32_t Cp437ToUnicode(std::uint8_t byte);
char32_t Cp1252ToUnicode(std::uint8_t byte);

// The byte of `ch` in the code page, or -1 when the code page has none.
int UnicodeToCp437(char32_t ch);
int UnicodeToCp1252(char32_t ch);
