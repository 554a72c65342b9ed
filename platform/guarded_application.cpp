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
  // The box runs events of its own: an error meanwhile shows after it, not
  // on top of it, and the same error once.
  if (!FWaiting.contains(what)) FWaiting << what;
  if (FShowing) return;
  FShowing = true;
  while (!FWaiting.isEmpty()) {
    QMessageBox::critical(activeWindow(), FTitle, FWaiting.first());
    FWaiting.removeFirst();
  }
  FShowing = false;
}
