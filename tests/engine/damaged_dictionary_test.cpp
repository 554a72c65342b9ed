/*
 * Builds dictionary files node by node and checks that opening refuses broken letter graphs, while
 * sound but unusual ones stay usable. WriteNodes puts a valid header before the nodes, so that a
 * refusal is due to the graph. OpenNodes goes on to open such a file in the shared SpellDictionary
 * for lookups, suggestions and completions.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dct_file.h"
#include "dictionary.h"
#include "engine_errors.h"
#include "engine_fixture.h"

namespace {

class TDamagedDictionaryTest : public TEngineTest {
 protected:
  // A dictionary file of a valid header and the given nodes.
  std::string WriteNodes(const std::vector<TDCTNode>& nodes, const std::string& tail = "") {
    std::string file(DCTHeaderSize, '\0');
    std::memcpy(&file[DCTSignatureOffset], DCTSignature.data(), DCTSignatureSize);
    // Writes each node with its lowest byte first, whatever the byte order of the machine.
    for (const TDCTNode node : nodes)
      for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>(node >> (8 * i)));
    return WriteFile("DAMAGED.DCT", file + tail);
  }

  // The same, opened in a fresh service.
  TDictionary& OpenNodes(const std::vector<TDCTNode>& nodes) {
    // The old dictionary is released before the new one is made, so the two never exist side by
    // side.
    SpellDictionary.reset();
    SpellDictionary = std::make_unique<TDictionary>();
    EXPECT_TRUE(SpellDictionary->OpenDictionary(WriteNodes(nodes)));
    return *SpellDictionary;
  }

  // Packs the letter into the top byte and the child index into the low bits, with the two flags
  // between. Indexes count from 1, as 0 means no children: child 2 is the second node in the list.
  // The cast through unsigned char keeps letters such as \x82 from spreading their sign bit.
  static TDCTNode Node(char ch, std::uint32_t child, bool endOfWord, bool last) {
    return static_cast<TDCTNode>(static_cast<unsigned char>(ch)) << 24 | child |
           (endOfWord ? EndOfWordBit : 0) | (last ? LastSiblingBit : 0);
  }
};

using DamagedDictionary = TDamagedDictionaryTest;

}  // namespace

// Opening checks the whole letter graph, so a damaged file is refused before
// any lookup, suggestion or completion could go astray in it.
TEST_F(DamagedDictionary, OpeningRefusesFilesWhoseNodesLeaveTheFileOrLoop) {
  struct TCase {
    const char* Name;
    std::vector<TDCTNode> Nodes;
    std::string Tail;
  };
  // In the longest loop, a leads to node 2, b to 3, c to 4, and d back to 2. The lists that run
  // into the end lack the last-sibling mark on their final node.
  const TCase cases[] = {
      {"header-only", {}, ""},
      {"child-beyond-the-end", {Node('a', 3, true, true)}, ""},
      {"root-list-runs-into-the-end", {Node('a', 0, true, false)}, ""},
      {"child-list-runs-into-the-end", {Node('a', 2, false, true), Node('b', 0, true, false)}, ""},
      {"cut-inside-a-node", {Node('a', 0, true, true)}, "\x01\x02"},
      {"child-is-its-own-list", {Node('a', 1, true, false), Node('h', 0, false, true)}, ""},
      {"child-list-holds-the-parent",
       {Node('a', 2, false, true), Node('b', 0, true, false), Node('c', 2, false, true)},
       ""},
      {"loop-three-levels-down",
       {Node('a', 2, false, true), Node('b', 3, false, true), Node('c', 4, false, true),
        Node('d', 2, true, true)},
       ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDictionary d;
    try {
      d.OpenDictionary(WriteNodes(c.Nodes, c.Tail));
      // Reached only when opening did not throw.
      ADD_FAILURE() << "opened";
    } catch (const TEDictionaryCorrupt& e) {
      EXPECT_STREQ(e.what(), "Dictionary Corrupt.");
    }
    // A refused file must not stay behind among the opened ones.
    EXPECT_EQ(d.DCTFiles.Count, 0);
  }
}

// A real dictionary shares its endings: lists are reached from many parents,
// some placed before them in the file. That is no loop.
TEST_F(DamagedDictionary, SharedListsAndListsAheadOfTheirParentsAreSound) {
  // Nodes 1 and 2 are the root list and both lead to s at node 3, giving "as" and "bs". x at node
  // 4 points back to the same list, which here lies ahead of its parent.
  TDictionary& d = OpenNodes({Node('a', 3, false, false), Node('b', 3, false, true),
                              Node('s', 0, true, true), Node('x', 3, false, true)});
  EXPECT_TRUE(d.IsValidWord("as"));
  EXPECT_TRUE(d.IsValidWord("bs"));
}

TEST_F(DamagedDictionary, CutOrScrambledRealDictionariesAreRefused) {
  std::vector<std::string> words;
  // Makes 26 × 26 = 676 words that share the ending "ing".
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) words.push_back(std::string{a, b, 'i', 'n', 'g'});
  const std::vector<std::uint8_t> image = BuildDictionary(words);
  const std::string whole(image.begin(), image.end());
  TDictionary d;
  EXPECT_TRUE(d.OpenDictionary(WriteFile("WHOLE.DCT", whole)));
  EXPECT_THROW(d.OpenDictionary(WriteFile("HALF.DCT", whole.substr(0, whole.size() / 2))),
               TEDictionaryCorrupt);
  // A fixed seed gives the same bytes on every run. Scrambling starts behind the header, so the
  // signature still matches and the nodes alone are at fault.
  std::mt19937 random(13);
  std::string scrambled = whole;
  for (std::size_t i = DCTHeaderSize; i < scrambled.size(); ++i)
    scrambled[i] = static_cast<char>(random());
  EXPECT_THROW(d.OpenDictionary(WriteFile("RANDOM.DCT", scrambled)), TEDictionaryCorrupt);
  // Just WHOLE.DCT is open: the two refused files neither joined it nor pushed it out.
  EXPECT_EQ(d.DCTFiles.Count, 1);
}

TEST_F(DamagedDictionary, ATreeThatBranchesWithoutEndStopsWithinItsVisitBound) {
  // 30 levels of 8 silent letters, each pointing at the next level: 8^30 paths.
  const std::string silent = "aeiouwy\x82";
  std::vector<TDCTNode> nodes;
  for (std::uint32_t level = 0; level < 30; ++level)
    for (std::uint32_t k = 0; k < 8; ++k)
      nodes.push_back(Node(silent[k], level < 29 ? 8 * (level + 1) + 1 : 0, level == 29, k == 7));
  TDictionary& d = OpenNodes(nodes);
  // The word has 31 letters, one more than the tree is deep, so it is not in the dictionary and
  // the search has to look for neighbours.
  EXPECT_LE(d.Suggest("a" + std::string(29, 'e') + "x", 10).size(), 10u);
  EXPECT_EQ(d.CompleteWord("a", 5).size(), 5u);
}

TEST_F(DamagedDictionary, ChildIndexZeroMeansNoChildrenEverywhere) {
  // The single node ends no word and leads nowhere. Index 0 must not be followed as if it were a
  // node, so all three searches come back with nothing.
  TDictionary& d = OpenNodes({Node('a', 0, false, true)});
  EXPECT_FALSE(d.IsValidWord("ab"));
  EXPECT_TRUE(d.Suggest("ab", 10).empty());
  EXPECT_TRUE(d.CompleteWord("a", 10).empty());
}
