// kelvo98-dctbuild: writes a .DCT dictionary from word lists.
//
//   kelvo98-dctbuild [--keep-order] [--drop-possessives] [--exclude FILE]...
//                    [--affixes FILE.aff [--compounds OUT.CPD]] -o OUT.DCT
//                    [--hunspell] [--curated] LIST...
//
// Each LIST is UTF-8, one word a line, lines starting with '#' are notes; after --hunspell the
// following lists are hunspell .dic files (count line, indented notes and "/FLAGS" are dropped).
// --compounds also writes the compound parts that the affix file's compound flags give the
// hunspell entries, in the letter tree of a .DCT file: each form behind "1" where it may begin a
// compound ("4" where it is written with a capital, so that only a capitalised compound begins
// with it), "2" where it may stand inside one and "3" where it may end one (compound_words.h).
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

#include "dct_builder.h"
#include "hunspell_affixes.h"

namespace {

int Usage() {
  std::cerr
      << "usage: kelvo98-dctbuild [--keep-order] [--drop-possessives]\n"
         "                        [--exclude FILE]... [--affixes FILE.aff [--compounds OUT.CPD]]\n"
         "                        -o OUT.DCT [--hunspell] [--curated] LIST...\n";
  return 64;
}

// Calls add for every word of a list, and compound for every hunspell entry
// with flags; false when the file cannot be read. Hunspell entries are
// expanded by affixes (when rules were loaded).
template <typename TAdd, typename TCompound>
bool ReadList(const std::string& path, bool hunspell, const THunspellAffixes& affixes, TAdd add,
              TCompound compound) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!hunspell && !line.empty() && line[0] == '#') continue;  // a note, not a word
    if (hunspell) {
      const bool countLine = first && line.find_first_not_of("0123456789") == std::string::npos;
      first = false;
      if (countLine || line.empty() || line[0] == ' ' || line[0] == '\t') continue;
      line.resize(std::min(line.find_first_of(" \t"), line.size()));  // morphological fields
      line = affixes.ToUtf8(line);
      const std::size_t slash = line.find('/');
      if (slash != std::string::npos) {
        compound(line.substr(0, slash), line.substr(slash + 1));
        for (const std::string& form :
             affixes.Expand(line.substr(0, slash), line.substr(slash + 1)))
          add(form);
        continue;
      }
    }
    add(line);
  }
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  TBuildOptions options;
  std::string output, compoundOutput;
  std::vector<std::string> excludes;
  struct TList {
    std::string Path;
    bool Hunspell, Curated;
  };
  std::vector<TList> lists;
  bool hunspell = false, curated = false;
  THunspellAffixes affixes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--keep-order")
      options.KeepInputOrder = true;
    else if (arg == "--drop-possessives")
      options.DropPossessives = true;
    else if (arg == "--hunspell")
      hunspell = true;
    else if (arg == "--curated")
      curated = true;
    else if (arg == "--affixes" && i + 1 < argc) {
      if (!affixes.Load(argv[++i])) {
        std::cerr << "kelvo98-dctbuild: cannot read " << argv[i] << "\n";
        return 1;
      }
    } else if (arg == "--compounds" && i + 1 < argc)
      compoundOutput = argv[++i];
    else if (arg == "--exclude" && i + 1 < argc)
      excludes.push_back(argv[++i]);
    else if (arg == "-o" && i + 1 < argc)
      output = argv[++i];
    else if (!arg.empty() && arg[0] == '-')
      return Usage();
    else
      lists.push_back({arg, hunspell, curated});
  }
  if (output.empty() || lists.empty()) return Usage();

  TDCTBuilder builder(options), compounds;
  const auto noCompounds = [](const std::string&, const std::string&) {};
  const auto addCompoundParts = [&](const std::string& word, const std::string& flags) {
    if (compoundOutput.empty()) return;
    for (const THunspellAffixes::TCompoundForm& part : affixes.CompoundForms(word, flags)) {
      if (part.Begin) compounds.AddWord((part.Capital ? "4" : "1") + part.Form);
      if (part.Middle) compounds.AddWord("2" + part.Form);
      if (part.End) compounds.AddWord("3" + part.Form);
    }
  };
  for (const std::string& path : excludes)
    if (!ReadList(
            path, false, affixes, [&](const std::string& w) { builder.Exclude(w); }, noCompounds)) {
      std::cerr << "kelvo98-dctbuild: cannot read " << path << "\n";
      return 1;
    }
  for (const TList& list : lists)
    if (!ReadList(
            list.Path, list.Hunspell, affixes,
            [&](const std::string& w) { builder.AddWord(w, list.Curated); }, addCompoundParts)) {
      std::cerr << "kelvo98-dctbuild: cannot read " << list.Path << "\n";
      return 1;
    }
  try {
    const std::vector<std::uint8_t> image = builder.Build();
    WriteFileBytes(output, image);
    const TBuildReport& r = builder.Report();
    std::cout << output << ": " << r.Kept << " words kept, " << r.Duplicates << " duplicates, "
              << r.Skipped() << " skipped: " << r.NotWordCharacters << " not word characters, "
              << r.NotInCodePage << " not in code page 437, " << r.TooLong
              << " longer than 50 characters, " << r.Empty << " empty, " << r.Possessives
              << " possessives, " << r.Excluded << " excluded; " << r.Nodes << " nodes, "
              << image.size() << " bytes\n";
    if (!compoundOutput.empty()) {
      const std::vector<std::uint8_t> parts = compounds.Build();
      WriteFileBytes(compoundOutput, parts);
      std::cout << compoundOutput << ": " << compounds.Report().Kept << " compound parts, "
                << parts.size() << " bytes\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "kelvo98-dctbuild: " << output << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
