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

// An OEM word in lower case as it is looked up and stored: A-Z and the
// capitals of code page 437 that have a small letter there (Ä gives ä, É gives
// é, Ñ gives ñ); every other byte unchanged.
char LowerOemChar(char Ch);
std::string LowerOem(std::string Word);

// The letter pairs of Windows-1252, for the case of the words the user sees:
// a-z, the Latin-1 letters (é/É, ü/Ü, ...) and š/Š, œ/Œ, ž/Ž, ÿ/Ÿ. ß and every
// other byte are unchanged.
char AnsiUpCase(char Ch);
char AnsiLowCase(char Ch);

// True for the bytes that make up words in OEM text: apostrophe, digits, ASCII
// letters, 0x80-0xA5 and ß (0xE1).
bool IsWordChar(char Ch);

// Converts up to 50 bytes between the code pages, byte for byte: the result has
// the length of the (cut) input. A character the target code page lacks becomes
// its nearest plain form (Ã gives A, ₧ gives P) or '?' (OemToAnsi, AnsiToOem).
std::string OemToAnsiWord(const std::string& Word);
std::string AnsiToOemWord(const std::string& Word);
