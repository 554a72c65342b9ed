#pragma once

#include <QDialog>
#include <QPageSize>
#include <QStringList>

class QComboBox;
class QPrinter;
class QRadioButton;

// The printer setup dialog's form: the printer, the paper and the
// orientation. It reads the device it is given and, when accepted, Apply puts
// the choices on it. The printers are the print service's queues; a device
// that prints to a PDF file is offered that file as well ("PDF file").
class TPrinterSetupForm : public QDialog {
  Q_OBJECT

 public:
  // `printers` are the queue names offered, in order.
  TPrinterSetupForm(const QPrinter& device, const QStringList& printers, QWidget* parent = nullptr);

  // The choices made on the form, applied to `device`. True when the printer
  // (or the file) changed.
  bool Apply(QPrinter& device) const;

  QComboBox* cbxPrinter = nullptr;
  QComboBox* cbxPaper = nullptr;
  QRadioButton* rbPortrait = nullptr;
  QRadioButton* rbLandscape = nullptr;

 private:
  // The paper sizes the chosen printer takes, the current one kept where it can be.
  void ShowPapers();

  bool FPrintsToFile;
  QString FPrinterName;
  QPageSize FPageSize;
};
