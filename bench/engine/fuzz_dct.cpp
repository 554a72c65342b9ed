// libFuzzer target for the .DCT reader, the suggestion walks and the word-list
// reader. Input: the node area of a dictionary (a valid header is put in front),
// or, when the first byte is 0xFF, a whole file as it stands.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "spelling_engine.h"

namespace {

std::string ScratchFile() {
  static const std::string path = "/tmp/kelvo-fuzz-" + std::to_string(::getpid()) + ".DCT";
  return path;
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string file;
  if (size > 0 && data[0] == 0xFF) {
    file = input.substr(1);
  } else {
    file.assign(DCTHeaderSize, '\0');
    std::memcpy(&file[DCTSignatureOffset], DCTSignature.data(), DCTSignatureSize);
    file += input;
  }
  const std::string path = ScratchFile();
  WriteAll(path, file);

  // Words to ask: fixed ones and a few cut from the input itself.
  std::vector<std::string> words = {"a", "e", "ab", "the", "helo", "thier", "xabcdefghijklm"};
  for (std::size_t at = 0; at + 6 <= size && words.size() < 12; at += 37) {
    std::string w;
    for (std::size_t k = 0; k < 6; ++k) w.push_back(static_cast<char>('a' + data[at + k] % 26));
    words.push_back(w);
  }

  try {
    TDictionary dictionary;
    if (!dictionary.OpenDictionary(path)) return 0;
    dictionary.UserWords.Add("hallo");
    for (const std::string& w : words) {
      try {
        dictionary.IsValidWord(w);
        dictionary.Suggest(w, 10);
        dictionary.CompleteWord(w.substr(0, 1), 20);
        dictionary.CompleteWord(w.substr(0, 2), 20);
      } catch (const TEDictionaryCorrupt&) {
      }
    }
  } catch (const TEDictionaryCorrupt&) {
  } catch (const TEInOutError&) {
  }

  // The word-list reader takes the same bytes as a user dictionary.
  WriteAll(path, input);
  TSortedWordList list;
  list.Assign(ReadWordLines(path));
  return 0;
}
