/*
 * Keeps a private copy of a text and hands out its words one at a time. Initialize sizes the copy,
 * rewinds and calls the subclass's LoadText, which sets TextLength; GetNextWord then advances
 * Position and leaves the word's bounds in WordStart and WordEnd. CountWords runs the same scan
 * from the start, so it loses the caller's Position.
 */
#include "text_buffer.h"

#include <climits>
#include <cstring>
#include <unordered_set>

namespace {

TCharSet MakeWordChars() {
  TCharSet set;
  set.set('\'');
  for (int c = '0'; c <= '9'; ++c) set.set(c);
  for (int c = 'A'; c <= 'Z'; ++c) set.set(c);
  for (int c = 'a'; c <= 'z'; ++c) set.set(c);
  for (int c = 0x80; c <= 0xA5; ++c) set.set(c);
  set.set(0xE1);  // ß, the one letter of German outside the accented block
  return set;
}

TCharSet MakeDigitChars() {
  TCharSet set;
  for (int c = '0'; c <= '9'; ++c) set.set(c);
  return set;
}

}  // namespace

const TCharSet WordChars = MakeWordChars();
const TCharSet DigitChars = MakeDigitChars();

std::string InvalidWordMessage(const std::string& word) {
  return "Aborting spell check (Invalid word): \r" + word;
}

void TAbsBuffer::Initialize() {
  // The default is 28671 + 4096 = 32767 bytes; long long keeps the sum from overflowing before the
  // clamp.
  const long long wanted = static_cast<long long>(GetBufferSize()) + Headroom;
  Buffer.assign(static_cast<std::size_t>(wanted > INT_MAX ? INT_MAX : wanted), '\0');
  Reset();
  LoadText();
}

void TAbsBuffer::Reserve(int size) {
  if (size <= Capacity()) return;
  const long long wanted = static_cast<long long>(size) + Headroom;
  Buffer.resize(static_cast<std::size_t>(wanted > INT_MAX ? INT_MAX : wanted), '\0');
}

void TAbsBuffer::Reset() {
  TextLength = 0;
  Position = 1;
}

void TAbsBuffer::GetNextWord(std::string& word) {
  WordStart = Position;
  WordEnd = Position;
  word.clear();
  IsNumber = true;
  bool inTag = false;
  for (;;) {
    if (Position >= TextLength) break;
    const char c = CharAt(Position);
    if (!inTag && InWordChars(c)) break;
    // Inside a tag word characters are skipped too, so a < with no > after it runs to the end of
    // the text.
    if (SkipTags) {
      if (inTag && c == '>')
        inTag = false;
      else if (c == '<')
        inTag = true;
    }
    ++Position;
  }
  if (Position >= TextLength) return;
  WordStart = Position;
  while (Position < TextLength) {
    const char c = CharAt(Position);
    if (!InWordChars(c)) break;
    word += c;
    ++Position;
    if (!DigitChars[static_cast<unsigned char>(c)]) IsNumber = false;
    WordEnd = Position;
    // A word of exactly 50 characters is refused as well; the next call resumes right after them.
    if (WordEnd - WordStart == MaxWordLength) {
      if (OnInvalidWord) OnInvalidWord(word);
      word.clear();
      return;
    }
  }
}

// Stops on the separator before the word, or at 1: in "to be", Position 5 goes to 3, and
// GetNextWord then yields "be".
void TAbsBuffer::BackToWordStart() {
  while (Position > 1 && InWordChars(CharAt(Position))) --Position;
}

void TAbsBuffer::CountWords(int& words, int& unique, TWordCountProgress& progress) {
  Reset();
  words = 0;
  LoadText();
  progress.Start();
  std::unordered_set<std::string> seen;
  std::string word;
  for (;;) {
    GetNextWord(word);
    if (word.empty()) break;
    // Only a-z is folded: "The" and "THE" count as one unique word, while accented letters keep
    // their case.
    for (char& c : word)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    ++words;
    seen.insert(word);
    if (!progress.Update(words, static_cast<int>(seen.size()))) {
      words = 0;
      seen.clear();
      break;
    }
  }
  unique = static_cast<int>(seen.size());
}

TPCharBuffer::TPCharBuffer(const char* source) : TAbsBuffer(nullptr), Source(source) {
  Initialize();
}

void TPCharBuffer::LoadText() {
  // The length counts the NUL: "abc" gives 4, and a scan stops at position 4.
  const int length = static_cast<int>(std::strlen(Source)) + 1;
  Reserve(length);
  std::memcpy(Buffer.data(), Source, static_cast<std::size_t>(length));
  TextLength = length;
}
