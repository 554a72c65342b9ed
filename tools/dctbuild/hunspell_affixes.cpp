/*
 * Reads affix rules and applies them to dictionary entries to produce word forms. Load must come
 * first: it fills FRules, keyed by flag, and sets the encoding and flag mode that Decode and
 * ParseFlags depend on. ToUtf8 then brings a word list line into the UTF-8 that Expand and
 * CompoundForms take. Both split the entry's flags, look up the rules of each and let Apply build
 * the form; Expand returns ordinary words, CompoundForms the parts of compounds with their allowed
 * positions. Inside, text is held as code points.
 */
#include "hunspell_affixes.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "utf8.h"

namespace {

std::string Encode(const std::u32string& text) {
  std::string out;
  for (const char32_t ch : text) AppendUtf8(out, ch);
  return out;
}

}  // namespace

std::u32string THunspellAffixes::Decode(const std::string& Text) const {
  std::u32string out;
  // An ISO 8859-1 byte equals its code point; the unsigned cast keeps 0xE9 from turning into a
  // huge value where char is signed.
  if (FLatin1)
    for (const char c : Text) out.push_back(static_cast<unsigned char>(c));
  else
    DecodeUtf8(Text, out);
  return out;
}

std::string THunspellAffixes::ToUtf8(const std::string& Line) const {
  return FLatin1 ? Encode(Decode(Line)) : Line;
}

// Each line is decoded with the settings read so far, so SET and FLAG must stand above the lines
// that depend on them. Rules are added to those already in FRules.
bool THunspellAffixes::Load(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) return false;
  std::map<std::u32string, bool> cross;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind, flag, strip, add, condition;
    if (!(fields >> kind)) continue;
    // Tested before the second field is read, since this keyword stands alone on its line.
    if (kind == "FULLSTRIP") FFullStrip = true;
    if (!(fields >> flag)) continue;
    if (kind == "SET")
      FLatin1 = flag == "ISO8859-1" || flag == "ISO-8859-1";
    else if (kind == "FLAG")
      FMode = flag == "long" ? fmLong : flag == "UTF-8" ? fmUtf8 : flag == "num" ? fmNum : fmChar;
    else if (kind == "NEEDAFFIX")
      FNeedAffix = Decode(flag);
    else if (kind == "ONLYINCOMPOUND")
      FOnlyInCompound = Decode(flag);
    else if (kind == "FORBIDDENWORD")
      FForbidden = Decode(flag);
    else if (kind == "COMPOUNDFLAG")
      FBegin = FMiddle = FEnd = Decode(flag);
    else if (kind == "COMPOUNDBEGIN")
      FBegin = Decode(flag);
    else if (kind == "COMPOUNDMIDDLE")
      FMiddle = Decode(flag);
    else if (kind == "COMPOUNDEND")
      FEnd = Decode(flag);
    else if (kind == "COMPOUNDPERMITFLAG")
      FPermit = Decode(flag);
    if ((kind != "PFX" && kind != "SFX") || !(fields >> strip >> add)) continue;
    const std::u32string key = Decode(flag);
    // A header has four fields, so the read of a fifth fails; its Y or N has landed in strip. It
    // must precede its rules, since a flag without one counts as not crossing.
    if (!(fields >> condition)) {  // the header: PFX A Y 1
      cross[key] = strip == "Y";
      continue;
    }
    TRule rule{kind == "SFX", cross[key], {}, {}, {}, {}};
    if (strip != "0") rule.Strip = Decode(strip);
    // The continuation flags are cut off before the test for "0", so that "0/X" adds nothing yet
    // still carries flag X.
    const std::size_t slash = add.find('/');
    if (slash != std::string::npos) {
      rule.Continuation = ParseFlags(Decode(add.substr(slash + 1)));
      add.resize(slash);
    }
    if (add != "0") rule.Add = Decode(add);
    const std::u32string text = Decode(condition);
    // A lone "." leaves Condition empty, which Apply accepts for a word of any length.
    if (text != U".") {
      // Makes one set for each character position. "[^aeiou]y" gives two: a negated set of aeiou,
      // then a set of just y. An unclosed bracket ends the parse with the sets read so far.
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'[') {
          const std::size_t end = text.find(U']', i);
          if (end == std::u32string::npos) break;
          const bool negated = i + 1 < end && text[i + 1] == U'^';
          rule.Condition.push_back(
              {negated, text.substr(i + 1 + (negated ? 1 : 0), end - i - 1 - (negated ? 1 : 0))});
          i = end;
        } else if (text[i] == U'.') {
          // No character is in an empty set, so its negation matches every one.
          rule.Condition.push_back({true, {}});
        } else {
          rule.Condition.push_back({false, std::u32string(1, text[i])});
        }
      }
    }
    FRules[key].push_back(std::move(rule));
  }
  return true;
}

// Flags stay text even when they are numbers, so they compare directly with the keys of FRules.
THunspellAffixes::TFlags THunspellAffixes::ParseFlags(const std::u32string& Text) const {
  TFlags flags;
  if (FMode == fmNum) {
    std::u32string number;
    // The added comma closes the last number: "12,7" gives "12" and "7". Empty items are dropped.
    for (const char32_t ch : Text + U",") {
      if (ch == U',') {
        if (!number.empty()) flags.push_back(number);
        number.clear();
      } else {
        number.push_back(ch);
      }
    }
    return flags;
  }
  // Long flags take two characters, so "AaBb" gives "Aa" and "Bb", and an odd last character is
  // ignored. The text is already decoded, so one character is one code point in the other modes.
  const std::size_t width = FMode == fmLong ? 2 : 1;
  for (std::size_t i = 0; i + width <= Text.size(); i += width)
    flags.push_back(Text.substr(i, width));
  return flags;
}

// The condition is tested on the word before stripping, at its end for a suffix and its start for
// a prefix. With strip "y", add "ies" and condition "[^aeiou]y", "city" passes on t and y, loses
// the y and becomes "cities"; "day" fails on a.
bool THunspellAffixes::Apply(const TRule& Rule, const std::u32string& Word,
                             std::u32string& Out) const {
  const std::size_t n = Rule.Condition.size();
  // Must come before the subtractions below, which would wrap around on a word that is too short.
  if (Word.size() < n || Word.size() < Rule.Strip.size()) return false;
  if (Word.size() == Rule.Strip.size() && !FFullStrip) return false;
  const std::size_t start = Rule.Suffix ? Word.size() - n : 0;
  for (std::size_t k = 0; k < n; ++k) {
    const TCharSet& set = Rule.Condition[k];
    const bool in = set.Chars.find(Word[start + k]) != std::u32string::npos;
    if (in == set.Negated) return false;
  }
  if (Rule.Suffix) {
    if (Word.compare(Word.size() - Rule.Strip.size(), Rule.Strip.size(), Rule.Strip) != 0)
      return false;
    Out = Word.substr(0, Word.size() - Rule.Strip.size()) + Rule.Add;
  } else {
    if (Word.compare(0, Rule.Strip.size(), Rule.Strip) != 0) return false;
    Out = Rule.Add + Word.substr(Rule.Strip.size());
  }
  // With FULLSTRIP and nothing to add, the result can be empty. It is refused here, so callers may
  // read the first character of a form.
  return !Out.empty();
}

void THunspellAffixes::Emit(const TRule& Rule, const std::u32string& Form,
                            std::vector<std::u32string>& Out) const {
  // Holding a form back does not end its use: Expand still puts further affixes on one that needs
  // them.
  if (!Has(Rule.Continuation, FOnlyInCompound) && !Has(Rule.Continuation, FNeedAffix))
    Out.push_back(Form);
}

// The bare word comes first, then the forms in flag and rule order; the same form can appear
// twice. For "lock" with a prefix flag for "un" and a suffix flag for "ed", both crossing, the
// result is lock, unlock, locked and unlocked, if the prefix flag comes first.
std::vector<std::string> THunspellAffixes::Expand(const std::string& Word,
                                                  const std::string& Flags) const {
  std::u32string word, flagText;
  DecodeUtf8(Word, word);
  DecodeUtf8(Flags, flagText);
  const TFlags flags = ParseFlags(flagText);
  std::vector<std::u32string> forms;
  if (word.empty() || Has(flags, FForbidden)) return {};
  if (!Has(flags, FNeedAffix) && !Has(flags, FOnlyInCompound)) forms.push_back(word);

  const auto rulesOf = [this](const std::u32string& flag) -> const std::vector<TRule>* {
    const auto it = FRules.find(flag);
    return it == FRules.end() ? nullptr : &it->second;
  };
  // Prefixes of `available` that may join a suffixed form.
  const auto crossPrefixes = [&](const std::u32string& suffixed, const TFlags& available) {
    for (const std::u32string& flag : available)
      if (const auto* rules = rulesOf(flag))
        for (const TRule& prefix : *rules) {
          std::u32string form;
          // The prefix's condition is tested on the suffixed form, not on the bare word.
          if (!prefix.Suffix && prefix.Cross && Apply(prefix, suffixed, form))
            Emit(prefix, form, forms);
        }
  };
  for (const std::u32string& flag : flags) {
    const auto* rules = rulesOf(flag);
    if (!rules) continue;
    for (const TRule& rule : *rules) {
      std::u32string form;
      // A form reserved for compounds is dropped along with all that could be built on it, unlike
      // one that needs an affix.
      if (!Apply(rule, word, form) || Has(rule.Continuation, FOnlyInCompound)) continue;
      Emit(rule, form, forms);
      // Prefix and suffix pairs are built from the suffix side only, so a prefix has nothing more
      // to do here.
      if (!rule.Suffix) continue;
      for (const std::u32string& next : rule.Continuation)
        if (const auto* second = rulesOf(next))
          for (const TRule& more : *second) {
            std::u32string twice;
            if (more.Suffix && Apply(more, form, twice)) Emit(more, twice, forms);
          }
      // Prefixes may come from the entry or from the suffix's continuation, and both rules must
      // allow crossing. They join the form with one suffix, not the one with two.
      if (rule.Cross) {
        crossPrefixes(form, flags);
        crossPrefixes(form, rule.Continuation);
      }
    }
  }
  std::vector<std::string> out;
  out.reserve(forms.size());
  for (const std::u32string& form : forms) out.push_back(Encode(form));
  return out;
}

// Unlike Expand, this keeps words reserved for compounds, and it applies a single affix without
// pairing prefix and suffix. A form may be listed several times with different positions.
std::vector<THunspellAffixes::TCompoundForm> THunspellAffixes::CompoundForms(
    const std::string& Word, const std::string& Flags) const {
  std::u32string word, flagText;
  DecodeUtf8(Word, word);
  DecodeUtf8(Flags, flagText);
  const TFlags flags = ParseFlags(flagText);
  std::vector<TCompoundForm> out;
  if (word.empty() || !Composes() || Has(flags, FForbidden)) return out;
  const auto add = [&out](const std::u32string& form, bool begin, bool middle, bool end) {
    const char32_t first = form[0];
    // Capitals are A to Z and the Latin-1 range from 0xC0 to 0xDE, without 0xD7, the
    // multiplication sign.
    const bool capital =
        (first >= U'A' && first <= U'Z') || (first >= 0xC0 && first <= 0xDE && first != 0xD7);
    // A form allowed in no position is left out.
    if (begin || middle || end) out.push_back({Encode(form), begin, middle, end, capital});
  };
  const bool begin = Has(flags, FBegin), middle = Has(flags, FMiddle), end = Has(flags, FEnd);
  if (!Has(flags, FNeedAffix)) add(word, begin, middle, end);
  for (const std::u32string& flag : flags) {
    const auto it = FRules.find(flag);
    if (it == FRules.end()) continue;
    for (const TRule& rule : it->second) {
      std::u32string form;
      if (!Apply(rule, word, form)) continue;
      const TFlags& more = rule.Continuation;
      // For an entry allowed in all three positions, a suffix without continuation flags gives a
      // form that may only end a compound, and such a prefix one that may only begin it. With the
      // permit flag the form keeps all three. A position flag on the affix itself grants that
      // position whatever the entry says.
      const bool inside = Has(more, FPermit);
      // A prefix may open a compound and a suffix close one; inside one an
      // affix needs the permission.
      add(form, Has(more, FBegin) || (begin && (!rule.Suffix || inside)),
          Has(more, FMiddle) || (middle && inside),
          Has(more, FEnd) || (end && (rule.Suffix || inside)));
    }
  }
  return out;
}
