#include "suggestion_list.h"

#include <array>

#include "dct_file.h"
#include "words.h"

namespace {

// ANSI letter -> phonetic code digit; 0 for characters outside the table.
const std::array<char, 256>& PhoneticTable() {
  static const std::array<char, 256> table = [] {
    static const unsigned char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        "\xC7\xFC\xE9\xE2\xE4\xE0\xE5\xE7\xEA\xEB\xE8\xEF\xEE\xEC\xC4\xC5\xC9\xE6"
        "\xC6\xF4\xF6\xF2\xFB\xF9\xFF\xD6\xDC\x50\x83\xE1\xED\xF3\xFA\xF1\xD1";
    static const char kCodes[] = "0123012202245501262301020220000002000000000000000000011000055";
    std::array<char, 256> t{};
    for (std::size_t i = 0; kCodes[i]; ++i)
      if (t[kLetters[i]] == 0) t[kLetters[i]] = kCodes[i];  // first occurrence counts
    // ß is a letter of words and stands for "ss": it codes as S does, so
    // Straße and Strasse sound alike.
    t[0xDF] = t['S'];
    return t;
  }();
  return table;
}

// The common-run count of Similarity over A[AFirst..ALast] and B[BFirst..BLast],
// 1-based. The limits shrink as soon as a run is found, so a longer run further
// on can be missed: the scores depend on exactly this scan.
void CountMatches(const std::string& A, const std::string& B, int AFirst, int ALast, int BFirst,
                  int BLast, int& Matched) {
  if (AFirst == ALast || BFirst == BLast) return;
  const int lengthA = static_cast<int>(A.size());
  const auto a = [&](int i) { return i <= lengthA ? A[i - 1] : '\0'; };
  int best = 0, bestA = 0, bestB = 0, limA = ALast, limB = BLast;
  int i = AFirst - 1;
  while (i < limA) {
    ++i;
    int j = BFirst - 1;
    while (j < limB) {
      ++j;
      if (i > lengthA || a(i) != B[j - 1]) continue;
      int k = 0;
      while (j + k <= limB && i + k <= limA && i + k <= lengthA && a(i + k) == B[j + k - 1]) ++k;
      if (k > best) {
        best = k;
        bestA = i;
        bestB = j;
        limA = ALast - best - 1;
        limB = BLast - best - 1;
        i += k;
      }
      j += k;
    }
  }
  if (best > 0) {
    Matched += best;
    CountMatches(A, B, AFirst, bestA - 1, BFirst, bestB - 1, Matched);
    CountMatches(A, B, bestA + best, ALast, bestB + best, BLast, Matched);
  }
}

}  // namespace

std::string PhoneticCode(const std::string& Word, bool Pad) {
  std::string s = UpperAscii(OemToAnsiWord(Word));
  const auto& table = PhoneticTable();
  std::size_t i = 1;
  while (i < s.size()) {
    const char code = table[static_cast<unsigned char>(s[i])];
    if (code == '0' || (i > 1 && code == s[i - 1]))
      s.erase(i, 1);
    else
      s[i++] = code;
  }
  if (s.size() > 3)
    s.resize(4);
  else if (Pad)
    s.resize(4, '0');
  return s;
}

std::int16_t Similarity(const std::string& A, const std::string& B) {
  const std::string a = CutWord(A), b = CutWord(B);
  if (a.empty() && b.empty()) return 0;
  int matched = 0;
  CountMatches(a, b, 1, static_cast<int>(a.size()), 1, static_cast<int>(b.size()), matched);
  return static_cast<std::int16_t>(2 * matched * 100 / static_cast<int>(a.size() + b.size()));
}

bool TSuggestList::CodeMatches(const std::string& Candidate) const {
  if (TargetCode.empty()) return false;  // no file searched: nothing to sound like
  const std::string code = PhoneticCode(Candidate, false);
  return TargetCode.compare(0, code.size(), code) == 0;
}

std::uint32_t TSuggestList::FindRootChild(char Ch) {
  TDCTNode node = 0;
  for (std::uint32_t i = 1; i <= MaxRootCount; ++i) {
    node = DCTFile->ReadNode(i);
    if (NodeChar(node) == Ch || IsLastSibling(node)) break;
  }
  return NodeChar(node) == Ch ? ChildIndex(node) : 0;
}

void TSuggestList::AddCandidate(const std::string& Target, const std::string& Candidate) {
  const std::int16_t score = Similarity(Target, Candidate);
  TLinkedListNode* lower = Head;
  while (lower && static_cast<TSuggestion*>(lower)->Score >= score) lower = lower->Next;
  if (!Head) {
    Append(new TSuggestion(Candidate, score));
  } else if (lower) {
    InsertBefore(lower, new TSuggestion(Candidate, score));
    if (Count > MaxCount) Delete(Tail);
  } else if (Count < MaxCount) {
    Append(new TSuggestion(Candidate, score));
  }
}

void TSuggestList::CollectCandidates(TDCTFile* File, std::uint8_t Limit, const std::string& W) {
  DCTFile = File;
  MaxCount = Limit;
  // The code's first character is the word's first letter in ANSI, as in every
  // candidate's code, so a word beginning with an accented letter finds its own.
  TargetCode = PhoneticCode(W, true);
  if (W.empty()) return;
  MinLength = static_cast<std::int16_t>(W.size() - 2);
  MaxLength = static_cast<std::int16_t>(W.size() + 2);
  std::string prefix = LowerOem(W.substr(0, 1));
  const std::uint32_t start = FindRootChild(prefix[0]);
  if (start == 0) return;
  FVisitsLeft = File->WalkBudget();
  VisitList(start, prefix, W);
}

void TSuggestList::VisitList(std::uint32_t Index, std::string& Prefix, const std::string& W) {
  for (;; ++Index) {
    if (FVisitsLeft == 0) return;
    --FVisitsLeft;
    const TDCTNode node = DCTFile->ReadNode(Index);
    Prefix.push_back(NodeChar(node));
    const auto length = static_cast<std::int16_t>(Prefix.size());
    if (length <= MaxLength && CodeMatches(Prefix)) {
      if (IsEndOfWord(node) && length >= MinLength) AddCandidate(W, Prefix);
      if (ChildIndex(node) != 0 && Prefix.size() < MaxWordLength)
        VisitList(ChildIndex(node), Prefix, W);
    }
    Prefix.pop_back();
    if (IsLastSibling(node)) return;
  }
}
