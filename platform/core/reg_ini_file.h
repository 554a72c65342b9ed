#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

// Raised when the store file cannot be written. what() is the system's own text.
class TERegistryError : public std::runtime_error {
 public:
  explicit TERegistryError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The per-user settings store, the editor's stand-in for HKEY_CURRENT_USER.
//
// One text file in the syntax of registry export files (registry_file.h),
// $XDG_CONFIG_HOME/kelvo98/HKEY_CURRENT_USER.reg (~/.config when unset):
//
//   [HKEY_CURRENT_USER\Software\Ostrel\Kelvo98]
//   "Height"="512"
//
// A TRegIniFile opens one key (for example "Software\Ostrel"; surrounding
// backslashes do not matter); its sections are the key's subkeys ("Kelvo98",
// "Kelvo98\MRUFiles"), the empty section being the key itself. Key and value
// names compare without regard to letter case. Opening creates the key when it
// is missing: it exists from then on for this instance and is written into the
// file by the instance's first write.
//
// Each instance reads the file once when created. Reads never fail: a missing
// key or value, or a value that is not a string (dword:, hex:), gives the
// default, and whatever could not be read is listed in Problems().
// Each write takes a file lock (the store file's name + ".lock"), re-reads the
// file, changes the one value and replaces the file atomically (ReplaceFile), so
// a crash or a second instance never leaves it half-written and no other
// instance's write is lost; lines that could not be understood are dropped
// then, keys and values that could be read are kept in their order. A write
// that fails throws TERegistryError and leaves the old file as it was; so does
// a write when the file exists but cannot be read.
//
// Several writes can be made one (Update): the file is then locked, read and
// replaced once, so another editor's writes come wholly before or after them.
//
// Copies share one state, and so do the views of other keys made from an
// instance. Not for use from several threads at once.
class TRegIniFile {
 public:
  explicit TRegIniFile(const QString& key);
  // Another key of the same store, sharing its state and any update under way.
  TRegIniFile(const TRegIniFile& store, const QString& key);

  // Runs `writes` as one write of the file: under the lock the file is read
  // afresh (reads show it from then on), `writes` reads and writes through this
  // instance, its copies and views, and the file is replaced once at the end,
  // when anything was written. When `writes` throws or the file cannot be
  // replaced nothing is written (TERegistryError, or what `writes` threw), and
  // reads show the file as it is. Inside an update, Update only runs `writes`.
  // Nothing else should run while the lock is held: other editors wait for it.
  void Update(const std::function<void()>& writes);

  // Where the store file lives for the current environment.
  static QString StoreFilePath();

  bool KeyExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& ident) const;

  // Decimal, or hexadecimal after "0x"/"0X"; anything else gives `def`.
  int ReadInteger(const QString& section, const QString& ident, int def) const;
  // An integer, non-zero meaning true; anything else gives `def`.
  bool ReadBool(const QString& section, const QString& ident, bool def) const;
  QString ReadString(const QString& section, const QString& ident, const QString& def) const;
  // "name=value" for every string value of the section, in stored order.
  QStringList ReadSectionValues(const QString& section) const;

  void WriteInteger(const QString& section, const QString& ident, int value);
  void WriteBool(const QString& section, const QString& ident, bool value);
  void WriteString(const QString& section, const QString& ident, const QString& value);
  // Removes the section's key with its values and subkeys.
  void EraseSection(const QString& section);

  // Human-readable notes, one a line, on what the file held that could not be
  // read (damaged lines when the file was read, values of a non-string type that
  // were asked for since), in the order found, each once. Empty when all was well.
  QStringList Problems() const;

 private:
  struct TImpl;
  // The full key path below HKEY_CURRENT_USER of a section.
  QString SectionKey(const QString& section) const;

  QString FKey;
  std::shared_ptr<TImpl> FImpl;
};
