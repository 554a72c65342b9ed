#include "utf8.h"

bool DecodeUtf8(const std::string& Text, std::u32string& Out) {
  Out.clear();
  bool wellFormed = true;
  for (std::size_t i = 0; i < Text.size();) {
    const auto b = static_cast<unsigned char>(Text[i]);
    const int extra = b < 0x80           ? 0
                      : (b >> 5) == 0x6  ? 1
                      : (b >> 4) == 0xE  ? 2
                      : (b >> 3) == 0x1E ? 3
                                         : -1;
    bool valid = extra >= 0 && Text.size() - i > static_cast<std::size_t>(extra);
    char32_t ch = extra <= 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; valid && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(Text[i + k]);
      valid = (c >> 6) == 0x2;
      ch = (ch << 6) | (c & 0x3F);
    }
    if (!valid) {
      Out.push_back(0xFFFD);
      wellFormed = false;
      ++i;
      continue;
    }
    Out.push_back(ch);
    i += extra + 1;
  }
  return wellFormed;
}

void AppendUtf8(std::string& Out, char32_t Ch) {
  if (Ch < 0x80) {
    Out.push_back(static_cast<char>(Ch));
  } else if (Ch < 0x800) {
    Out.push_back(static_cast<char>(0xC0 | (Ch >> 6)));
    Out.push_back(static_cast<char>(0x80 | (Ch & 0x3F)));
  } else if (Ch < 0x10000) {
    Out.push_back(static_cast<char>(0xE0 | (Ch >> 12)));
    Out.push_back(static_cast<char>(0x80 | ((Ch >> 6) & 0x3F)));
    Out.push_back(static_cast<char>(0x80 | (Ch & 0x3F)));
  } else {
    Out.push_back(static_cast<char>(0xF0 | (Ch >> 18)));
    Out.push_back(static_cast<char>(0x80 | ((Ch >> 12) & 0x3F)));
    Out.push_back(static_cast<char>(0x80 | ((Ch >> 6) & 0x3F)));
    Out.push_back(static_cast<char>(0x80 | (Ch & 0x3F)));
  }
}
