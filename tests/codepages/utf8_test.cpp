/*
 * Checks the UTF-8 encoder against the decoder under both rules, then the decoder on malformed
 * input. ReadUtf8 returns the number of bytes it took, and 0 when it refuses the sequence.
 */
#include "utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, EveryLengthOfSequenceDecodesWhatWasEncoded) {
  // The lowest and highest value of each encoded length, from one byte to four.
  for (const char32_t ch : {0x00u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
    std::string utf8;
    AppendUtf8(utf8, ch);
    for (const TUtf8Rule rule : {urLenient, urStrict}) {
      // None of the values tested, so a ReadUtf8 that left it unset would fail the comparison.
      char32_t read = 0xFFFF'FFFF;
      EXPECT_EQ(ReadUtf8(utf8, 0, read, rule), utf8.size()) << std::hex << ch;
      EXPECT_EQ(read, ch);
    }
  }
}

TEST(Utf8, StrictRuleRefusesWhatLenientReadsAndBothRefuseBrokenSequences) {
  const struct {
    const char* Name;
    std::string Bytes;
    std::size_t Lenient, Strict;
  } cases[] = {
      {"overlong 2", "\xC1\x81", 2, 0},      {"overlong 3", "\xE0\x81\x81", 3, 0},
      {"surrogate", "\xED\xA0\x80", 3, 0},   {"past U+10FFFF", "\xF4\x90\x80\x80", 4, 0},
      {"lead F7", "\xF7\xBF\xBF\xBF", 4, 0}, {"continuation", "\x80", 0, 0},
      {"cut off", "\xE2\x82", 0, 0},         {"lead F8", "\xF8\x80\x80\x80\x80", 0, 0},
      {"not continued", "\xC3(", 0, 0},
  };
  for (const auto& c : cases) {
    char32_t ch = 0;
    EXPECT_EQ(ReadUtf8(c.Bytes, 0, ch, urLenient), c.Lenient) << c.Name;
    EXPECT_EQ(ReadUtf8(c.Bytes, 0, ch, urStrict), c.Strict) << c.Name;
  }
}

TEST(Utf8, DecodeTurnsEachMalformedByteIntoAReplacementCharacter) {
  std::u32string text;
  EXPECT_TRUE(DecodeUtf8("caf\xC3\xA9", text));
  EXPECT_EQ(text, U"caf\u00E9");
  EXPECT_FALSE(DecodeUtf8("a\xE2\x82(\xFF", text));
  // E2 82 is cut off by the parenthesis: each of the two bytes gets its own U+FFFD, and the
  // parenthesis is still read as itself.
  EXPECT_EQ(text, U"a\uFFFD\uFFFD(\uFFFD");
}

}  // namespace
