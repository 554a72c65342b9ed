#include "guarded_application.h"

#include <QMessageBox>
#include <exception>

TGuardedApplication::TGuardedApplication(int& argc, char** argv, const QString& title)
    : QApplication(argc, argv), FTitle(title) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowError(QStringLiteral("An unknown error occurred."));
  }
  return false;
}

void TGuardedApplication::ShowError(const QString& what) {
  // The box runs events of its own: one that fails meanwhile is not shown
  // on top of it.
  if (FShowing) return;
  FShowing = true;
  QMessageBox::critical(activeWindow(), FTitle, what);
  FShowing = false;
}
