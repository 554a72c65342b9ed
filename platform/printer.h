#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>

#include "printer_error.h"

enum TPrinterOrientation { poPortrait, poLandscape };

// The printer object, one for the whole run. Sizes and positions are device
// dots of the printable area: x to the right of its left edge, y down from its
// top edge; a text position is the top-left corner of the text. The canvas
// font and colour hold from job to job until they are set again.
//
// Job state is kept here so every implementation follows the same rules:
// BeginDoc while a job is open, NewPage/EndDoc/TextOut without one throw
// TEPrinter; Abort without a job does nothing. The implementations' own
// failures are TEPrinter as well.
class TPrinter {
 public:
  virtual ~TPrinter() = default;

  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual TPrinterOrientation Orientation() const = 0;

  // How many copies the print service itself makes of each job.
  virtual int Copies() const = 0;
  virtual void SetCopies(int copies) = 0;

  // The job title the print service shows for the next jobs.
  const QString& Title() const { return FTitle; }
  void SetTitle(const QString& title) { FTitle = title; }

  // The display name of the document about to be printed (empty when
  // untitled); an output file that no dialog chose is named after it.
  const QString& DocumentName() const { return FDocumentName; }
  void SetDocumentName(const QString& name) { FDocumentName = name; }
  // The document's file (empty when untitled): a file a job writes gets no
  // wider permissions than it has.
  const QString& DocumentFile() const { return FDocumentFile; }
  void SetDocumentFile(const QString& path) { FDocumentFile = path; }

  void BeginDoc();
  // Sends the current page and starts the next. Pending window messages are
  // processed while pages are sent, so a Cancel button can be pressed.
  void NewPage();
  void EndDoc();
  void Abort();
  bool Printing() const { return FPrinting; }
  // 1 on the first page of a job.
  int PageNumber() const { return FPageNumber; }

  virtual void SetFont(const QFont& font) = 0;
  virtual void SetFontColor(const QColor& color) = 0;
  virtual int TextWidth(const QString& text) const = 0;
  virtual int TextHeight(const QString& text) const = 0;
  void TextOut(int x, int y, const QString& text);

  // Where the last job went when it was written to a file (a PDF), else empty.
  virtual QString OutputFileName() const = 0;
  // Whether the next job goes to a file (a PDF) rather than to a printer.
  virtual bool PrintsToFile() const { return false; }
  // Whether no printer was there at start-up: every job goes to a PDF file then.
  virtual bool NoPrinterInstalled() const { return false; }

 protected:
  virtual void DoBeginDoc() = 0;
  virtual void DoNewPage() = 0;
  virtual void DoEndDoc() = 0;
  virtual void DoAbort() = 0;
  virtual void DoTextOut(int x, int y, const QString& text) = 0;

 private:
  void RequireJob(const char* operation) const;

  QString FTitle;
  QString FDocumentName;
  QString FDocumentFile;
  bool FPrinting = false;
  int FPageNumber = 0;
};

class QPrinter;
class QPainter;
class QFontMetrics;
class QTemporaryDir;

// The real printer, on QPrinter and QPainter. It starts on the system's
// default CUPS printer, or the first one installed; where there is none (or
// when made with pdPdfFile) it writes each job to a PDF file in the user's
// documents folder, named after the document's display name + ".pdf"
// ("Untitled.pdf" when untitled), or, where a file of that name is already
// there, to the first free "NAME (2).pdf", "NAME (3).pdf"...: such a job never
// replaces a file. A printer or file the user chooses in a dialog
// (MarkChosen) stays the destination for the rest of the run; a chosen file
// is replaced by each job.
//
// A PDF job is written to a temporary file in the folder of its PDF, which
// takes the PDF's name only when the job has ended well: an aborted or failed
// job leaves an earlier file of that name as it was.
//
// A job for a CUPS printer is written to a private spool file and handed to
// the queue only by EndDoc, so an aborted job never reaches the printer, and
// a queue that cannot be reached or refuses the job is a TEPrinter (BeginDoc
// checks the queue first, so a long job does not fail only at its end).
class TQtPrinter : public TPrinter {
 public:
  enum TDestination { pdDefaultPrinter, pdPdfFile };
  explicit TQtPrinter(TDestination destination = pdDefaultPrinter);
  ~TQtPrinter() override;

  int PageWidth() const override;
  int PageHeight() const override;
  TPrinterOrientation Orientation() const override;
  int Copies() const override;
  void SetCopies(int copies) override;
  void SetFont(const QFont& font) override;
  void SetFontColor(const QColor& color) override;
  int TextWidth(const QString& text) const override;
  int TextHeight(const QString& text) const override;
  QString OutputFileName() const override;
  bool PrintsToFile() const override;
  bool NoPrinterInstalled() const override {
    Printer();  // which finds out
    return FNoPrinter;
  }

  // The device, for the print and printer setup dialogs.
  QPrinter& Device() { return Printer(); }
  // The dialogs changed the device (printer, paper, orientation): measure anew.
  void DeviceChanged();
  // The print dialog's choice of printer or file is kept from now on.
  void MarkChosen();
  bool Chosen() const { return FChosen; }
  // The file a job goes to when no dialog chose one: the documents folder
  // ($XDG_DOCUMENTS_DIR, else the desktop's documents folder where it exists,
  // else the home folder) + the document name + ".pdf", or the first of
  // "NAME (2).pdf", "NAME (3).pdf"... that is free.
  QString DefaultPdfFileName() const;

 protected:
  void DoBeginDoc() override;
  void DoNewPage() override;
  void DoEndDoc() override;
  void DoAbort() override;
  void DoTextOut(int x, int y, const QString& text) override;

 private:
  const QFontMetrics& Metrics() const;
  void ApplyCanvas();
  void BeginSpool();
  // Ends spooling: the device writes to the printer again; the spool goes when
  // the returned folder does.
  std::unique_ptr<QTemporaryDir> TakeSpool();
  // A PDF job: its temporary file made beside its PDF, the device pointed at
  // it. Throws TEPrinter.
  void BeginPdf();
  // The finished job takes its PDF's name. Throws TEPrinter, the temporary removed.
  void CommitPdf();
  // The job's temporary file removed; the device points at the PDF again.
  void DropPdf();
  void NarrowOutputFile(const QString& file) const;

  QPrinter& Printer() const;

  const TDestination FDestination;
  mutable std::unique_ptr<QPrinter> FPrinter;
  std::unique_ptr<QPainter> FPainter;
  QFont FFont;
  QColor FColor = Qt::black;
  // Measuring is the hot path of the long-line check: one metrics object per font.
  mutable std::unique_ptr<QFontMetrics> FMetrics;
  bool FChosen = false;
  mutable bool FNoPrinter = false;
  std::unique_ptr<QTemporaryDir> FSpool;  // the open job of a CUPS printer
  QString FPdfFile;                       // the PDF of the running or last job (empty: a printer's)
  QString FPdfTemporary;                  // where the running PDF job writes
  bool FPdfReplaces = false;              // the running job's PDF may replace a file: a chosen one
};
