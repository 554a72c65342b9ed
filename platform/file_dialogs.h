#pragma once

#include <QString>

// The open and save dialogs, with the properties the editor sets. Filters are
// written "Text files (*.TXT)|*.txt|All files (*.*)|*.*": description and
// pattern pairs separated by bars; FilterIndex counts from 1.
struct TOpenDialog {
  QString Title;
  QString Filter;
  int FilterIndex = 1;
  QString DefaultExt;
  QString FileName;  // in: proposed name; out: the chosen file
};

struct TSaveDialog {
  QString Title;  // empty: the platform's default
  QString Filter;
  int FilterIndex = 1;
  QString DefaultExt;
  QString FileName;  // out: the name the dialog confirmed, perhaps without DefaultExt
};

// The file a save dialog's answer names: `name` with "." + `ext` appended when
// its file name has no extension.
QString WithDefaultExt(const QString& name, const QString& ext);

// Runs the dialogs; tests answer them instead.
class TFileDialogs {
 public:
  virtual ~TFileDialogs() = default;
  // Returns false when cancelled. The open dialog accepts existing files only.
  virtual bool Execute(TOpenDialog& dialog) = 0;
  // Returns false when cancelled. Asks before overwriting the name it returns;
  // refuses read-only files.
  virtual bool Execute(TSaveDialog& dialog) = 0;
};

class TQtFileDialogs : public TFileDialogs {
 public:
  bool Execute(TOpenDialog& dialog) override;
  bool Execute(TSaveDialog& dialog) override;
};
