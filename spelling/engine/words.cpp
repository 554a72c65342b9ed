/*
 * Works on words as byte strings: cuts them to MaxWordLength, changes their case, tells word bytes
 * from others, and cuts before converting between code pages. Case changes beyond ASCII look each
 * byte up in a 256-entry table that starts as the identity, so a byte without a pair maps to
 * itself. Each table is a local static, built on first use and only read afterwards. Chars become
 * unsigned before they index a table, because a byte from 0x80 up can be a negative char.
 */
#include "words.h"

#include <array>

#include "text_conversion.h"

std::string CutWord(const std::string& Word) {
  return Word.size() > MaxWordLength ? Word.substr(0, MaxWordLength) : Word;
}

std::string LowerAscii(std::string Word) {
  for (char& c : Word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return Word;
}

std::string UpperAscii(std::string Word) {
  for (char& c : Word)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Word;
}

namespace {

using TByteMap = std::array<std::uint8_t, 256>;

TByteMap Identity() {
  TByteMap t{};
  for (int b = 0; b < 256; ++b) t[b] = static_cast<std::uint8_t>(b);
  return t;
}

// Capital -> small letter, code page 437.
const TByteMap& OemLowerTable() {
  static const TByteMap table = [] {
    TByteMap t = Identity();
    for (int b = 'A'; b <= 'Z'; ++b) t[b] = static_cast<std::uint8_t>(b - 'A' + 'a');
    static const std::uint8_t kPairs[][2] = {{0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86},
                                             {0x90, 0x82}, {0x92, 0x91}, {0x99, 0x94},
                                             {0x9A, 0x81}, {0xA5, 0xA4}};
    // One direction only: 0x90 becomes 0x82, while 0x82 keeps its identity entry, so lowering a
    // word twice changes nothing more.
    for (const auto& p : kPairs) t[p[0]] = p[1];
    return t;
  }();
  return table;
}

// Small -> capital (Upper) or capital -> small, Windows-1252.
TByteMap AnsiCaseTable(bool Upper) {
  TByteMap t = Identity();
  const auto pair = [&t, Upper](int small, int capital) {
    if (Upper)
      t[small] = static_cast<std::uint8_t>(capital);
    else
      t[capital] = static_cast<std::uint8_t>(small);
  };
  for (int b = 'a'; b <= 'z'; ++b) pair(b, b - 0x20);
  // The capital lies 0x20 below its small letter: 0xE9 pairs with 0xC9. 0xFF stays out of the loop
  // because 0xFF - 0x20 is 0xDF, the ß; its capital is set below.
  for (int b = 0xE0; b <= 0xFE; ++b)
    if (b != 0xF7) pair(b, b - 0x20);  // 0xF7 is the division sign
  pair(0x9A, 0x8A);                    // š Š
  pair(0x9C, 0x8C);                    // œ Œ
  pair(0x9E, 0x8E);                    // ž Ž
  pair(0xFF, 0x9F);                    // ÿ Ÿ
  return t;
}

}  // namespace

char LowerOemChar(char Ch) {
  return static_cast<char>(OemLowerTable()[static_cast<std::uint8_t>(Ch)]);
}

std::string LowerOem(std::string Word) {
  for (char& c : Word) c = LowerOemChar(c);
  return Word;
}

char AnsiUpCase(char Ch) {
  static const TByteMap table = AnsiCaseTable(true);
  return static_cast<char>(table[static_cast<std::uint8_t>(Ch)]);
}

char AnsiLowCase(char Ch) {
  static const TByteMap table = AnsiCaseTable(false);
  return static_cast<char>(table[static_cast<std::uint8_t>(Ch)]);
}

bool IsWordChar(char Ch) {
  const auto b = static_cast<std::uint8_t>(Ch);
  return b == '\'' || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
         (b >= 0x80 && b <= 0xA5) || b == 0xE1;
}

std::string OemToAnsiWord(const std::string& Word) { return OemToAnsi(CutWord(Word)); }
std::string AnsiToOemWord(const std::string& Word) { return AnsiToOem(CutWord(Word)); }
