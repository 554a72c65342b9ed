#pragma once

#include <string>
#include <vector>

// The prefix and suffix rules of a hunspell .aff file (PFX and SFX lines with
// single-character flags), enough to expand the entries of a .dic word list
// such as "abscess/MS" into the words they stand for.
class THunspellAffixes {
 public:
  // Reads the rules of Path; false when it cannot be read.
  bool Load(const std::string& Path);
  // Word itself and every form its Flags give: each prefix, each suffix, and
  // each prefix with each suffix where both allow the combination.
  std::vector<std::string> Expand(const std::string& Word, const std::string& Flags) const;

 private:
  struct TRule {
    char Flag;
    bool Suffix, Cross;
    std::string Strip, Add;
    std::vector<std::string> Condition;  // one set of characters per position; "^..." negates
  };
  static bool Matches(const TRule& rule, const std::string& word);
  static bool Apply(const TRule& rule, const std::string& word, std::string& out);
  std::vector<TRule> FRules;
};
