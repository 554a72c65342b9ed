#pragma once

#include <QString>
#include <stdexcept>

#include "file_replace.h"

// Raised when a text file cannot be read or written; what() carries the path and
// the system's own text (UTF-8).
class TEFileError : public std::runtime_error {
 public:
  explicit TEFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// How a document's bytes looked on disk, so that a save writes them back the same way.
struct TTextFormat {
  enum TEncoding { teUtf8, teWindows1252, teUtf16LE, teUtf16BE };
  TEncoding Encoding = teUtf8;
  bool Bom = false;          // a byte order mark was present (UTF-16 always has one)
  QString LineBreak = "\n";  // "\n", "\r\n" or "\r" (see ReadTextFile)
};

// Reads a whole file. UTF-16 with a byte order mark (little or big endian, an
// even number of bytes) is read as UTF-16, every unit as it is; valid UTF-8
// (with or without BOM) as UTF-8; anything else as Windows-1252, where every byte has a character
// (the five bytes 1252 leaves undefined become the C1 controls of the same number). Line breaks
// become "\n" in the returned text; NUL and other control bytes are kept. Line-break style: "\r\n"
// when every "\n" of the file follows a "\r", "\r" when the file has no "\n", otherwise "\n". Only
// breaks of that style are converted; any other "\r" (a lone "\r" in a "\r\n" file, every "\r" of a
// mixed file) stays in the text as a character. So an unedited text written back with `format`
// gives the file byte for byte, whatever it held. A file without line breaks gets "\n". Only a
// regular file is read, and opening it never waits: a folder, a pipe or a device is refused ("Is a
// directory", "Not a regular file"). Throws TEFileError ("Cannot read <path>: <system's reason>").
QString ReadTextFile(const QString& path, TTextFormat& format);

// Writes `text` ("\n" line breaks) in `format` with ReplaceFile (file_replace.h),
// atomically: a temporary file in the same folder replaces the old one only when
// every byte is written. Keeps the old file's mode; `options` say whether a
// symbolic link is written through (a document) or replaced (the editor's own
// file), and what a copy's mode may be. On failure the old file is untouched
// (but see TReplaceOptions::InPlaceFallback) and TEFileError is thrown
// ("Cannot write <path>: <reason>").
// Only "\n" is converted to the line break; a "\r" of the text is written as it is.
// Throws TEFileError, writing nothing, when the format is Windows-1252 and a
// character of the text has no Windows-1252 byte (check FitsWindows1252 first), and
// likewise for UTF-8 when the text holds an unpaired surrogate. A save never drops or
// replaces a character.
void WriteTextFile(const QString& path, const QString& text, const TTextFormat& format,
                   const TReplaceOptions& options = TReplaceOptions());

// True when every character of `text` has a Windows-1252 byte.
bool FitsWindows1252(const QString& text);
