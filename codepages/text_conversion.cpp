#include "text_conversion.h"

#include <array>

#include "code_pages.h"

namespace {

// Length of the UTF-8 sequence led by `lead`, 0 when it cannot lead one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

char OemByteOf(char32_t ch) {
  // Surrogates give '?': a character beyond the first plane is two units of
  // the editor's text, two non-word bytes here.
  static const std::array<char, 0x10000> table = [] {
    std::array<char, 0x10000> t{};
    for (std::size_t u = 0; u < t.size(); ++u) {
      const int b = u >= 0xD800 && u <= 0xDFFF ? -1 : UnicodeToCp437(static_cast<char32_t>(u));
      t[u] = static_cast<char>(b < 0 ? '?' : b);
    }
    return t;
  }();
  return ch < table.size() ? table[ch] : '?';
}

std::string Utf8ToOemText(const std::string& utf8) {
  std::string oem;
  oem.reserve(utf8.size());
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      // The text of a document is NUL-free for the scanner, as in the control.
      oem += lead == 0 ? '?' : static_cast<char>(lead);
      ++i;
      continue;
    }
    const int length = SequenceLength(lead);
    char32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= n;
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (valid && (code < (length == 3   ? 0x800u
                          : length == 4 ? 0x10000u
                                        : 0x80u) ||
                  code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
      valid = false;
    if (!valid) {
      oem += '?';
      ++i;
      continue;
    }
    oem += OemByteOf(code);
    i += static_cast<std::size_t>(length);
  }
  return oem;
}
