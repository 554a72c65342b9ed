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
  EXPECT_EQ(listing.Words, QStringList{"zork"});
  EXPECT_EQ(listing.Errors, "Aborting spell check (Invalid word): \n" + run + "\n");
}

}  // namespace
