#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "print_dialogs.h"
#include "services.h"

class TAbortPrint98;
class TPrinter;

// Every tab (code 9) replaced by one blank.
QString TabsToBlanks(const QString& line);
// A line as the formatted print prints it: its first 255 characters, less
// trailing characters of codes 0 to 32, tabs as blanks.
QString PrintableLine(const QString& line);
// Index of the first line from `from` on that is too wide to print: longer
// than 255 characters, or wider than `widthLimit` in the printer's canvas
// font once its trailing characters of codes 0 to 32 are removed (tabs
// measured as they stand). -1 when none is. Each line is measured at most once.
int FirstTooWideLine(const QStringList& lines, int from, int widthLimit, const TPrinter& printer);

// What the formatted print takes from the editor, gathered at the command.
struct TFormattedPrintText {
  QStringList Lines;  // the editing control's line list
  QFont Font;
  QColor FontColor = Qt::black;
  bool WordWrap = false;
  bool HeaderFooter = true;  // mnuHeaderFooter: title and page lines
  bool ForceMonoColor = false;
  QString Title;  // CurrentFilePath, empty when untitled
};

enum TPrintOutcome { prPrinted, prNothingToPrint, prStopped, prFailed, prCancelled };

// The formatted print: margins, optional title and "Page N of P" lines, the
// long-line question, the print dialog, the progress window with Cancel,
// copies printed within one job. Reports to the user through the services'
// message boxes; a failure of the printer never escapes Print. Uses the
// services' Printer, PrintDialogs, Boxes, Screen and Application, and
// `abortWindow`; owns none of them.
class TFormattedPrint {
 public:
  TFormattedPrint(const TServices& services, TAbortPrint98& abortWindow);

  TPrintDialog PrintDialog1;

  // Runs one print; `withDialog` says whether the print dialog is shown first.
  TPrintOutcome Print(const TFormattedPrintText& text, bool withDialog);
  bool UserCancel() const { return FUserCancel; }

 private:
  bool AbortForLongLines(const TFormattedPrintText& text, int widthLimit);
  void PrintCopies(const TFormattedPrintText& text, int copies);
  // How far a print got: what the failure path has to undo.
  struct TProgress {
    bool WindowShown = false;
    bool JobBegun = false;
  };
  TPrintOutcome Fail(const TProgress& progress);

  TServices FServices;
  TAbortPrint98& FAbortWindow;
  bool FUserCancel = false;
};
