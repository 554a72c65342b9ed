// Side-by-side benchmark of our engine, hunspell (en_US) and aspell (en_US):
// lookups over the words of a prose text, and suggestions for misspellings with
// the share of corrections offered first and among the first ten.
//
//   spell_bench DICT.DCT PROSE.txt MISSPELLINGS.txt [HUNSPELL [ASPELL]]
//
// HUNSPELL names the hunspell dictionary of /usr/share/hunspell (default
// en_US), ASPELL aspell's language (default en_US; "-" leaves aspell out).
// The cost per lookup is given beside its ratio to hunspell's in the same run.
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
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Splits the text at each byte that IsWordChar refuses; flush decides whether the run collected so
// far is kept, then empties it. From "a 42 cat" only "cat" remains. A run of MaxWordLength bytes
// or more is dropped whole, not cut.
std::vector<std::string> ProseWords(const std::string& oem) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    // all_of is also true for an empty run, which two separators in a row produce; the length test
    // below refuses that one anyway.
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
  // A word that ends with the text has no separator after it to flush it.
  flush();
  return words;
}

// Puts each spell checker behind the same two calls. Both take an OEM word, so the adapters do the
// converting to and from a library's encoding and the measuring loop treats the engines alike.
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
  if (argc < 4 || argc > 6) {
    std::cerr << "usage: spell_bench DICT.DCT PROSE.txt MISSPELLINGS.txt [HUNSPELL [ASPELL]]\n";
    return 64;
  }
  const std::string hunspellName = argc > 4 ? argv[4] : "en_US";
  const std::string aspellName = argc > 5 ? argv[5] : "en_US";
  const std::string prose = ReadAll(argv[2]);
  const std::vector<std::string> words = ProseWords(Utf8ToOem(prose));
  std::vector<std::pair<std::string, std::string>> misspellings;
  {
    std::istringstream in(ReadAll(argv[3]));
    std::string line;
    while (std::getline(in, line)) {
      // "teh->the" has its arrow at 3, so the left part is the first 3 bytes and the right part
      // starts at 5. Nothing is trimmed, and a line without an arrow is skipped.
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
  const std::string hunspellPath = "/usr/share/hunspell/" + hunspellName;
  Hunspell hunspell((hunspellPath + ".aff").c_str(), (hunspellPath + ".dic").c_str());
  // Stays null when aspell is left out; its adapters must not be called then, which dropping its
  // entry from the engines ensures.
  AspellSpeller* aspell = nullptr;
  if (aspellName != "-") {
    AspellConfig* config = new_aspell_config();
    aspell_config_replace(config, "lang", aspellName.c_str());
    aspell_config_replace(config, "encoding", "utf-8");
    // The result holds either an error or a speller, so the error number has to be checked before
    // the conversion to a speller.
    AspellCanHaveError* possible = new_aspell_speller(config);
    delete_aspell_config(config);
    if (aspell_error_number(possible) != 0) {
      std::cerr << "aspell: " << aspell_error_message(possible) << "\n";
      return 1;
    }
    aspell = to_aspell_speller(possible);
  }

  const auto lower = [](std::vector<std::string> list) {
    for (std::string& s : list) s = LowerAscii(s);
    return list;
  };
  // hunspell reads and writes its dictionary's own encoding (German: ISO
  // 8859-1, whose letters are Windows-1252's).
  const bool latin1 = std::string(hunspell.get_dic_encoding()) == "ISO8859-1";
  const auto toHunspell = [latin1](const std::string& oem) {
    return latin1 ? OemToAnsi(oem) : OemToUtf8(oem);
  };
  const auto fromHunspell = [latin1](const std::string& text) {
    return latin1 ? AnsiToOem(text) : Utf8ToOem(text);
  };
  // The adapters hold references to the locals above, so these must outlive the list. aspell's
  // entry has to stay last, because pop_back removes it when aspell is left out.
  std::vector<TEngine> engines = {
      {"kelvo98", [&](const std::string& w) { return dictionary.IsValidWord(w); },
       [&](const std::string& w) {
         // Unlike IsValidWord above, Suggest gets the word through OemToAnsiWord; its answers are
         // turned back so that they compare with the OEM corrections.
         std::vector<std::string> list = dictionary.Suggest(OemToAnsiWord(w), 10);
         for (std::string& s : list) s = AnsiToOemWord(s);
         return lower(list);
       }},
      {"hunspell", [&](const std::string& w) { return hunspell.spell(toHunspell(w)); },
       [&](const std::string& w) {
         std::vector<std::string> list;
         for (const std::string& s : hunspell.suggest(toHunspell(w)))
           list.push_back(fromHunspell(s));
         return lower(list);
       }},
      {"aspell",
       [&](const std::string& w) {
         const std::string u = OemToUtf8(w);
         // aspell answers 1 for a known word, 0 for an unknown one and -1 for an error, so an
         // error counts as flagged.
         return aspell_speller_check(aspell, u.c_str(), static_cast<int>(u.size())) == 1;
       },
       [&](const std::string& w) {
         const std::string u = OemToUtf8(w);
         std::vector<std::string> list;
         const AspellWordList* found =
             aspell_speller_suggest(aspell, u.c_str(), static_cast<int>(u.size()));
         // The enumeration is the caller's to delete, while the word list it walks belongs to the
         // speller.
         AspellStringEnumeration* e = aspell_word_list_elements(found);
         while (const char* s = aspell_string_enumeration_next(e)) list.push_back(Utf8ToOem(s));
         delete_aspell_string_enumeration(e);
         return lower(list);
       }},
  };

  std::printf("prose: %zu characters, %zu words; misspellings: %zu\n\n", prose.size(), words.size(),
              misspellings.size());
  if (!aspell) engines.pop_back();
  std::printf("%-9s %10s %8s %6s %9s %8s | %10s %7s %7s %9s\n", "engine", "lookup s", "us/word",
              "ratio", "flagged", "share", "suggest ms", "first", "top 10", "accepted");
  struct TRow {
    double Lookup, Suggest;
    std::size_t Flagged, First, Top, Accepted;
  };
  std::vector<TRow> rows;
  // Ratios are worked out only after all engines have run, since the first engine is measured
  // before hunspell's time is known.
  double hunspellLookup = 1;
  for (const TEngine& engine : engines) {
    auto start = TClock::now();
    std::size_t flagged = 0;
    // The time includes the adapter's conversions: hunspell and aspell pay for recoding each word,
    // while the first engine takes the OEM word as it is.
    for (const std::string& w : words) flagged += engine.Check(w) ? 0 : 1;
    const double lookup = Seconds(start);
    if (engine.Name == "hunspell") hunspellLookup = lookup;

    std::size_t first = 0, top = 0, accepted = 0;
    double suggest = 0;
    for (const auto& [wrong, right] : misspellings) {
      // Counted before the clock is restarted, so this lookup does not add to the suggestion time.
      if (engine.Check(wrong)) ++accepted;
      start = TClock::now();
      const std::vector<std::string> list = engine.Suggest(wrong);
      suggest += Seconds(start);
      const auto at = std::find(list.begin(), list.end(), LowerAscii(right));
      // In an empty list begin and end are equal, so the first test alone would count a hit. Index
      // 9 is the tenth suggestion; the limit below matters for engines that return more than ten.
      if (at == list.begin() && at != list.end()) ++first;
      if (at != list.end() && at - list.begin() < 10) ++top;
    }
    rows.push_back({lookup, suggest, flagged, first, top, accepted});
  }
  // At least 1, so that empty input files do not lead to a division by zero.
  const double n = static_cast<double>(std::max<std::size_t>(misspellings.size(), 1));
  const double count = static_cast<double>(std::max<std::size_t>(words.size(), 1));
  for (std::size_t e = 0; e < engines.size(); ++e) {
    const TRow& r = rows[e];
    // Totals in seconds become averages here: 0.5 s over 200,000 words is 1e6 * 0.5 / 200,000 =
    // 2.5 us per word, and 2 s over 400 misspellings is 5 ms each.
    std::printf(
        "%-9s %10.3f %8.3f %6.2f %9zu %7.2f%% | %10.3f %6.1f%% %6.1f%% %9zu\n",
        engines[e].Name.c_str(), r.Lookup, 1e6 * r.Lookup / count, r.Lookup / hunspellLookup,
        r.Flagged, 100.0 * static_cast<double>(r.Flagged) / count, 1000 * r.Suggest / n,
        100 * static_cast<double>(r.First) / n, 100 * static_cast<double>(r.Top) / n, r.Accepted);
  }
  if (aspell) delete_aspell_speller(aspell);
  return 0;
}
