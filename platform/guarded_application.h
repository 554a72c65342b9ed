#pragma once

#include <QApplication>
#include <QStringList>

// The application whose event handling is the last resort for an exception
// that escapes a command's handler: the error shows in a box and the editor
// goes on with its text, rather than ending the process and losing it.
class TGuardedApplication : public QApplication {
  Q_OBJECT

 public:
  // `title` is the caption of the error's box.
  TGuardedApplication(int& argc, char** argv, const QString& title);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void ShowError(const QString& what);

  QString FTitle;
  QStringList FWaiting;  // errors to show, the one shown first
  bool FShowing = false;
};
