/*
 * Converts text between UTF-8 and Windows-1252 through Unicode code points, one ANSI byte for each
 * decoded character.
 */
#include "Utf8Ansi.h"

#include <cstdint>

#include "code_pages.h"
#include "utf8.h"

std::string Utf8ToAnsi(const std::string& Utf8) {
  std::u32string text;
  DecodeUtf8(Utf8, text);
  std::string out;
  for (const char32_t ch : text) {
    const int ansi = UnicodeToCp1252(ch);
    out.push_back(ansi < 0 ? '?' : static_cast<char>(ansi));
  }
  return out;
}

std::string AnsiToUtf8(const std::string& Ansi) {
  std::string out;
  // Where char is signed, byte 0xE9 reads as -23; the cast makes it 233 again before the lookup.
  for (const char c : Ansi) AppendUtf8(out, Cp1252ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}
