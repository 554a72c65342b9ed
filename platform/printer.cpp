#include "printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Anything at all at `path`, a dangling link included: no free name for a new file.
bool Occupied(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// A new empty file beside `target`, with the mode a new file gets; empty, with
// `reason`, when the folder takes none. The name ends in ".part", so the device
// stays on its PDF output.
QString MakeFileBeside(const QString& target, QString& reason) {
  const QFileInfo info(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name = info.dir().filePath(
        QStringLiteral(".%1.%2.part")
            .arg(info.fileName(), QString::number(QRandomGenerator::global()->generate(), 36)));
    const int fd =
        ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) break;
  }
  reason = SystemReason();
  return {};
}

// Renames `from` to `to` unless something is at `to` already (EEXIST then).
// A file system that cannot tell (EINVAL) is asked by a look first.
int RenameNoReplace(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL) return -1;
  struct stat info {};
  if (::lstat(to.constData(), &info) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.constData(), to.constData());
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
    : FDestination(destination), FPainter(std::make_unique<QPainter>()) {}

// Made at its first use: asking the print service for its printers (and
// loading Qt's printing plugin and libcups for it) would otherwise hold up
// every start of the editor.
QPrinter& TQtPrinter::Printer() const {
  if (FPrinter) return *FPrinter;
  FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  FPrinter->setCreator(QStringLiteral("Kelvo98"));
  QPrinterInfo printer;
  if (FDestination == pdDefaultPrinter) {
    printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
      printer = QPrinterInfo::availablePrinters().constFirst();
  }
  FNoPrinter = printer.isNull();
  if (FNoPrinter) {
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
  } else {
    FPrinter->setPrinterName(printer.printerName());
  }
  return *FPrinter;
}

TQtPrinter::~TQtPrinter() {
  if (FPainter->isActive()) FPainter->end();
}

int TQtPrinter::PageWidth() const { return Printer().width(); }

int TQtPrinter::PageHeight() const { return Printer().height(); }

TPrinterOrientation TQtPrinter::Orientation() const {
  return Printer().pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

int TQtPrinter::Copies() const { return Printer().copyCount(); }

void TQtPrinter::SetCopies(int copies) { Printer().setCopyCount(copies); }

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
  if (!FMetrics) FMetrics = std::make_unique<QFontMetrics>(FFont, &Printer());
  return *FMetrics;
}

int TQtPrinter::TextWidth(const QString& text) const { return Metrics().horizontalAdvance(text); }

int TQtPrinter::TextHeight(const QString&) const { return Metrics().height(); }

QString TQtPrinter::OutputFileName() const { return PrintsToFile() ? FPdfFile : QString(); }

bool TQtPrinter::PrintsToFile() const { return Printer().outputFormat() == QPrinter::PdfFormat; }

void TQtPrinter::DeviceChanged() { FMetrics.reset(); }

void TQtPrinter::MarkChosen() {
  FChosen = true;
  DeviceChanged();
}

QString TQtPrinter::DefaultPdfFileName() const {
  const QString name = DocumentName().isEmpty() ? QStringLiteral("Untitled") : DocumentName();
  const QDir folder(DocumentsFolder());
  QString file = folder.filePath(name + QStringLiteral(".pdf"));
  for (int n = 2; Occupied(file); ++n)
    file = folder.filePath(QStringLiteral("%1 (%2).pdf").arg(name).arg(n));
  return file;
}

void TQtPrinter::ApplyCanvas() {
  FPainter->setFont(FFont);
  FPainter->setPen(FColor);
}

void TQtPrinter::NarrowOutputFile(const QString& file) const {
  if (DocumentFile().isEmpty() || !QFileInfo::exists(DocumentFile())) return;
  // Owner, group and other bits: the user bits only repeat one of them for whoever runs this.
  const QFileDevice::Permissions modeBits = QFileDevice::Permissions::fromInt(0x7077);
  // The owner keeps read and write, or the next print of the document could not replace it.
  const QFileDevice::Permissions allowed = (QFile::permissions(DocumentFile()) & modeBits) |
                                           QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  // Narrowed while still empty.
  QFile::setPermissions(file, QFile::permissions(file) & modeBits & allowed);
}

void TQtPrinter::BeginPdf() {
  FPdfReplaces = FChosen && !Printer().outputFileName().isEmpty();
  FPdfFile = FPdfReplaces ? Printer().outputFileName() : DefaultPdfFileName();
  QString reason;
  FPdfTemporary = MakeFileBeside(FPdfFile, reason);
  if (FPdfTemporary.isEmpty())
    throw TEPrinter(QStringLiteral("Cannot write the file %1: %2").arg(FPdfFile, reason));
  NarrowOutputFile(FPdfTemporary);
  Printer().setOutputFileName(FPdfTemporary);
}

void TQtPrinter::CommitPdf() {
  const QByteArray from = QFile::encodeName(FPdfTemporary);
  // A file that took the free name since the job began is not replaced: the
  // next free name is taken.
  for (int attempt = 0;; ++attempt) {
    const QByteArray to = QFile::encodeName(FPdfFile);
    const int renamed =
        FPdfReplaces ? ::rename(from.constData(), to.constData()) : RenameNoReplace(from, to);
    if (renamed == 0) break;
    if (!FPdfReplaces && errno == EEXIST && attempt < 100) {
      FPdfFile = DefaultPdfFileName();
      continue;
    }
    const QString reason = SystemReason();
    DropPdf();
    throw TEPrinter(QStringLiteral("Cannot write the file %1: %2").arg(FPdfFile, reason));
  }
  FPdfTemporary.clear();
  Printer().setOutputFileName(FPdfFile);
}

void TQtPrinter::DropPdf() {
  if (FPdfTemporary.isEmpty()) return;
  QFile::remove(FPdfTemporary);
  FPdfTemporary.clear();
  Printer().setOutputFileName(FPdfFile);
}

void TQtPrinter::BeginSpool() {
  RequireCupsQueue(Printer().printerName());
  auto spool = std::make_unique<QTemporaryDir>();
  if (!spool->isValid())
    throw TEPrinter(QStringLiteral("Cannot make a spool folder: %1").arg(spool->errorString()));
  // A file name without ".pdf" keeps the device on its printer: Qt's print
  // engine then writes the job to that file instead of handing it to the queue.
  Printer().setOutputFileName(spool->filePath(QStringLiteral("job")));
  FSpool = std::move(spool);
}

std::unique_ptr<QTemporaryDir> TQtPrinter::TakeSpool() {
  if (FSpool) Printer().setOutputFileName(QString());
  return std::move(FSpool);
}

void TQtPrinter::DoBeginDoc() {
  if (PrintsToFile()) {
    BeginPdf();
  } else {
    FPdfFile.clear();
    BeginSpool();
  }
  Printer().setDocName(Title());
  if (!FPainter->begin(&Printer())) {
    const QString where = FPdfFile;
    TakeSpool();
    DropPdf();
    throw TEPrinter(
        where.isEmpty()
            ? QStringLiteral("The printer %1 cannot start a job.").arg(Printer().printerName())
            : QStringLiteral("Cannot write the file %1.").arg(where));
  }
  ApplyCanvas();
}

void TQtPrinter::DoNewPage() {
  if (!Printer().newPage()) throw TEPrinter(QStringLiteral("The printer cannot start a new page."));
  ApplyCanvas();
  QCoreApplication::processEvents();
}

void TQtPrinter::DoEndDoc() {
  const bool ended = FPainter->end();
  const std::unique_ptr<QTemporaryDir> spool = TakeSpool();
  if (!ended || Printer().printerState() == QPrinter::Error) {
    DropPdf();
    throw TEPrinter(QStringLiteral("The print job could not be finished."));
  }
  if (!FPdfTemporary.isEmpty()) CommitPdf();
  if (spool)
    SubmitCupsJob(Printer().printerName(), spool->filePath(QStringLiteral("job")), Title(),
                  DocumentName().isEmpty() ? QStringLiteral("Untitled") : DocumentName(),
                  JobOptions(Printer()));
}

void TQtPrinter::DoAbort() {
  Printer().abort();
  if (FPainter->isActive()) FPainter->end();
  // A spooled job is dropped whole: nothing of it has reached the queue; a PDF
  // job leaves its temporary file only, and an earlier PDF stays as it was.
  TakeSpool();
  DropPdf();
}

void TQtPrinter::DoTextOut(int x, int y, const QString& text) {
  FPainter->drawText(QPoint(x, y + Metrics().ascent()), text);
}
