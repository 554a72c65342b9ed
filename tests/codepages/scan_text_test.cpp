/*
 * Checks how text with combining marks turns into code page 437 bytes, and how Starts leads from
 * each byte back to its place in the source. UTF-16 offsets count code units and UTF-8 offsets
 * count bytes. The last test asks ComposedLetter directly.
 */
#include "scan_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TStarts = std::vector<std::size_t>;

// Each row: a decomposed or composed text, its scanned bytes and where in the
// source each byte's character begins.
TEST(ScanText, LettersTakeTheAccentsThatFollowThem) {
  struct TCase {
    const char* Name;
    std::u16string Text;
    std::string Oem;
    TStarts Starts;  // empty: nothing composed
  };
  for (const TCase& c : {
           TCase{"composed-text-unchanged", u"ni\u00f1o", "ni\xA4o", {}},
           TCase{"acute-after-o", u"no\u0301n", "n\xA2n", {0, 1, 3, 4}},
           TCase{"diaeresis-on-capital",
                 u"A\u0308pfel",
                 "\x8E"
                 "pfel",
                 {0, 2, 3, 4, 5, 6}},
           TCase{"two-marks-one-taken", u"e\u0301\u0301x", "\x82?x", {0, 2, 3, 4}},
           TCase{"mark-without-letter", u"x\u0301", "x?", {}},
           TCase{"caron-outside-437", u"s\u030C", "s", {0, 2}},
           TCase{"cedilla-and-tilde",
                 u"c\u0327a\u0303",
                 "\x87"
                 "a",
                 {0, 2, 4}},
       }) {
    SCOPED_TRACE(c.Name);
    // When something composed, Starts has one entry more than Oem: the source length. In
    // "acute-after-o" the o is at 0-based unit 1 and its mark at 2, so n begins at 3 and the text
    // ends at 4.
    const TScanText scan = Utf16ToScanText(c.Text);
    EXPECT_EQ(scan.Oem, c.Oem);
    EXPECT_EQ(scan.Starts, c.Starts);
    EXPECT_EQ(scan.Composed, !c.Starts.empty());
  }
}

TEST(ScanText, Utf8OffsetsCountBytesAndMalformedBytesAndNulsAreQuestionMarks) {
  const TScanText scan =
      Utf8ToScanText(std::string("o\xCC\x81"
                                 "\xE2\x82\xA7\xFF"
                                 "a\0b",
                                 10));
  EXPECT_EQ(scan.Oem, "\xA2\x9E?a?b");
  // The o and its two-byte mark fill 0-2, the three-byte peseta sign 3-5, then one byte each for
  // 0xFF, a, NUL and b; 10 is the end.
  EXPECT_EQ(scan.Starts, (TStarts{0, 3, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(scan.Composed);
}

TEST(ScanText, EveryMarkComposesOnlyTheLettersOfTheCodePages) {
  EXPECT_EQ(ComposedLetter(U'u', 0x0308), U'\u00fc');
  EXPECT_EQ(ComposedLetter(U'Z', 0x030C), U'\u017d');
  EXPECT_EQ(ComposedLetter(U'o', 0x030B), 0U);  // ő is in neither code page
  EXPECT_EQ(ComposedLetter(U'b', 0x0301), 0U);
}

}  // namespace
