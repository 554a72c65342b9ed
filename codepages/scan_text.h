#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A text as the spell checker scans it: one OEM (code page 437) byte per
// character, each letter first composed with the combining marks after it.
// Text in Unicode's decomposed form (NFD: "e" followed by U+0301) scans as
// composed text does (é), so its words are not split at their accents.
//
// Composition gives the letters of the two code pages (Latin-1's, Š š Ž ž
// Ÿ) from a base letter and the grave, acute, circumflex, tilde,
// diaeresis, ring, cedilla or caron mark; any other mark stays a character
// of its own ('?', which separates words). Bytes are those of OemByteOf
// (text_conversion.h).
struct TScanText {
  std::string Oem;
  // Starts[n]: where in the source the character of byte n begins (a UTF-16
  // unit or a UTF-8 byte offset); Starts[Oem.size()] is the source's length.
  // From UTF-16 it is left empty when no letter took a mark: byte n then
  // came from unit n.
  std::vector<std::size_t> Starts;
  bool Composed = false;  // some letter took a mark
};

// The letter Base and Mark compose into, or 0 for none of the code pages'.
char32_t ComposedLetter(char32_t Base, char32_t Mark);

// The editor's text, unit by unit (a surrogate is a '?' of its own).
TScanText Utf16ToScanText(std::u16string_view Text);
// A UTF-8 text read strictly, as Utf8ToOemText reads it: '?' for each
// malformed byte and for a NUL.
TScanText Utf8ToScanText(const std::string& Utf8);
