/*
 * Checks the spelling service from its parts upwards: the phonetic code, the similarity score and
 * the bounded list on their own, then whole calls to Suggest and CompleteWord. For Suggest, a
 * candidate's code has to be a beginning of the typed word's padded code, its score gives it a
 * place in the list, and the result takes on the typed word's case. User words are added after
 * Open, since Open replaces the whole service. Word order in the built files matters, because
 * equal scores keep the order of the walk.
 */
#include <gtest/gtest.h>

#include "dct_file.h"
#include "dictionary.h"
#include "engine_fixture.h"
#include "suggestion_list.h"

namespace {

using TList = std::vector<std::string>;

class TSuggestTest : public TEngineTest {
 protected:
  // A fresh dictionary service over one file built from Words.
  TDictionary& Open(const TList& words, bool keepOrder = true) {
    // The old service goes before MakeDictionary builds WORDS.DCT again under the same name, as
    // when one test calls Open twice. A reference from an earlier Open dangles from here on.
    SpellDictionary.reset();
    SpellDictionary = std::make_unique<TDictionary>();
    TBuildOptions options;
    options.KeepInputOrder = keepOrder;
    EXPECT_TRUE(SpellDictionary->OpenDictionary(MakeDictionary("WORDS.DCT", words, options)));
    return *SpellDictionary;
  }
};

using Suggest = TSuggestTest;

}  // namespace

TEST(PhoneticCode, CodesFollowingConsonantsDropVowelsAndMergeRepeats) {
  struct TCase {
    const char* Word;
    std::string Padded, Plain;
  };
  // The first letter stays and the rest become digits: in kick, c and k merge into one 2, while
  // the second s of ss is still coded after the letter S. The apostrophe of don't gives a zero
  // byte, so its codes are built with an explicit length of 4. Literals are split where the next
  // character would be read into the escape: \xE1 before e, \0 before 3.
  for (const TCase& c :
       {TCase{"cat", "C300", "C3"}, TCase{"robert", "R163", "R163"},
        TCase{"rupert", "R163", "R163"}, TCase{"kick", "K200", "K2"}, TCase{"ss", "S200", "S2"},
        TCase{"tea", "T000", "T"}, TCase{"then", "T250", "T25"}, TCase{"helo", "H400", "H4"},
        TCase{"strasse", "S362", "S362"},
        TCase{"stra\xE1"
              "e",
              "S362", "S362"},  // ß as ss
        TCase{"don't",
              std::string("D5\0"
                          "3",
                          4),
              std::string("D5\0"
                          "3",
                          4)},
        TCase{"", "0000", ""}}) {
    SCOPED_TRACE(c.Word);
    EXPECT_EQ(PhoneticCode(c.Word, true), c.Padded);
    EXPECT_EQ(PhoneticCode(c.Word, false), c.Plain);
  }
  // The OEM é (0x82) is coded by its ANSI form, which is in the table as a vowel.
  EXPECT_EQ(PhoneticCode("t\x82"
                         "t",
                         false),
            "T3");
}

TEST(Similarity, ScoresCommonRunsWithShrinkingLimits) {
  struct TCase {
    const char* A;
    const char* B;
    int Score;
  };
  // Help and halo each keep three of helo's four letters in order and score 75. Position counts
  // too: xabcd and abcdx share the run abcd, yet get 20. A one-letter word scores 0 even against
  // itself.
  for (const TCase& c :
       {TCase{"cat", "cat", 100}, TCase{"writting", "writing", 93}, TCase{"adress", "address", 92},
        TCase{"helo", "help", 75}, TCase{"helo", "halo", 75}, TCase{"helo", "hello", 66},
        TCase{"teh", "the", 66}, TCase{"recieve", "receive", 71}, TCase{"wrod", "word", 50},
        TCase{"hte", "the", 33}, TCase{"xabcd", "abcdx", 20}, TCase{"a", "abc", 0},
        TCase{"abc", "a", 0}, TCase{"a", "a", 0}, TCase{"", "", 0}}) {
    SCOPED_TRACE(std::string(c.A) + "/" + c.B);
    EXPECT_EQ(Similarity(c.A, c.B), c.Score);
  }
}

TEST(SuggestList, FullListDropsEqualNewcomersAndHigherOnesPushOutTheLowest) {
  TSuggestList list;
  list.MaxCount = 2;
  // He and hell fill the two places; hello (66) does not beat he and is dropped, then halo (75)
  // pushes he out and stands behind hell, which has the same score.
  for (const char* word : {"he", "hell", "hello", "halo"}) list.AddCandidate("helo", word);
  TList words;
  for (TLinkedListNode* n = list.Head; n; n = n->Next)
    words.push_back(static_cast<TSuggestion*>(n)->Word);
  EXPECT_EQ(words, (TList{"hell", "halo"}));
  EXPECT_EQ(list.Count, 2);
}

TEST_F(Suggest, HeloRanksByScoreWithTiesInWalkOrder) {
  const TList words = {"he", "hell", "hello", "help", "helot", "halo"};
  // Help (H41) and helot (H43) are left out: neither code is a beginning of H400, helo's padded
  // code. Hell and halo tie at 75, so stored order decides between them.
  EXPECT_EQ(Open(words).Suggest("helo", 10), (TList{"hell", "halo", "he", "hello"}));
  // In ascending order the walk reaches halo first.
  EXPECT_EQ(Open(words, false).Suggest("helo", 10), (TList{"halo", "hell", "he", "hello"}));
}

TEST_F(Suggest, ThierRanksThereTheyTheirTheTeaAndMaxCountCuts) {
  TDictionary& d = Open({"the", "then", "there", "they", "their", "tea"});
  // Thier is coded T260, so then (T25) is no candidate, while tea (T) is one and comes last.
  EXPECT_EQ(d.Suggest("thier", 10), (TList{"there", "they", "their", "the", "tea"}));
  EXPECT_EQ(d.Suggest("thier", 2), (TList{"there", "they"}));
}

TEST_F(Suggest, SplitsComeFirstAndAFullSplitListSkipsTheSearch) {
  TDictionary& d = Open({"a", "lot", "allot", "al", "ot"});
  EXPECT_EQ(d.Suggest("alot", 1), (TList{"a lot"}));
  EXPECT_EQ(d.Suggest("alot", 10), (TList{"a lot", "al ot", "allot", "al"}));
  EXPECT_EQ(d.SplitSuggestions("a", 10), TList{});
}

TEST_F(Suggest, MaxCountZeroGivesEmptyLists) {
  TDictionary& d = Open({"a", "lot", "hell", "hello"});
  EXPECT_EQ(d.Suggest("alot", 0), TList{});
  EXPECT_EQ(d.CompleteWord("hel", 0), TList{});
}

TEST_F(Suggest, CandidatesHaveTwoCharactersAtLeast) {
  TDictionary& d = Open({"b", "by", "be", "bxyz"});
  EXPECT_EQ(d.Suggest("b", 10), (TList{"by", "be"}));
}

// The phonetic code of the word and of every candidate begins with the same
// ANSI letter, so a word beginning with é finds its candidates, user words too.
TEST_F(Suggest, AccentedFirstLetterFindsItsCandidates) {
  // Three encodings meet here: words for the file are UTF-8, the user word is OEM, and Suggest
  // takes and returns ANSI.
  TDictionary& d = Open({"\xC3\xA9t\xC3\xA9", "\xC3\xA9tat"});  // été, état
  d.UserWords.Add("\x82tait");                                  // était
  EXPECT_EQ(d.Suggest("\xE9tt\xE9", 10), (TList{"\xE9tat", "\xE9tait", "\xE9t\xE9"}));  // 75 66 57
  EXPECT_EQ(d.Suggest("\xC9TT\xC9", 1), (TList{"\xC9TAT"}));
}

TEST_F(Suggest, UserWordsJoinTheRankingWithoutLengthBounds) {
  TDictionary& d = Open({"hell"});
  d.UserWords.Add("halloween");  // code H45: no beginning of H400
  d.UserWords.Add("hallo");
  d.UserWords.Add("hello");
  EXPECT_EQ(d.Suggest("Helo", 10), (TList{"Hell", "Hello", "Hallo"}));  // 75, 66, 44
}

TEST_F(Suggest, WithoutAFileOnlySplitsAreOffered) {
  TDictionary d;
  for (const char* word : {"", "a", "lot", "alto", "allot"}) d.UserWords.Add(word);
  // Alto and allot have alot's code, A43, but with no file open the user words serve just as
  // halves of a split.
  EXPECT_EQ(d.Suggest("alot", 10), TList{"a lot"});
}

TEST_F(Suggest, TheSameWordFromTwoFilesIsRankedTwice) {
  TDictionary& d = Open({"hell"});
  ASSERT_TRUE(d.OpenDictionary(MakeDictionary("MORE.DCT", {"hell"})));
  EXPECT_EQ(d.Suggest("helo", 10), (TList{"hell", "hell"}));
}

TEST_F(Suggest, SplitsOfTwoLongHalvesAreCutToFifty) {
  const std::string left(25, 'b'), right(25, 'c');
  TDictionary& d = Open({left, right});
  const TList result = d.Suggest(left + right, 1);
  ASSERT_EQ(result.size(), 1u);
  // 25 letters, the blank and 24 letters make 50, so the last c is lost.
  EXPECT_EQ(result[0], left + " " + right.substr(0, 24));
}

TEST(MatchCase, FollowsTheModelsFirstTwoCharacters) {
  struct TCase {
    const char* S;
    const char* Model;
    const char* Result;
  };
  // The second character is decisive: a capital there, and also the apostrophe of o'clok, makes
  // the whole word upper case. Otherwise the first letter's case is taken over, so Teh gives The,
  // and teh turns The into the. An empty model changes nothing, and ß stays as it is because
  // Windows-1252 has no capital for it.
  for (const TCase& c :
       {TCase{"the", "Teh", "The"}, TCase{"the", "TEH", "THE"}, TCase{"The", "teh", "the"},
        TCase{"the", "I", "THE"}, TCase{"o'clock", "o'clok", "O'CLOCK"}, TCase{"tHe", "", "tHe"},
        TCase{"hello", "He", "Hello"},
        // Windows-1252's letter pairs: été, für, bücher, Œuvre
        TCase{"\xE9t\xE9", "ETE", "\xC9T\xC9"}, TCase{"\xE9t\xE9", "Ete", "\xC9t\xE9"},
        TCase{"f\xFCr", "f\xFCrr", "f\xFCr"},
        TCase{"b\xFC"
              "cher",
              "B\xFC"
              "cherr",
              "B\xFC"
              "cher"},
        TCase{"b\xFC"
              "cher",
              "B\xDC"
              "CHERR",
              "B\xDC"
              "CHER"},
        TCase{"\x9C"
              "uvre",
              "\x8C"
              "uvrr",
              "\x8C"
              "uvre"},
        TCase{"stra\xDF"
              "e",
              "STRASE",
              "STRA\xDF"
              "E"}}) {
    SCOPED_TRACE(std::string(c.S) + "/" + c.Model);
    EXPECT_EQ(TDictionary::MatchCase(c.S, c.Model), c.Result);
  }
}

TEST_F(Suggest, CompleteWordListsLongerWordsInStoredOrderInTheTypedCase) {
  TDictionary& d = Open({"hell", "hello", "help", "he"});
  EXPECT_EQ(d.CompleteWord("Hel", 10), (TList{"Hell", "Hello", "Help"}));
  EXPECT_EQ(d.CompleteWord("HEl", 10), (TList{"HELL", "HELLO", "HELP"}));
  EXPECT_EQ(d.CompleteWord("he", 2), (TList{"hell", "hello"}));
  // Help is not longer than what was typed, so it does not complete itself.
  EXPECT_EQ(d.CompleteWord("help", 10), TList{});
  EXPECT_EQ(d.CompleteWord("xyz", 10), TList{});
  EXPECT_EQ(d.CompleteWord("hex", 10), TList{});
}

TEST_F(Suggest, CompleteWordUsesOnlyTheFirstFile) {
  TDictionary& d = Open({"cat"});
  ASSERT_TRUE(d.OpenDictionary(MakeDictionary("MORE.DCT", {"cats"})));
  d.UserWords.Add("catalog");
  EXPECT_EQ(d.CompleteWord("ca", 10), TList{"cat"});
}
