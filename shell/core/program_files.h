#pragma once

#include <QString>

// Where the editor finds its own files: the program folder beside the
// executable, which holds what is only read (the dictionaries, the help file,
// the licences), and the user's data folder, which holds what the editor
// writes for the user (the notes file, the spell checker's user word lists).
struct TProgramFiles {
  QString ExeFolder;             // the executable's folder as it is, ending in '/'
  QString DataFolder;            // the user's data folder, ending in '/'; may not exist yet
  QString KelvoFilePath;         // the notes file, in DataFolder
  QString KelvoFileDisplayName;  // its name as the caption shows it

  // The files of an editor whose executable is `exeName`; the notes file is
  // Kelvo98.txt in the user's data folder.
  static TProgramFiles ForExecutable(const QString& exeName);
  // $XDG_DATA_HOME/kelvo98/, or ~/.local/share/kelvo98/ when the variable is
  // unset, empty or not absolute; ending in '/'.
  static QString UserDataFolder();

  // The help file, upper case, in the program folder.
  QString HelpFile() const;
  // The notes file becomes ToDoList.txt in the data folder (the MyPC setting).
  void UseToDoList();
  // Makes the data folder, and any missing folder above it, readable by the
  // user alone (0700). True when it exists afterwards.
  bool MakeDataFolder() const;
};

// Makes `path`, and any missing folder above it, each readable by the user
// alone (0700). True when it exists afterwards.
bool MakePrivateFolder(const QString& path);

// True when `path` names something that exists, or is a pattern that matches
// something in its folder, as a directory search would; letter case counts.
// False for an empty path.
bool PathExists(const QString& path);

// The file-name part of `path`, upper case: how the caption names a document.
// A byte of the name that is not UTF-8 shows as U+FFFD.
QString UpperFileName(const QString& path);

// `path` made absolute against the working folder; empty stays empty.
QString AbsolutePath(const QString& path);
