#include "text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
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

// True, with the text in `text`, when `bytes` are UTF-8 that encodes back to
// exactly the same bytes, so that an unedited save changes nothing.
bool DecodeUtf8Exactly(const QByteArray& bytes, QString& text) {
  // ConvertInitialBom: a byte order mark left after the one already taken off is
  // a character of the text, not something to drop.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                     QStringConverter::Flag::Stateless);
  text = decoder.decode(bytes);
  if (decoder.hasError()) return false;
  QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  return QByteArray(encoder.encode(text)) == bytes;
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

// Turns the file's line breaks into "\n" and names their style in `lineBreak`,
// choosing the style that converts back to exactly the same text: "\r\n" when
// every "\n" follows a "\r" (a lone "\r" then stays a character of the text),
// "\r" when there is no "\n" at all, and otherwise "\n" with every "\r" kept as
// a character. A file of one style is thus read in that style, and a file of
// mixed styles is saved back unchanged instead of being silently unified.
QString NormaliseLineBreaks(QString text, QString& lineBreak) {
  lineBreak = QStringLiteral("\n");
  if (!text.contains(u'\n')) {
    if (text.contains(u'\r')) lineBreak = QStringLiteral("\r");
    return text.replace(u'\r', u'\n');
  }
  const QStringView view(text);
  for (qsizetype i = 0; i < view.size(); ++i)
    if (view[i] == u'\n' && (i == 0 || view[i - 1] != u'\r')) return text;
  lineBreak = QStringLiteral("\r\n");
  // In place: each "\n" overwrites the "\r" copied just before it.
  QChar* const begin = text.data();
  QChar* out = begin;
  for (const QChar* in = begin; in != begin + text.size(); ++in) {
    if (*in == u'\n') --out;
    *out++ = *in;
  }
  text.truncate(out - begin);
  return text;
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
  QString text;
  if (bytes.startsWith(kUtf8Bom) && DecodeUtf8Exactly(bytes.mid(kUtf8Bom.size()), text)) {
    found.Bom = true;
  } else if (!DecodeUtf8Exactly(bytes, text)) {
    found.Encoding = TTextFormat::teWindows1252;
    text = DecodeWindows1252(bytes);
  }
  text = NormaliseLineBreaks(std::move(text), found.LineBreak);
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
