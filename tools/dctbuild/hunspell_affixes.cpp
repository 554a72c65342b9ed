#include "hunspell_affixes.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

// "[^aeiou]y" -> {"^aeiou", "y"}; "." matches any character and gives no set.
std::vector<std::string> ParseCondition(const std::string& text) {
  std::vector<std::string> sets;
  if (text == ".") return sets;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') {
      const std::size_t end = text.find(']', i);
      if (end == std::string::npos) break;
      sets.push_back(text.substr(i + 1, end - i - 1));
      i = end;
    } else {
      sets.push_back(text[i] == '.' ? std::string("^") : std::string(1, text[i]));
    }
  }
  return sets;
}

bool InSet(const std::string& set, char c) {
  if (!set.empty() && set[0] == '^') return set.find(c, 1) == std::string::npos;
  return set.find(c) != std::string::npos;
}

}  // namespace

bool THunspellAffixes::Load(const std::string& Path) {
  std::ifstream in(Path);
  if (!in) return false;
  std::map<char, bool> cross;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind, flag, strip, add, condition;
    if (!(fields >> kind >> flag >> strip >> add) || (kind != "PFX" && kind != "SFX") ||
        flag.size() != 1)
      continue;
    if (!(fields >> condition)) {  // the header: PFX A Y 1
      cross[flag[0]] = strip == "Y";
      continue;
    }
    const std::size_t slash = add.find('/');  // continuation flags are not followed
    if (slash != std::string::npos) add.resize(slash);
    FRules.push_back({flag[0], kind == "SFX", cross[flag[0]], strip == "0" ? "" : strip,
                      add == "0" ? "" : add, ParseCondition(condition)});
  }
  return true;
}

bool THunspellAffixes::Matches(const TRule& rule, const std::string& word) {
  const std::size_t n = rule.Condition.size();
  if (word.size() < n) return false;
  const std::size_t start = rule.Suffix ? word.size() - n : 0;
  for (std::size_t k = 0; k < n; ++k)
    if (!InSet(rule.Condition[k], word[start + k])) return false;
  return true;
}

bool THunspellAffixes::Apply(const TRule& rule, const std::string& word, std::string& out) {
  if (!Matches(rule, word) || word.size() <= rule.Strip.size()) return false;
  if (rule.Suffix) {
    if (word.compare(word.size() - rule.Strip.size(), rule.Strip.size(), rule.Strip) != 0)
      return false;
    out = word.substr(0, word.size() - rule.Strip.size()) + rule.Add;
  } else {
    if (word.compare(0, rule.Strip.size(), rule.Strip) != 0) return false;
    out = rule.Add + word.substr(rule.Strip.size());
  }
  return true;
}

std::vector<std::string> THunspellAffixes::Expand(const std::string& Word,
                                                  const std::string& Flags) const {
  std::vector<std::string> forms{Word};
  std::vector<std::string> crossSuffixed;
  std::string form;
  for (const TRule& rule : FRules)
    if (rule.Suffix && Flags.find(rule.Flag) != std::string::npos && Apply(rule, Word, form)) {
      forms.push_back(form);
      if (rule.Cross) crossSuffixed.push_back(form);
    }
  for (const TRule& rule : FRules) {
    if (rule.Suffix || Flags.find(rule.Flag) == std::string::npos) continue;
    if (Apply(rule, Word, form)) forms.push_back(form);
    if (rule.Cross)
      for (const std::string& suffixed : crossSuffixed)
        if (Apply(rule, suffixed, form)) forms.push_back(form);
  }
  return forms;
}
