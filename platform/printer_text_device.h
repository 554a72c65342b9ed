#pragma once

#include <QString>

class TPrinter;

// The printer's plain-text device: text written to it is printed as plain
// lines in the printer's canvas font, from the top-left corner of the
// printable area, without margins, title or page numbers. Every line of the
// text starts a printed line; a line too wide for the page goes on in the next
// printed line, broken after its last blank that fits (inside a word when no
// blank fits); a tab advances to the next stop of eight characters; a new page
// starts whenever the next line would pass the bottom. "\n", "\r\n", "\r" and
// the paragraph and line separators U+2029, U+2028 all end a line.
//
// Rewrite begins a print job and Close ends it. A device destroyed while its
// job is still open (a failure came in between) aborts the job, so the
// printer is ready for the next one. Printer failures are TEPrinter.
class TPrinterTextDevice {
 public:
  explicit TPrinterTextDevice(TPrinter& printer) : FPrinter(printer) {}
  ~TPrinterTextDevice();
  TPrinterTextDevice(const TPrinterTextDevice&) = delete;
  TPrinterTextDevice& operator=(const TPrinterTextDevice&) = delete;

  void Rewrite();
  void Write(const QString& text);
  void Writeln();
  void Close();

 private:
  void PrintLine(const QString& line);
  void Emit(const QString& piece);

  TPrinter& FPrinter;
  bool FOpen = false;
  QString FPending;  // the unfinished line
  int FY = 0;
  bool FNewPagePending = false;
};
