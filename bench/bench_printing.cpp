// Formatted print of a 1,000,000-character text to PDF, beside a bare QPainter
// loop that draws the same lines at the same positions, and their ratio.
// Target: formatted print within 1.5x of the bare loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "abort_print_form.h"
#include "formatted_print.h"
#include "page_geometry.h"
#include "printer.h"
#include "ratio_reporter.h"
#include "test_services.h"

namespace {

QStringList MillionCharacters() {
  QStringList lines;
  qsizetype total = 0;
  for (int i = 1; total < 1000000; ++i) {
    QString line =
        QStringLiteral("%1 The quick brown fox jumps over the lazy dog, again and again.")
            .arg(i, 6);
    total += line.size() + 1;
    lines << line;
  }
  return lines;
}

const QStringList& Lines() {
  static const QStringList lines = MillionCharacters();
  return lines;
}

const QFont& Font() {
  static const QFont font(QStringLiteral("Liberation Mono"), 10);
  return font;
}

const QString kTitle = QStringLiteral("/home/ann/BIG.TXT");

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

void BM_FormattedPrintToPdf(benchmark::State& state) {
  qputenv("XDG_DOCUMENTS_DIR", Folder().path().toLocal8Bit());
  TQtPrinter printer(TQtPrinter::pdPdfFile);
  printer.SetDocumentName(QStringLiteral("BIG.TXT"));
  // The test doubles answer everything but the printer, which is the real one.
  TTestServices doubles;
  TServices services = doubles.Services;
  services.Printer = &printer;
  TAbortPrint98 abortWindow(printer, doubles.Application, QStringLiteral("Kelvo98"));
  TFormattedPrintText text;
  text.Lines = Lines();
  text.Font = Font();
  text.Title = kTitle;
  for (auto _ : state) {
    if (TFormattedPrint(services, abortWindow).Print(text, false) != prPrinted)
      state.SkipWithError("the print failed");
    // Each print takes a free name; the bare loop writes over one file.
    QFile::remove(printer.OutputFileName());
  }
}

void BM_BareQPainterLoop(benchmark::State& state) {
  for (auto _ : state) {
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(Folder().filePath(QStringLiteral("bare.pdf")));
    QPainter painter(&device);
    painter.setFont(Font());
    const QFontMetrics metrics(Font(), &device);
    const TPageGeometry g = PageGeometry(device.width(), device.height(), false);
    const int lineHeight = metrics.height();
    const int perPage = LinesPerPage(g.U, lineHeight);
    const int count = Lines().size();
    const int pages = PageTotal(count, perPage);
    const int titleX = CentredX(g.PageWidth, metrics.horizontalAdvance(kTitle));
    const int pageLineX =
        CentredX(g.PageWidth, metrics.horizontalAdvance(QStringLiteral("Page  of  ")));
    const int ascent = metrics.ascent();
    for (int page = 1, first = 0; first < count; ++page, first += perPage) {
      painter.drawText(QPoint(titleX, g.TitleY() + ascent), kTitle);
      const int end = std::min(count, first + perPage);
      for (int i = first, y = g.T; i < end; ++i, y += lineHeight)
        painter.drawText(QPoint(g.L, y + ascent), Lines()[i]);
      painter.drawText(QPoint(pageLineX, g.PageLineY() + ascent),
                       QStringLiteral("Page %1 of %2").arg(page).arg(pages));
      if (end < count) device.newPage();
    }
    painter.end();
  }
}

BENCHMARK(BM_FormattedPrintToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareQPainterLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Widgets need an application; headless unless the caller chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunWithRatios(argc, argv, {{"BM_FormattedPrintToPdf", "BM_BareQPainterLoop"}});
}
