#pragma once

#include <QString>
#include <stdexcept>

// Raised when a text file cannot be read or written; what() carries the
// system's own text and the path.
class TEFileError : public std::runtime_error {
 public:
  explicit TEFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// How a document's bytes looked on disk, so that a save writes them back the same way.
struct TTextFormat {
  enum TEncoding { teUtf8, teWindows1252 };
  TEncoding Encoding = teUtf8;
  bool Bom = false;            // a UTF-8 byte order mark was present
  QString LineBreak = "\n";    // "\n", "\r\n" or "\r", the first one found
};

// Reads a whole file. Valid UTF-8 (with or without BOM) is read as UTF-8, anything
// else as Windows-1252. Line breaks become "\n" in the returned text; NUL and other
// control bytes are kept. Throws TEFileError.
QString ReadTextFile(const QString& path, TTextFormat& format);

// Writes `text` ("\n" line breaks) in `format`, atomically: a temporary file in the
// same folder replaces the old one only when every byte is written. Keeps the old
// file's permissions, and writes through a symbolic link to its target. On failure
// the old file is untouched and TEFileError is thrown.
// Throws TEFileError, writing nothing, when the format is Windows-1252 and a
// character of the text has no Windows-1252 byte (check FitsWindows1252 first).
void WriteTextFile(const QString& path, const QString& text, const TTextFormat& format);

// True when every character of `text` has a Windows-1252 byte.
bool FitsWindows1252(const QString& text);
