#include "text_conversion.h"

#include <algorithm>
#include <array>
#include <utility>

#include "code_pages.h"
#include "utf8.h"

namespace {

// Plain letter for the Latin-1 letters that only one of the two code pages holds.
char32_t PlainLetter(char32_t ch) {
  static const char32_t kFrom[] = U"ÀÁÂÃÈÊËÌÍÎÏÒÓÔÕØÙÚÛÝàãõøýŠšŽžŸŒœ₧";
  static const char kTo[] = "AAAAEEEIIIIOOOOOUUUYaaooySsZzYOoP";
  for (std::size_t i = 0; kFrom[i]; ++i)
    if (kFrom[i] == ch) return static_cast<unsigned char>(kTo[i]);
  return ch;
}

// Small letter for the capitals whose small form code page 437 holds but not
// the capital itself (Ê gives ê): a word in capitals is then looked up with its
// accents, as the engine lowercases by the code page's own letter pairs.
char32_t SmallLetter(char32_t ch) {
  static const char32_t kFrom[] = U"ÀÁÂÈÊËÌÍÎÏÒÓÔÙÚÛŸ";
  static const char32_t kTo[] = U"àáâèêëìíîïòóôùúûÿ";
  for (std::size_t i = 0; kFrom[i]; ++i)
    if (kFrom[i] == ch) return kTo[i];
  return ch;
}

// The OEM byte of a character, or -1. One rule for the text, the words and the
// dictionaries: a character code page 437 lacks stands for its small letter
// there, else its plain letter (œ gives o), so a word keeps its length and its
// letters join up.
int OemByteOrFallback(char32_t ch) {
  int b = UnicodeToCp437(ch);
  if (b < 0) b = UnicodeToCp437(SmallLetter(ch));
  if (b < 0) b = UnicodeToCp437(PlainLetter(ch));
  return b;
}

// The byte of each character of the first plane in one code page, looked up
// once: the editor's whole text goes through here, unit by unit.
template <int (*FromUnicode)(char32_t)>
char ByteOf(char32_t ch) {
  static const std::array<char, 0x10000> table = [] {
    std::array<char, 0x10000> t{};
    for (std::size_t u = 0; u < t.size(); ++u) {
      const int b = FromUnicode(static_cast<char32_t>(u));
      t[u] = static_cast<char>(b < 0 ? '?' : b);
    }
    return t;
  }();
  return ch < table.size() ? table[ch] : '?';
}

template <char (*ToByte)(char32_t)>
std::string FromUtf16(std::u16string_view text) {
  std::string bytes(text.size(), '\0');
  std::transform(text.begin(), text.end(), bytes.begin(), [](char16_t u) { return ToByte(u); });
  return bytes;
}

template <char32_t (*ToUnicode)(std::uint8_t)>
std::u16string ToUtf16(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  std::transform(bytes.begin(), bytes.end(), text.begin(), [](char c) {
    return static_cast<char16_t>(ToUnicode(static_cast<std::uint8_t>(c)));
  });
  return text;
}

template <char (*ToByte)(char32_t)>
std::string FromUtf8(const std::string& utf8, TUtf8Rule rule) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t ch = static_cast<unsigned char>(utf8[i]);
    if (ch < 0x80) {
      bytes += static_cast<char>(ch);
      ++i;
      continue;
    }
    const std::size_t length = ReadUtf8(utf8, i, ch, rule);
    bytes += length == 0 ? '?' : ToByte(ch);
    i += length == 0 ? 1 : length;
  }
  return bytes;
}

template <char32_t (*ToUnicode)(std::uint8_t)>
std::string ToUtf8(const std::string& bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char c : bytes) AppendUtf8(utf8, ToUnicode(static_cast<std::uint8_t>(c)));
  return utf8;
}

// One code page's bytes in the other, looked up once.
template <char32_t (*ToUnicode)(std::uint8_t), int (*FromUnicode)(char32_t)>
std::uint8_t Recode(std::uint8_t ch) {
  static const std::array<std::uint8_t, 256> table = [] {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char32_t u = ToUnicode(static_cast<std::uint8_t>(b));
      int to = FromUnicode(u);
      if (to < 0) to = FromUnicode(PlainLetter(u));
      t[static_cast<std::size_t>(b)] = to < 0 ? '?' : static_cast<std::uint8_t>(to);
    }
    return t;
  }();
  return table[ch];
}

template <std::uint8_t (*Map)(std::uint8_t)>
std::string RecodeAll(std::string bytes) {
  for (char& c : bytes) c = static_cast<char>(Map(static_cast<std::uint8_t>(c)));
  return bytes;
}

}  // namespace

char OemByteOf(char32_t Ch) { return ByteOf<&OemByteOrFallback>(Ch); }
char AnsiByteOf(char32_t Ch) { return ByteOf<&UnicodeToCp1252>(Ch); }

std::string Utf16ToOem(std::u16string_view Text) { return FromUtf16<&OemByteOf>(Text); }
std::string Utf16ToAnsi(std::u16string_view Text) { return FromUtf16<&AnsiByteOf>(Text); }
std::u16string OemToUtf16(std::string_view Oem) { return ToUtf16<&Cp437ToUnicode>(Oem); }
std::u16string AnsiToUtf16(std::string_view Ansi) { return ToUtf16<&Cp1252ToUnicode>(Ansi); }

std::string Utf8ToOem(const std::string& Utf8) { return FromUtf8<&OemByteOf>(Utf8, urLenient); }
std::string Utf8ToAnsi(const std::string& Utf8) { return FromUtf8<&AnsiByteOf>(Utf8, urLenient); }
std::string OemToUtf8(const std::string& Oem) { return ToUtf8<&Cp437ToUnicode>(Oem); }
std::string AnsiToUtf8(const std::string& Ansi) { return ToUtf8<&Cp1252ToUnicode>(Ansi); }

std::string Utf8ToOemText(const std::string& Utf8) {
  std::string oem = FromUtf8<&OemByteOf>(Utf8, urStrict);
  std::replace(oem.begin(), oem.end(), '\0', '?');
  return oem;
}

std::uint8_t OemToAnsiChar(std::uint8_t Ch) {
  return Recode<&Cp437ToUnicode, &UnicodeToCp1252>(Ch);
}
std::uint8_t AnsiToOemChar(std::uint8_t Ch) {
  return Recode<&Cp1252ToUnicode, &OemByteOrFallback>(Ch);
}
std::string OemToAnsi(std::string Oem) { return RecodeAll<&OemToAnsiChar>(std::move(Oem)); }
std::string AnsiToOem(std::string Ansi) { return RecodeAll<&AnsiToOemChar>(std::move(Ansi)); }
