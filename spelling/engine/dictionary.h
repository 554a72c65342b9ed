#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compound_words.h"
#include "dct_file.h"
#include "linked_list.h"
#include "word_lists.h"

// The dictionary service: open .DCT files, the user's own words and an optional
// exclusion list. Only one TDictionary may exist in a process at a time.
//
// Encodings: every word passed in or out is a byte string of which the first 50
// bytes are used. IsValidWord, AddWord and the word files are in the OEM code page
// (code page 437); Suggest and CompleteWord take and return ANSI (Windows-1252)
// words, as the dialogs show them.
//
// Errors: file operations raise the exceptions of EngineErrors.h; nothing else is
// thrown except std::bad_alloc.
class TDictionary {
 public:
  // Shows an error message box with one OK button; the text may contain a CR (13).
  using TErrorBox = std::function<void(const std::string& Text)>;

  // With a TDictionary already alive: shows "Programmer Error. Only one dictionary"
  // CR "object can be initialized at once." through ShowError (when set) and throws
  // TEDictionaryInUse.
  explicit TDictionary(const TErrorBox& ShowError = nullptr);
  // CloseDictionaries, then frees the single-instance slot. A failing save of the
  // user words is swallowed here; call CloseDictionaries first to see it.
  ~TDictionary();
  TDictionary(const TDictionary&) = delete;
  TDictionary& operator=(const TDictionary&) = delete;

  // Opens a .DCT file (full path) and appends it to the files asked by lookups.
  // True when a file of that name is open afterwards (one of the same file name,
  // folder and letter case ignored, counts), false when the file does not exist.
  // With the file comes its compound parts (NAME.CPD beside it, see
  // compound_words.h) where there are any. Throws TEDictionaryCorrupt and
  // TEInOutError (for either file).
  bool OpenDictionary(const std::string& FileName);
  bool IsDictionaryOpen(const std::string& FileName) const;

  // Loads the user words from FileName (a bare name is taken from the folder of
  // the first open .DCT file). True when the file existed and was read; false
  // (no such file) leaves the words as they were. The file becomes the target of
  // SaveUserDictionary. Throws TEInOutError for what is there but is no regular
  // file ("Not a file: " + path) or cannot be read.
  bool OpenUserDictionary(const std::string& FileName);
  // Writes the user words (sorted, CR LF) to the user dictionary file, first
  // merging in the lines of that file when its size changed since it was opened.
  // Throws TEFOpenError (file vanished), TEInOutError (also "Not a file: " + path
  // when a folder, FIFO or device stands at its name), TEFCreateError.
  void SaveUserDictionary();
  // Loads the exclusion list (words always reported) from FileName, else from the
  // first dictionary's folder; replaces any earlier list. False when neither exists;
  // TEInOutError when it is no regular file or cannot be read.
  bool OpenExclusionList(const std::string& FileName);

  // Word (OEM): not excluded, and a user word, stored in a .DCT file or a
  // compound of a file's compound parts. Letters are lowercased and a
  // trailing "'s" is removed first.
  bool IsValidWord(const std::string& Word);
  // Adds a word (OEM) that is not valid to the user words, lowercased in ASCII.
  // True when it was added.
  bool AddWord(const std::string& Word);
  // An open dictionary file came with compound parts.
  bool Composes() const;
  // Saves modified user words and closes every .DCT file.
  void CloseDictionaries();

  // Replacements for a misspelled word (ANSI): two-word splits of correct words
  // (written together, once, where a dictionary composes words and they make a
  // compound in the word's case), then similar-sounding dictionary and user
  // words ranked by similarity; at most MaxCount entries, ANSI, in the letter
  // case of Word.
  std::vector<std::string> Suggest(const std::string& Word, std::uint16_t MaxCount);
  // Words of the first .DCT file that begin with Prefix (ANSI) and are longer
  // than it, in stored order, at most MaxCount, in the letter case of Prefix.
  std::vector<std::string> CompleteWord(const std::string& Prefix, std::uint16_t MaxCount);

  // Steps of Suggest and CompleteWord. SplitSuggestions takes a lowercased OEM
  // word and the word as typed (ANSI), whose case a compound takes.
  std::vector<std::string> SplitSuggestions(const std::string& Word, std::uint16_t MaxCount,
                                            const std::string& Model = std::string());
  static void FinishSuggestionList(std::vector<std::string>& List, const std::string& Model);
  // S in the letter case of Model (both ANSI): all capitals when Model's second
  // character (or its only one) is no small letter, else lower case with the
  // first letter a capital when Model's is.
  static std::string MatchCase(const std::string& S, const std::string& Model);

  TLinkedList DCTFiles;  // TDCTFile nodes, in the order opened
  std::string UserDictFileName;
  TSortedWordList UserWords;
  std::optional<std::vector<std::string>> ExcludedWords;
  std::uintmax_t UserDictSize = 0;
  bool UserWordsModified = false;

 private:
  std::string FirstDictionaryFolder() const;
  bool IsExcluded(const std::string& Word) const;
  bool IsCompoundWord(const std::string& Word);

  std::vector<std::unique_ptr<TDCTFile>> FCompoundParts;  // of the open files, in order
};

// The process-wide dictionary service; null when there is none. The spell
// checker creates it on first need and resets it when done.
extern std::unique_ptr<TDictionary> SpellDictionary;
