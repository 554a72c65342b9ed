/*
 * Decides whether a word is correct by asking the exclusion list first, then the user words, the
 * open .DCT files in the order opened and finally the compound parts. The first dictionary opened
 * also supplies the folder for list names given without one, so it has to be opened before those
 * lists. User words change in memory and reach the disk through SaveUserDictionary, which
 * CloseDictionaries calls when they were modified.
 */
#include "dictionary.h"

#include <filesystem>

#include "engine_errors.h"
#include "words.h"

std::unique_ptr<TDictionary> SpellDictionary;

namespace {

bool DictionaryExists = false;  // the single-instance rule

std::string FileNamePart(const std::string& Path) {
  const std::size_t slash = Path.find_last_of('/');
  return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

bool HasFolderPart(const std::string& Path) { return Path.find('/') != std::string::npos; }

// A missing file counts as 0 bytes. This matches the UserDictSize of a list that did not exist
// when opened, so its first save has nothing to merge.
std::uintmax_t FileSizeOrZero(const std::string& Path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(Path, ec);
  return ec ? 0 : size;
}

// Anything at all of that name: what is there but no regular file is refused
// by the read, with a message, rather than taken for a missing list.
bool FileExists(const std::string& Path) {
  std::error_code ec;
  return std::filesystem::exists(Path, ec);
}

}  // namespace

TDictionary::TDictionary(const TErrorBox& ShowError) {
  if (DictionaryExists) {
    if (ShowError)
      ShowError("Programmer Error. Only one dictionary\robject can be initialized at once.");
    throw TEDictionaryInUse();
  }
  // Set only after the check has passed. No destructor runs for an object whose constructor threw,
  // so a refused second dictionary leaves the flag of the first one standing.
  DictionaryExists = true;
}

TDictionary::~TDictionary() {
  try {
    CloseDictionaries();
  } catch (const std::exception&) {
    // A destructor cannot report; the caller that cares calls CloseDictionaries itself.
  }
  // A failing save leaves CloseDictionaries before it reaches the files, so they are released
  // here. After a successful close the list is already empty.
  DCTFiles.Clear();
  DictionaryExists = false;
}

bool TDictionary::OpenDictionary(const std::string& FileName) {
  if (IsDictionaryOpen(FileName)) return true;
  std::unique_ptr<TDCTFile> file, parts;
  try {
    file = std::make_unique<TDCTFile>(FileName);
  } catch (const TEFOpenError&) {
    return false;
  }
  // Both files are read before either is linked in, so damaged compound parts raise their error
  // without leaving the main file half opened.
  const std::string partsName = CompoundFileName(FileName);
  if (!partsName.empty() && FileExists(partsName)) parts = std::make_unique<TDCTFile>(partsName);
  DCTFiles.Append(file.release());
  if (parts) FCompoundParts.push_back(std::move(parts));
  return true;
}

bool TDictionary::IsDictionaryOpen(const std::string& FileName) const {
  const std::string name = UpperAscii(FileNamePart(FileName));
  for (const TLinkedListNode* n = DCTFiles.Head; n; n = n->Next)
    if (UpperAscii(FileNamePart(static_cast<const TDCTFile*>(n)->FileName)) == name) return true;
  return false;
}

std::string TDictionary::FirstDictionaryFolder() const {
  if (!DCTFiles.Head) return std::string();
  const std::string& path = static_cast<const TDCTFile*>(DCTFiles.Head)->FileName;
  const std::size_t slash = path.find_last_of('/');
  // The slash is kept so that a name can be appended directly: "/dict/us.dct" gives "/dict/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool TDictionary::OpenUserDictionary(const std::string& FileName) {
  // "CUSTOM.DIC" would first be looked for in the Windows folder's MSAPPS\PROOF;
  // this platform has no Windows folder, so the name is resolved like any other.
  UserDictFileName = HasFolderPart(FileName) ? FileName : FirstDictionaryFolder() + FileName;
  if (!FileExists(UserDictFileName)) {
    UserDictSize = 0;
    return false;
  }
  UserWords.Assign(ReadWordLines(UserDictFileName));
  UserDictSize = FileSizeOrZero(UserDictFileName);
  return true;
}

void TDictionary::SaveUserDictionary() {
  // A folder, FIFO or device put at the list's name is no list to replace.
  std::error_code ec;
  const auto status = std::filesystem::status(UserDictFileName, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw TEInOutError("Not a file: " + UserDictFileName);
  // If the list had 120 bytes when opened and has 131 now, its lines are added to the words in
  // memory before the write below replaces the file.
  if (FileSizeOrZero(UserDictFileName) != UserDictSize)
    for (const std::string& line : ReadWordLines(UserDictFileName)) UserWords.Add(line);
  WriteWordLines(UserDictFileName, UserWords.Words());
  // Reached only when the write succeeded; after an exception the words stay marked as modified
  // and a later close tries again.
  UserWordsModified = false;
}

bool TDictionary::OpenExclusionList(const std::string& FileName) {
  // Dropped before the search, so a false result or a failed read leaves no exclusions in force.
  ExcludedWords.reset();
  std::string path = FileName;
  if (!FileExists(path)) path = FirstDictionaryFolder() + FileNamePart(FileName);
  if (!FileExists(path)) return false;
  ExcludedWords = ReadWordLines(path);
  return true;
}

bool TDictionary::IsExcluded(const std::string& Word) const {
  if (!ExcludedWords) return false;
  for (const std::string& excluded : *ExcludedWords)
    if (CompareText(excluded, Word) == 0) return true;
  return false;
}

bool TDictionary::IsValidWord(const std::string& Word) {
  // Two copies are kept: the lists and .DCT files are asked for the lowercased one, the compound
  // parts for the one in the typed case. The ending is tested on the lowercased copy, so "DOG'S"
  // becomes "dog" and "DOG".
  std::string typed = CutWord(Word);
  std::string word = LowerOem(typed);
  if (word.size() >= 2 && word.compare(word.size() - 2, 2, "'s") == 0) {
    word.resize(word.size() - 2);
    typed.resize(word.size());
  }
  // Comes before the other sources, so an excluded word is refused even when a dictionary stores
  // it.
  if (IsExcluded(word)) return false;
  if (UserWords.Contains(word)) return true;
  for (TLinkedListNode* n = DCTFiles.Head; n; n = n->Next)
    if (static_cast<TDCTFile*>(n)->ContainsWord(word)) return true;
  return IsCompoundWord(typed);
}

bool TDictionary::IsCompoundWord(const std::string& Word) {
  for (const std::unique_ptr<TDCTFile>& parts : FCompoundParts)
    if (IsCompound(*parts, Word)) return true;
  return false;
}

bool TDictionary::Composes() const { return !FCompoundParts.empty(); }

bool TDictionary::AddWord(const std::string& Word) {
  const std::string word = CutWord(Word);
  if (IsValidWord(word)) return false;
  UserWords.Add(LowerOem(word));
  UserWordsModified = true;
  return true;
}

void TDictionary::CloseDictionaries() {
  // Saving comes first: if it throws, the dictionaries are still open and the user words still
  // marked as modified.
  if (UserWordsModified) SaveUserDictionary();
  FCompoundParts.clear();
  DCTFiles.Clear();
}
