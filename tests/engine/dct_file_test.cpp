/*
 * Checks the reader of .DCT dictionary files, from the bits of one node up to whole words. Some
 * tests write the file by hand, a header with the right signature and raw four-byte nodes after
 * it, so that offsets, flags and errors are known beforehand; the word tests take a file from the
 * dictionary builder. Node numbers start at 1, and a list is a run of neighbouring nodes ended by
 * the last-sibling flag. A word is followed from a node's child index to the next list, one
 * character at a time.
 */
#include "dct_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine_errors.h"
#include "engine_fixture.h"

namespace {

std::string Header() {
  std::string header(DCTHeaderSize, '\0');
  std::memcpy(&header[DCTSignatureOffset], DCTSignature.data(), DCTSignatureSize);
  return header;
}

// Lowest byte first, whatever the byte order of the machine, since the file's nodes are stored
// that way.
std::string NodeBytes(TDCTNode node) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(node >> (8 * i));
  return bytes;
}

class TDCTFileTest : public TEngineTest {};

using DCTFile = TDCTFileTest;

}  // namespace

TEST(DCTNode, FourBytesSplitIntoCharacterFlagsAndChildIndex) {
  const TDCTNode node = 0x05 | 0x00 << 8 | 0xC0 << 16 | 0x61u << 24;  // bytes 05 00 C0 61
  EXPECT_EQ(NodeChar(node), 'a');
  EXPECT_EQ(ChildIndex(node), 5u);
  EXPECT_TRUE(IsEndOfWord(node));
  EXPECT_TRUE(IsLastSibling(node));
  // The child index is the low 22 bits, so even with all 32 bits set it stops at 0x3FFFFF. The
  // masks below clear just bit 22 (end of word) and just bit 23 (last sibling).
  EXPECT_EQ(ChildIndex(0xFFFFFFFFu), 0x3FFFFFu);
  EXPECT_FALSE(IsEndOfWord(0xFFBFFFFFu));
  EXPECT_FALSE(IsLastSibling(0xFF7FFFFFu));
}

TEST(DCTSignature, IsFortyThreePrintableCharactersAndSevenZeros) {
  for (std::size_t i = 0; i < 43; ++i)
    EXPECT_TRUE(DCTSignature[i] >= 0x20 && DCTSignature[i] < 0x7F);
  for (std::size_t i = 43; i < 50; ++i) EXPECT_EQ(DCTSignature[i], 0);
  EXPECT_STREQ(DCTExtension, ".DCT");
}

TEST_F(DCTFile, NodesAreReadFromTheirOffsetsAcrossBlocks) {
  // One list of 300 nodes; node n holds the character n % 200 + 1 and, as its
  // child, the list of the last node, so each offset is recognisable.
  std::string file = Header();
  for (std::uint32_t n = 1; n <= 300; ++n)
    file += NodeBytes((n % 200 + 1) << 24 | (n < 300 ? 300 : LastSiblingBit));
  TDCTFile dct(WriteFile("nodes.DCT", file));
  EXPECT_EQ(dct.BlockNo, 0);
  struct TCase {
    std::uint32_t Index;
    std::size_t Offset;
    std::int32_t Block;
  };
  // Node n lies at 83 + 4 * (n - 1) and a block takes 128 nodes: node 128 is at 83 + 508 = 591 in
  // block 0, node 129 at 595 opens block 1. The last case steps back from block 2, so BlockNo must
  // follow the node read and not merely grow.
  for (const TCase& c : {TCase{1, 83, 0}, TCase{128, 591, 0}, TCase{129, 595, 1},
                         TCase{256, 1103, 1}, TCase{257, 1107, 2}, TCase{2, 87, 0}}) {
    SCOPED_TRACE(c.Index);
    const TDCTNode node = dct.ReadNode(c.Index);
    EXPECT_EQ(node, static_cast<TDCTNode>(static_cast<unsigned char>(file[c.Offset])) |
                        static_cast<unsigned char>(file[c.Offset + 1]) << 8 |
                        static_cast<unsigned char>(file[c.Offset + 2]) << 16 |
                        static_cast<TDCTNode>(static_cast<unsigned char>(file[c.Offset + 3]))
                            << 24);
    EXPECT_EQ(static_cast<unsigned char>(NodeChar(node)), c.Index % 200 + 1);
    EXPECT_EQ(dct.BlockNo, c.Block);
  }
}

TEST_F(DCTFile, HeaderIsCheckedOnlyInItsSignatureBytes) {
  std::string file = Header() + NodeBytes(LastSiblingBit | EndOfWordBit | 'a' << 24);
  file[0] = '\x7F';
  for (std::size_t i = 51; i < 83; ++i) file[i] = static_cast<char>(i);
  EXPECT_NO_THROW(TDCTFile(WriteFile("loose.DCT", file)));

  std::string byte50 = file;
  // Byte 50 is the last of the signature's padding zeros; comparing only the printable characters
  // would miss this change.
  byte50[50] = 'x';
  EXPECT_THROW(
      {
        try {
          TDCTFile dct(WriteFile("byte50.DCT", byte50));
        } catch (const TEDictionaryCorrupt& e) {
          EXPECT_STREQ(e.what(), "Dictionary Corrupt.");
          throw;
        }
      },
      TEDictionaryCorrupt);
  // 82 bytes hold the whole signature but not the whole 83-byte header, which counts as a failed
  // read and not as corruption.
  EXPECT_THROW(TDCTFile(WriteFile("short.DCT", Header().substr(0, 82))), TEInOutError);
  try {
    TDCTFile dct(PathOf("missing.DCT"));
    FAIL();
  } catch (const TEFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Dictionary not found : " + PathOf("missing.DCT"));
  }
}

TEST_F(DCTFile, ContainsWordFollowsStoredPathsAndEndOfWordMarks) {
  TDCTFile dct(MakeDictionary("words.DCT", {"cat", "cats", "dog", "cab", "a"}));
  struct TCase {
    const char* Word;
    bool Contained;
  };
  for (const TCase& c :
       {TCase{"cat", true}, TCase{"cats", true}, TCase{"a", true}, TCase{"cab", true},
        TCase{"ca", false}, TCase{"", false}, TCase{"catsx", false}, TCase{"dogs", false},
        TCase{"Cat", false}, TCase{"b", false}}) {
    SCOPED_TRACE(c.Word);
    EXPECT_EQ(dct.ContainsWord(c.Word), c.Contained);
  }
}

TEST_F(DCTFile, ContainsWordJudgesTheFirstFiftyCharacters) {
  const std::string fifty(50, 'x');
  TDCTFile dct(MakeDictionary("long.DCT", {fifty}));
  EXPECT_TRUE(dct.ContainsWord(fifty + "yyyyyyyyyy"));
  // Forty-nine characters follow the stored path but stop on a node without the end-of-word mark.
  EXPECT_FALSE(dct.ContainsWord(fifty.substr(1)));
}

TEST_F(DCTFile, FindInListReturnsTheMatchOrTheListsLastNode) {
  TDCTFile dct(MakeDictionary("abc.DCT", {"a", "b", "c"}));
  EXPECT_EQ(NodeChar(dct.FindInList(1, 'b')), 'b');
  // A miss is not reported as such: the caller must compare the character of the node it gets
  // back.
  const TDCTNode last = dct.FindInList(1, 'z');
  EXPECT_EQ(NodeChar(last), 'c');
  EXPECT_TRUE(IsLastSibling(last));
}

TEST_F(DCTFile, NodeNumbersOutsideTheFileRaiseCorrupt) {
  TDCTFile dct(WriteFile("two.DCT", Header() + NodeBytes('a' << 24 | 2) +
                                        NodeBytes('b' << 24 | EndOfWordBit | LastSiblingBit)));
  EXPECT_EQ(dct.NodeCount(), 2u);
  // Node 0 would compute to offset 79, inside the header, so it has to be refused before any
  // offset is used.
  EXPECT_THROW(dct.ReadNode(0), TEDictionaryCorrupt);
  EXPECT_THROW(dct.ReadNode(3), TEDictionaryCorrupt);
  EXPECT_TRUE(dct.ContainsWord("ab"));
}

TEST_F(DCTFile, FailedCreateLeavesNoFileOpen) {
  const auto openFiles = [] {
    // The iterator's own descriptor is counted both before and after, so it cancels out.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  const std::string corrupt = WriteFile("corrupt.DCT", std::string(200, 'x'));
  const std::string cut = WriteFile("cut.DCT", Header().substr(0, 82));
  const auto before = openFiles();
  for (int i = 0; i < 5; ++i) {
    EXPECT_THROW(TDCTFile{corrupt}, TEDictionaryCorrupt);
    EXPECT_THROW(TDCTFile{cut}, TEInOutError);
  }
  EXPECT_EQ(openFiles(), before);
}
