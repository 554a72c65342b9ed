// kelvo98-spell: the spelling engine on a pipe.
//
//   kelvo98-spell -d FILE.DCT [-u USERLIST] [-x EXCLUSIONS] [-n COUNT] [-c]
//
// Reads one word a line (UTF-8) from standard input. For each it prints "*"
// when the word is valid, else "& WORD N: s1, s2, ..." with Suggest's list (at
// most COUNT, default 10). With -c every line gets "& WORD N: ..." with
// CompleteWord's list instead. An empty line gives an empty line.
//
//   kelvo98-spell -l -d FILE.DCT [-u USERLIST] [-x EXCLUSIONS]
//
// reads a whole text (UTF-8) instead and prints, one a line, every word the
// editor's spell check would present (see list_mode.h). A missing or
// damaged dictionary prints the engine's message on standard error: exit 2.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "list_mode.h"
#include "spelling_engine.h"
#include "text_conversion.h"

namespace {

struct TSpellOptions {
  std::string Dictionary, UserList, Exclusions;
  unsigned Count = 10;
  bool Complete = false;
  bool List = false;
};

int Usage() {
  std::cerr << "usage: kelvo98-spell -d FILE.DCT [-u USERLIST] [-x EXCLUSIONS] [-n COUNT] [-c]\n"
               "       kelvo98-spell -l -d FILE.DCT [-u USERLIST] [-x EXCLUSIONS] < TEXT\n";
  return 64;
}

bool ParseOptions(int argc, char** argv, TSpellOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "-c")
      options.Complete = true;
    else if (arg == "-l")
      options.List = true;
    else if (arg == "-d" && hasValue)
      options.Dictionary = argv[++i];
    else if (arg == "-u" && hasValue)
      options.UserList = argv[++i];
    else if (arg == "-x" && hasValue)
      options.Exclusions = argv[++i];
    else if (arg == "-n" && hasValue) {
      char* end = nullptr;
      const unsigned long count = std::strtoul(argv[++i], &end, 10);
      if (*end != '\0' || count < 1 || count > 255) return false;
      options.Count = static_cast<unsigned>(count);
    } else
      return false;
  }
  return !options.Dictionary.empty();
}

// A path as the user typed it: relative to the current folder, not the dictionary's.
std::string AsTyped(const std::string& path) {
  return path.find('/') == std::string::npos ? "./" + path : path;
}

void PrintList(const std::string& word, const std::vector<std::string>& list) {
  std::cout << "& " << word << " " << list.size() << ":";
  for (std::size_t i = 0; i < list.size(); ++i)
    std::cout << (i == 0 ? " " : ", ") << AnsiToUtf8(list[i]);
  std::cout << "\n";
}

void CheckWords(TDictionary& dictionary, const TSpellOptions& options) {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) {
      std::cout << "\n";
      continue;
    }
    const std::string ansi = Utf8ToAnsi(line);
    if (options.Complete)
      PrintList(line, dictionary.CompleteWord(ansi, static_cast<std::uint16_t>(options.Count)));
    else if (dictionary.IsValidWord(AnsiToOemWord(ansi)))
      std::cout << "*\n";
    else
      PrintList(line, dictionary.Suggest(ansi, static_cast<std::uint16_t>(options.Count)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  TSpellOptions options;
  if (!ParseOptions(argc, argv, options)) return Usage();
  try {
    TDictionary dictionary([](const std::string& text) { std::cerr << text << "\n"; });
    if (!dictionary.OpenDictionary(options.Dictionary)) {
      std::cerr << "Dictionary not found : " << options.Dictionary << "\n";
      return 2;
    }
    if (!options.UserList.empty()) dictionary.OpenUserDictionary(AsTyped(options.UserList));
    if (!options.Exclusions.empty()) dictionary.OpenExclusionList(AsTyped(options.Exclusions));
    if (options.List)
      ListUnknownWords(dictionary, std::cin, std::cout, std::cerr);
    else
      CheckWords(dictionary, options);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << e.what() << "\n";
    return 2;
  }
  return 0;
}
