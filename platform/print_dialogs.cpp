#include "print_dialogs.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "printer.h"

bool TQtPrintDialogs::Execute(TPrintDialog& dialog) {
  QPrinter& device = FPrinter.Device();
  // Propose the file a print without the dialog would write.
  if (device.outputFormat() == QPrinter::PdfFormat && device.outputFileName().isEmpty())
    device.setOutputFileName(FPrinter.DefaultPdfFileName());
  device.setCopyCount(dialog.Copies);
  QPrintDialog qt(&device, QApplication::activeWindow());
  // PrintToFile is what lists the PDF file among the printers.
  qt.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  const bool accepted = qt.exec() == QDialog::Accepted;
  if (accepted) {
    dialog.Copies = device.copyCount();
    FPrinter.MarkChosen();
  }
  // The count belongs to this print, which makes the copies itself; later
  // prints without the dialog make one.
  device.setCopyCount(1);
  return accepted;
}

bool TQtPrintDialogs::Execute(TPrinterSetupDialog&) {
  QPageSetupDialog qt(&FPrinter.Device(), QApplication::activeWindow());
  const bool accepted = qt.exec() == QDialog::Accepted;
  FPrinter.DeviceChanged();
  return accepted;
}
