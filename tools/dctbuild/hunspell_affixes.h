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
//
// The compound flags (COMPOUNDFLAG, COMPOUNDBEGIN, COMPOUNDMIDDLE,
// COMPOUNDEND, COMPOUNDPERMITFLAG) say which forms may stand in a compound and
// where: CompoundForms lists them, the forms only for compounds included.
class THunspellAffixes {
 public:
  struct TCompoundForm {
    std::string Form;  // UTF-8
    bool Begin, Middle, End;
    bool Capital;  // the form begins with a capital letter
  };

  // Reads the rules of Path (UTF-8, or ISO 8859-1 when its SET line says so);
  // false when it cannot be read.
  bool Load(const std::string& Path);
  // A line of the .dic file that goes with the rules, in UTF-8.
  std::string ToUtf8(const std::string& Line) const;
  // Word (UTF-8) and every form its Flags (the text after '/') give, in UTF-8.
  std::vector<std::string> Expand(const std::string& Word, const std::string& Flags) const;
  // The rules name compound flags.
  bool Composes() const { return !FBegin.empty() || !FEnd.empty(); }
  // Word and its one-affix forms that may begin, stand inside or end a
  // compound: the entry's own flags for the bare word, a prefix's form
  // beginning and a suffix's form ending one as the entry may, and an affix's
  // continuation flags (or COMPOUNDPERMITFLAG) for the rest.
  std::vector<TCompoundForm> CompoundForms(const std::string& Word, const std::string& Flags) const;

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
  std::u32string FBegin, FMiddle, FEnd, FPermit;
  std::map<std::u32string, std::vector<TRule>> FRules;
};
