#include "held_characters.h"

#include <algorithm>
#include <iterator>

namespace {

struct THeld {
  char16_t Character;
  char16_t Held;
};

// Low surrogates only: a low surrogate never begins a pair, so a held
// character cannot join its neighbour into one.
constexpr THeld kHeld[] = {{u'\r', 0xDC0D}, {0x2029, 0xDC29}, {0xFDD0, 0xDCD0}, {0xFDD1, 0xDCD1}};

const THeld* FindCharacter(char16_t c) {
  const auto* found = std::find_if(std::begin(kHeld), std::end(kHeld),
                                   [c](const THeld& h) { return h.Character == c; });
  return found == std::end(kHeld) ? nullptr : found;
}

}  // namespace

bool NeedsHolding(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(),
                     [](QChar c) { return FindCharacter(c.unicode()) != nullptr; });
}

QString HeldText(QString text) {
  if (!NeedsHolding(text)) return text;
  for (QChar& c : text)
    if (const THeld* h = FindCharacter(c.unicode())) c = QChar(h->Held);
  return text;
}

QString ReleasedText(QString raw) {
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const char16_t u = raw[i].unicode();
    if (u == 0x2029) {
      raw[i] = QLatin1Char('\n');
    } else if (QChar::isLowSurrogate(u) && (i == 0 || !raw[i - 1].isHighSurrogate())) {
      // The second half of a pair (U+1F40D ends in DC0D) is no held character.
      const auto* found = std::find_if(std::begin(kHeld), std::end(kHeld),
                                       [u](const THeld& h) { return h.Held == u; });
      if (found != std::end(kHeld)) raw[i] = QChar(found->Character);
    }
  }
  return raw;
}
