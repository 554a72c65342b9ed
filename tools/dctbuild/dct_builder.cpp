/*
 * Turns UTF-8 words into the bytes of a .DCT image, and writes such bytes to disk. AddWord sends
 * each word through PrepareWord and the filters into a letter tree held by TImpl, and counts the
 * outcome in FReport. Build folds equal child lists of that tree into one, numbers the lists
 * breadth first and emits one 32-bit node per list entry. Exclusions are looked up as a word is
 * added, so they must be in place before it. WriteFileBytes is independent of the builder and
 * replaces its target by a rename.
 */
#include "dct_builder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "dct_file.h"
#include "text_conversion.h"
#include "utf8.h"
#include "words.h"

namespace {

// Links are indexes into Trie, so they stay valid when the vector grows. 0 means no link, which is
// free for that use because the root is never a child or sibling. LastChild lets a new letter join
// the chain's end without a walk, keeping first-appearance order.
struct TTrieNode {
  std::uint32_t FirstChild = 0, LastChild = 0, NextSibling = 0;
  char Ch = 0;
  bool EndOfWord = false;
};

struct TListEntry {
  char Ch;
  bool EndOfWord;
  std::uint32_t Child;  // list id, 0 = none
};

}  // namespace

struct TDCTBuilder::TImpl {
  TBuildOptions Options;
  std::vector<TTrieNode> Trie{TTrieNode{}};  // node 0 is the root
  std::set<std::string> Excluded;
  std::vector<std::vector<TListEntry>> Lists{{}};  // id 0: the empty list
  std::unordered_map<std::string, std::uint32_t> ListIds;

  // Inserts an OEM word; false when it was there already.
  bool Insert(const std::string& word) {
    std::uint32_t node = 0;
    for (const char c : word) {
      std::uint32_t child = Trie[node].FirstChild;
      while (child != 0 && Trie[child].Ch != c) child = Trie[child].NextSibling;
      if (child == 0) {
        child = static_cast<std::uint32_t>(Trie.size());
        Trie.push_back(TTrieNode{});
        Trie[child].Ch = c;
        if (Trie[node].LastChild)
          Trie[Trie[node].LastChild].NextSibling = child;
        else
          Trie[node].FirstChild = child;
        Trie[node].LastChild = child;
      }
      node = child;
    }
    // After "cats", the word "cat" adds no node, so only this mark tells a new word from a repeat.
    if (Trie[node].EndOfWord) return false;
    Trie[node].EndOfWord = true;
    return true;
  }

  // The id of node's child list, equal lists sharing one id.
  std::uint32_t ListOf(std::uint32_t node) {
    std::vector<TListEntry> list;
    // Children are resolved first, so each entry carries its final shared id before the key is
    // made. The recursion is no deeper than the longest word.
    for (std::uint32_t c = Trie[node].FirstChild; c != 0; c = Trie[c].NextSibling)
      list.push_back({Trie[c].Ch, Trie[c].EndOfWord, ListOf(c)});
    if (list.empty()) return 0;
    if (!Options.KeepInputOrder)
      std::sort(list.begin(), list.end(), [](const TListEntry& a, const TListEntry& b) {
        // Compared unsigned, since OEM letters from 0x80 up would sort before ASCII where char is
        // signed.
        return static_cast<unsigned char>(a.Ch) < static_cast<unsigned char>(b.Ch);
      });
    // Six bytes an entry: letter, end mark and the four of the child id. Equal subtrees already
    // have equal ids, so matching this one level matches everything below it. For "cats" and
    // "dogs" the list with the final s is stored once, and both t and g point to it.
    std::string key;
    key.reserve(list.size() * 6);
    for (const TListEntry& e : list) {
      key.push_back(e.Ch);
      key.push_back(e.EndOfWord ? 1 : 0);
      key.append(reinterpret_cast<const char*>(&e.Child), sizeof e.Child);
    }
    // The id is the size of Lists before the push, which is the index the list then takes.
    const auto [it, added] =
        ListIds.emplace(std::move(key), static_cast<std::uint32_t>(Lists.size()));
    if (added) Lists.push_back(std::move(list));
    return it->second;
  }
};

TDCTBuilder::TDCTBuilder(TBuildOptions Options) : F(std::make_unique<TImpl>()) {
  F->Options = Options;
}

TDCTBuilder::~TDCTBuilder() = default;

// The first check that fails sets Reason. AddWord compares these texts literally, so a reworded
// one would be counted as NotInCodePage. After a failure Oem may hold part of the word.
bool PrepareWord(const std::string& Utf8Word, std::string& Oem, std::string& Reason) {
  Oem.clear();
  std::u32string text;
  if (Utf8Word.empty()) return Reason = "empty", false;
  if (!DecodeUtf8(Utf8Word, text)) return Reason = "not in code page 437", false;
  // The conversion the text takes on its way to the checker, so that a word
  // of the list is stored as the same word in a text reads.
  for (const char32_t cp : text) {
    const char b = OemByteOf(cp);
    // A '?' that was not one in the input marks a character the code page lacks; a real question
    // mark goes on to the word character test.
    if (b == '?' && cp != '?') return Reason = "not in code page 437", false;
    Oem.push_back(LowerOemChar(b));
  }
  // The length is that of the converted word: é counts as one byte here, though it takes two in
  // UTF-8.
  if (Oem.size() > MaxWordLength) return Reason = "longer than 50 characters", false;
  for (const char c : Oem)
    if (!IsWordChar(c)) return Reason = "not word characters", false;
  return true;
}

// The set holds the converted, lower-case form that AddWord looks up. A word that PrepareWord
// rejects can be ignored, as AddWord could not store it either.
void TDCTBuilder::Exclude(const std::string& Utf8Word) {
  std::string oem, reason;
  if (PrepareWord(Utf8Word, oem, reason)) F->Excluded.insert(oem);
}

void TDCTBuilder::AddWord(const std::string& Utf8Word, bool Curated) {
  std::string oem, reason;
  if (!PrepareWord(Utf8Word, oem, reason)) {
    if (reason == "empty")
      ++FReport.Empty;
    else if (reason == "longer than 50 characters")
      ++FReport.TooLong;
    else if (reason == "not word characters")
      ++FReport.NotWordCharacters;
    else
      ++FReport.NotInCodePage;
    return;
  }
  // For "dog's" the last two bytes match and the word is dropped; the size test spares a bare
  // "'s".
  if (!Curated && F->Options.DropPossessives && oem.size() > 2 &&
      oem.compare(oem.size() - 2, 2, "'s") == 0) {
    ++FReport.Possessives;
    return;
  }
  if (!Curated && F->Excluded.count(oem)) {
    ++FReport.Excluded;
    return;
  }
  if (F->Insert(oem))
    ++FReport.Kept;
  else
    ++FReport.Duplicates;
}

std::vector<std::uint8_t> TDCTBuilder::Build() {
  // Lists of an earlier Build go, except the empty list at id 0. The tree stays, so more words may
  // be added and Build called again.
  F->Lists.resize(1);
  F->ListIds.clear();
  const std::uint32_t root = F->ListOf(0);
  if (F->Lists[root].size() > MaxRootCount)
    throw TEBuildError("The words begin with " + std::to_string(F->Lists[root].size()) +
                       " different characters; a dictionary holds at most " +
                       std::to_string(MaxRootCount) + ".");

  // Node numbers: the root list from node 1, then every other list once, breadth first.
  std::vector<std::uint32_t> start(F->Lists.size(), 0);
  std::vector<std::uint32_t> order;
  // Numbering starts at 1 because a child number of 0 means no children. With a root list of two
  // entries, these are nodes 1 and 2 and the next list starts at 3. The count has 64 bits so that
  // the limit check below sees the true total.
  std::uint64_t next = 1;
  std::deque<std::uint32_t> queue;
  if (root != 0) queue.push_back(root);
  while (!queue.empty()) {
    const std::uint32_t id = queue.front();
    queue.pop_front();
    // A list with several parents can be queued repeatedly before it gets its number.
    if (start[id] != 0) continue;
    start[id] = static_cast<std::uint32_t>(std::min<std::uint64_t>(next, UINT32_MAX));
    next += F->Lists[id].size();
    order.push_back(id);
    for (const TListEntry& e : F->Lists[id])
      if (e.Child != 0 && start[e.Child] == 0) queue.push_back(e.Child);
  }
  const std::uint64_t nodes = next - 1;
  if (nodes > MaxNodeCount)
    throw TEBuildError("The words need " + std::to_string(nodes) +
                       " nodes; a dictionary holds at most " + std::to_string(MaxNodeCount) + ".");

  std::vector<std::uint8_t> image(DCTHeaderSize, 0);
  std::memcpy(image.data() + DCTSignatureOffset, DCTSignature.data(), DCTSignatureSize);
  // Writes the low byte first whatever the host's byte order, so 0x61000003 becomes 03 00 00 61.
  const auto put = [&image](std::uint32_t node) {
    for (int shift = 0; shift < 32; shift += 8)
      image.push_back(static_cast<std::uint8_t>(node >> shift));
  };
  if (root == 0) put(LastSiblingBit);  // no words: a root list of one empty node
  // Lists must go out in the order they were numbered, or the child numbers would point to the
  // wrong nodes.
  for (const std::uint32_t id : order) {
    const auto& list = F->Lists[id];
    for (std::size_t i = 0; i < list.size(); ++i) {
      const TListEntry& e = list[i];
      // The letter fills the top eight bits and the child list's first node number the low ones;
      // the cast to unsigned char keeps OEM letters from spreading their sign bit.
      TDCTNode node = static_cast<TDCTNode>(static_cast<unsigned char>(e.Ch)) << 24;
      if (e.Child) node |= start[e.Child];
      if (e.EndOfWord) node |= EndOfWordBit;
      if (i + 1 == list.size()) node |= LastSiblingBit;
      put(node);
    }
  }
  FReport.Nodes = static_cast<std::uint32_t>(root == 0 ? 1 : nodes);
  return image;
}

void WriteFileBytes(const std::string& Path, const std::vector<std::uint8_t>& Bytes) {
  const auto failure = [&Path](int error) {
    return std::runtime_error("Cannot write " + Path + ": " + std::strerror(error));
  };
  // The new file is made beside the old one and renamed over it once complete:
  // a reader that opens the name meanwhile (a running editor) finds either the
  // old dictionary or the new one, never half of one.
  std::random_device random;
  std::string temporary;
  int handle = -1;
  for (int attempt = 0; handle < 0 && attempt < 100; ++attempt) {
    temporary = Path + ".~" + std::to_string(random() % 1000000);
    // O_EXCL refuses a name that exists, so no other file is overwritten; only that refusal leads
    // to another random name.
    handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0 && errno != EEXIST) break;
  }
  if (handle < 0) throw failure(errno);
  // Removes the temporary; `open` says whether it is still to be closed.
  const auto abandon = [&](bool open) {
    // Saved first, because close and unlink may change errno before the message is made.
    const int error = errno;
    if (open) ::close(handle);
    ::unlink(temporary.c_str());
    return failure(error);
  };
  // A replaced dictionary keeps its permissions; a new one has the umask's.
  struct stat old {};
  if (::stat(Path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(handle, old.st_mode & 07777) != 0)
    throw abandon(true);
  for (std::size_t done = 0; done < Bytes.size();) {
    // A write may take only part of the bytes, so the loop goes on from what was accepted.
    const ssize_t n = ::write(handle, Bytes.data() + done, Bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw abandon(true);
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename gives it the real name.
  if (::fsync(handle) != 0) throw abandon(true);
  if (::close(handle) != 0) throw abandon(false);
  if (::rename(temporary.c_str(), Path.c_str()) != 0) throw abandon(false);
}

std::vector<std::uint8_t> BuildDictionary(const std::vector<std::string>& Utf8Words,
                                          TBuildOptions Options) {
  TDCTBuilder builder(Options);
  // Words go in uncurated, and those that cannot be stored are skipped without notice, as the
  // report is lost with the builder.
  for (const std::string& word : Utf8Words) builder.AddWord(word);
  return builder.Build();
}
