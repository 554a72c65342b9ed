#pragma once

#include <iosfwd>

class TDictionary;

// kelvo98-spell -l: the words of a whole text that the editor's spell check
// would present, one a line in the order of the text, every occurrence.
//
// The text (UTF-8) is scanned exactly as the editor scans its control: one
// code page 437 byte per character, accents composed with their letters
// (scan_text.h: '?' for a character that code page lacks and for a malformed
// byte), markup tags skipped. Words of one character, all digits, or valid in
// `dictionary` are left out. Words are printed as the text has them, in UTF-8.
// A run of 50 word characters ends the listing with the editor's abort
// message on `err`.
void ListUnknownWords(TDictionary& dictionary, std::istream& in, std::ostream& out,
                      std::ostream& err);
