#pragma once

#include <string>
#include <vector>

// The user dictionary and exclusion list files: plain text in the OEM code page,
// one word a line.

// The lines of a file. A line ends at CR, LF or CR LF; a last line without an
// ending counts; the text ends at the first NUL byte. Lines are kept as they
// stand (any bytes, any length). Throws TEFOpenError when there is no such file,
// TEInOutError when it is no regular file ("Not a file: " + path, read without
// waiting on a FIFO), cannot be opened or cannot be read.
std::vector<std::string> ReadWordLines(const std::string& FileName);

// Creates or replaces FileName with each word followed by CR LF. The new text
// goes to a temporary file beside it (FileName + ".~tmp", first cleared where a
// killed write left it) that replaces the old one only when it is complete. A
// replaced list keeps its permissions; a new one follows the umask. Throws
// TEFCreateError, its message naming the file and the system's reason ("Cannot
// write file NAME: No space left on device").
void WriteWordLines(const std::string& FileName, const std::vector<std::string>& Words);

// Case-insensitive order of OEM words: ASCII letters and the accented letters of
// code page 437 that have a capital there (é/É, ä/Ä, ...) compare equal to their
// other case; otherwise bytes compare by value. Negative, zero or positive.
int CompareText(const std::string& A, const std::string& B);

// Words kept sorted by CompareText; a word equal to one already held is ignored.
class TSortedWordList {
 public:
  // True when the word was new.
  bool Add(const std::string& Word);
  bool Contains(const std::string& Word) const;
  void Assign(const std::vector<std::string>& Words);  // replaces the content
  void Clear() { FWords.clear(); }
  const std::vector<std::string>& Words() const { return FWords; }

 private:
  std::vector<std::string> FWords;
};
