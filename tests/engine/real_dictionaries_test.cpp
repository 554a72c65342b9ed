#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "dictionary.h"
#include "engine_fixture.h"
#include "list_mode.h"
#include "text_conversion.h"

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
        TLanguageCase{"ITALIAN.DCT", {"casa", "citt\x85"}, {"casaa", "sopratutto"}},
        TLanguageCase{"SPANISH.DCT", {"ni\xA4o", "casa"}, {"nino", "aveces", "haiga"}},
        TLanguageCase{"MEDICAL.DCT", {"angiosarcoma", "angiosarcomas", "color"}, {"angiosarcomma"}},
        TLanguageCase{"LEGAL.DCT", {"usufructuary", "lienholder", "arbitral", "color"},
                      {"usufructary"}}),
    [](const auto& test) {
      return std::string(test.param.File).substr(0, std::string(test.param.File).size() - 4);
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

// Sentences scanned as the editor scans them (list mode), so ß, œ and capitals
// with accents go the way of a real check: every word passes.
TEST(RealDictionaries, AccentedProsePassesWhole) {
  struct TCase {
    const char* File;
    const char* Utf8;
  };
  for (const TCase& c :
       {TCase{"GERMAN.DCT",
              "Die Stra\u00dfe ist gro\u00df und wei\u00df. IM M\u00c4RZ GR\u00dcN, "
              "\u00c4pfel \u00fcber \u00d6L."},
        TCase{"FRENCH.DCT",
              "Le c\u0153ur de ma s\u0153ur, CAF\u00c9 \u00c9T\u00c9 \u00catre CR\u00c8ME "
              "L'\u00c9COLE d'une \u0153uvre qu'il aim\u00e9es."},
        TCase{"SPANISH.DCT",
              "Los ni\u00f1os juegan en las calles mientras sus padres trabajan en "
              "las oficinas; las tiendas est\u00e1n cerradas. A\u00d1O ESPA\u00d1A."},
        TCase{"ITALIAN.DCT", "PERCH\u00c9 la CITT\u00c0 \u00e8 bella, dell'anno e un'altra."},
        TCase{"DUTCH.DCT", "De kinderen fietsen naar school."},
        TCase{"BRITISH.DCT", "The colour of the organisation's centre."}}) {
    if (!std::filesystem::exists(ProgramFile(c.File))) continue;
    SCOPED_TRACE(c.File);
    TDictionary d;
    ASSERT_TRUE(d.OpenDictionary(ProgramFile(c.File)));
    std::istringstream in(c.Utf8);
    std::ostringstream out, err;
    ListUnknownWords(d, in, out, err);
    EXPECT_EQ(out.str(), "");
  }
}

// Suggestions of the real dictionaries: the case follows the word by Windows-1252's letter
// pairs; ß sounds as ss; a split of a compound is offered written together.
TEST(RealDictionaries, SuggestionsKeepTheCaseOfAccentedWords) {
  struct TCase {
    const char* File;
    const char* Wrong;  // UTF-8
    const char* Right;
  };
  for (const TCase& c :
       {TCase{"GERMAN.DCT", "f\u00fcrr", "f\u00fcr"},
        TCase{"GERMAN.DCT", "B\u00fccherr", "B\u00fccher"},
        TCase{"GERMAN.DCT", "M\u00c4RZZ", "M\u00c4RZ"},
        TCase{"GERMAN.DCT", "\u00e4pfell", "\u00e4pfel"},
        TCase{"FRENCH.DCT", "v\u00e9rificasion", "v\u00e9rification"},
        TCase{"FRENCH.DCT", "\u00c9COLLE", "\u00c9COLE"},
        // ß codes as "ss" in the phonetic code
        TCase{"GERMAN.DCT", "Strasse", "Stra\u00dfe"},
        // a split: the compound written together, else two words
        TCase{"GERMAN.DCT", "DateiVerwaltung", "Dateiverwaltung"},
        TCase{"GERMAN.DCT", "dasist", "das ist"}, TCase{"ENGLISH.DCT", "alot", "a lot"}}) {
    if (!std::filesystem::exists(ProgramFile(c.File))) continue;
    TDictionary d;
    ASSERT_TRUE(d.OpenDictionary(ProgramFile(c.File)));
    std::vector<std::string> list;
    for (const std::string& s : d.Suggest(Utf8ToAnsi(c.Wrong), 10)) list.push_back(AnsiToUtf8(s));
    EXPECT_NE(std::find(list.begin(), list.end(), c.Right), list.end())
        << c.Wrong << ": " << ::testing::PrintToString(list);
  }
}

// German and Dutch take the compounds of their parts (GERMAN.CPD, DUTCH.CPD);
// a misspelt compound, or one that splits into two real words that may not be
// joined, stays flagged. The other languages compose nothing.
TEST(RealDictionaries, GermanAndDutchTakeCompoundsOfTheirParts) {
  struct TCase {
    const char* File;
    const char* Utf8;
    bool Valid;
  };
  for (const TCase& c : {
           TCase{"GERMAN.DCT", "Seitenleiste", true},
           TCase{"GERMAN.DCT", "Dateiverwaltung", true},
           TCase{"GERMAN.DCT", "Festplattenbelegungsanalyse", true},
           TCase{"GERMAN.DCT", "Anwendungsfenster", true},  // linking s
           TCase{"GERMAN.DCT", "Bildschirmhelligkeit", true},
           TCase{"GERMAN.DCT", "DATEIVERWALTUNG", true},
           TCase{"GERMAN.DCT", "Seitenlieste", false},
           TCase{"GERMAN.DCT", "Dateiverwaltnug", false},
           TCase{"GERMAN.DCT", "DateiVerwaltung", false},  // two words, not one
           TCase{"GERMAN.DCT", "derund", false},           // der + und join nothing
           TCase{"GERMAN.DCT", "beispielweise", false},
           TCase{"DUTCH.DCT", "veiligheidsinstellingen", true},
           TCase{"DUTCH.DCT", "schermtoetsenbord", true},
           TCase{"DUTCH.DCT", "netwerkkabl", false},
           TCase{"DUTCH.DCT", "deenhet", false},  // de + eenheid? de + en + het
           TCase{"ENGLISH.DCT", "doorbellhouse", false},
           TCase{"BRITISH.DCT", "doorbellhouse", false},
           TCase{"FRENCH.DCT", "portefen\u00eatre", false},
       }) {
    if (!std::filesystem::exists(ProgramFile(c.File))) continue;
    TDictionary d;
    ASSERT_TRUE(d.OpenDictionary(ProgramFile(c.File)));
    EXPECT_EQ(d.IsValidWord(Utf8ToOem(c.Utf8)), c.Valid) << c.File << " " << c.Utf8;
    if (std::string(c.Utf8) == "DateiVerwaltung") {
      EXPECT_EQ(d.Suggest("DateiVerwaltung", 10).at(0), "Dateiverwaltung") << "not two words";
    }
  }
}
