#include "text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>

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

// Turns the file's line breaks into "\n", in place in the bytes from `from` on,
// and names their style in `lineBreak`, choosing the style that converts back
// to exactly the same text: "\r\n" when every "\n" follows a "\r" (a lone "\r"
// then stays a character of the text), "\r" when there is no "\n" at all, and
// otherwise "\n" with every "\r" kept as a character. A file of one style is
// thus read in that style, and a file of mixed styles is saved back unchanged
// instead of being silently unified. The bytes of "\r" and "\n" are the same in
// UTF-8 and Windows-1252 and never part of another character's bytes, so this
// may come before the decoding.
void NormaliseLineBreaks(QByteArray& bytes, qsizetype from, QString& lineBreak) {
  lineBreak = QStringLiteral("\n");
  char* const begin = bytes.data() + from;
  char* const end = bytes.data() + bytes.size();
  const auto next = [end](char* p) { return static_cast<char*>(std::memchr(p, '\n', end - p)); };
  char* const firstLf = next(begin);
  if (!firstLf) {
    if (std::memchr(begin, '\r', end - begin)) {
      lineBreak = QStringLiteral("\r");
      std::replace(begin, end, '\r', '\n');
    }
    return;
  }
  for (char* lf = firstLf; lf; lf = next(lf + 1))
    if (lf == begin || lf[-1] != '\r') return;
  lineBreak = QStringLiteral("\r\n");
  // Each "\r\n" becomes "\n": the stretches between them move down.
  char* out = firstLf - 1;
  for (char* lf = firstLf; lf;) {
    char* const following = next(lf + 1);
    char* const stop = following ? following - 1 : end;  // the next "\r", or the end
    const qsizetype length = stop - lf;                  // "\n" and what follows it
    std::memmove(out, lf, length);
    out += length;
    lf = following;
  }
  bytes.truncate(out - bytes.data());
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
  QFile file;
  if (const QString reason = OpenForReading(file, path); !reason.isEmpty())
    ReadFailed(path, reason);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) ReadFailed(path, file.errorString());

  TTextFormat found;
  const bool bom = bytes.startsWith(kUtf8Bom);
  const qsizetype textStart = bom ? kUtf8Bom.size() : 0;
  NormaliseLineBreaks(bytes, textStart, found.LineBreak);
  QString text;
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

void WriteTextFile(const QString& path, const QString& text, const TTextFormat& format) {
  QString lines = text;
  if (format.LineBreak != QStringLiteral("\n")) lines.replace(u'\n', format.LineBreak);
  QByteArray bytes;
  if (format.Encoding == TTextFormat::teWindows1252) {
    bytes = EncodeWindows1252(lines, path);
  } else {
    bytes = EncodeUtf8(lines, path);
    if (format.Bom) bytes.prepend(kUtf8Bom);
  }

  if (NeedsRawFileName(path)) {
    if (const QString reason = WriteFileAtomically(path, bytes); !reason.isEmpty())
      WriteFailed(path, reason);
    return;
  }
  // QSaveFile writes a temporary file beside the target (the target of a symbolic
  // link, which stays a link), gives it the old file's permissions and renames it
  // over the old file only in commit(). Its direct-write fallback stays off: a
  // failure must never leave a half-written document.
  // Unbuffered, so that a short write (a full disk) is seen at the write that
  // falls short, not lost in a buffer flushed by commit().
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    WriteFailed(path, file.errorString());
  for (qsizetype done = 0; done < bytes.size();) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) WriteFailed(path, file.errorString());
    done += written;
  }
  if (!file.commit()) WriteFailed(path, file.errorString());
}
