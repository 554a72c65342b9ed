#pragma once

#include <QByteArray>
#include <QString>

class QFile;
class QUrl;

// File names in the file system's own encoding, both ways. Linux names are
// bytes; Qt reads them as UTF-8 and turns a byte that is not valid UTF-8 into
// U+FFFD, which names another file. Here such a byte b (0x80 to 0xFF) becomes
// the unpaired surrogate U+DC00 + b instead, and back again, so every name
// survives the round trip; valid UTF-8 reads exactly as Qt reads it.
QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);
// True when `name` holds a byte that Qt's own file functions cannot pass on.
bool NeedsRawFileName(const QString& name);
// `name` to be shown: each such byte becomes U+FFFD, the replacement character.
QString DisplayFileName(const QString& name);
// The local file a file: URL names (as a dropped file comes), its
// percent-encoded bytes taken as a file name; empty for another URL.
QString LocalFileOfUrl(const QUrl& url);

// Opens `file` on `path` for reading, when it is a regular file (links
// followed). Empty on success, else the system's reason; a folder is "Is a
// directory", a FIFO, device or socket "Not a regular file", refused without
// waiting on it.
QString OpenForReading(QFile& file, const QString& path);

// What a directory search would say of `path`, without following a name
// through Qt.
struct TFileStatus {
  bool Exists = false;
  bool IsFile = false;  // a regular file (after symbolic links)
  qint64 Size = 0;
};
TFileStatus FileStatus(const QString& path);
