#include "code_pages.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePages, EveryByteHasOneCharacterThatGivesTheByteBack) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), b) << b;
    EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(byte)), b) << b;
  }
  // Where the two differ, and Windows-1252's undefined bytes as their C1 controls.
  EXPECT_EQ(Cp437ToUnicode(0x80), U'\u00C7');
  EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(Cp437ToUnicode(0xE1), U'\u00DF');
  EXPECT_EQ(Cp1252ToUnicode(0xE1), U'\u00E1');
  EXPECT_EQ(Cp1252ToUnicode(0x81), U'\u0081');
}

TEST(CodePages, ACharacterTheCodePageLacksHasNoByte) {
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), -1);   // euro sign
  EXPECT_EQ(UnicodeToCp1252(U'\u2591'), -1);  // light shade
  EXPECT_EQ(UnicodeToCp437(0xD800), -1);
  EXPECT_EQ(UnicodeToCp1252(U'\U0001F600'), -1);
}

}  // namespace
