#include "print_dialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "printer.h"
#include "printer_setup_form.h"
#include "qt_print_internals.h"

namespace {

// Qt's print dialog offers a page range, a page set and reverse order on CUPS
// printers whatever its options say, and opens on the first printer even when
// the device writes a PDF file. This puts those choices out of reach (inside a
// hidden holder, where the dialog's own showing of them has no effect) and,
// once the dialog is up, selects the device's own destination.
class TPrintDialogTailor : public QObject {
 public:
  // `pdfFile` is the file proposed should the user pick the PDF file.
  TPrintDialogTailor(QPrintDialog& dialog, bool printsToFile, const QString& pdfFile)
      : QObject(&dialog), FDialog(dialog), FPrintsToFile(printsToFile), FPdfFile(pdfFile) {
    auto* holder = new QWidget(&dialog);
    holder->hide();
    for (const char* name : {QtPrintInternals::PrintRange, QtPrintInternals::Reverse})
      if (auto* widget = dialog.findChild<QWidget*>(QLatin1String(name))) widget->setParent(holder);
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &FDialog && event->type() == QEvent::Show) {
      if (FPrintsToFile) {
        // The PDF file is the list's last entry, added when the dialog is shown.
        if (auto* printers =
                FDialog.findChild<QComboBox*>(QLatin1String(QtPrintInternals::Printers)))
          printers->setCurrentIndex(printers->count() - 1);
      } else if (auto* file =
                     FDialog.findChild<QLineEdit*>(QLatin1String(QtPrintInternals::FileName))) {
        file->setText(FPdfFile);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPrintDialog& FDialog;
  bool FPrintsToFile;
  QString FPdfFile;
};

// With no printer the dialog's list holds the PDF file alone: a line above it says why.
void SayNoPrinter(QPrintDialog& dialog) {
  auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
  if (!layout) return;
  auto* label = new QLabel(QStringLiteral("No printer is installed: the text can only be printed "
                                          "to a PDF file."),
                           &dialog);
  label->setObjectName(QStringLiteral("noPrinterLabel"));
  label->setWordWrap(true);
  layout->insertWidget(0, label);
}

}  // namespace

bool TQtPrintDialogs::Execute(TPrintDialog& dialog) {
  QPrinter& device = FPrinter.Device();
  // Propose the file a print without the dialog would write, unless one was chosen.
  if (device.outputFormat() == QPrinter::PdfFormat && !FPrinter.Chosen())
    device.setOutputFileName(FPrinter.DefaultPdfFileName());
  device.setCopyCount(dialog.Copies);
  // Qt's dialog moves the device onto the printer it opens on as it is made,
  // so a cancelled dialog puts back where the device printed to.
  const bool printsToFile = FPrinter.PrintsToFile();
  const QString destination = printsToFile ? device.outputFileName() : device.printerName();
  QPrintDialog qt(&device, QApplication::activeWindow());
  // PrintToFile is what lists the PDF file among the printers.
  qt.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  new TPrintDialogTailor(qt, printsToFile, FPrinter.DefaultPdfFileName());
  if (FPrinter.NoPrinterInstalled()) SayNoPrinter(qt);
  const bool accepted = qt.exec() == QDialog::Accepted;
  if (accepted) {
    dialog.Copies = device.copyCount();
    FPrinter.MarkChosen();
  } else if (printsToFile) {
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(destination);
  } else {
    device.setPrinterName(destination);
  }
  // The count belongs to this print, which makes the copies itself; later
  // prints without the dialog make one.
  device.setCopyCount(1);
  return accepted;
}

bool TQtPrintDialogs::Execute(TPrinterSetupDialog&) {
  TPrinterSetupForm form(FPrinter.Device(), QPrinterInfo::availablePrinterNames(),
                         QApplication::activeWindow());
  if (form.exec() != QDialog::Accepted) return false;
  // A printer chosen here, as in the print dialog, stays the printer.
  if (form.Apply(FPrinter.Device()))
    FPrinter.MarkChosen();
  else
    FPrinter.DeviceChanged();
  return true;
}
