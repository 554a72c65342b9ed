#include "printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "cups_queue.h"
#include "qt_print_internals.h"

void TPrinter::RequireJob(const char* operation) const {
  if (!FPrinting)
    throw TEPrinter(
        QStringLiteral("Printer is not currently printing (%1).").arg(QLatin1String(operation)));
}

void TPrinter::BeginDoc() {
  if (FPrinting) throw TEPrinter(QStringLiteral("Printing in progress."));
  DoBeginDoc();
  FPrinting = true;
  FPageNumber = 1;
}

void TPrinter::NewPage() {
  RequireJob("NewPage");
  DoNewPage();
  ++FPageNumber;
}

void TPrinter::EndDoc() {
  RequireJob("EndDoc");
  // The job is over even when the service fails to finish it: the next
  // BeginDoc must be able to start afresh.
  FPrinting = false;
  FPageNumber = 0;
  DoEndDoc();
}

void TPrinter::Abort() {
  if (!FPrinting) return;
  FPrinting = false;
  FPageNumber = 0;
  DoAbort();
}

void TPrinter::TextOut(int x, int y, const QString& text) {
  RequireJob("TextOut");
  DoTextOut(x, y, text);
}

namespace {

QString DocumentsFolder() {
  const QString xdg = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
  if (!xdg.isEmpty() && QFileInfo(xdg).isDir()) return xdg;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

// The options Qt's own print engine would give the job, the print dialog's
// printer properties among them.
TCupsOptions JobOptions(const QPrinter& printer) {
  TCupsOptions options{{"media", printer.pageLayout().pageSize().key().toUtf8()}};
  if (printer.copyCount() > 1) {
    options.emplace_back("copies", QByteArray::number(printer.copyCount()));
    if (printer.collateCopies()) options.emplace_back("Collate", "True");
  }
  const bool portrait = printer.pageLayout().orientation() == QPageLayout::Portrait;
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      options.emplace_back("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.emplace_back("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.emplace_back("sides", "two-sided-short-edge");
      break;
  }
  const QStringList named =
      printer.printEngine()->property(QtPrintInternals::CupsOptions).toStringList();
  for (qsizetype i = 0; i + 1 < named.size(); i += 2)
    options.emplace_back(named[i].toUtf8(), named[i + 1].toUtf8());
  return options;
}

}  // namespace

TQtPrinter::TQtPrinter(TDestination destination)
    : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      FPainter(std::make_unique<QPainter>()) {
  FPrinter->setCreator(QStringLiteral("Kelvo98"));
  QPrinterInfo printer;
  if (destination == pdDefaultPrinter) {
    printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
      printer = QPrinterInfo::availablePrinters().constFirst();
  }
  if (printer.isNull()) {
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
  } else {
    FPrinter->setPrinterName(printer.printerName());
  }
}

TQtPrinter::~TQtPrinter() {
  if (FPainter->isActive()) FPainter->end();
}

int TQtPrinter::PageWidth() const { return FPrinter->width(); }

int TQtPrinter::PageHeight() const { return FPrinter->height(); }

TPrinterOrientation TQtPrinter::Orientation() const {
  return FPrinter->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

int TQtPrinter::Copies() const { return FPrinter->copyCount(); }

void TQtPrinter::SetCopies(int copies) { FPrinter->setCopyCount(copies); }

void TQtPrinter::SetFont(const QFont& font) {
  FFont = font;
  FMetrics.reset();
  if (FPainter->isActive()) FPainter->setFont(FFont);
}

void TQtPrinter::SetFontColor(const QColor& color) {
  FColor = color;
  if (FPainter->isActive()) FPainter->setPen(FColor);
}

const QFontMetrics& TQtPrinter::Metrics() const {
  if (!FMetrics) FMetrics = std::make_unique<QFontMetrics>(FFont, FPrinter.get());
  return *FMetrics;
}

int TQtPrinter::TextWidth(const QString& text) const { return Metrics().horizontalAdvance(text); }

int TQtPrinter::TextHeight(const QString&) const { return Metrics().height(); }

QString TQtPrinter::OutputFileName() const {
  return FPrinter->outputFormat() == QPrinter::PdfFormat ? FPrinter->outputFileName() : QString();
}

bool TQtPrinter::PrintsToFile() const { return FPrinter->outputFormat() == QPrinter::PdfFormat; }

void TQtPrinter::DeviceChanged() { FMetrics.reset(); }

void TQtPrinter::MarkChosen() {
  FChosen = true;
  DeviceChanged();
}

QString TQtPrinter::DefaultPdfFileName() const {
  const QString name = DocumentName().isEmpty() ? QStringLiteral("Untitled") : DocumentName();
  return QDir(DocumentsFolder()).filePath(name + QStringLiteral(".pdf"));
}

void TQtPrinter::ApplyCanvas() {
  FPainter->setFont(FFont);
  FPainter->setPen(FColor);
}

void TQtPrinter::NarrowOutputFile() const {
  if (DocumentFile().isEmpty() || !QFileInfo::exists(DocumentFile())) return;
  // Owner, group and other bits: the user bits only repeat one of them for whoever runs this.
  const QFileDevice::Permissions modeBits = QFileDevice::Permissions::fromInt(0x7077);
  // Made afresh, with the mode a new file gets, and narrowed while still empty;
  // a file that cannot be made fails the job's start.
  QFile pdf(OutputFileName());
  pdf.remove();
  if (!pdf.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  // The owner keeps read and write, or the next print of the document could not replace it.
  const QFileDevice::Permissions allowed = (QFile::permissions(DocumentFile()) & modeBits) |
                                           QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  pdf.setPermissions(pdf.permissions() & modeBits & allowed);
}

void TQtPrinter::BeginSpool() {
  RequireCupsQueue(FPrinter->printerName());
  auto spool = std::make_unique<QTemporaryDir>();
  if (!spool->isValid())
    throw TEPrinter(QStringLiteral("Cannot make a spool folder: %1").arg(spool->errorString()));
  // A file name without ".pdf" keeps the device on its printer: Qt's print
  // engine then writes the job to that file instead of handing it to the queue.
  FPrinter->setOutputFileName(spool->filePath(QStringLiteral("job")));
  FSpool = std::move(spool);
}

std::unique_ptr<QTemporaryDir> TQtPrinter::TakeSpool() {
  if (FSpool) FPrinter->setOutputFileName(QString());
  return std::move(FSpool);
}

void TQtPrinter::DoBeginDoc() {
  if (PrintsToFile()) {
    if (!FChosen || FPrinter->outputFileName().isEmpty())
      FPrinter->setOutputFileName(DefaultPdfFileName());
    NarrowOutputFile();
  } else {
    BeginSpool();
  }
  FPrinter->setDocName(Title());
  if (!FPainter->begin(FPrinter.get())) {
    const QString where = OutputFileName();
    TakeSpool();
    throw TEPrinter(
        where.isEmpty()
            ? QStringLiteral("The printer %1 cannot start a job.").arg(FPrinter->printerName())
            : QStringLiteral("Cannot write the file %1.").arg(where));
  }
  ApplyCanvas();
}

void TQtPrinter::DoNewPage() {
  if (!FPrinter->newPage()) throw TEPrinter(QStringLiteral("The printer cannot start a new page."));
  ApplyCanvas();
  QCoreApplication::processEvents();
}

void TQtPrinter::DoEndDoc() {
  const bool ended = FPainter->end();
  const std::unique_ptr<QTemporaryDir> spool = TakeSpool();
  if (!ended || FPrinter->printerState() == QPrinter::Error)
    throw TEPrinter(QStringLiteral("The print job could not be finished."));
  if (spool)
    SubmitCupsJob(FPrinter->printerName(), spool->filePath(QStringLiteral("job")), Title(),
                  JobOptions(*FPrinter));
}

void TQtPrinter::DoAbort() {
  const bool aborted = FPrinter->abort();
  if (FPainter->isActive()) FPainter->end();
  // A spooled job is dropped whole: nothing of it has reached the queue.
  if (const std::unique_ptr<QTemporaryDir> spool = TakeSpool()) return;
  // A PDF writer cannot take back what it wrote: remove the partial file.
  if (!aborted && !OutputFileName().isEmpty()) QFile::remove(OutputFileName());
}

void TQtPrinter::DoTextOut(int x, int y, const QString& text) {
  FPainter->drawText(QPoint(x, y + Metrics().ascent()), text);
}
