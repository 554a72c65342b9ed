#include "scan_text.h"

#include "text_conversion.h"
#include "utf8.h"

namespace {

// Base letters and what each mark makes of them, position by position.
struct TMarkRow {
  char32_t Mark;
  const char32_t* Bases;
  const char32_t* Letters;
};
const TMarkRow kMarks[] = {
    {0x0300, U"AEIOUaeiou", U"ÀÈÌÒÙàèìòù"},
    {0x0301, U"AEIOUYaeiouy", U"ÁÉÍÓÚÝáéíóúý"},
    {0x0302, U"AEIOUaeiou", U"ÂÊÎÔÛâêîôû"},
    {0x0303, U"ANOano", U"ÃÑÕãñõ"},
    {0x0308, U"AEIOUYaeiouy", U"ÄËÏÖÜŸäëïöüÿ"},
    {0x030A, U"Aa", U"Åå"},
    {0x0327, U"Cc", U"Çç"},
    {0x030C, U"SZsz", U"ŠŽšž"},
};

bool IsCombiningMark(char32_t Ch) { return Ch >= 0x0300 && Ch <= 0x036F; }

// Reads a source of Length units one character at a time: Next gives the
// character at a position and its length in units, or false at the end.
// Starts is kept for every character when Always is set, else only once a
// letter took a mark (until then byte n came from unit n).
template <typename TNext>
TScanText Scan(std::size_t Length, bool Always, TNext Next) {
  TScanText out;
  out.Oem.reserve(Length);
  char32_t ch = 0, mark = 0;
  std::size_t size = 0, markSize = 0;
  for (std::size_t pos = 0; Next(pos, ch, size);) {
    const std::size_t start = pos;
    pos += size;
    // Each mark that composes with the letter so far is taken into it.
    while (Next(pos, mark, markSize) && IsCombiningMark(mark)) {
      const char32_t composed = ComposedLetter(ch, mark);
      if (composed == 0) break;
      ch = composed;
      pos += markSize;
      if (!out.Composed && !Always)
        for (std::size_t n = 0; n < out.Oem.size(); ++n) out.Starts.push_back(n);
      out.Composed = true;
    }
    if (Always || out.Composed) out.Starts.push_back(start);
    out.Oem += OemByteOf(ch);
  }
  if (Always || out.Composed) out.Starts.push_back(Length);
  return out;
}

}  // namespace

char32_t ComposedLetter(char32_t Base, char32_t Mark) {
  for (const TMarkRow& row : kMarks) {
    if (row.Mark != Mark) continue;
    for (std::size_t i = 0; row.Bases[i]; ++i)
      if (row.Bases[i] == Base) return row.Letters[i];
    return 0;
  }
  return 0;
}

TScanText Utf16ToScanText(std::u16string_view Text) {
  return Scan(Text.size(), false, [Text](std::size_t pos, char32_t& ch, std::size_t& size) {
    if (pos >= Text.size()) return false;
    ch = Text[pos];
    size = 1;
    return true;
  });
}

TScanText Utf8ToScanText(const std::string& Utf8) {
  return Scan(Utf8.size(), true, [&Utf8](std::size_t pos, char32_t& ch, std::size_t& size) {
    if (pos >= Utf8.size()) return false;
    size = ReadUtf8(Utf8, pos, ch, urStrict);
    // A malformed byte and a NUL (which would end the scan) read as '?'.
    if (size == 0 || ch == 0) {
      ch = U'?';
      size = 1;
    }
    return true;
  });
}
