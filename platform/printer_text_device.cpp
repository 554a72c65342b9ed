#include "printer_text_device.h"

#include "printer.h"

namespace {

constexpr int kTabStop = 8;

bool IsLineEnd(QChar c) {
  return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

QString ExpandTabs(const QString& line) {
  if (!line.contains(u'\t')) return line;
  QString out;
  out.reserve(line.size() + kTabStop);
  for (const QChar c : line) {
    if (c == u'\t')
      out += QString(kTabStop - out.size() % kTabStop, u' ');
    else
      out += c;
  }
  return out;
}

}  // namespace

TPrinterTextDevice::~TPrinterTextDevice() {
  if (FOpen) FPrinter.Abort();
}

void TPrinterTextDevice::Rewrite() {
  FPrinter.BeginDoc();
  FOpen = true;
  FPending.clear();
  FY = 0;
  FNewPagePending = false;
}

void TPrinterTextDevice::Write(const QString& text) {
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsLineEnd(text[i])) continue;
    FPending += QStringView(text).mid(start, i - start);
    PrintLine(FPending);
    FPending.clear();
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  FPending += QStringView(text).mid(start);
}

void TPrinterTextDevice::Writeln() {
  PrintLine(FPending);
  FPending.clear();
}

void TPrinterTextDevice::Close() {
  if (!FPending.isEmpty()) Writeln();
  FOpen = false;
  FPrinter.EndDoc();
}

void TPrinterTextDevice::PrintLine(const QString& line) {
  QString rest = ExpandTabs(line);
  const int width = FPrinter.PageWidth();
  while (FPrinter.TextWidth(rest) > width) {
    // The longest prefix that fits, found by halving: text widths grow with length.
    qsizetype fits = 1, tooLong = rest.size();
    while (tooLong - fits > 1) {
      const qsizetype mid = fits + (tooLong - fits) / 2;
      if (FPrinter.TextWidth(rest.left(mid)) <= width)
        fits = mid;
      else
        tooLong = mid;
    }
    const qsizetype blank = rest.lastIndexOf(u' ', fits - 1);
    const qsizetype cut = blank > 0 ? blank + 1 : fits;
    Emit(rest.left(cut));
    rest = rest.mid(cut);
  }
  Emit(rest);
}

void TPrinterTextDevice::Emit(const QString& piece) {
  // Measured line by line: the canvas font may change while the device is open.
  const int lineHeight = FPrinter.TextHeight(QStringLiteral("Wg"));
  if (FY > 0 && FY + lineHeight > FPrinter.PageHeight()) {
    FY = 0;
    FNewPagePending = true;
  }
  // A page is started only for something to print on it: blank lines at the
  // end never make a sheet of their own.
  if (!piece.isEmpty()) {
    if (FNewPagePending) FPrinter.NewPage();
    FNewPagePending = false;
    FPrinter.TextOut(0, FY, piece);
  }
  FY += lineHeight;
}
