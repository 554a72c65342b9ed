#include "printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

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

void TQtPrinter::DoBeginDoc() {
  if (FPrinter->outputFormat() == QPrinter::PdfFormat &&
      (!FChosen || FPrinter->outputFileName().isEmpty()))
    FPrinter->setOutputFileName(DefaultPdfFileName());
  FPrinter->setDocName(Title());
  if (!FPainter->begin(FPrinter.get())) {
    const QString where = OutputFileName();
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
  if (!ended || FPrinter->printerState() == QPrinter::Error)
    throw TEPrinter(QStringLiteral("The print job could not be finished."));
}

void TQtPrinter::DoAbort() {
  const bool aborted = FPrinter->abort();
  if (FPainter->isActive()) FPainter->end();
  // A PDF writer cannot take back what it wrote: remove the partial file.
  if (!aborted && !OutputFileName().isEmpty()) QFile::remove(OutputFileName());
}

void TQtPrinter::DoTextOut(int x, int y, const QString& text) {
  FPainter->drawText(QPoint(x, y + Metrics().ascent()), text);
}
