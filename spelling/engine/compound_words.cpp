#include "compound_words.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "dct_file.h"
#include "words.h"

namespace {

constexpr char BeginPart = '1', InsidePart = '2', EndPart = '3', CapitalBeginPart = '4';

// Letters of code page 437 with both cases there; the others (ß, ê, ...) go
// with either.
bool IsCapital(char Ch) { return LowerOemChar(Ch) != Ch; }
bool IsSmall(char Ch) {
  static const std::array<bool, 256> table = [] {
    std::array<bool, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const auto capital = static_cast<char>(b);
      if (IsCapital(capital)) t[static_cast<unsigned char>(LowerOemChar(capital))] = true;
    }
    return t;
  }();
  return table[static_cast<unsigned char>(Ch)];
}

// Small letters after the first, or no small letter at all.
bool WrittenAsOneWord(const std::string& Word) {
  return std::none_of(Word.begin() + 1, Word.end(), IsCapital) ||
         std::none_of(Word.begin(), Word.end(), IsSmall);
}

// Calls Found with the end (the position after its last letter) of every part
// of place Place, at least MinCompoundPart letters long, that begins at
// Word[Start]: one walk down the tree.
template <typename TFound>
void PartsAt(TDCTFile& Parts, char Place, const std::string& Word, std::size_t Start,
             TFound Found) {
  TDCTNode node = Parts.FindInList(1, Place);
  if (NodeChar(node) != Place) return;
  for (std::size_t i = Start; i < Word.size(); ++i) {
    const std::uint32_t index = ChildIndex(node);
    if (index == 0) return;
    node = Parts.FindInList(index, Word[i]);
    if (NodeChar(node) != Word[i]) return;
    if (IsEndOfWord(node) && i + 1 - Start >= MinCompoundPart) Found(i + 1);
  }
}

}  // namespace

std::string CompoundFileName(const std::string& DictionaryFileName) {
  const std::size_t length = sizeof DCTExtension - 1;
  if (DictionaryFileName.size() <= length) return std::string();
  const std::string stem = DictionaryFileName.substr(0, DictionaryFileName.size() - length);
  const std::string extension = DictionaryFileName.substr(stem.size());
  if (UpperAscii(extension) != DCTExtension) return std::string();
  return stem + (extension == DCTExtension ? CompoundExtension : LowerAscii(CompoundExtension));
}

bool IsCompound(TDCTFile& Parts, const std::string& Original) {
  const std::string cut = CutWord(Original);
  if (cut.size() < 2 * MinCompoundPart || !WrittenAsOneWord(cut)) return false;
  const std::string word = LowerOem(cut);
  // next[i]: a part other than the beginning may start at Word[i].
  std::array<bool, MaxWordLength + 1> next{};
  const auto mark = [&](std::size_t end) {
    if (end + MinCompoundPart <= word.size()) next[end] = true;
  };
  PartsAt(Parts, BeginPart, word, 0, mark);
  if (IsCapital(cut[0])) PartsAt(Parts, CapitalBeginPart, word, 0, mark);
  for (std::size_t start = MinCompoundPart; start + MinCompoundPart <= word.size(); ++start) {
    if (!next[start]) continue;
    bool whole = false;
    PartsAt(Parts, EndPart, word, start,
            [&](std::size_t end) { whole = whole || end == word.size(); });
    if (whole) return true;
    PartsAt(Parts, InsidePart, word, start, mark);
  }
  return false;
}
