/*
 * Passes the program's requests on to Qt; the hint is stored before OnHint runs, so a handler
 * reads the new text.
 */
#include "application.h"

#include <QApplication>
#include <QWidget>

void TApplication::SetHint(const QString& hint) {
  FHint = hint;
  if (OnHint) OnHint();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::Minimize() {
  if (FMainForm) FMainForm->showMinimized();
}

void TApplication::Beep() { QApplication::beep(); }
