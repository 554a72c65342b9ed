#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Builds .DCT files (see spelling/engine/DCTFile.h) from word lists.
//
// Words come in as UTF-8. Each is converted to code page 437 as the checked text
// is (text_conversion.h: œ gives o), lowercased by the code page's letter pairs
// and kept only when it is not empty, has at most 50 characters, fits code page
// 437 and consists of word characters (apostrophe, digits, letters, OEM
// 0x80-0xA5 and ß), since no other word can ever reach a lookup. The letter tree shares every
// repeated child list (a minimal letter graph), so common endings are stored once. Building the
// same words in the same order gives the same bytes.

// Input the format cannot hold: too many nodes or first letters.
class TEBuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TBuildOptions {
  // Siblings in order of first appearance instead of ascending byte order (ties
  // among equal suggestion scores follow the stored order).
  bool KeepInputOrder = false;
  // Entries ending in "'s" are left out: lookups strip "'s" before searching, so
  // such an entry can never match, yet it would take suggestion places.
  bool DropPossessives = false;
};

struct TBuildReport {
  std::size_t Kept = 0;  // distinct words stored
  std::size_t Duplicates = 0;
  std::size_t Empty = 0;
  std::size_t TooLong = 0;
  std::size_t NotInCodePage = 0;
  std::size_t NotWordCharacters = 0;
  std::size_t Possessives = 0;
  std::size_t Excluded = 0;
  std::uint32_t Nodes = 0;
  std::size_t Skipped() const {
    return Empty + TooLong + NotInCodePage + NotWordCharacters + Possessives + Excluded;
  }
};

class TDCTBuilder {
 public:
  explicit TDCTBuilder(TBuildOptions Options = {});
  ~TDCTBuilder();
  TDCTBuilder(const TDCTBuilder&) = delete;
  TDCTBuilder& operator=(const TDCTBuilder&) = delete;

  // Words (UTF-8, any case) never to be stored; call before AddWord.
  void Exclude(const std::string& Utf8Word);
  // Adds one word; reports nothing, counts into Report(). A Curated word is one
  // of our own lists: the exclusions and the possessive rule pass it by.
  void AddWord(const std::string& Utf8Word, bool Curated = false);
  // The file image: header and nodes. Throws TEBuildError.
  std::vector<std::uint8_t> Build();
  const TBuildReport& Report() const { return FReport; }

 private:
  struct TImpl;
  std::unique_ptr<TImpl> F;
  TBuildReport FReport;
};

// Converts one UTF-8 word to lower-case code page 437 bytes; false (with Reason
// set to the TBuildReport counter's name) when it cannot be stored.
bool PrepareWord(const std::string& Utf8Word, std::string& Oem, std::string& Reason);

// Writes Bytes to Path (created or replaced): into a temporary file in the same
// folder, renamed over Path only when written and synced, so Path always holds
// a whole file; a failed write leaves Path as it was and no temporary behind. A
// replaced file keeps its permissions. Throws std::runtime_error.
void WriteFileBytes(const std::string& Path, const std::vector<std::uint8_t>& Bytes);

// Convenience for tests and small tools: the .DCT image of Words.
std::vector<std::uint8_t> BuildDictionary(const std::vector<std::string>& Utf8Words,
                                          TBuildOptions Options = {});
