#include "dct_builder.h"

#include <gtest/gtest.h>

#include "dct_file.h"
#include "engine_fixture.h"
#include "hunspell_affixes.h"

namespace {

class TDCTBuilderTest : public TEngineTest {
 protected:
  // The characters of the sibling list starting at Index, in stored order.
  static std::string ListChars(TDCTFile& file, std::uint32_t index) {
    std::string chars;
    for (;; ++index) {
      const TDCTNode node = file.ReadNode(index);
      chars.push_back(NodeChar(node));
      if (IsLastSibling(node)) return chars;
    }
  }
};

using DCTBuilder = TDCTBuilderTest;

}  // namespace

TEST_F(DCTBuilder, KeepsStorableWordsAndCountsWhyOthersAreSkipped) {
  TDCTBuilder builder;
  for (const char* word : {"Hello", "hello", "caf\xC3\xA9", "don't", "Ma\xC3\x9F", "co-op",
                           "\xE6\x97\xA5", "two words", "", "\xFF\xFE", "route66"})
    builder.AddWord(word);
  builder.AddWord(std::string(51, 'x'));
  builder.AddWord(std::string(50, 'y'));
  WriteFileBytes(PathOf("T.DCT"), builder.Build());
  const TBuildReport& r = builder.Report();
  EXPECT_EQ(r.Kept, 6u);
  EXPECT_EQ(r.Duplicates, 1u);
  EXPECT_EQ(r.NotWordCharacters, 2u);  // hyphen, blank
  EXPECT_EQ(r.NotInCodePage, 2u);      // a CJK character, malformed UTF-8
  EXPECT_EQ(r.TooLong, 1u);
  EXPECT_EQ(r.Empty, 1u);

  TDCTFile file(PathOf("T.DCT"));
  for (const std::string& word :
       {std::string("hello"), std::string("caf\x82"), std::string("don't"), std::string("route66"),
        std::string("ma\xE1"), std::string(50, 'y')})
    EXPECT_TRUE(file.ContainsWord(word)) << word;
  EXPECT_FALSE(file.ContainsWord("Hello"));
}

TEST_F(DCTBuilder, SiblingsAscendUnlessInputOrderIsKept) {
  TDCTFile sorted(MakeDictionary("A.DCT", {"cab", "a", "bad", "ab", "\xC3\xA9t\xC3\xA9"}));
  EXPECT_EQ(ListChars(sorted, 1), "abc\x82");
  TBuildOptions keep;
  keep.KeepInputOrder = true;
  TDCTFile kept(MakeDictionary("K.DCT", {"cab", "a", "bad", "ab", "\xC3\xA9t\xC3\xA9"}, keep));
  EXPECT_EQ(ListChars(kept, 1), "cab\x82");
}

TEST_F(DCTBuilder, SharesEqualEndingsAndGivesTheSameBytesTwice) {
  // A plain tree would need 2 + 2 x 6 nodes; the shared "alking" list needs 2 + 6.
  TDCTBuilder builder;
  builder.AddWord("walking");
  builder.AddWord("talking");
  const std::vector<std::uint8_t> image = builder.Build();
  EXPECT_EQ(builder.Report().Nodes, 8u);
  EXPECT_EQ(image.size(), DCTHeaderSize + 4 * 8);
  EXPECT_EQ(image, BuildDictionary({"walking", "talking"}));

  TDCTFile file(MakeDictionary("S.DCT", {"walking", "talking", "walk", "talked"}));
  for (const char* word : {"walking", "talking", "walk", "talked"})
    EXPECT_TRUE(file.ContainsWord(word));
  for (const char* word : {"walked", "talk", "talkin"}) EXPECT_FALSE(file.ContainsWord(word));
}

TEST_F(DCTBuilder, EmptyListGivesAFileWhereNothingIsFound) {
  TDCTFile file(MakeDictionary("E.DCT", {}));
  EXPECT_FALSE(file.ContainsWord("a"));
  EXPECT_EQ(file.NodeCount(), 1u);
}

TEST_F(DCTBuilder, OptionsForPossessivesAndExclusions) {
  TBuildOptions options;
  options.DropPossessives = true;
  TDCTBuilder builder(options);
  builder.Exclude("Aa");
  builder.Exclude("jus");
  builder.AddWord("jus", true);      // our own lists pass the exclusions
  builder.AddWord("court's", true);  // and keep their possessives
  for (const char* word : {"aa", "dog's", "dog"}) builder.AddWord(word);
  WriteFileBytes(PathOf("O.DCT"), builder.Build());
  EXPECT_EQ(builder.Report().Possessives, 1u);
  EXPECT_EQ(builder.Report().Excluded, 1u);

  TDCTFile file(PathOf("O.DCT"));
  for (const char* word : {"dog", "jus", "court's"}) EXPECT_TRUE(file.ContainsWord(word)) << word;
  for (const char* word : {"aa", "dog's"}) EXPECT_FALSE(file.ContainsWord(word)) << word;
}

// Words are stored as the checker reads them from a text: lowercased by the
// code page's letter pairs, ß kept as a letter, œ as the o the text gives.
TEST_F(DCTBuilder, StoresLettersAsTheCheckedTextHasThem) {
  TDCTBuilder builder;
  for (const char* word : {"\xC3\x89"
                           "cole",
                           "\xC3\x9C"
                           "ber",
                           "Stra\xC3\x9F"
                           "e",
                           "c\xC5\x93ur", "\xC5\x92uvre", "\xC3\x80 la"})
    builder.AddWord(word);
  WriteFileBytes(PathOf("L.DCT"), builder.Build());
  EXPECT_EQ(builder.Report().Kept, 5u);  // "À la" holds a blank

  TDCTFile file(PathOf("L.DCT"));
  for (const char* word : {"\x82"
                           "cole",
                           "\x81"
                           "ber",
                           "stra\xE1"
                           "e",
                           "cour", "ouvre"})
    EXPECT_TRUE(file.ContainsWord(word)) << word;
  for (const char* word : {"\x90"
                           "cole",
                           "\x9A"
                           "ber",
                           "stra"})
    EXPECT_FALSE(file.ContainsWord(word)) << word;
}

TEST_F(DCTBuilder, HunspellEntriesExpandByTheirAffixFlags) {
  WriteFile("en.aff",
            "SET UTF-8\n"
            "PFX A Y 1\nPFX A   0     re         .\n"
            "SFX S Y 4\nSFX S   y     ies        [^aeiou]y\nSFX S   0     s          [aeiou]y\n"
            "SFX S   0     es         [sxzh]\nSFX S   0     s          [^sxzhy]\n"
            "SFX D N 1\nSFX D   0     ed/X       [^ey]\n");
  THunspellAffixes affixes;
  ASSERT_TRUE(affixes.Load(PathOf("en.aff")));
  using TList = std::vector<std::string>;
  EXPECT_EQ(affixes.Expand("abscess", "S"), (TList{"abscess", "abscesses"}));
  EXPECT_EQ(affixes.Expand("biopsy", "S"), (TList{"biopsy", "biopsies"}));
  EXPECT_EQ(affixes.Expand("assay", "AS"), (TList{"assay", "reassay", "assays", "reassays"}));
  EXPECT_EQ(affixes.Expand("test", "DA"),
            (TList{"test", "tested", "retest"}));  // D allows no prefix
  EXPECT_EQ(affixes.Expand("test", "Q"), TList{"test"});
  EXPECT_FALSE(affixes.Load(PathOf("missing.aff")));
}

// The flag forms, continuation classes and entry marks of the Romance and
// Dutch affix files: conditions and flags are characters, not bytes.
TEST_F(DCTBuilder, HunspellAffixFilesOfOtherLanguagesExpandToo) {
  using TList = std::vector<std::string>;
  THunspellAffixes utf8;
  WriteFile("es.aff",
            "SET UTF-8\nFLAG UTF-8\n"
            "SFX \xC3\x91 Y 2\nSFX \xC3\x91 0 s [aeiou\xC3\xA1]\nSFX \xC3\x91 \xC3\xB3n ones "
            "\xC3\xB3n\n"                             // Ñ: -s, -ón > -ones
            "SFX R Y 1\nSFX R ar an/\xC3\x91 ar\n");  // R: trabajar > trabajan(s)
  ASSERT_TRUE(utf8.Load(PathOf("es.aff")));
  EXPECT_EQ(utf8.Expand("ni\xC3\xB1o", "\xC3\x91"), (TList{"ni\xC3\xB1o", "ni\xC3\xB1os"}));
  EXPECT_EQ(utf8.Expand("canci\xC3\xB3n", "\xC3\x91"), (TList{"canci\xC3\xB3n", "canciones"}));
  EXPECT_EQ(utf8.Expand("trabajar", "R"), (TList{"trabajar", "trabajan"}));

  THunspellAffixes pairs;
  WriteFile("fr.aff",
            "SET UTF-8\nFLAG long\nNEEDAFFIX ()\nFORBIDDENWORD {}\nONLYINCOMPOUND Cx\n"
            "PFX L' Y 1\nPFX L' 0 l' [a\xC3\xA9]\n"
            "SFX S. Y 2\nSFX S. 0 s .\nSFX S. 0 e/Cx .\n");
  ASSERT_TRUE(pairs.Load(PathOf("fr.aff")));
  EXPECT_EQ(pairs.Expand("\xC3\xA9"
                         "cole",
                         "L'S."),
            (TList{"\xC3\xA9"
                   "cole",
                   "l'\xC3\xA9"
                   "cole",
                   "\xC3\xA9"
                   "coles",
                   "l'\xC3\xA9"
                   "coles"}));
  EXPECT_EQ(pairs.Expand("ami", "()S."), (TList{"amis"}));  // needs an affix
  EXPECT_EQ(pairs.Expand("ami", "{}"), TList{});            // forbidden
}

// The compound flags of a frami-like affix file: where each form may stand in
// a compound, the forms only for compounds (a linking s) included.
TEST_F(DCTBuilder, CompoundFlagsSayWhereEachFormMayStand) {
  WriteFile("de.aff",
            "SET UTF-8\nCOMPOUNDBEGIN x\nCOMPOUNDMIDDLE y\nCOMPOUNDEND z\n"
            "COMPOUNDPERMITFLAG c\nONLYINCOMPOUND o\nNEEDAFFIX h\n"
            "SFX j Y 1\nSFX j 0 0/xoc .\n"    // the entry itself, as a beginning
            "SFX P Y 1\nSFX P 0 n .\n"        // a plain plural
            "SFX e Y 1\nSFX e 0 0/yoc .\n");  // the entry itself, inside
  THunspellAffixes affixes;
  ASSERT_TRUE(affixes.Load(PathOf("de.aff")));
  using TForm = THunspellAffixes::TCompoundForm;
  const auto forms = [&](const char* word, const char* flags) {
    std::vector<std::string> out;
    for (const TForm& f : affixes.CompoundForms(word, flags))
      out.push_back(f.Form + (f.Begin ? "B" : "") + (f.Middle ? "M" : "") + (f.End ? "E" : "") +
                    (f.Capital ? "^" : ""));
    return out;
  };
  using TList = std::vector<std::string>;
  EXPECT_EQ(forms("Arbeits", "hj"), TList{"ArbeitsB^"});  // needs its affix, then begins
  EXPECT_EQ(forms("leiste", "ozP"), (TList{"leisteE", "leistenE"}));  // a suffix may end one
  EXPECT_EQ(forms("seiten", "he"), TList{"seitenM"});
  EXPECT_EQ(forms("Haus", "P"), TList{});  // no compound flags
  EXPECT_TRUE(affixes.Composes());
  EXPECT_TRUE(affixes.Expand("Arbeits", "hj").empty());  // only for compounds

  THunspellAffixes plain;
  WriteFile("en.aff", "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n");
  ASSERT_TRUE(plain.Load(PathOf("en.aff")));
  EXPECT_FALSE(plain.Composes());
  EXPECT_TRUE(plain.CompoundForms("cat", "S").empty());
}
