#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The byte strings of the spelling subsystem and the editor, converted to and
// from Unicode and between each other. Two code pages (code_pages.h):
//   OEM   code page 437: the engine's words, its dictionaries and user word
//         lists, and the text as the spell checker scans it;
//   ANSI  Windows-1252: the words the user sees and types, which the engine's
//         suggestion calls take and give.
// Every byte of both has a character, so a conversion out of a code page never
// fails and keeps the length (one character per byte). Into code page 437, one
// rule serves the text, the words and the dictionaries: a letter it lacks
// becomes its small letter there (Ê gives ê), else its plain letter (œ gives
// o, Ã gives A). Any other character the target code page lacks gives '?',
// which is no word character, so it separates words.

// The byte of one character, a code point or a single UTF-16 unit (into code
// page 437 with the letter rule above): '?' when the code page lacks it. Every surrogate unit gives
// '?', so a character beyond the first plane is two '?' in UTF-16 text.
char OemByteOf(char32_t Ch);
char AnsiByteOf(char32_t Ch);

// UTF-16 text (the editor's), one byte per unit, as OemByteOf and AnsiByteOf;
// and back, one unit per byte.
std::string Utf16ToOem(std::u16string_view Text);
std::string Utf16ToAnsi(std::u16string_view Text);
std::u16string OemToUtf16(std::string_view Oem);
std::u16string AnsiToUtf16(std::string_view Ansi);

// UTF-8 words at a terminal or in word lists, one byte per character, read
// leniently (utf8.h): '?' for a character the code page lacks and for each
// malformed byte. A NUL stays a NUL.
std::string Utf8ToOem(const std::string& Utf8);
std::string Utf8ToAnsi(const std::string& Utf8);
std::string OemToUtf8(const std::string& Oem);
std::string AnsiToUtf8(const std::string& Ansi);

// A UTF-8 text as the spell checker scans it, one OEM byte per character,
// read strictly (utf8.h, as the editor reads UTF-8): '?' for a character code
// page 437 lacks, for each malformed byte, and for a NUL, which the scanner
// takes for the end of the text.
std::string Utf8ToOemText(const std::string& Utf8);

// Between the two code pages, byte for byte: into code page 437 by the letter
// rule above; into Windows-1252 a character it lacks becomes its nearest plain
// form (₧ gives P), else '?'.
std::uint8_t OemToAnsiChar(std::uint8_t Ch);
std::uint8_t AnsiToOemChar(std::uint8_t Ch);
std::string OemToAnsi(std::string Oem);
std::string AnsiToOem(std::string Ansi);
