#include "held_characters.h"

namespace {

// Low surrogates only: a low surrogate never begins a pair, so a held
// character cannot join its neighbour into one. 0 for a character held as
// itself.
char16_t HeldFor(char16_t c) {
  switch (c) {
    case u'\r':
      return 0xDC0D;
    case 0x2029:
      return 0xDC29;
    case 0xFDD0:
      return 0xDCD0;
    case 0xFDD1:
      return 0xDCD1;
    default:
      return 0;
  }
}

char16_t CharacterFor(char16_t held) {
  switch (held) {
    case 0xDC0D:
      return u'\r';
    case 0xDC29:
      return 0x2029;
    case 0xDCD0:
      return 0xFDD0;
    case 0xDCD1:
      return 0xFDD1;
    default:
      return 0;
  }
}

}  // namespace

bool NeedsHolding(const QString& text) {
  // A loaded file of 1,000,000 characters is scanned before it is shown: in
  // blocks with no early exit inside, which the compiler turns into vector
  // compares, rather than a character at a time. The characters are those
  // HeldFor holds.
  const auto held = [](char16_t c) {
    return unsigned(c == u'\r') | unsigned(c == 0x2029) | unsigned((c | 1) == 0xFDD1);
  };
  constexpr qsizetype kBlock = 64;
  const char16_t* units = QStringView(text).utf16();
  const qsizetype size = text.size();
  qsizetype i = 0;
  for (; i + kBlock <= size; i += kBlock) {
    unsigned found = 0;
    for (qsizetype j = 0; j < kBlock; ++j) found |= held(units[i + j]);
    if (found) return true;
  }
  for (; i < size; ++i)
    if (held(units[i])) return true;
  return false;
}

QString HeldText(QString text) {
  if (!NeedsHolding(text)) return text;
  for (QChar& c : text)
    if (const char16_t held = HeldFor(c.unicode())) c = QChar(held);
  return text;
}

QString ReleasedText(QString raw) {
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const char16_t u = raw[i].unicode();
    if (u == 0x2029) {
      raw[i] = QLatin1Char('\n');
    } else if (QChar::isLowSurrogate(u) && (i == 0 || !raw[i - 1].isHighSurrogate())) {
      // The second half of a pair (U+1F40D ends in DC0D) is no held character.
      if (const char16_t c = CharacterFor(u)) raw[i] = QChar(c);
    }
  }
  return raw;
}
