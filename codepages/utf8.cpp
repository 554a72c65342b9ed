/*
 * Turns UTF-8 bytes into code points and back, one sequence at a time. ReadUtf8 decodes a single
 * sequence and reports a bad one as length 0; DecodeUtf8 walks a string with it under the lenient
 * rule and steps one byte past a bad one. AppendUtf8 goes the other way and does not check its
 * argument.
 */
#include "utf8.h"

std::size_t ReadUtf8(const std::string& Text, std::size_t Pos, char32_t& Ch, TUtf8Rule Rule) {
  const auto lead = static_cast<unsigned char>(Text[Pos]);
  const int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
  // The bytes left include the lead byte, so extra 2 needs at least 3 of them; the unsigned
  // subtraction relies on Pos being inside Text.
  if (extra < 0 || Text.size() - Pos <= static_cast<std::size_t>(extra)) return 0;
  // The mask drops the length marks of the lead byte. For E2 82 AC extra is 2, the mask 0F leaves
  // 2, and the loop then gives 82 and 20AC (hex).
  char32_t code = extra == 0 ? lead : (lead & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(Text[Pos + static_cast<std::size_t>(k)]);
    if ((next >> 6) != 0x2) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // C0 80 decodes to 0, below the 0x80 that a two-byte form must reach, so strict reading refuses
  // it.
  if (Rule == urStrict) {
    static constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kShortest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  }
  Ch = code;
  return static_cast<std::size_t>(extra) + 1;
}

bool DecodeUtf8(const std::string& Text, std::u32string& Out) {
  Out.clear();
  bool wellFormed = true;
  for (std::size_t i = 0; i < Text.size();) {
    char32_t ch = 0;
    const std::size_t length = ReadUtf8(Text, i, ch);
    if (length == 0) {
      Out.push_back(0xFFFD);
      wellFormed = false;
      ++i;
      continue;
    }
    Out.push_back(ch);
    i += length;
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
