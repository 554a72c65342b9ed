/*
 * Cuts words to the engine's length limit, changes letter case and converts bytes between code
 * pages 437 and 1252. A conversion goes through Unicode, falls back to a plain letter and ends at
 * '?'; the results for all 256 bytes are kept in tables built at first use, which the word
 * functions apply byte by byte.
 */
#include "Words.h"

#include <array>

#include "code_pages.h"

namespace {

// Plain letter for the Latin-1 letters that only one of the two code pages holds.
char32_t PlainLetter(char32_t ch) {
  // The two strings run in parallel: the letter at an index here becomes the one at the same index
  // in kTo, so they must be extended together.
  static const char32_t kFrom[] = U"ÀÁÂÃÈÊËÌÍÎÏÒÓÔÕØÙÚÛÝàãõøýŠšŽžŸŒœ₧";
  static const char kTo[] = "AAAAEEEIIIIOOOOOUUUYaaooySsZzYOoP";
  for (std::size_t i = 0; kFrom[i]; ++i)
    if (kFrom[i] == ch) return static_cast<unsigned char>(kTo[i]);
  return ch;
}

std::uint8_t Convert(std::uint8_t ch, char32_t (*toUnicode)(std::uint8_t),
                     int (*fromUnicode)(char32_t)) {
  const char32_t u = toUnicode(ch);
  int b = fromUnicode(u);
  // Ê has no place in code page 437, so AnsiToOem retries with E. A character PlainLetter doesn't
  // know comes back unchanged, fails again and becomes '?'.
  if (b < 0) b = fromUnicode(PlainLetter(u));
  return b < 0 ? '?' : static_cast<std::uint8_t>(b);
}

template <std::uint8_t (*Map)(std::uint8_t)>
std::array<std::uint8_t, 256> MakeTable() {
  std::array<std::uint8_t, 256> table{};
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int b = 0; b < 256; ++b) table[b] = Map(static_cast<std::uint8_t>(b));
  return table;
}

std::uint8_t OemToAnsiSlow(std::uint8_t ch) {
  return Convert(ch, &Cp437ToUnicode, &UnicodeToCp1252);
}
std::uint8_t AnsiToOemSlow(std::uint8_t ch) {
  return Convert(ch, &Cp1252ToUnicode, &UnicodeToCp437);
}

std::string MapWord(const std::string& Word, std::uint8_t (*map)(std::uint8_t)) {
  // One byte gives one byte, so the result also keeps within MaxWordLength.
  std::string result = CutWord(Word);
  for (char& c : result) c = static_cast<char>(map(static_cast<std::uint8_t>(c)));
  return result;
}

}  // namespace

std::string CutWord(const std::string& Word) {
  return Word.size() > MaxWordLength ? Word.substr(0, MaxWordLength) : Word;
}

// Bytes outside A to Z, accented letters among them, pass unchanged.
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

char OemUpCase(char Ch) {
  static const std::array<std::uint8_t, 256> kTable = [] {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<std::uint8_t>(b);
    for (int b = 'a'; b <= 'z'; ++b) t[b] = static_cast<std::uint8_t>(b - 'a' + 'A');
    static const std::uint8_t kPairs[][2] = {
        {0x81, 0x9A}, {0x82, 0x90}, {0x83, 'A'}, {0x84, 0x8E}, {0x85, 'A'}, {0x86, 0x8F},
        {0x87, 0x80}, {0x88, 'E'},  {0x89, 'E'}, {0x8A, 'E'},  {0x8B, 'I'}, {0x8C, 'I'},
        {0x8D, 'I'},  {0x91, 0x92}, {0x93, 'O'}, {0x94, 0x99}, {0x95, 'O'}, {0x96, 'U'},
        {0x98, 'Y'},  {0xA0, 'A'},  {0xA1, 'I'}, {0xA2, 'O'},  {0xA3, 'U'}, {0xA4, 0xA5}};
    // Overrides the identity entries set above. Several bytes may share a capital (0x83, 0x85 and
    // 0xA0 all give 'A'), so the mapping cannot be undone.
    for (const auto& p : kPairs) t[p[0]] = p[1];
    return t;
  }();
  // A plain char may be negative from 0x80 up; the cast keeps the index within 0 to 255.
  return static_cast<char>(kTable[static_cast<std::uint8_t>(Ch)]);
}

// Apostrophes and digits belong to a word; a hyphen or space ends it.
bool IsWordChar(char Ch) {
  const auto b = static_cast<std::uint8_t>(Ch);
  return b == '\'' || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
         (b >= 0x80 && b <= 0xA5);
}

std::uint8_t OemToAnsiChar(std::uint8_t Ch) {
  static const auto kTable = MakeTable<&OemToAnsiSlow>();
  return kTable[Ch];
}

std::uint8_t AnsiToOemChar(std::uint8_t Ch) {
  static const auto kTable = MakeTable<&AnsiToOemSlow>();
  return kTable[Ch];
}

std::string OemToAnsiWord(const std::string& Word) { return MapWord(Word, &OemToAnsiChar); }
std::string AnsiToOemWord(const std::string& Word) { return MapWord(Word, &AnsiToOemChar); }
