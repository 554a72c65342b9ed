#include "compound_words.h"

#include <gtest/gtest.h>

#include "dictionary.h"
#include "engine_fixture.h"

// Compounds of a dictionary that comes with its parts (NAME.CPD beside
// NAME.DCT, as the builder writes it for German and Dutch): the parts behind
// the digit of their place, 1 begins, 4 begins a capitalised compound, 2
// stands inside, 3 ends.

namespace {

class TCompoundTest : public TEngineTest {
 protected:
  void SetUp() override {
    TEngineTest::SetUp();
    MakeDictionary("GERMAN.DCT", {"seiten", "leiste", "arbeit", "zeit", "fest", "platte"});
    MakeDictionary("GERMAN.CPD", {"4seiten", "1arbeits", "1fest", "2platten", "3leiste", "3zeit",
                                  "3ze", "1ab", "3leisten"});
  }
};

using CompoundWords = TCompoundTest;

TEST_F(CompoundWords, APartOfEachPlaceMakesAWordInTheCaseOfACompound) {
  TDictionary d;
  ASSERT_TRUE(d.OpenDictionary(PathOf("GERMAN.DCT")));
  ASSERT_TRUE(d.Composes());
  struct TCase {
    const char* Word;
    bool Valid;
  };
  for (const TCase& c : {
           TCase{"Seitenleiste", true},       // a noun's beginning, capitalised
           TCase{"SEITENLEISTE", true},       // capitals throughout
           TCase{"seitenleiste", false},      // the noun's beginning wants a capital
           TCase{"SeitenLeiste", false},      // a capital inside: two words, not one
           TCase{"Arbeitszeit", true},        // linking s in the beginning
           TCase{"arbeitszeit", true},        // a beginning written small
           TCase{"Festplattenleiste", true},  // beginning, inside, end
           TCase{"Festleistezeit", false},    // an end cannot stand inside
           TCase{"Zeitarbeits", false},       // nor an end begin
           TCase{"Arbeitsze", false},         // parts of at least three letters
           TCase{"Ableiste", false}, TCase{"Seitenleist", false},  // misspelt end
           TCase{"Seitenleisten", true},
           TCase{"Arbeitzeit", false},  // arbeit is a word, not a beginning
       }) {
    EXPECT_EQ(d.IsValidWord(c.Word), c.Valid) << c.Word;
  }
}

TEST_F(CompoundWords, WithoutItsPartsADictionaryComposesNothingAndExclusionsStillWin) {
  TDictionary d;
  ASSERT_TRUE(d.OpenDictionary(MakeDictionary("OTHER.DCT", {"seiten", "leiste"})));
  EXPECT_FALSE(d.Composes());
  EXPECT_FALSE(d.IsValidWord("Seitenleiste"));
  ASSERT_TRUE(d.OpenDictionary(PathOf("GERMAN.DCT")));
  EXPECT_TRUE(d.IsValidWord("Seitenleiste"));
  WriteFile("EXCLUDED.TXT", "seitenleiste\r\n");
  ASSERT_TRUE(d.OpenExclusionList(PathOf("EXCLUDED.TXT")));
  EXPECT_FALSE(d.IsValidWord("Seitenleiste"));
}

TEST_F(CompoundWords, TheSplitOfACompoundIsOfferedWrittenTogetherOnce) {
  {
    TDictionary d;
    ASSERT_TRUE(d.OpenDictionary(PathOf("GERMAN.DCT")));
    EXPECT_EQ(d.Suggest("SeitenLeiste", 1), std::vector<std::string>{"Seitenleiste"});
    // A split that makes no compound stays two words (a blank left out).
    EXPECT_EQ(d.Suggest("Arbeitzeit", 1), std::vector<std::string>{"Arbeit zeit"});
  }
  TDictionary plain;
  ASSERT_TRUE(plain.OpenDictionary(MakeDictionary("OTHER.DCT", {"seiten", "leiste"})));
  EXPECT_EQ(plain.Suggest("SeitenLeiste", 1), std::vector<std::string>{"Seiten leiste"});
}

TEST(CompoundFileName, TakesTheExtensionsLetterCase) {
  EXPECT_EQ(CompoundFileName("/x/GERMAN.DCT"), "/x/GERMAN.CPD");
  EXPECT_EQ(CompoundFileName("/x/german.dct"), "/x/german.cpd");
  EXPECT_EQ(CompoundFileName("/x/GERMAN"), "");
}

}  // namespace
