#include "ListMode.h"

#include <array>
#include <iostream>
#include <unordered_map>

#include "AbsBuff.h"
#include "CodePages.h"
#include "LexDCTD3.h"
#include "Utf8Ansi.h"

namespace {

// Code page 437 byte of each BMP character, '?' where there is none.
const std::array<char, 0x10000>& OemBytes() {
  static const std::array<char, 0x10000> table = [] {
    std::array<char, 0x10000> t{};
    for (std::size_t u = 0; u < t.size(); ++u) {
      const int b = UnicodeToCp437(static_cast<char32_t>(u));
      t[u] = static_cast<char>(b < 0 ? '?' : b);
    }
    return t;
  }();
  return table;
}

// Length of the UTF-8 sequence led by `lead`, 0 when it cannot lead one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The whole stream, read in large blocks.
std::string ReadAll(std::istream& in) {
  std::string all;
  char block[1 << 16];
  for (std::streamsize n; (n = in.rdbuf()->sgetn(block, sizeof block)) > 0;)
    all.append(block, static_cast<std::size_t>(n));
  return all;
}

}  // namespace

std::string Utf8ToOemText(const std::string& utf8) {
  const auto& table = OemBytes();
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
    oem += code < 0x10000 ? table[code] : '?';
    i += static_cast<std::size_t>(length);
  }
  return oem;
}

void ListUnknownWords(TDictionary& dictionary, std::istream& in, std::ostream& out,
                      std::ostream& err) {
  const std::string text = Utf8ToOemText(ReadAll(in));
  TPCharBuffer buffer(text.c_str());
  buffer.SkipTags = true;  // the editor checks with SupportHTML on
  buffer.OnInvalidWord = [&err](const std::string& word) {
    std::string message = InvalidWordMessage(AnsiToUtf8(OemToAnsiWord(word)));
    for (char& c : message)
      if (c == '\r') c = '\n';
    err << message << "\n";
  };
  // Nothing changes the dictionary while listing: each distinct word is
  // looked up once.
  std::unordered_map<std::string, bool> known;
  std::string word;
  for (buffer.GetNextWord(word); !word.empty(); buffer.GetNextWord(word)) {
    if (word.size() < 2 || buffer.IsNumber) continue;
    auto found = known.find(word);
    if (found == known.end()) found = known.emplace(word, dictionary.IsValidWord(word)).first;
    if (!found->second) out << AnsiToUtf8(OemToAnsiWord(word)) << '\n';
  }
}
