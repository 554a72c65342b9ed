/*
 * Checks the dictionary object as a whole: opening files, judging words, and keeping the user's
 * own words. A lookup lowercases the word, strips a possessive ending and cuts it at fifty
 * characters; the exclusion list then overrules both the open dictionaries and the user words.
 * Added words stay in memory, marked as modified, until a save or the destructor merges them with
 * the file on disk. Only one dictionary object may exist at a time, so the tests share the one in
 * SpellDictionary and must release it before making another.
 */
#include "dictionary.h"

#include <gtest/gtest.h>

#include "engine_errors.h"
#include "engine_fixture.h"
#include "words.h"

namespace {

// Gives each test an open ENGLISH.DCT of five words in its private folder. The base class creates
// that folder, so its SetUp has to run first, and its TearDown releases the dictionary again.
class TDictionaryTest : public TEngineTest {
 protected:
  void SetUp() override {
    TEngineTest::SetUp();
    SpellDictionary = std::make_unique<TDictionary>();
    ASSERT_TRUE(SpellDictionary->OpenDictionary(
        MakeDictionary("ENGLISH.DCT", {"hello", "cat", "école", "the", "a"})));
  }
  TDictionary& D() { return *SpellDictionary; }
};

using Dictionary = TDictionaryTest;

}  // namespace

TEST_F(Dictionary, SecondDictionaryIsRefusedWithABoxAndInUse) {
  std::vector<std::string> boxes;
  try {
    // The refusal is reported twice, by the callback's box text and by the exception, and the two
    // texts differ.
    TDictionary second([&](const std::string& text) { boxes.push_back(text); });
    FAIL();
  } catch (const TEDictionaryInUse& e) {
    EXPECT_STREQ(e.what(), "Multiple Dictionaries not supported.");
  }
  EXPECT_EQ(boxes,
            (std::vector<std::string>{
                "Programmer Error. Only one dictionary\robject can be initialized at once."}));
  SpellDictionary.reset();
  EXPECT_NO_THROW(TDictionary());  // the slot is free again
}

TEST_F(Dictionary, LookupLowercasesByCodePageStripsPossessiveAndCutsAtFifty) {
  struct TCase {
    std::string Word;
    bool Valid;
  };
  // Code page 437 for É and é. The literals are split because a hex escape takes every hex digit
  // after it, and the c of \"cole\" is one.
  const std::string eCapital =
                        "\x90"
                        "cole",
                    eSmall =
                        "\x82"
                        "cole";
  for (const TCase& c :
       {TCase{"hello", true}, TCase{"HELLO", true}, TCase{"Hello", true}, TCase{"hello's", true},
        TCase{"HELLO'S", true}, TCase{"helloo", false}, TCase{eSmall, true}, TCase{eCapital, true},
        TCase{"'s", false}, TCase{"", false}}) {
    SCOPED_TRACE(c.Word);
    EXPECT_EQ(D().IsValidWord(c.Word), c.Valid);
  }
  const std::string fifty(50, 'q');
  // Stored as its first fifty characters, which is why a word with another ending after them is
  // valid too.
  ASSERT_TRUE(D().AddWord(fifty + "tail"));
  EXPECT_TRUE(D().IsValidWord(fifty + "other ending"));
  EXPECT_EQ(D().UserWords.Words(), std::vector<std::string>{fifty});
}

TEST_F(Dictionary, ExclusionListBeatsDictionaryAndUserWords) {
  WriteFile("EXCLUDE.TXT", "Cat\r\nxyz\n");
  ASSERT_TRUE(D().OpenExclusionList("EXCLUDE.TXT"));  // bare name: the dictionary's folder
  EXPECT_FALSE(D().IsValidWord("cat"));
  // The excluded word is not valid, so AddWord accepts and stores it, yet the exclusion still wins
  // at lookup.
  EXPECT_TRUE(D().AddWord("xyz"));
  EXPECT_FALSE(D().IsValidWord("xyz"));
  EXPECT_TRUE(D().UserWords.Contains("xyz"));
  // A list that cannot be found also drops the one opened before, so \"cat\" is valid again.
  EXPECT_FALSE(D().OpenExclusionList("NOWHERE.TXT"));
  EXPECT_FALSE(D().ExcludedWords.has_value());
  EXPECT_TRUE(D().IsValidWord("cat"));
}

TEST_F(Dictionary, AddWordStoresLowercaseOnlyWhatIsNotValid) {
  EXPECT_FALSE(D().AddWord("Hello"));
  EXPECT_FALSE(D().UserWordsModified);
  EXPECT_TRUE(D().AddWord("Kelvo"));
  EXPECT_TRUE(D().UserWordsModified);
  EXPECT_TRUE(D().IsValidWord("KELVO"));
  // The lookup inside AddWord strips this to \"xyz\", finds nothing and so lets the word in; it is
  // stored with its ending, where later lookups of \"xyz's\" do not find it.
  EXPECT_TRUE(D().AddWord("xyz's"));
  EXPECT_TRUE(D().UserWords.Contains("xyz's"));
  EXPECT_FALSE(D().IsValidWord("xyz's"));  // looks up xyz
  EXPECT_EQ(D().UserWords.Words(), (std::vector<std::string>{"kelvo", "xyz's"}));
}

TEST_F(Dictionary, SameFileNameInAnotherFolderOrCaseOpensNothing) {
  std::filesystem::create_directories(Folder / "other");
  MakeDictionary("other/english.dct", {"zebra"});
  // File names are compared without folder and case. english.dct counts as the ENGLISH.DCT already
  // open, so the call succeeds but adds nothing.
  EXPECT_TRUE(D().OpenDictionary(PathOf("other/english.dct")));
  EXPECT_EQ(D().DCTFiles.Count, 1);
  EXPECT_FALSE(D().IsValidWord("zebra"));
  // A missing file gives false and a damaged one throws; neither may leave an entry in DCTFiles.
  EXPECT_FALSE(D().OpenDictionary(PathOf("MISSING.DCT")));
  EXPECT_THROW(D().OpenDictionary(WriteFile("BAD.DCT", std::string(100, 'x'))),
               TEDictionaryCorrupt);
  EXPECT_EQ(D().DCTFiles.Count, 1);
  MakeDictionary("SECOND.DCT", {"zebra"});
  EXPECT_TRUE(D().OpenDictionary(PathOf("SECOND.DCT")));
  EXPECT_TRUE(D().IsValidWord("zebra"));
}

TEST_F(Dictionary, UserDictionaryReadsAnyLineEndingsAndStopsAtNul) {
  // The length 41 is given because the text holds a NUL, at which a plain literal would end. The
  // second \"alpha\" differs from the first only in case and is dropped.
  WriteFile("USERDCTE.DCT", std::string("zulu\r\nAlpha\rmike\n\nalpha\nnovember\0ignored\n", 41));
  ASSERT_TRUE(D().OpenUserDictionary("USERDCTE.DCT"));
  EXPECT_EQ(D().UserDictFileName, PathOf("USERDCTE.DCT"));
  EXPECT_EQ(D().UserWords.Words(),
            (std::vector<std::string>{"", "Alpha", "mike", "november", "zulu"}));
  EXPECT_TRUE(D().IsValidWord("ALPHA"));
  EXPECT_TRUE(D().IsValidWord(""));  // the empty line makes the empty word valid
  EXPECT_TRUE(D().IsValidWord("'s"));

  // Words read from a file are not cut at fifty characters, and the last line needs no line
  // ending. Opening this list replaces the words of the one before.
  WriteFile("ODD.DIC", std::string(100000, 'x') + std::string("\0\0", 2));
  ASSERT_TRUE(D().OpenUserDictionary(PathOf("ODD.DIC")));
  EXPECT_EQ(D().UserWords.Words(), std::vector<std::string>{std::string(100000, 'x')});
}

TEST_F(Dictionary, CustomDicIsResolvedInTheDictionaryFolderInAnyCase) {
  for (const char* name : {"CUSTOM.DIC", "custom.dic"}) {
    SCOPED_TRACE(name);
    // False only says that there is no file yet; the resolved name is kept for a later save.
    EXPECT_FALSE(D().OpenUserDictionary(name));
    EXPECT_EQ(D().UserDictFileName, PathOf(name));
    EXPECT_EQ(D().UserDictSize, 0u);
  }
}

TEST_F(Dictionary, SaveWritesSortedLinesAndMergesWhatOthersAppended) {
  WriteFile("USER.DIC", "zulu\r\nmike\r\n");
  ASSERT_TRUE(D().OpenUserDictionary("USER.DIC"));
  D().SaveUserDictionary();  // nothing added: rewritten in sorted order
  EXPECT_EQ(ReadFile("USER.DIC"), "mike\r\nzulu\r\n");

  ASSERT_TRUE(D().AddWord("Kilo"));
  // The temporary stream is closed at the end of this statement, so the line is on disk before the
  // save reads the file. It keeps its capital B, while \"Kilo\" was lowercased by AddWord.
  std::ofstream(PathOf("USER.DIC"), std::ios::app) << "Bravo\n";  // another program
  D().SaveUserDictionary();
  EXPECT_EQ(ReadFile("USER.DIC"), "Bravo\r\nkilo\r\nmike\r\nzulu\r\n");
  EXPECT_FALSE(D().UserWordsModified);
}

TEST_F(Dictionary, VanishedUserDictionaryFailsTheSaveAndKeepsTheChanges) {
  WriteFile("USER.DIC", "mike\r\n");
  ASSERT_TRUE(D().OpenUserDictionary("USER.DIC"));
  ASSERT_TRUE(D().AddWord("kilo"));
  std::filesystem::remove(PathOf("USER.DIC"));
  // The file existed when it was opened, so its loss is an error and it is not created anew. The
  // modified mark stays set, so the words are still known to be unsaved.
  EXPECT_THROW(D().SaveUserDictionary(), TEFOpenError);
  EXPECT_FALSE(std::filesystem::exists(PathOf("USER.DIC")));
  EXPECT_TRUE(D().UserWordsModified);
}

TEST_F(Dictionary, DestroyingSavesModifiedUserWords) {
  ASSERT_FALSE(D().OpenUserDictionary("NEW.DIC"));
  ASSERT_TRUE(D().AddWord("kilo"));
  SpellDictionary.reset();
  EXPECT_EQ(ReadFile("NEW.DIC"), "kilo\r\n");
}

TEST(CodePageWords, ConvertByteForByteWithTheSameLength) {
  EXPECT_EQ(OemToAnsiWord("\x82"
                          "t\x82"),
            "\xE9t\xE9");
  EXPECT_EQ(AnsiToOemWord("\xC9"
                          "cole"),
            "\x90"
            "cole");
  EXPECT_EQ(OemToAnsiWord("\x9E"), "P");  // peseta sign: nearest plain form
  EXPECT_EQ(AnsiToOemWord("\xC3"
                          "o"),
            "Ao");  // Ã is not in code page 437
  // AnsiToOemWord also cuts at fifty characters, so the length is kept only up to there.
  EXPECT_EQ(AnsiToOemWord(std::string(60, 'a')).size(), 50u);
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(OemToAnsiWord(std::string(1, static_cast<char>(b))).size(), 1u);
}
