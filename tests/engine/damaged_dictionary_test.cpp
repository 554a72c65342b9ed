#include <gtest/gtest.h>

#include <cstring>

#include "dct_file.h"
#include "dictionary.h"
#include "engine_errors.h"
#include "engine_fixture.h"

namespace {

class TDamagedDictionaryTest : public TEngineTest {
 protected:
  // A dictionary file of a valid header and the given nodes, opened in a fresh service.
  TDictionary& OpenNodes(const std::vector<TDCTNode>& nodes) {
    std::string file(DCTHeaderSize, '\0');
    std::memcpy(&file[DCTSignatureOffset], DCTSignature.data(), DCTSignatureSize);
    for (const TDCTNode node : nodes)
      for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>(node >> (8 * i)));
    SpellDictionary.reset();
    SpellDictionary = std::make_unique<TDictionary>();
    EXPECT_TRUE(SpellDictionary->OpenDictionary(WriteFile("DAMAGED.DCT", file)));
    return *SpellDictionary;
  }

  static TDCTNode Node(char ch, std::uint32_t child, bool endOfWord, bool last) {
    return static_cast<TDCTNode>(static_cast<unsigned char>(ch)) << 24 | child |
           (endOfWord ? EndOfWordBit : 0) | (last ? LastSiblingBit : 0);
  }
};

using DamagedDictionary = TDamagedDictionaryTest;

}  // namespace

TEST_F(DamagedDictionary, AChildListThatLoopsBackEndsEveryWalk) {
  TDictionary& d = OpenNodes({Node('a', 1, true, false), Node('h', 0, false, true)});
  EXPECT_TRUE(d.IsValidWord(std::string(80, 'a')));
  const auto suggestions = d.Suggest("aaah", 10);
  EXPECT_LE(suggestions.size(), 10u);
  const auto completions = d.CompleteWord("a", 200);
  EXPECT_EQ(completions.size(), 49u);  // a + 1..49 more letters: no stored word is longer than 50
  for (const std::string& word : completions) EXPECT_LE(word.size(), 50u);
}

TEST_F(DamagedDictionary, ATreeThatBranchesWithoutEndStopsWithinItsVisitBound) {
  // 30 levels of 8 silent letters, each pointing at the next level: 8^30 paths.
  const std::string silent = "aeiouwy\x82";
  std::vector<TDCTNode> nodes;
  for (std::uint32_t level = 0; level < 30; ++level)
    for (std::uint32_t k = 0; k < 8; ++k)
      nodes.push_back(Node(silent[k], level < 29 ? 8 * (level + 1) + 1 : 0, level == 29, k == 7));
  TDictionary& d = OpenNodes(nodes);
  EXPECT_LE(d.Suggest("a" + std::string(29, 'e') + "x", 10).size(), 10u);
  EXPECT_EQ(d.CompleteWord("a", 5).size(), 5u);
}

TEST_F(DamagedDictionary, ListsRunningPastTheEndRaiseDictionaryCorrupt) {
  TDictionary& d = OpenNodes({Node('a', 3, false, false), Node('b', 0, true, false)});
  EXPECT_THROW(d.IsValidWord("c"), TEDictionaryCorrupt);    // root list never ends
  EXPECT_THROW(d.Suggest("abc", 10), TEDictionaryCorrupt);  // child list lies beyond the end
  EXPECT_THROW(d.CompleteWord("a", 10), TEDictionaryCorrupt);
  try {
    d.IsValidWord("c");
  } catch (const TEDictionaryCorrupt& e) {
    EXPECT_STREQ(e.what(), "Dictionary Corrupt.");
  }
}

TEST_F(DamagedDictionary, ChildIndexZeroMeansNoChildrenEverywhere) {
  TDictionary& d = OpenNodes({Node('a', 0, false, true)});
  EXPECT_FALSE(d.IsValidWord("ab"));
  EXPECT_TRUE(d.Suggest("ab", 10).empty());
  EXPECT_TRUE(d.CompleteWord("a", 10).empty());
}
