#pragma once

#include <QString>

// Where the editor finds its own files: the program folder beside the
// executable, which holds what is only read (the dictionaries, the help file),
// and the notes file that the editor opens when no other is named.
struct TProgramFiles {
  QString ExeFolder;             // the executable's folder as it is, ending in '/'
  QString KelvoFilePath;         // the notes file
  QString KelvoFileDisplayName;  // its name as the caption shows it

  // The files of an editor whose executable is `exeName`; the notes file is Kelvo98.txt.
  static TProgramFiles ForExecutable(const QString& exeName);

  // The help file, upper case, in the program folder.
  QString HelpFile() const;
  // The notes file becomes ToDoList.txt in the program folder (the MyPC setting).
  void UseToDoList();
};

// True when `path` names something that exists, or is a pattern that matches
// something in its folder, as a directory search would. False for an empty path.
bool PathExists(const QString& path);

// The file-name part of `path`, upper case: how the caption names a document.
QString UpperFileName(const QString& path);
