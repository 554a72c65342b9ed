#include "text_file.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>

#include "code_pages.h"
#include "file_names.h"

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

[[noreturn]] void Fail(const char* action, const QString& path, const QString& reason) {
  throw TEFileError(QStringLiteral("%1 %2: %3")
                        .arg(QLatin1String(action), QDir::toNativeSeparators(path), reason));
}
[[noreturn]] void ReadFailed(const QString& path, const QString& reason) {
  Fail("Cannot read", path, reason);
}
[[noreturn]] void WriteFailed(const QString& path, const QString& reason) {
  Fail("Cannot write", path, reason);
}

// The UTF-8 is judged in chunks of 64 KiB that end after an ASCII byte, so
// that no sequence is cut and each can be decoded on its own.
constexpr qsizetype kChunk = 64 * 1024;

qsizetype ChunkEnd(QByteArrayView bytes, qsizetype from) {
  qsizetype end = std::min(from + kChunk, bytes.size());
  while (end < bytes.size() && (static_cast<std::uint8_t>(bytes[end - 1]) & 0x80)) ++end;
  return end;
}

// True, with the text in `text`, when `bytes` are well-formed UTF-8 as Qt's
// strict decoder judges them (it flags overlong forms, encoded surrogates,
// values past U+10FFFF and cut-off sequences); false at the first chunk that
// holds a malformed sequence.
bool DecodeUtf8Strictly(QByteArrayView bytes, QString& text) {
  // ConvertInitialBom: a byte order mark left after the one already taken off is
  // a character of the text, not something to drop.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                     QStringConverter::Flag::Stateless);
  text.resize(decoder.requiredSpace(bytes.size()));
  QChar* const begin = text.data();
  QChar* out = begin;
  for (qsizetype done = 0; done < bytes.size();) {
    const qsizetype end = ChunkEnd(bytes, done);
    out = decoder.appendToBuffer(out, bytes.sliced(done, end - done));
    if (decoder.hasError()) return false;
    done = end;
  }
  text.truncate(out - begin);
  return true;
}

// True, with the text in `text`, when `bytes` are well-formed UTF-8, which then
// encode back to exactly the same bytes. QString::fromUtf8 is faster than the
// strict decoder and turns each malformed sequence into U+FFFD, so a text
// without U+FFFD is known to be well-formed; the strict decoder judges the
// rest. It judges the first chunk before anything else: a file in another
// encoding usually shows it there. QString::fromUtf8 drops a leading byte
// order mark, which is a character here: such a text is read strictly.
bool DecodeUtf8Exactly(QByteArrayView bytes, QString& text) {
  if (bytes.startsWith(kUtf8Bom)) return DecodeUtf8Strictly(bytes, text);
  if (!DecodeUtf8Strictly(bytes.first(ChunkEnd(bytes, 0)), text)) return false;
  text = QString::fromUtf8(bytes);
  return !text.contains(QChar::ReplacementCharacter) || DecodeUtf8Strictly(bytes, text);
}

QString DecodeWindows1252(const QByteArray& bytes) {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
      t[b] = static_cast<char16_t>(Cp1252ToUnicode(static_cast<std::uint8_t>(b)));
    return t;
  }();
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) *out++ = QChar(table[static_cast<std::uint8_t>(byte)]);
  return text;
}

// The next `unit` in [p, end), or null.
char* Find(char* p, char* end, char unit) {
  return static_cast<char*>(std::memchr(p, unit, end - p));
}
char16_t* Find(char16_t* p, char16_t* end, char unit) {
  char16_t* const found = std::find(p, end, char16_t(unit));
  return found == end ? nullptr : found;
}

// Turns the line breaks of [begin, end) into "\n" in place and names their
// style in `lineBreak`, choosing the style that converts back to exactly the
// same text: "\r\n" when every "\n" follows a "\r" (a lone "\r" then stays a
// character of the text), "\r" when there is no "\n" at all, and otherwise
// "\n" with every "\r" kept as a character. A file of one style is thus read
// in that style, and a file of mixed styles is saved back unchanged instead of
// being silently unified. Returns the new end. The bytes of "\r" and "\n" are
// the same in UTF-8 and Windows-1252 and never part of another character's
// bytes, so for those this may come before the decoding.
template <typename TUnit>
TUnit* NormaliseLineBreaks(TUnit* const begin, TUnit* const end, QString& lineBreak) {
  lineBreak = QStringLiteral("\n");
  const auto next = [end](TUnit* p) { return Find(p, end, '\n'); };
  TUnit* const firstLf = next(begin);
  if (!firstLf) {
    if (Find(begin, end, '\r')) {
      lineBreak = QStringLiteral("\r");
      std::replace(begin, end, TUnit('\r'), TUnit('\n'));
    }
    return end;
  }
  for (TUnit* lf = firstLf; lf; lf = next(lf + 1))
    if (lf == begin || lf[-1] != TUnit('\r')) return end;
  lineBreak = QStringLiteral("\r\n");
  // Each "\r\n" becomes "\n": the stretches between them move down.
  TUnit* out = firstLf - 1;
  for (TUnit* lf = firstLf; lf;) {
    TUnit* const following = next(lf + 1);
    TUnit* const stop = following ? following - 1 : end;  // the next "\r", or the end
    const qsizetype length = stop - lf;                   // "\n" and what follows it
    std::memmove(out, lf, length * sizeof(TUnit));
    out += length;
    lf = following;
  }
  return out;
}

void NormaliseLineBreaks(QByteArray& bytes, qsizetype from, QString& lineBreak) {
  char* const end =
      NormaliseLineBreaks(bytes.data() + from, bytes.data() + bytes.size(), lineBreak);
  bytes.truncate(end - bytes.data());
}

void NormaliseLineBreaks(QString& text, QString& lineBreak) {
  auto* const begin = reinterpret_cast<char16_t*>(text.data());
  char16_t* const end = NormaliseLineBreaks(begin, begin + text.size(), lineBreak);
  text.truncate(end - begin);
}

// UTF-16 is told by its byte order mark, on a whole number of units.
const QByteArray kUtf16LeBom("\xFF\xFE", 2);
const QByteArray kUtf16BeBom("\xFE\xFF", 2);

bool IsUtf16(const QByteArray& bytes, TTextFormat::TEncoding& encoding) {
  if (bytes.size() % 2 != 0) return false;
  if (bytes.startsWith(kUtf16LeBom)) {
    encoding = TTextFormat::teUtf16LE;
    return true;
  }
  if (bytes.startsWith(kUtf16BeBom)) {
    encoding = TTextFormat::teUtf16BE;
    return true;
  }
  return false;
}

QStringConverter::Encoding Utf16Of(TTextFormat::TEncoding encoding) {
  return encoding == TTextFormat::teUtf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

// Every unit as it is; a byte order mark after the first is a character.
QString DecodeUtf16(QByteArrayView units, TTextFormat::TEncoding encoding) {
  QStringDecoder decoder(Utf16Of(encoding), QStringConverter::Flag::ConvertInitialBom |
                                                QStringConverter::Flag::Stateless);
  return decoder.decode(units);
}

QByteArray EncodeUtf16(const QString& text, TTextFormat::TEncoding encoding) {
  QStringEncoder encoder(Utf16Of(encoding), QStringConverter::Flag::Stateless);
  const QByteArray bom = encoding == TTextFormat::teUtf16LE ? kUtf16LeBom : kUtf16BeBom;
  return bom + QByteArray(encoder.encode(text));
}

// The whole of a regular file. Anything else is refused before it is opened,
// and the opening never waits: a pipe or a device could block the editor or
// never end.
QByteArray ReadRegularFile(const QString& path) {
  QFile file;
  if (const QString reason = OpenForReading(file, path); !reason.isEmpty())
    ReadFailed(path, reason);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) ReadFailed(path, file.errorString());
  return bytes;
}

// The Windows-1252 byte of `ch`, or -1; ASCII without the table look-up.
int ByteOf(QChar ch) { return ch.unicode() < 0x80 ? ch.unicode() : UnicodeToCp1252(ch.unicode()); }

QByteArray EncodeWindows1252(const QString& text, const QString& path) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (const QChar ch : text) {
    const int byte = ByteOf(ch);
    if (byte < 0)
      WriteFailed(path, QStringLiteral("the character U+%1 has no Windows-1252 byte")
                            .arg(ch.unicode(), 4, 16, QChar(u'0'))
                            .toUpper());
    *out++ = static_cast<char>(byte);
  }
  return bytes;
}

QByteArray EncodeUtf8(const QString& text, const QString& path) {
  QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError())  // a lone surrogate would otherwise become U+FFFD
    WriteFailed(path, QStringLiteral("the text holds an unpaired surrogate"));
  return bytes;
}

}  // namespace

QString ReadTextFile(const QString& path, TTextFormat& format) {
  QByteArray bytes = ReadRegularFile(path);
  TTextFormat found;
  QString text;
  // Units with an unpaired surrogate are no UTF-16 text (and the editing
  // control holds characters of its own as such units): read byte for byte
  // like any other file, so that they save back as they were.
  if (IsUtf16(bytes, found.Encoding)) {
    text = DecodeUtf16(QByteArrayView(bytes).sliced(2), found.Encoding);
    if (text.isValidUtf16()) {
      found.Bom = true;
      NormaliseLineBreaks(text, found.LineBreak);
      format = found;
      return text;
    }
    found = TTextFormat();
    text.clear();
  }
  const bool bom = bytes.startsWith(kUtf8Bom);
  const qsizetype textStart = bom ? kUtf8Bom.size() : 0;
  NormaliseLineBreaks(bytes, textStart, found.LineBreak);
  if (DecodeUtf8Exactly(QByteArrayView(bytes).sliced(textStart), text)) {
    found.Bom = bom;
  } else {
    // A byte order mark before bytes that are no UTF-8 is text too.
    found.Encoding = TTextFormat::teWindows1252;
    text = DecodeWindows1252(bytes);
  }
  format = found;
  return text;
}

bool FitsWindows1252(const QString& text) {
  for (const QChar ch : text)
    if (ByteOf(ch) < 0) return false;
  return true;
}

void WriteTextFile(const QString& path, const QString& text, const TTextFormat& format,
                   const TReplaceOptions& options) {
  QString lines = text;
  if (format.LineBreak != QStringLiteral("\n")) lines.replace(u'\n', format.LineBreak);
  QByteArray bytes;
  switch (format.Encoding) {
    case TTextFormat::teWindows1252:
      bytes = EncodeWindows1252(lines, path);
      break;
    case TTextFormat::teUtf16LE:
    case TTextFormat::teUtf16BE:
      bytes = EncodeUtf16(lines, format.Encoding);
      break;
    case TTextFormat::teUtf8:
      bytes = EncodeUtf8(lines, path);
      if (format.Bom) bytes.prepend(kUtf8Bom);
      break;
  }
  if (const QString reason = ReplaceFile(path, bytes, options); !reason.isEmpty())
    WriteFailed(path, reason);
}
