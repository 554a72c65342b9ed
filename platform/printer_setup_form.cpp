/*
 * Builds the form from a snapshot of the device's output format, printer name and page size, and
 * touches the device again only in Apply. ShowPapers fills the paper list once during construction
 * and again whenever another printer is picked. Accepting the form merely closes it, so the caller
 * has to run Apply afterwards for the choices to take effect.
 */
#include "printer_setup_form.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kPdfFile = QStringLiteral("PDF file");

// The sizes a PDF file takes: the usual ones.
QList<QPageSize> FilePageSizes() {
  QList<QPageSize> sizes;
  for (const auto id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3,
                        QPageSize::A5, QPageSize::Executive, QPageSize::B5})
    sizes << QPageSize(id);
  return sizes;
}

}  // namespace

TPrinterSetupForm::TPrinterSetupForm(const QPrinter& device, const QStringList& printers,
                                     QWidget* parent)
    : QDialog(parent),
      FPrintsToFile(device.outputFormat() == QPrinter::PdfFormat),
      FPrinterName(device.printerName()),
      FPageSize(device.pageLayout().pageSize()) {
  setWindowTitle(QStringLiteral("Print Setup"));
  setObjectName(QStringLiteral("PrinterSetupDialog1"));

  cbxPrinter = new QComboBox(this);
  cbxPrinter->setObjectName(QStringLiteral("cbxPrinter"));
  // The PDF entry must stay first: Apply recognises it by index 0, not by its text.
  if (FPrintsToFile) cbxPrinter->addItem(kPdfFile);
  cbxPrinter->addItems(printers);
  const auto current = static_cast<int>(printers.indexOf(FPrinterName));
  // With queues A, B, C and a device on C this selects 2; a device whose printer is not among them
  // shows the first queue, and Apply then counts that as a change.
  cbxPrinter->setCurrentIndex(FPrintsToFile || current < 0 ? 0 : current);
  cbxPaper = new QComboBox(this);
  cbxPaper->setObjectName(QStringLiteral("cbxPaper"));
  ShowPapers();
  connect(cbxPrinter, &QComboBox::currentIndexChanged, this, &TPrinterSetupForm::ShowPapers);

  auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
  // Sharing one parent makes the two buttons exclusive, so Apply needs to look at rbLandscape
  // alone.
  rbPortrait = new QRadioButton(QStringLiteral("P&ortrait"), orientation);
  rbPortrait->setObjectName(QStringLiteral("rbPortrait"));
  rbLandscape = new QRadioButton(QStringLiteral("&Landscape"), orientation);
  rbLandscape->setObjectName(QStringLiteral("rbLandscape"));
  (device.pageLayout().orientation() == QPageLayout::Landscape ? rbLandscape : rbPortrait)
      ->setChecked(true);
  auto* orientationLayout = new QHBoxLayout(orientation);
  orientationLayout->addWidget(rbPortrait);
  orientationLayout->addWidget(rbLandscape);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("&Printer:"), cbxPrinter);
  fields->addRow(QStringLiteral("Pa&per size:"), cbxPaper);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(orientation);
  layout->addWidget(buttons);
}

void TPrinterSetupForm::ShowPapers() {
  const QString chosen = cbxPrinter->currentText();
  // Read before the list is cleared, so a paper picked by the user carries over to the next
  // printer; the device's own size serves while the list is empty.
  const QPageSize current =
      cbxPaper->count() > 0 ? cbxPaper->currentData().value<QPageSize>() : FPageSize;
  const QList<QPageSize> sizes = chosen == kPdfFile && FPrintsToFile
                                     ? FilePageSizes()
                                     : QPrinterInfo::printerInfo(chosen).supportedPageSizes();
  cbxPaper->clear();
  for (const QPageSize& size : sizes) {
    cbxPaper->addItem(size.name(), QVariant::fromValue(size));
    // When no size matches, the first one added stays selected.
    if (size.isEquivalentTo(current)) cbxPaper->setCurrentIndex(cbxPaper->count() - 1);
  }
}

bool TPrinterSetupForm::Apply(QPrinter& device) const {
  const QString chosen = cbxPrinter->currentText();
  const bool toFile = FPrintsToFile && cbxPrinter->currentIndex() == 0;
  // Compared with the values taken at construction. Moving from the PDF file to a queue counts, as
  // does moving between queues; a new paper or orientation alone still gives false.
  const bool changed = toFile != FPrintsToFile || (!toFile && chosen != FPrinterName);
  if (!toFile && changed) {
    device.setOutputFileName(QString());
    device.setOutputFormat(QPrinter::NativeFormat);
    device.setPrinterName(chosen);
  }
  // An empty paper list has index -1 and leaves the device's page size as it is.
  if (cbxPaper->currentIndex() >= 0) device.setPageSize(cbxPaper->currentData().value<QPageSize>());
  device.setPageOrientation(rbLandscape->isChecked() ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
  return changed;
}
