#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// The prefix and suffix rules of a hunspell .aff file (PFX and SFX lines), enough
// to expand the entries of a .dic word list such as "abscess/MS" into the words
// they stand for. Flags are read as the file's FLAG line says: one character
// (the default), two characters (long), one UTF-8 character or numbers with
// commas (num). A suffix's own continuation flags are followed one level: a
// second suffix, or a prefix. Entries marked FORBIDDENWORD give nothing;
// NEEDAFFIX entries and affixes give only their affixed forms; forms that
// ONLYINCOMPOUND reserves for compounds are left out. Conditions, strings and
// flags are compared by character (code point), not by byte.
class THunspellAffixes {
 public:
  // Reads the rules of Path (UTF-8, or ISO 8859-1 when its SET line says so);
  // false when it cannot be read.
  bool Load(const std::string& Path);
  // A line of the .dic file that goes with the rules, in UTF-8.
  std::string ToUtf8(const std::string& Line) const;
  // Word (UTF-8) and every form its Flags (the text after '/') give, in UTF-8.
  std::vector<std::string> Expand(const std::string& Word, const std::string& Flags) const;

 private:
  using TFlags = std::vector<std::u32string>;
  struct TCharSet {
    bool Negated;
    std::u32string Chars;  // empty and negated: any character
  };
  struct TRule {
    bool Suffix, Cross;
    std::u32string Strip, Add;
    TFlags Continuation;
    std::vector<TCharSet> Condition;  // one set a position
  };
  enum TFlagMode { fmChar, fmLong, fmUtf8, fmNum };

  TFlags ParseFlags(const std::u32string& Text) const;
  std::u32string Decode(const std::string& Text) const;
  static bool Has(const TFlags& Flags, const std::u32string& Flag) {
    return !Flag.empty() && std::find(Flags.begin(), Flags.end(), Flag) != Flags.end();
  }
  bool Apply(const TRule& Rule, const std::u32string& Word, std::u32string& Out) const;
  // Form joins Out unless its rule reserves it for compounds or wants a further affix.
  void Emit(const TRule& Rule, const std::u32string& Form, std::vector<std::u32string>& Out) const;

  TFlagMode FMode = fmChar;
  bool FFullStrip = false;
  bool FLatin1 = false;
  std::u32string FNeedAffix, FOnlyInCompound, FForbidden;
  std::map<std::u32string, std::vector<TRule>> FRules;
};
