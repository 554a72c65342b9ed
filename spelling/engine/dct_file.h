#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "linked_list.h"

// A .DCT dictionary file: a letter tree of 32-bit nodes behind an 83-byte header.
//
//   offset 0      1 byte   not interpreted
//   offset 1     50 bytes  DCTSignature, byte for byte
//   offset 51    32 bytes  not interpreted
//   offset 83   4 x N      node n (from 1) at 83 + 4 x (n - 1), little-endian
//
// Node bits: 0-21 ChildIndex (first node of the child list, 0 = none), 22 end of
// word, 23 last sibling, 24-31 the character (OEM byte). A sibling list is a run
// of nodes ending at the first one marked last sibling; the root list starts at
// node 1. Words are stored lower case (ASCII), in the OEM code page, at most 50
// characters; a file holds at most MaxNodeCount nodes and MaxRootCount first letters.

constexpr char DCTExtension[] = ".DCT";

constexpr std::size_t DCTHeaderSize = 83;
constexpr std::size_t DCTSignatureOffset = 1;
constexpr std::size_t DCTSignatureSize = 50;
constexpr std::size_t DCTBlockSize = 512;  // bytes: 128 nodes
constexpr std::size_t DCTNodesPerBlock = DCTBlockSize / 4;
constexpr std::uint32_t MaxNodeCount = 0x3FFFFF;
constexpr std::uint32_t MaxRootCount = 255;

// 43 printable ASCII characters and 7 zero bytes; reader and builder share it.
extern const std::array<char, DCTSignatureSize> DCTSignature;

using TDCTNode = std::uint32_t;

constexpr std::uint32_t ChildIndexMask = 0x003FFFFF;
constexpr std::uint32_t EndOfWordBit = 0x00400000;
constexpr std::uint32_t LastSiblingBit = 0x00800000;

constexpr char NodeChar(TDCTNode Node) { return static_cast<char>(Node >> 24); }
constexpr bool IsLastSibling(TDCTNode Node) { return (Node & LastSiblingBit) != 0; }
constexpr bool IsEndOfWord(TDCTNode Node) { return (Node & EndOfWordBit) != 0; }
constexpr std::uint32_t ChildIndex(TDCTNode Node) { return Node & ChildIndexMask; }

// One open .DCT file, read through a cache of one 512-byte block (a window of
// the file's bytes, which Create reads whole: once created, the dictionary no
// longer depends on the file, which may be rewritten, cut or removed).
//
// Create fails with TEFOpenError ("Dictionary not found : " + path) when the file
// does not exist; TEInOutError when it is not a regular file ("Not a file: " +
// path: a folder, FIFO or device is refused without waiting on it), cannot be
// opened or read, or is shorter than the header; and TEDictionaryCorrupt when
// the signature differs. Bytes beyond the last addressable node are not read.
//
// Damaged files: Create also checks the nodes in one pass over the letter graph
// (CheckNodes) and raises TEDictionaryCorrupt for a file that ends inside a
// node, a child index or a sibling list reaching past the end, or a path that
// comes back to a node on it. ReadNode of node 0 or of a node beyond the end
// raises TEDictionaryCorrupt too. Nothing outside the file's bytes or the block
// buffer is ever read.
//
// Not safe for concurrent use: ReadNode changes the block cache.
class TDCTFile : public TLinkedListNode {
 public:
  explicit TDCTFile(const std::string& FileName);
  ~TDCTFile() override;

  const std::string FileName;  // exactly as given
  std::array<std::uint8_t, DCTHeaderSize> Header{};
  std::int32_t BlockNo = 0;  // the block held in the block buffer

  // Word (OEM bytes, cut to 50, compared byte for byte: lowercase it first) is stored.
  bool ContainsWord(const std::string& Word);
  // Node number Index (from 1).
  TDCTNode ReadNode(std::uint32_t Index);
  // The first node of the sibling list starting at Index whose character is Ch,
  // or else the list's last node.
  TDCTNode FindInList(std::uint32_t Index, char Ch);
  void ReadBlock(std::int32_t Block);
  // Number of whole nodes in the file (at most MaxNodeCount).
  std::uint32_t NodeCount() const { return FNodeCount; }
  // Node visits a walk over the tree may make. Every path of a well-formed file
  // is the beginning of a stored word, so real walks stay far below it; it only
  // stops walks through files made to branch without end.
  std::uint64_t WalkBudget() const {
    return std::max<std::uint64_t>(std::uint64_t{1} << 20, std::uint64_t{64} * FNodeCount);
  }

 private:
  bool CheckHeader() const;
  bool CheckNodes() const;

  std::string FBytes;                    // the whole file as read at Create
  const std::uint8_t* FNodes = nullptr;  // the node area, inside FBytes
  std::uint64_t FNodeBytes = 0;
  std::uint32_t FNodeCount = 0;
  // The cached block: a window of FNodes, or ShortBlock for the file's last,
  // partial block.
  const std::uint8_t* BlockBuffer = nullptr;
  std::array<std::uint8_t, DCTBlockSize> ShortBlock{};
};
