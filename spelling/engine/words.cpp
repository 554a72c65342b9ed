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
    for (const auto& p : kPairs) t[p[0]] = p[1];
    return t;
  }();
  return static_cast<char>(kTable[static_cast<std::uint8_t>(Ch)]);
}

bool IsWordChar(char Ch) {
  const auto b = static_cast<std::uint8_t>(Ch);
  return b == '\'' || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
         (b >= 0x80 && b <= 0xA5);
}

std::string OemToAnsiWord(const std::string& Word) { return OemToAnsi(CutWord(Word)); }
std::string AnsiToOemWord(const std::string& Word) { return AnsiToOem(CutWord(Word)); }
