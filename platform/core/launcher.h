#pragma once

#include <QString>
#include <QStringList>

// Starts programs of the operating system. Always an argument vector, never a
// shell: no argument can change what runs.
class TLauncher {
 public:
  virtual ~TLauncher() = default;
  // Starts `program` detached with `arguments`, in `workingFolder` (the
  // editor's own when empty). Returns a value above 32 when the program was
  // started, 32 or below when it was not (2: not found).
  virtual int ShellExecute(const QString& program, const QStringList& arguments,
                           const QString& workingFolder) = 0;
  // Full path of `name` found on PATH, or empty.
  virtual QString FindProgram(const QString& name) const = 0;

  // True when a ShellExecute result says the program was started.
  static bool Started(int result) { return result > 32; }
};

class TProcessLauncher : public TLauncher {
 public:
  int ShellExecute(const QString& program, const QStringList& arguments,
                   const QString& workingFolder) override;
  QString FindProgram(const QString& name) const override;
};
