// Side-by-side benchmark of our engine, hunspell (en_US) and aspell (en_US):
// lookups over the words of a prose text, and suggestions for misspellings with
// the share of corrections offered first and among the first ten.
//
//   spell_bench DICT.DCT PROSE.txt MISSPELLINGS.txt
//
// PROSE is UTF-8 text; MISSPELLINGS holds "wrong->right" lines. Words are cut
// from the prose the way the spell checker does it: in the OEM code page, runs
// of word characters, one-character words and numbers passed over.
#include <aspell.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <hunspell/hunspell.hxx>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "spelling_engine.h"
#include "text_conversion.h"

namespace {

using TClock = std::chrono::steady_clock;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ProseWords(const std::string& oem) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    const bool number =
        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (word.size() > 1 && word.size() < MaxWordLength && !number) words.push_back(word);
    word.clear();
  };
  for (const char c : oem) {
    if (IsWordChar(c))
      word.push_back(c);
    else
      flush();
  }
  flush();
  return words;
}

struct TEngine {
  std::string Name;
  std::function<bool(const std::string& oem)> Check;
  std::function<std::vector<std::string>(const std::string& oem)> Suggest;  // lower-case OEM
};

double Seconds(TClock::time_point from) {
  return std::chrono::duration<double>(TClock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: spell_bench DICT.DCT PROSE.txt MISSPELLINGS.txt\n";
    return 64;
  }
  const std::string prose = ReadAll(argv[2]);
  const std::vector<std::string> words = ProseWords(Utf8ToOem(prose));
  std::vector<std::pair<std::string, std::string>> misspellings;
  {
    std::istringstream in(ReadAll(argv[3]));
    std::string line;
    while (std::getline(in, line)) {
      const std::size_t arrow = line.find("->");
      if (arrow != std::string::npos)
        misspellings.emplace_back(Utf8ToOem(line.substr(0, arrow)),
                                  Utf8ToOem(line.substr(arrow + 2)));
    }
  }

  TDictionary dictionary;
  if (!dictionary.OpenDictionary(argv[1])) {
    std::cerr << "Dictionary not found : " << argv[1] << "\n";
    return 2;
  }
  Hunspell hunspell("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
  AspellConfig* config = new_aspell_config();
  aspell_config_replace(config, "lang", "en_US");
  aspell_config_replace(config, "encoding", "utf-8");
  AspellCanHaveError* possible = new_aspell_speller(config);
  delete_aspell_config(config);
  if (aspell_error_number(possible) != 0) {
    std::cerr << "aspell: " << aspell_error_message(possible) << "\n";
    return 1;
  }
  AspellSpeller* aspell = to_aspell_speller(possible);

  const auto lower = [](std::vector<std::string> list) {
    for (std::string& s : list) s = LowerAscii(s);
    return list;
  };
  std::vector<TEngine> engines = {
      {"kelvo98", [&](const std::string& w) { return dictionary.IsValidWord(w); },
       [&](const std::string& w) {
         std::vector<std::string> list = dictionary.Suggest(OemToAnsiWord(w), 10);
         for (std::string& s : list) s = AnsiToOemWord(s);
         return lower(list);
       }},
      {"hunspell", [&](const std::string& w) { return hunspell.spell(OemToUtf8(w)); },
       [&](const std::string& w) {
         std::vector<std::string> list;
         for (const std::string& s : hunspell.suggest(OemToUtf8(w))) list.push_back(Utf8ToOem(s));
         return lower(list);
       }},
      {"aspell",
       [&](const std::string& w) {
         const std::string u = OemToUtf8(w);
         return aspell_speller_check(aspell, u.c_str(), static_cast<int>(u.size())) == 1;
       },
       [&](const std::string& w) {
         const std::string u = OemToUtf8(w);
         std::vector<std::string> list;
         const AspellWordList* found =
             aspell_speller_suggest(aspell, u.c_str(), static_cast<int>(u.size()));
         AspellStringEnumeration* e = aspell_word_list_elements(found);
         while (const char* s = aspell_string_enumeration_next(e)) list.push_back(Utf8ToOem(s));
         delete_aspell_string_enumeration(e);
         return lower(list);
       }},
  };

  std::printf("prose: %zu characters, %zu words; misspellings: %zu\n\n", prose.size(), words.size(),
              misspellings.size());
  std::printf("%-9s %10s %9s %8s | %10s %7s %7s %9s\n", "engine", "lookup s", "flagged", "share",
              "suggest ms", "first", "top 10", "accepted");
  for (const TEngine& engine : engines) {
    auto start = TClock::now();
    std::size_t flagged = 0;
    for (const std::string& w : words) flagged += engine.Check(w) ? 0 : 1;
    const double lookup = Seconds(start);

    std::size_t first = 0, top = 0, accepted = 0;
    double suggest = 0;
    for (const auto& [wrong, right] : misspellings) {
      if (engine.Check(wrong)) ++accepted;
      start = TClock::now();
      const std::vector<std::string> list = engine.Suggest(wrong);
      suggest += Seconds(start);
      const auto at = std::find(list.begin(), list.end(), LowerAscii(right));
      if (at == list.begin() && at != list.end()) ++first;
      if (at != list.end() && at - list.begin() < 10) ++top;
    }
    const double n = static_cast<double>(std::max<std::size_t>(misspellings.size(), 1));
    std::printf("%-9s %10.3f %9zu %7.2f%% | %10.3f %6.1f%% %6.1f%% %9zu\n", engine.Name.c_str(),
                lookup, flagged,
                100.0 * static_cast<double>(flagged) /
                    static_cast<double>(std::max<std::size_t>(words.size(), 1)),
                1000 * suggest / n, 100 * static_cast<double>(first) / n,
                100 * static_cast<double>(top) / n, accepted);
  }
  delete_aspell_speller(aspell);
  return 0;
}
