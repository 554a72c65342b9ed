/*
 * Turns QString text into the engine's byte words, queries the shared SpellDictionary and decodes
 * the words it returns. Suggestion queries stop at Windows-1252, while the validity check goes one
 * step further, to OEM. The pointer is tested on each call, so queries may come before a
 * dictionary is loaded or after it is freed.
 */
#include "DictionaryAccess.h"

#include "LexDCTD3.h"
#include "code_pages.h"

namespace {

QStringList ToTexts(const std::vector<std::string>& words) {
  QStringList texts;
  for (const std::string& word : words) texts << AnsiToText(word);
  return texts;
}

}  // namespace

std::string TextToAnsi(const QString& text) {
  std::string ansi;
  ansi.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    // A negative result means no Windows-1252 byte. The loop runs over UTF-16 units, so a
    // surrogate pair yields two bytes.
    const int b = UnicodeToCp1252(c.unicode());
    ansi += static_cast<char>(b < 0 ? '?' : b);
  }
  return ansi;
}

QString AnsiToText(const std::string& ansi) {
  QString text;
  text.reserve(static_cast<qsizetype>(ansi.size()));
  // The cast to uint8_t comes first because a signed char would pass byte 0xE9 on as -23.
  for (const char c : ansi)
    text += QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<std::uint8_t>(c))));
  return text;
}

QString OemWordToText(const std::string& oem) { return AnsiToText(OemToAnsiWord(oem)); }

QStringList DictionarySuggest(const QString& word, int maxCount) {
  if (!SpellDictionary) return {};
  return ToTexts(SpellDictionary->Suggest(TextToAnsi(word), static_cast<std::uint16_t>(maxCount)));
}

QStringList DictionaryCompleteWord(const QString& prefix, int maxCount) {
  if (!SpellDictionary || prefix.isEmpty()) return {};
  return ToTexts(
      SpellDictionary->CompleteWord(TextToAnsi(prefix), static_cast<std::uint16_t>(maxCount)));
}

bool DictionaryIsValidText(const QString& word) {
  return SpellDictionary && SpellDictionary->IsValidWord(AnsiToOemWord(TextToAnsi(word)));
}
