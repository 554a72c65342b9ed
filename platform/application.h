#pragma once

#include <QString>
#include <functional>

class QWidget;

// The application object: title, hint, executable name, message handling,
// minimizing and the system beep.
class TApplication {
 public:
  virtual ~TApplication() = default;

  const QString& Title() const { return FTitle; }
  void SetTitle(const QString& title) { FTitle = title; }

  // Setting the hint calls OnHint, which the main window points at its status bar.
  const QString& Hint() const { return FHint; }
  void SetHint(const QString& hint);
  std::function<void()> OnHint;

  // Full path of the executable; its folder holds the notes file, the
  // dictionaries and the help file.
  const QString& ExeName() const { return FExeName; }
  void SetExeName(const QString& path) { FExeName = path; }

  const QString& HelpFile() const { return FHelpFile; }
  void SetHelpFile(const QString& path) { FHelpFile = path; }

  // The window that Minimize minimizes.
  void SetMainForm(QWidget* form) { FMainForm = form; }
  QWidget* MainForm() const { return FMainForm; }

  // Handles the window messages (events) that are waiting, then returns.
  virtual void ProcessMessages();
  virtual void Minimize();
  virtual void Beep();

 private:
  QString FTitle;
  QString FHint;
  QString FExeName;
  QString FHelpFile;
  QWidget* FMainForm = nullptr;
};
