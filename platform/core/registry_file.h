#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The text form of the settings store: the syntax of registry export files,
// limited to the one hive HKEY_CURRENT_USER.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Ostrel\Kelvo98]
//   "Height"="512"
//   "Colour"=dword:0000001f
//
// Strings are quoted with \\ and \" as the only escapes. A string holding a line
// break cannot stand on one line, so it is written as hex(1): (the string type
// in hexadecimal, UTF-16LE) and read back as a string. Every other typed value
// (dword:, hex:, hex(n):) is kept verbatim, never interpreted. Comment lines
// (";") are kept where they stand. Key paths and value names compare without
// regard to letter case, as the registry's do; the case first written is kept.
//
// Parsing never fails: what cannot be understood is dropped and described in
// the problem list, everything else survives a Serialize, keys in the order the
// file lists them. Parsing takes time linear in the file's size, however many
// keys, values or damaged lines it holds. Depends on Qt Core only.

struct TRegEntry {
  enum TKind { ekString, ekTyped, ekComment };
  TKind Kind = ekString;
  QString Name;  // value name, empty for the key's default value ("@")
  QString Data;  // ekString: the string; ekTyped: the data as written; ekComment: the line
};

struct TRegKey {
  QString Path;  // below HKEY_CURRENT_USER without surrounding backslashes; "" is the hive
  std::vector<TRegEntry> Entries;

  const TRegEntry* FindValue(const QString& name) const;
  // Replaces the value in its place, or appends it.
  void SetString(const QString& name, const QString& value);
};

class TRegDocument {
 public:
  // `bytes` in UTF-8 (a byte-order mark, UTF-8 or UTF-16, is honoured).
  // Appends a note to `problems` for every line that was ignored.
  static TRegDocument Parse(const QByteArray& bytes, QStringList* problems);
  // UTF-8, LF line ends, one blank line after each key.
  QByteArray Serialize() const;

  // `path` as accepted by NormalizePath.
  const TRegKey* FindKey(const QString& path) const;
  // True for a key that is written, and for a key with a subkey written below it.
  bool KeyExists(const QString& path) const;
  TRegKey& EnsureKey(const QString& path);
  // Removes the key with all keys below it.
  void EraseTree(const QString& path);

  // "\Software\Ostrel\" -> "Software\Ostrel".
  static QString NormalizePath(const QString& path);
  // "HKEY_CURRENT_USER\Software\Ostrel", as the key's header shows it.
  static QString FullName(const QString& path);

  const std::vector<TRegKey>& Keys() const { return FKeys; }

 private:
  QStringList FLeading;  // comment lines above the first key
  std::vector<TRegKey> FKeys;
};
