/*
 * Compares the listing of unknown words with what the spell dialog presents for the same text, and
 * pins how it ends on an overlong word and how it treats decomposed accents. List runs
 * ListUnknownWords over string streams and returns the printed words apart from the error text.
 * Each test loads the dictionary before calling List, which dereferences SpellDictionary.
 */
#include "list_mode.h"

#include <sstream>

#include "spell_fixture.h"

namespace {

using ListMode = TSpellTest;

struct TListing {
  QStringList Words;
  std::string Errors;
};

TListing List(const std::string& utf8) {
  std::istringstream in(utf8);
  std::ostringstream out, err;
  ListUnknownWords(*SpellDictionary, in, out, err);
  TListing listing;
  // Each word ends in a line break, so "zork\n" would split into "zork" and an empty entry;
  // skipping empty parts also turns empty output into an empty list.
  listing.Words = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
  listing.Errors = err.str();
  return listing;
}

TEST_F(ListMode, ListsWhatTheEditorsCheckPresentsInTheSameOrder) {
  const QString text = QString::fromUtf8(
      "Teh text <zork>hidden</zork> is\nhere: zork, Zork and ZORK; x 2024 abc123 "
      "ma\u00f1ana Stra\u00dfe well-known w\u00f6rd &nbsp;blah's \U0001F600emoji");
  ASSERT_TRUE(Spell->LoadDictionary());
  const TListing listing = List(text.toStdString());
  // The tag names, the lone x and 2024 are not listed, while abc123 is; zork appears once per
  // spelling because case variants count separately.
  EXPECT_EQ(listing.Words,
            QStringList({"Teh", "hidden", "zork", "Zork", "ZORK", "abc123",
                         QString::fromUtf8("Stra\u00dfe"), QString::fromUtf8("w\u00f6rd"), "nbsp",
                         "blah's", "emoji"}));
  EXPECT_TRUE(listing.Errors.empty());

  // The same text through the real dialog, skipping every word once.
  std::vector<TStep> skips(static_cast<std::size_t>(listing.Words.size()),
                           Press(&TAbsSpellDialog::btnSkipClick));
  EXPECT_EQ(Check(text, skips), 0);
  EXPECT_EQ(Presented, listing.Words);
}

TEST_F(ListMode, FiftyWordCharactersEndTheListingWithTheAbortMessage) {
  ASSERT_TRUE(Spell->LoadDictionary());
  const std::string run(50, 'q');
  const TListing listing = List("zork " + run + " blah");
  // The word found before the run stays listed; the run itself shows up only in the error text.
  EXPECT_EQ(listing.Words, QStringList{"zork"});
  EXPECT_EQ(listing.Errors, "Aborting spell check (Invalid word): \n" + run + "\n");
}

// Decomposed accents (NFD) are scanned with their letters: the same words as
// the composed text (NFC), each printed as the text has it, and a character
// that code page 437 holds only for scanning (₧) printed as itself.
TEST_F(ListMode, DecomposedTextListsTheWordsOfTheComposedTextAsTheTextHasThem) {
  InstallDictionary("ENGLISH.DCT", {"la", "pulsaci\u00f3n", "del", "bot\u00f3n"});
  ASSERT_TRUE(Spell->LoadDictionary());
  const QString nfc =
      QString::fromUtf8("La pulsaci\u00f3n del bot\u00f3n, palaci\u00f3n y NI\u00d1O. x\u20a7y");
  const QString nfd = nfc.normalized(QString::NormalizationForm_D);
  // Without a real difference between the two forms, the second half would only repeat the first.
  ASSERT_NE(nfd, nfc);
  const QStringList composed = {QString::fromUtf8("palaci\u00f3n"), QString::fromUtf8("NI\u00d1O"),
                                QString::fromUtf8("x\u20a7y")};
  EXPECT_EQ(List(nfc.toStdString()).Words, composed);
  QStringList decomposed;
  // Here "NIÑO" grows from 4 to 5 characters, while "x₧y" stays the same, as ₧ has no
  // decomposition.
  for (const QString& word : composed) decomposed << word.normalized(QString::NormalizationForm_D);
  EXPECT_EQ(List(nfd.toStdString()).Words, decomposed);
}

}  // namespace
