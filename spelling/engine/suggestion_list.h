#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "linked_list.h"

class TDCTFile;

// The ranked candidate list of one Suggest call and the phonetic code and
// similarity score it ranks by. Words are OEM byte strings of up to 50 bytes.

class TSuggestion : public TLinkedListNode {
 public:
  TSuggestion(std::string word, std::int16_t score) : Word(std::move(word)), Score(score) {}
  std::string Word;
  std::int16_t Score;
};

// TSuggestion nodes in descending Score order, equal scores in order of arrival,
// never more than MaxCount of them (see AddCandidate).
class TSuggestList : public TLinkedList {
 public:
  std::uint8_t MaxCount = 0;
  TDCTFile* DCTFile = nullptr;  // the file being searched; not owned
  std::string TargetCode;       // phonetic code of the misspelled word
  std::int16_t MinLength = 0;
  std::int16_t MaxLength = 0;

  // Walks DCTFile for words that begin with W's first character, are within two
  // characters of W's length and whose phonetic code begins TargetCode, and
  // ranks them. W is lowercased OEM. A walk ends after a bounded number of node
  // visits, so a damaged or pathological file cannot make it run for ever;
  // read faults raise TEDictionaryCorrupt.
  void CollectCandidates(TDCTFile* File, std::uint8_t Limit, const std::string& W);
  // Ranks Candidate by Similarity(Target, Candidate): inserted before the first
  // lower score (the tail then drops out beyond MaxCount), else appended while
  // there is room, else dropped.
  void AddCandidate(const std::string& Target, const std::string& Candidate);
  // PhoneticCode(Candidate, false) is a beginning of TargetCode.
  bool CodeMatches(const std::string& Candidate) const;
  // The first node's ChildIndex of the root list entry for Ch, or 0.
  std::uint32_t FindRootChild(char Ch);

 private:
  void VisitList(std::uint32_t Index, std::string& Prefix, const std::string& W);
  std::uint64_t FVisitsLeft = 0;
};

// Up to 4 characters: Word's first character (ASCII letters uppercased, the rest
// converted to the ANSI code page), then the codes 1-6 of the following
// consonants, vowels dropped and repeats merged; padded with '0' to 4 when Pad.
std::string PhoneticCode(const std::string& Word, bool Pad);

// 0 to 100: twice the characters of common runs of A and B over their lengths.
std::int16_t Similarity(const std::string& A, const std::string& B);
