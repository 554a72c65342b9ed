#pragma once

#include <string>

// Word helpers of the spelling engine. A word is a byte string; the engine's
// own words are in the OEM code page (laid out as code page 437), what the user
// sees is in the ANSI code page (Windows-1252).

constexpr std::size_t MaxWordLength = 50;

// The first 50 bytes of Word.
std::string CutWord(const std::string& Word);

// Word with the ASCII letters A-Z lowercased; every other byte unchanged.
std::string LowerAscii(std::string Word);
std::string UpperAscii(std::string Word);

// Upper case of one OEM byte: a-z and the accented letters of code page 437
// that have a capital (or, for some, the plain capital: â gives A); every other
// byte unchanged.
char OemUpCase(char Ch);

// True for the bytes that make up words in OEM text: apostrophe, digits, ASCII
// letters and 0x80-0xA5.
bool IsWordChar(char Ch);

// Converts up to 50 bytes between the code pages, byte for byte: the result has
// the length of the (cut) input. A character the target code page lacks becomes
// its nearest plain form (Ã gives A, ₧ gives P) or '?' (OemToAnsi, AnsiToOem).
std::string OemToAnsiWord(const std::string& Word);
std::string AnsiToOemWord(const std::string& Word);
