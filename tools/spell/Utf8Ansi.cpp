#include "Utf8Ansi.h"

#include <cstdint>

#include "CodePages.h"

std::string Utf8ToAnsi(const std::string& Utf8) {
  std::string out;
  for (std::size_t i = 0; i < Utf8.size();) {
    const auto b = static_cast<unsigned char>(Utf8[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra <= 0 ? b : (b & (0x3F >> extra));
    bool valid = extra >= 0 && Utf8.size() - i > static_cast<std::size_t>(extra);
    for (int k = 1; valid && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(Utf8[i + k]);
      valid = (c >> 6) == 0x2;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!valid) {
      out.push_back('?');
      ++i;
      continue;
    }
    const int ansi = UnicodeToCp1252(cp);
    out.push_back(ansi < 0 ? '?' : static_cast<char>(ansi));
    i += extra + 1;
  }
  return out;
}

std::string AnsiToUtf8(const std::string& Ansi) {
  std::string out;
  for (const char c : Ansi) {
    const char32_t cp = Cp1252ToUnicode(static_cast<std::uint8_t>(c));
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}
