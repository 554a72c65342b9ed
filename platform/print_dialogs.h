#pragma once

class TQtPrinter;

// The print dialog, with the property the editor sets and reads: the number
// of copies. It offers no page range, page set, reverse order or selection; a
// PDF file is offered as one of the printers, and the dialog opens on the
// printer or file the printer object prints to. With no printer installed it
// says so above the list, which then holds the PDF file alone.
struct TPrintDialog {
  int Copies = 1;
};

// The printer setup dialog: printer, paper and orientation, applied to the
// printer object for the rest of the run.
struct TPrinterSetupDialog {};

// Runs the dialogs; tests answer them instead.
class TPrintDialogs {
 public:
  virtual ~TPrintDialogs() = default;
  // Returns false when cancelled; Copies is then unchanged.
  virtual bool Execute(TPrintDialog& dialog) = 0;
  // Returns false when cancelled.
  virtual bool Execute(TPrinterSetupDialog& dialog) = 0;
};

// The Qt dialogs, acting on the real printer.
class TQtPrintDialogs : public TPrintDialogs {
 public:
  explicit TQtPrintDialogs(TQtPrinter& printer) : FPrinter(printer) {}
  bool Execute(TPrintDialog& dialog) override;
  bool Execute(TPrinterSetupDialog& dialog) override;

 private:
  TQtPrinter& FPrinter;
};
