#pragma once

#include <QDialog>

class QPushButton;
class TApplication;
class TPrinter;

// The printing-in-progress window (AbortPrint98): shown, not modal, while a
// formatted print runs. Its Cancel button hides it; the print notices the
// hidden window at the end of the page it is printing and aborts. Made once
// for the run and only shown and hidden.
class TAbortPrint98 : public QDialog {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 246, ClientHeight = 59;

  // `productName` begins the caption. Neither service is owned.
  TAbortPrint98(TPrinter& printer, TApplication& application, const QString& productName,
                QWidget* parent = nullptr);

  QPushButton* CancelBtn = nullptr;
  void CancelBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TPrinter& FPrinter;
  TApplication& FApplication;
};
