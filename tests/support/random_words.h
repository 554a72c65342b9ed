#pragma once

#include <random>
#include <string>
#include <vector>

// `count` words of 5 to 9 letters that share little, the same in every run:
// a dictionary of many blocks. Standard library only.
inline std::vector<std::string> RandomWords(std::size_t count) {
  std::mt19937 random(20);
  std::uniform_int_distribution<int> letter('a', 'z'), length(5, 9);
  std::vector<std::string> words(count);
  for (std::string& word : words)
    for (int i = length(random); i > 0; --i) word.push_back(static_cast<char>(letter(random)));
  return words;
}
