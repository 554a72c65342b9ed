/*
 * Builds replacement and completion lists. Suggest and CompleteWord both take an ANSI word, look
 * it up in lowercased OEM form, and hand their OEM results to FinishSuggestionList, which converts
 * them back and applies the typed word's case. Suggest puts two-word splits first and fills the
 * remaining places from a ranked list, while CompleteWord walks the letter tree of the first open
 * dictionary only.
 */
#include <algorithm>

#include "dictionary.h"
#include "suggestion_list.h"
#include "words.h"

std::vector<std::string> TDictionary::SplitSuggestions(const std::string& Word,
                                                       std::uint16_t MaxCount,
                                                       const std::string& Model) {
  std::vector<std::string> result;
  if (Word.size() < 2) return result;
  // A language that composes words writes two parts of a compound as one
  // word: the compound (as FinishSuggestionList will case it) where it is one.
  const bool compound =
      Composes() && IsValidWord(AnsiToOemWord(MatchCase(OemToAnsiWord(Word), Model)));
  // Tries each cut between two letters: "alot" cut after the first gives "a" and "lot", and if
  // both are valid "a lot" is added.
  for (std::size_t i = 1; i < Word.size(); ++i) {
    const std::string left = Word.substr(0, i), right = Word.substr(i);
    if (IsValidWord(left) && IsValidWord(right)) {
      if (!compound || left.size() < MinCompoundPart || right.size() < MinCompoundPart) {
        result.push_back(left);
        result.back().append(1, ' ').append(right);
      } else if (std::find(result.begin(), result.end(), Word) == result.end()) {
        // Several cuts of one compound can succeed, so the joined word is added only if it is not
        // there yet.
        result.push_back(Word);
      }
    }
    if (result.size() >= MaxCount) break;
  }
  return result;
}

std::vector<std::string> TDictionary::Suggest(const std::string& Word, std::uint16_t MaxCount) {
  const std::string model = CutWord(Word);
  // Handled here because SplitSuggestions compares against its limit only after it may have added
  // an entry.
  if (MaxCount == 0) return {};
  const std::string w = LowerOem(AnsiToOemWord(model));
  std::vector<std::string> result = SplitSuggestions(w, MaxCount, model);
  if (MaxCount > result.size()) {
    // The ranked list counts in 8 bits; more than 255 places cannot be held.
    const auto places =
        static_cast<std::uint8_t>(std::min<std::size_t>(MaxCount - result.size(), 255));
    TSuggestList list;
    for (TLinkedListNode* n = DCTFiles.Head; n; n = n->Next)
      list.CollectCandidates(static_cast<TDCTFile*>(n), places, w);
    for (const std::string& userWord : UserWords.Words())
      if (list.CodeMatches(userWord)) list.AddCandidate(w, userWord);
    for (TLinkedListNode* n = list.Head; n; n = n->Next)
      result.push_back(static_cast<TSuggestion*>(n)->Word);
  }
  FinishSuggestionList(result, model);
  return result;
}

std::vector<std::string> TDictionary::CompleteWord(const std::string& Prefix,
                                                   std::uint16_t MaxCount) {
  const std::string model = CutWord(Prefix);
  const std::string typed = AnsiToOemWord(model);
  const std::string w = LowerOem(typed);
  std::vector<std::string> result;
  auto* file = static_cast<TDCTFile*>(DCTFiles.Head);
  if (!file || MaxCount == 0) return result;

  std::uint32_t index = 1;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const TDCTNode node = file->FindInList(index, w[i]);
    // FindInList returns the last sibling when nothing matches, so the character has to be
    // compared before the node is followed.
    if (NodeChar(node) != w[i]) return result;
    index = ChildIndex(node);
    // A node without children ends the search only while letters of the prefix remain. After the
    // last letter it means that no longer word exists, and the walk below is skipped.
    if (index == 0 && i + 1 < w.size()) return result;
  }

  // Depth-first in stored order, each word before its extensions. Stored words
  // have at most 50 characters, so no path goes deeper.
  std::uint64_t visitsLeft = file->WalkBudget();
  std::string suffix;
  const auto visit = [&](auto&& self, std::uint32_t list) -> bool {
    for (;; ++list) {
      // False stops the whole walk, since each outer level returns it at once; true only means
      // that this sibling list is finished. The counter is therefore not used again after it has
      // passed zero.
      if (result.size() >= MaxCount || visitsLeft-- == 0) return false;
      const TDCTNode node = file->ReadNode(list);
      suffix.push_back(NodeChar(node));
      if (IsEndOfWord(node)) result.push_back(typed + suffix);
      if (ChildIndex(node) != 0 && typed.size() + suffix.size() < MaxWordLength &&
          !self(self, ChildIndex(node)))
        return false;
      // Drops this node's character, so the next sibling is appended to the same parent path.
      suffix.pop_back();
      if (IsLastSibling(node)) return true;
    }
  };
  // An empty prefix leaves index at 1, the root list, so the walk then starts with the
  // dictionary's first words.
  if (index != 0) visit(visit, index);
  FinishSuggestionList(result, model);
  return result;
}

void TDictionary::FinishSuggestionList(std::vector<std::string>& List, const std::string& Model) {
  for (std::string& entry : List) entry = MatchCase(OemToAnsiWord(CutWord(entry)), Model);
}

std::string TDictionary::MatchCase(const std::string& S, const std::string& Model) {
  if (Model.empty() || S.empty()) return S;
  const char t = Model.size() > 1 ? Model[1] : Model[0];
  std::string result = S;
  if (AnsiUpCase(t) == t) {
    for (char& c : result) c = AnsiUpCase(c);
    return result;
  }
  for (char& c : result) c = AnsiLowCase(c);
  if (AnsiUpCase(Model[0]) == Model[0]) result[0] = AnsiUpCase(result[0]);
  return result;
}
