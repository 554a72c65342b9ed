/*
 * Lays out a fixed-size window with one button and turns its click into a hidden window. The click
 * itself never aborts the job: it only changes the visibility that the print loop tests.
 */
#include "abort_print_form.h"

#include <QPushButton>
#include <QScreen>

#include "application.h"
#include "fixed_form.h"
#include "printer.h"

TAbortPrint98::TAbortPrint98(TPrinter& printer, TApplication& application,
                             const QString& productName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FPrinter(printer),
      FApplication(application) {
  setObjectName(QStringLiteral("AbortPrint98"));
  setWindowTitle(productName + QStringLiteral("  Printing..."));
  setFixedSize(ClientWidth, ClientHeight);
  CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->resize(95, 28);
  // Centres the button: (246 - 95) / 2 = 75 and (59 - 28) / 2 = 15.
  CancelBtn->move((ClientWidth - CancelBtn->width()) / 2, (ClientHeight - CancelBtn->height()) / 2);
  CancelBtn->setDefault(true);
  FitFixedForm(*this);
  connect(CancelBtn, &QPushButton::clicked, this, &TAbortPrint98::CancelBtnClick);
}

void TAbortPrint98::CancelBtnClick() {
  if (FPrinter.Printing()) {
    hide();
    FApplication.ProcessMessages();
  }
  close();
}

void TAbortPrint98::showEvent(QShowEvent* event) {
  // The difference is the top-left corner that brings both centres together, worked out anew at
  // each show in case the window's screen has changed.
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
  QDialog::showEvent(event);
}
