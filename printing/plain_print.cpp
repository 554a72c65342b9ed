/*
 * Sends text to the printer through a text device, one job for each call. Memo and selection
 * prints share that path and differ in title, closing line end and colour rule; ejecting a page
 * bypasses it with an empty job.
 */
#include "plain_print.h"

#include "print_color.h"
#include "printer.h"
#include "printer_text_device.h"

namespace {

void PrintThroughDevice(TPrinter& printer, const QString& text, bool lineEnd, const QFont& font,
                        const QColor& color) {
  TPrinterTextDevice device(printer);
  device.Rewrite();
  // Set before the first Write, so the whole text is drawn in them.
  printer.SetFont(font);
  printer.SetFontColor(color);
  device.Write(text);
  if (lineEnd) device.Writeln();
  device.Close();
}

}  // namespace

void PrintMemoText(TPrinter& printer, const QString& text, const QFont& font, const QColor& color,
                   const QString& title) {
  printer.SetTitle(title);
  // Passing false leaves white as the only colour that turns black here.
  PrintThroughDevice(printer, text, false, font, PrintColor(color, false));
}

void PrintSelectionText(TPrinter& printer, const QString& selected, const QFont& font,
                        const QColor& color, bool forceMonoColor) {
  PrintThroughDevice(printer, selected, true, font, PrintColor(color, forceMonoColor));
}

void EjectPage(TPrinter& printer) {
  // A file has no sheet to feed; an empty job would only write over the last print.
  if (printer.PrintsToFile()) return;
  printer.BeginDoc();
  printer.EndDoc();
}
