#include "list_mode.h"

#include <iostream>
#include <unordered_map>

#include "scan_text.h"
#include "spelling_engine.h"
#include "text_buffer.h"
#include "text_conversion.h"

namespace {

// The whole stream, read in large blocks.
std::string ReadAll(std::istream& in) {
  std::string all;
  char block[1 << 16];
  for (std::streamsize n; (n = in.rdbuf()->sgetn(block, sizeof block)) > 0;)
    all.append(block, static_cast<std::size_t>(n));
  return all;
}

}  // namespace

void ListUnknownWords(TDictionary& dictionary, std::istream& in, std::ostream& out,
                      std::ostream& err) {
  const std::string utf8 = ReadAll(in);
  const TScanText text = Utf8ToScanText(utf8);
  TPCharBuffer buffer(text.Oem.c_str());
  buffer.SkipTags = true;  // the editor checks with SupportHTML on
  buffer.OnInvalidWord = [&err](const std::string& word) {
    std::string message = InvalidWordMessage(AnsiToUtf8(OemToAnsiWord(word)));
    for (char& c : message)
      if (c == '\r') c = '\n';
    err << message << "\n";
  };
  // Nothing changes the dictionary while listing: each distinct word is
  // looked up once.
  std::unordered_map<std::string, bool> known;
  std::string word;
  for (buffer.GetNextWord(word); !word.empty(); buffer.GetNextWord(word)) {
    if (word.size() < 2 || buffer.IsNumber) continue;
    auto found = known.find(word);
    if (found == known.end()) found = known.emplace(word, dictionary.IsValidWord(word)).first;
    // The word as the text has it, every character and accent mark.
    const std::size_t start = text.Starts[static_cast<std::size_t>(buffer.WordStart - 1)];
    if (!found->second)
      out << utf8.substr(start, text.Starts[static_cast<std::size_t>(buffer.WordEnd - 1)] - start)
          << '\n';
  }
}
