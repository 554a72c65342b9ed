#include "dct_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine_errors.h"
#include "regular_file.h"
#include "words.h"

const std::array<char, DCTSignatureSize> DCTSignature = {
    'K', 'e', 'l', 'v', 'o', '9', '8', ' ', 'l', 'e', 't', 't', 'e', 'r', '-', 't', 'r',
    'e', 'e', ' ', 'd', 'i', 'c', 't', 'i', 'o', 'n', 'a', 'r', 'y', ',', ' ', 'f', 'o',
    'r', 'm', 'a', 't', ' ', '1', '.', '0', '1', 0,   0,   0,   0,   0,   0,   0};

namespace {

// The largest file a dictionary can be: the header and every addressable node.
constexpr std::size_t kLargestFile = DCTHeaderSize + 4 * std::size_t{MaxNodeCount};

}  // namespace

TDCTFile::TDCTFile(const std::string& fileName) : FileName(fileName) {
  std::error_code ec;
  if (!std::filesystem::exists(FileName, ec))
    throw TEFOpenError("Dictionary not found : " + FileName);

  // Read whole: the file may be rewritten or cut while the dictionary is in use.
  FBytes = ReadRegularFile(FileName, kLargestFile);
  if (FBytes.size() < Header.size()) throw TEInOutError("Read beyond end of file: " + FileName);
  std::memcpy(Header.data(), FBytes.data(), Header.size());
  if (!CheckHeader()) throw TEDictionaryCorrupt();
  FNodes = reinterpret_cast<const std::uint8_t*>(FBytes.data()) + DCTHeaderSize;
  FNodeBytes = FBytes.size() - DCTHeaderSize;
  FNodeCount = static_cast<std::uint32_t>(FNodeBytes / 4);
  if (!CheckNodes()) throw TEDictionaryCorrupt();
  ReadBlock(0);
}

TDCTFile::~TDCTFile() = default;

bool TDCTFile::CheckHeader() const {
  return std::equal(DCTSignature.begin(), DCTSignature.end(),
                    reinterpret_cast<const char*>(Header.data()) + DCTSignatureOffset);
}

// A depth-first walk over the nodes reachable from the root list, each node
// once: a node leads to its next sibling (unless it is the last) and to the
// first node of its child list. Every one of those must lie inside the file,
// and no node may be reached again while the walk is still below it, which
// would make a word without end. Lists shared by many parents are walked once.
bool TDCTFile::CheckNodes() const {
  if (FNodeBytes % 4 != 0 || FNodeCount == 0) return false;
  const auto nodeAt = [this](std::uint32_t index) {
    const std::uint8_t* p = FNodes + 4 * static_cast<std::size_t>(index - 1);
    return static_cast<TDCTNode>(p[0]) | static_cast<TDCTNode>(p[1]) << 8 |
           static_cast<TDCTNode>(p[2]) << 16 | static_cast<TDCTNode>(p[3]) << 24;
  };
  enum : std::uint8_t { kUnseen, kOnPath, kDone };
  std::vector<std::uint8_t> state(static_cast<std::size_t>(FNodeCount) + 1, kUnseen);
  struct TStep {
    std::uint32_t Index;
    std::uint8_t Edge;  // 0: the sibling comes next, 1: the child list, 2: done
  };
  std::vector<TStep> path{{1, 0}};
  state[1] = kOnPath;
  while (!path.empty()) {
    TStep& step = path.back();
    const TDCTNode node = nodeAt(step.Index);
    std::uint32_t next = 0;
    if (step.Edge == 0) {
      step.Edge = 1;
      if (!IsLastSibling(node)) next = step.Index + 1;
    } else if (step.Edge == 1) {
      step.Edge = 2;
      next = ChildIndex(node);
    } else {
      state[step.Index] = kDone;
      path.pop_back();
      continue;
    }
    if (next == 0) continue;
    if (next > FNodeCount || state[next] == kOnPath) return false;
    if (state[next] == kUnseen) {
      state[next] = kOnPath;
      path.push_back({next, 0});
    }
  }
  return true;
}

void TDCTFile::ReadBlock(std::int32_t Block) {
  BlockNo = Block;
  BlockBuffer = ShortBlock.data();
  if (Block < 0) return;
  const std::uint64_t start = static_cast<std::uint64_t>(Block) * DCTBlockSize;
  if (start >= FNodeBytes) return;
  if (FNodeBytes - start >= DCTBlockSize) {
    BlockBuffer = FNodes + start;
    return;
  }
  // The last block is short: its bytes are copied, the rest keeps older bytes
  // that no node number inside the file refers to.
  std::memcpy(ShortBlock.data(), FNodes + start, FNodeBytes - start);
}

TDCTNode TDCTFile::ReadNode(std::uint32_t Index) {
  if (Index == 0 || Index > FNodeCount) throw TEDictionaryCorrupt();
  std::uint32_t block = Index / DCTNodesPerBlock;
  std::uint32_t slot = Index % DCTNodesPerBlock;
  if (slot == 0) {
    --block;
    slot = DCTNodesPerBlock;
  }
  if (static_cast<std::int16_t>(block) != static_cast<std::int16_t>(BlockNo))
    ReadBlock(static_cast<std::int32_t>(block));
  const std::uint8_t* p = BlockBuffer + 4 * (slot - 1);
  return static_cast<TDCTNode>(p[0]) | static_cast<TDCTNode>(p[1]) << 8 |
         static_cast<TDCTNode>(p[2]) << 16 | static_cast<TDCTNode>(p[3]) << 24;
}

TDCTNode TDCTFile::FindInList(std::uint32_t Index, char Ch) {
  TDCTNode node = ReadNode(Index);
  while (NodeChar(node) != Ch && !IsLastSibling(node)) node = ReadNode(++Index);
  return node;
}

bool TDCTFile::ContainsWord(const std::string& Word) {
  const std::size_t length = std::min(Word.size(), MaxWordLength);
  if (length == 0) return false;
  std::uint32_t index = 1;
  for (std::size_t i = 0;; ++i) {
    const TDCTNode node = FindInList(index, Word[i]);
    if (NodeChar(node) != Word[i]) return false;
    if (i + 1 == length) return IsEndOfWord(node);
    index = ChildIndex(node);
    if (index == 0) return false;
  }
}
