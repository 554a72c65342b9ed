#include "word_lists.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine_errors.h"
#include "regular_file.h"
#include "words.h"

namespace {

bool LessText(const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }

}  // namespace

int CompareText(const std::string& A, const std::string& B) {
  const std::size_t n = std::min(A.size(), B.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int a = static_cast<std::uint8_t>(LowerOemChar(A[i]));
    const int b = static_cast<std::uint8_t>(LowerOemChar(B[i]));
    if (a != b) return a - b;
  }
  return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

std::vector<std::string> ReadWordLines(const std::string& FileName) {
  std::string text = ReadRegularFile(FileName);
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);

  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

void WriteWordLines(const std::string& FileName, const std::vector<std::string>& Words) {
  namespace fs = std::filesystem;
  const std::string temporary = FileName + ".~tmp";
  std::error_code ec;
  // Left by an editor killed before its rename: ours, stale, and in the way
  // (it may be read-only, or a link that would be written through).
  fs::remove(temporary, ec);
  const fs::file_status old = fs::status(FileName, ec);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw TEFCreateError("Cannot create file " + FileName + ": " + std::strerror(errno));
    // The new list is readable by no one who could not read the old one; a
    // new list follows the umask. Set while the file is still empty.
    if (fs::exists(old)) {
      fs::permissions(temporary, old.permissions() & fs::perms::all, fs::perm_options::replace, ec);
      if (ec) {
        out.close();
        std::remove(temporary.c_str());
        throw TEFCreateError("Cannot create file " + FileName + ": " + ec.message());
      }
    }
    errno = 0;
    for (const std::string& word : Words)
      if (!(out << word << "\r\n")) break;
    if (out) out.flush();
    // A full disk may refuse the last blocks only when the file is closed.
    if (out) out.close();
    if (!out) {
      // errno is still the failed write's or close's: nothing ran since.
      const std::string reason = errno != 0 ? std::string(": ") + std::strerror(errno) : "";
      std::remove(temporary.c_str());
      throw TEFCreateError("Cannot write file " + FileName + reason);
    }
  }
  fs::rename(temporary, FileName, ec);
  if (ec) {
    std::remove(temporary.c_str());
    throw TEFCreateError("Cannot create file " + FileName + ": " + ec.message());
  }
}

bool TSortedWordList::Add(const std::string& Word) {
  const auto it = std::lower_bound(FWords.begin(), FWords.end(), Word, &LessText);
  if (it != FWords.end() && CompareText(*it, Word) == 0) return false;
  FWords.insert(it, Word);
  return true;
}

bool TSortedWordList::Contains(const std::string& Word) const {
  return std::binary_search(FWords.begin(), FWords.end(), Word, &LessText);
}

void TSortedWordList::Assign(const std::vector<std::string>& Words) {
  FWords = Words;
  std::stable_sort(FWords.begin(), FWords.end(), &LessText);
  FWords.erase(std::unique(FWords.begin(), FWords.end(),
                           [](const std::string& a, const std::string& b) {
                             return CompareText(a, b) == 0;
                           }),
               FWords.end());
}
