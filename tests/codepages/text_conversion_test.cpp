#include "text_conversion.h"

#include <gtest/gtest.h>

namespace {

// Every byte of a code page, in order.
std::string AllBytes() {
  std::string bytes(256, '\0');
  for (int b = 0; b < 256; ++b) bytes[static_cast<std::size_t>(b)] = static_cast<char>(b);
  return bytes;
}

TEST(TextConversion, EveryByteStringComesBackFromUtf8AndUtf16) {
  const std::string bytes = AllBytes();
  EXPECT_EQ(Utf8ToOem(OemToUtf8(bytes)), bytes);
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(bytes)), bytes);
  EXPECT_EQ(Utf16ToOem(OemToUtf16(bytes)), bytes);
  EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(bytes)), bytes);
  EXPECT_EQ(OemToUtf8("\x80\xE1"), "\xC3\x87\xC3\x9F");       // Ç ß
  EXPECT_EQ(AnsiToUtf8("\x80\xE1"), "\xE2\x82\xAC\xC3\xA1");  // € á
}

TEST(TextConversion, WhatTheCodePageLacksBecomesAQuestionMark) {
  // Ω, € and 😀: code page 437 holds Ω (0xEA), Windows-1252 the euro sign (0x80);
  // the emoji is two UTF-16 units, a '?' each.
  const std::string utf8 = "\xCE\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  EXPECT_EQ(Utf8ToOem(utf8), "\xEA??");
  EXPECT_EQ(Utf8ToAnsi(utf8), "?\x80?");
  const std::u16string utf16 = u"\u03A9\u20AC\U0001F600";
  EXPECT_EQ(Utf16ToOem(utf16), "\xEA???");
  EXPECT_EQ(Utf16ToAnsi(utf16), "?\x80??");
  EXPECT_EQ(OemByteOf(0xDC00), '?');
  EXPECT_EQ(AnsiByteOf(0xDC00), '?');
}

TEST(TextConversion, WordsReadUtf8LenientlyAndKeepANul) {
  const struct {
    const char* Name;
    std::string Utf8, Oem;
  } cases[] = {
      {"malformed", "a\xC3(b\xFF", "a?(b?"},
      {"overlong", "\xC1\x81", "A"},
      {"surrogate", "\xED\xA0\x80", "?"},
      {"nul", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToOem(c.Utf8), c.Oem) << c.Name;
    EXPECT_EQ(Utf8ToAnsi(c.Utf8), c.Oem) << c.Name;
  }
}

TEST(TextConversion, ScannedUtf8BecomesOneCodePage437BytePerCharacter) {
  const struct {
    const char* Name;
    std::string Utf8, Oem;
  } cases[] = {
      {"ascii", "plain", "plain"},
      {"accented",
       "ma\xC3\xB1"
       "ana",
       "ma\xA4"
       "ana"},
      {"sharp-s",
       "Stra\xC3\x9F"
       "e",
       "Stra\xE1"
       "e"},
      {"not-in-437", "\xE2\x82\xAC", "?"},
      {"outside-bmp", "\xF0\x9F\x98\x80", "?"},
      {"malformed", "a\xC3(b\xFF", "a?(b?"},
      {"overlong", "\xC0\xAF", "??"},
      {"nul", std::string("a\0b", 3), "a?b"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToOemText(c.Utf8), c.Oem) << c.Name;
}

// Text, words and dictionaries take one rule for the letters code page 437
// lacks: the small letter it holds (Ê), else the plain letter (œ, Ã, Š).
TEST(TextConversion, LettersMissingFromCodePage437TakeOneFormEverywhere) {
  const std::u16string text = u"c\u0153ur \u0152 \u00CAtre \u00C0 \u00C3 \u0160 \u00DF \u20AC";
  const std::string oem = "cour O \x88tre \x85 A S \xE1 ?";
  EXPECT_EQ(Utf16ToOem(text), oem);
  EXPECT_EQ(AnsiToOem(Utf16ToAnsi(text)), oem);
  EXPECT_EQ(Utf8ToOemText(AnsiToUtf8(Utf16ToAnsi(text))), oem);
}

TEST(TextConversion, OneCodePageToTheOtherByteForByteOrThePlainLetter) {
  // é, É, ₧ (peseta sign, no ANSI byte), ░ (no letter at all); Ã (no OEM byte).
  EXPECT_EQ(OemToAnsi("\x82\x90\x9E\xB0"), "\xE9\xC9P?");
  EXPECT_EQ(AnsiToOem("\xE9\xC9\xC3"),
            "\x82\x90"
            "A");
}

}  // namespace
