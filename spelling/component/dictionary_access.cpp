/*
 * Answers spelling queries in QString form from the shared SpellDictionary. Each query encodes its
 * text, calls the engine and, for lists, decodes the result through ToTexts. A missing dictionary
 * ends the query before any conversion.
 */
#include "dictionary_access.h"

#include "qstring_conversion.h"
#include "spelling_engine.h"

namespace {

QStringList ToTexts(const std::vector<std::string>& words) {
  QStringList texts;
  for (const std::string& word : words) texts << AnsiToText(word);
  return texts;
}

}  // namespace

QStringList DictionarySuggest(const QString& word, int maxCount) {
  if (!SpellDictionary) return {};
  // maxCount must fit in 16 bits: 65536 would arrive as 0.
  return ToTexts(SpellDictionary->Suggest(TextToAnsi(word), static_cast<std::uint16_t>(maxCount)));
}

QStringList DictionaryCompleteWord(const QString& prefix, int maxCount) {
  // An empty prefix is answered here, without asking the engine.
  if (!SpellDictionary || prefix.isEmpty()) return {};
  return ToTexts(
      SpellDictionary->CompleteWord(TextToAnsi(prefix), static_cast<std::uint16_t>(maxCount)));
}

bool DictionaryIsValidText(const QString& word) {
  return SpellDictionary && SpellDictionary->IsValidWord(AnsiToOemWord(TextToAnsi(word)));
}
