/*
 * Converts file names between the file system's bytes and QString without loss, and inspects and
 * opens files by those bytes. DecodeFileName is the way in and EncodeFileName the way out; both
 * rely on the escape units U+DC80 to U+DCFF, which well-formed UTF-16 has only as the second half
 * of a surrogate pair. Code that looks for an escape must therefore check the unit before it.
 * OpenForReading and FileStatus encode the path themselves, so they expect a decoded name.
 */
#include "file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QUrl>
#include <cerrno>
#include <cstring>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// Starts at 0x80 because lower bytes are ASCII and are not escaped; a stray byte 0xE9 becomes
// U+DCE9.
bool IsEscape(char16_t unit) { return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF; }

// The length of the valid UTF-8 sequence at `p` (at most `left` bytes) and its
// code point, or 0: overlong forms, surrogates and values past U+10FFFF are
// not valid.
int Utf8Sequence(const unsigned char* p, qsizetype left, char32_t& code) {
  const unsigned char lead = p[0];
  int length = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 could only begin overlong forms, so the range starts at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (left < length) return 0;
  for (int i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (p[i] & 0x3F);
  }
  // The minimum catches overlong forms: E0 80 AF decodes to 0x2F, which is below 0x800.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Reads errno, so call it before another system call can change the value.
QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

QString DecodeFileName(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  for (qsizetype i = 0; i < bytes.size();) {
    char32_t code = 0;
    if (p[i] < 0x80) {
      name += QChar(p[i++]);
    } else if (const int length = Utf8Sequence(p + i, bytes.size() - i, code)) {
      name += QString::fromUcs4(&code, 1);
      i += length;
    } else {
      // Consumes a single byte, so decoding resumes at the next one, which may start a valid
      // sequence.
      name += QChar(static_cast<char16_t>(kEscapeBase + p[i++]));
    }
  }
  return name;
}

QByteArray EncodeFileName(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  QString run;  // characters Qt encodes itself
  const auto flush = [&] {
    bytes += run.toUtf8();
    run.clear();
  };
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    // U+1F480 is stored as D83D DC80; without this check its second half would be written as the
    // raw byte 0x80.
    const bool paired =
        QChar::isLowSurrogate(unit) && i > 0 && QChar::isHighSurrogate(name[i - 1].unicode());
    if (IsEscape(unit) && !paired) {
      // Writes the pending characters first, so that the bytes keep the order of the name.
      flush();
      bytes += static_cast<char>(unit - kEscapeBase);
    } else {
      run += name[i];
    }
  }
  flush();
  return bytes;
}

bool NeedsRawFileName(const QString& name) {
  for (qsizetype i = 0; i < name.size(); ++i)
    if (IsEscape(name[i].unicode()) && !(i > 0 && name[i - 1].isHighSurrogate())) return true;
  return false;
}

QString DisplayFileName(const QString& name) {
  // Works on a copy for display only: the replaced bytes are lost, so the result no longer names
  // the file.
  QString shown = name;
  for (qsizetype i = 0; i < shown.size(); ++i)
    if (IsEscape(shown[i].unicode()) && !(i > 0 && shown[i - 1].isHighSurrogate()))
      shown[i] = QChar::ReplacementCharacter;
  return shown;
}

QString LocalFileOfUrl(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  // QUrl::toLocalFile would read the bytes as UTF-8 and replace what is not.
  const QString path =
      DecodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
  return url.host().isEmpty() ? path : QStringLiteral("//") + url.host() + path;
}

QString OpenForReading(QFile& file, const QString& path) {
  const QByteArray name = EncodeFileName(path);
  const auto refused = [](const struct stat& info) {
    return S_ISDIR(info.st_mode) ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                 : QStringLiteral("Not a regular file");
  };
  // A FIFO or a device is never opened for reading: the open could wait for
  // ever. The open file is checked again, as the name may have changed since,
  // and O_NONBLOCK keeps even that open from waiting.
  struct stat info {};
  if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) return refused(info);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return SystemReason();
  // Once file.open succeeds, AutoCloseHandle makes the QFile close the descriptor, so that branch
  // returns at once. The failing branches fall through to the close below.
  QString reason;
  if (::fstat(fd, &info) != 0)
    reason = SystemReason();
  else if (!S_ISREG(info.st_mode))
    reason = refused(info);
  else if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    return {};
  else
    reason = file.errorString();
  ::close(fd);
  return reason;
}

TFileStatus FileStatus(const QString& path) {
  TFileStatus status;
  struct stat info {};
  // A failed stat, whether from a dangling link or a folder that may not be searched, leaves the
  // defaults and so reads as "does not exist".
  if (path.isEmpty() || ::stat(EncodeFileName(path).constData(), &info) != 0) return status;
  status.Exists = true;
  status.IsFile = S_ISREG(info.st_mode);
  status.Size = info.st_size;
  return status;
}
