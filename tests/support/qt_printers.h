#pragma once

// GoogleTest shows a QString (and each QString of a QStringList) as its text in quotes,
// a QByteArray as its bytes in quotes, and points, sizes, rectangles and colours by their
// numbers; without these it would show their memory in hex. Line breaks, quotes and
// characters that print as nothing or as a blank (a no-break space, a byte order mark)
// are escaped, so that texts which only differ there differ on the screen too, and
// GoogleTest can show a line-by-line diff.
//
// kelvo_add_test (cmake/KelvoTesting.cmake) puts this header in front of every test
// source, so no test can miss it; the tests built without Qt get nothing from it.
#if __has_include(<QString>)

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cctype>
#include <cstdio>
#include <ostream>

namespace kelvo_printers {

// The C escape of `c`, or nullptr when it has none.
inline const char* CEscape(char32_t c) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    default:
      return nullptr;
  }
}

}  // namespace kelvo_printers

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"';
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    if (const char* escape = kelvo_printers::CEscape(c)) {
      *os << escape;
    } else if (c == ' ' || (QChar::isPrint(c) && !QChar::isSpace(c))) {
      *os << QString::fromUcs4(&c, 1).toStdString();
    } else {
      char code[12];
      std::snprintf(code, sizeof code, c > 0xFFFF ? "\\U%08X" : "\\u%04X", unsigned(c));
      *os << code;
    }
  }
  *os << '"';
}

// Bytes from 0x80 up are shown in hex: a QByteArray holds a file's bytes in any encoding.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << '"';
  bool afterHex = false;
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (afterHex && std::isxdigit(b)) *os << "\" \"";  // "\xA0" "b", not "\xA0b"
    afterHex = false;
    if (const char* escape = kelvo_printers::CEscape(b)) {
      *os << escape;
    } else if (b >= 0x20 && b < 0x7F) {
      *os << byte;
    } else {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02X", unsigned(b));
      *os << code;
      afterHex = true;
    }
  }
  *os << '"';
}

inline void PrintTo(const QPoint& p, std::ostream* os) {
  *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

inline void PrintTo(const QRect& r, std::ostream* os) {
  PrintTo(r.topLeft(), os);
  *os << ' ';
  PrintTo(r.size(), os);
}

#if __has_include(<QColor>)
#include <QColor>

inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << (c.isValid() ? c.name(QColor::HexArgb).toStdString() : "an invalid colour");
}
#endif

#endif
