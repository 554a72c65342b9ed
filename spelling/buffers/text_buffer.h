#pragma once

#include <bitset>
#include <functional>
#include <string>

class QWidget;  // only named here: the std-only buffers never touch the control

// Text buffers of the spell checker: a private copy of a text, split into words.
//
// The copy is in the OEM code page (code page 437), one byte per character of
// the source, with a terminating NUL. Positions are 1-based: position n is byte
// n - 1 of the copy and selection index n - 1 of a bound control.
//
// TAbsBuffer declares the operations; TPCharBuffer scans a caller's
// NUL-terminated text; TCEBuffer (memo_buffer.h) is bound to an edit control.
// The copy grows when a reload outgrows its headroom, so nothing ever writes
// past it.

using TCharSet = std::bitset<256>;
// apostrophe, 0-9, A-Z, a-z, 0x80-0xA5 and ß (0xE1).
extern const TCharSet WordChars;
extern const TCharSet DigitChars;
inline bool InWordChars(char c) { return WordChars[static_cast<unsigned char>(c)]; }

// "Aborting spell check (Invalid word): " + CR + the 50 characters read.
std::string InvalidWordMessage(const std::string& word);

// What CountWords reports to while it runs (the word count form).
class TWordCountProgress {
 public:
  virtual ~TWordCountProgress() = default;
  virtual void Start() = 0;  // shows the form if hidden
  // Shows the counts and lets pending events run; false once the user closed the form.
  virtual bool Update(int words, int unique) = 0;
};

class TAbsBuffer {
 public:
  static constexpr int MaxWordLength = 50;
  static constexpr int BaseBufferSize = 28671;
  static constexpr int Headroom = 4096;

  virtual ~TAbsBuffer() = default;
  TAbsBuffer(const TAbsBuffer&) = delete;
  TAbsBuffer& operator=(const TAbsBuffer&) = delete;

  virtual bool GetModified() const = 0;
  virtual void SetModified(bool value) = 0;
  virtual int CaretScreenY() { return 0; }
  virtual int GetBufferSize() const { return BaseBufferSize; }
  // The next word (OEM bytes as they stand), or empty at the end of the text
  // and after a run of 50 word characters (reported through OnInvalidWord).
  virtual void GetNextWord(std::string& word);
  virtual void BackToWordStart();
  virtual void LoadText() = 0;
  // Whether the source has changed since the last LoadText, whatever its
  // modified flag says (another text put in, for one).
  virtual bool Stale() const { return false; }
  virtual void SelectWord() {}
  // newWord is UTF-8 text for the source; scanning resumes after it.
  virtual void ReplaceWord(const std::string& newWord) = 0;
  void CountWords(int& words, int& unique, TWordCountProgress& progress);
  void Reset();

  // Shown a run of 50 word characters (the abort message's word, OEM bytes).
  std::function<void(const std::string& word)> OnInvalidWord;

  int TextLength = 0;
  int WordStart = 0;
  int WordEnd = 0;
  QWidget* Edit = nullptr;  // the bound control; not owned; null for a text buffer
  bool IsNumber = false;
  bool SkipTags = false;
  int Position = 1;

  int Capacity() const { return static_cast<int>(Buffer.size()); }
  const char* CurrentChar() const { return Buffer.data() + Position - 1; }
  // The valid bytes of the copy, without the NUL.
  std::string Text() const { return Buffer.substr(0, TextLength > 0 ? TextLength - 1 : 0); }

 protected:
  explicit TAbsBuffer(QWidget* edit) : Edit(edit) {}
  // Sizes the copy, resets and loads; run by the most derived constructor,
  // since it calls overridden operations.
  void Initialize();
  // Makes room for `size` bytes, keeping the headroom.
  void Reserve(int size);
  char CharAt(int position) const {
    return position >= 1 && position <= TextLength ? Buffer[position - 1] : '\0';
  }

  std::string Buffer;  // Capacity bytes; the first TextLength are valid
};

// The scanner over a caller's NUL-terminated text (not owned, not changed).
class TPCharBuffer : public TAbsBuffer {
 public:
  // CreateFromText: the text is read now and at every LoadText.
  explicit TPCharBuffer(const char* source);

  bool GetModified() const override { return ModifiedFlag; }
  void SetModified(bool value) override { ModifiedFlag = value; }
  void LoadText() override;
  // The text is not changed: only reloads it.
  void ReplaceWord(const std::string&) override { LoadText(); }

  bool ModifiedFlag = false;
  const char* Source = nullptr;

 protected:
  // For a bound buffer: its constructor runs Initialize itself.
  explicit TPCharBuffer(QWidget* edit) : TAbsBuffer(edit) {}
};
