#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dictionary.h"
#include "engine_fixture.h"

// The nine dictionaries the build makes from Debian's word lists; a dictionary
// whose list was not installed is not built, and its case is skipped.

namespace {

std::string ProgramFile(const std::string& name) {
  const char* folder = std::getenv("KELVO_PROGRAM_DIR");
  return std::string(folder ? folder : ".") + "/" + name;
}

struct TLanguageCase {
  const char* File;
  std::vector<std::string> Valid;    // OEM words
  std::vector<std::string> Invalid;  // OEM words
  friend void PrintTo(const TLanguageCase& c, std::ostream* os) { *os << c.File; }
};

class TRealDictionaryTest : public TEngineTest,
                            public ::testing::WithParamInterface<TLanguageCase> {};

using RealDictionary = TRealDictionaryTest;

}  // namespace

TEST_P(RealDictionary, HoldsItsLanguagesWordsAndNotTheirMisspellings) {
  const TLanguageCase& c = GetParam();
  if (!std::filesystem::exists(ProgramFile(c.File))) GTEST_SKIP() << c.File << " was not built";
  TDictionary d;
  ASSERT_TRUE(d.OpenDictionary(ProgramFile(c.File)));
  for (const std::string& word : c.Valid) EXPECT_TRUE(d.IsValidWord(word)) << word;
  for (const std::string& word : c.Invalid) EXPECT_FALSE(d.IsValidWord(word)) << word;
}

// One row a language; words are code page 437 bytes.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Nine, RealDictionary,
    ::testing::Values(
        TLanguageCase{"ENGLISH.DCT", {"color", "The", "hello's", "QUICK"},
                      {"colour", "teh", "recieve", "aa", "accidently"}},
        TLanguageCase{"BRITISH.DCT", {"colour", "focussed"}, {"teh", "aa"}},
        TLanguageCase{"DUTCH.DCT", {"fiets", "Huis"}, {"fietz"}},
        TLanguageCase{"FRENCH.DCT", {"\x82t\x82", "\x90" "cole", "maison"}, {"maisonn"}},
        TLanguageCase{"GERMAN.DCT", {"Haus", "\x8E" "pfel", "\x9A" "ber", "\x81" "ber"}, {"Hauss"}},
        TLanguageCase{"ITALIAN.DCT", {"casa", "citt\x85"}, {"casaa"}},
        TLanguageCase{"SPANISH.DCT", {"ni\xA4o", "casa"}, {"nino"}},
        TLanguageCase{"MEDICAL.DCT", {"angiosarcoma", "angiosarcomas", "color"}, {"angiosarcomma"}},
        TLanguageCase{"LEGAL.DCT", {"usufructuary", "lienholder", "arbitral", "color"},
                      {"usufructary"}}),
    [](const auto& info) {
      return std::string(info.param.File).substr(0, std::string(info.param.File).size() - 4);
    });
// clang-format on

TEST(RealDictionaries, EnglishSuggestsTheCommonCorrections) {
  if (!std::filesystem::exists(ProgramFile("ENGLISH.DCT"))) GTEST_SKIP();
  TDictionary d;
  ASSERT_TRUE(d.OpenDictionary(ProgramFile("ENGLISH.DCT")));
  struct TCase {
    const char* Wrong;
    const char* Right;
  };
  for (const TCase& c : {TCase{"Teh", "The"}, TCase{"recieve", "receive"},
                         TCase{"adress", "address"}, TCase{"writting", "writing"}}) {
    const auto list = d.Suggest(c.Wrong, 10);
    EXPECT_NE(std::find(list.begin(), list.end(), c.Right), list.end()) << c.Wrong;
  }
}
