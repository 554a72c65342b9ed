/*
 * Prints the editor's lines as pages within one printer job. Print refuses blank text, asks about
 * long lines, runs the dialog, then shows the progress window and opens the job; PrintCopies draws
 * the pages, and Fail clears up after an exception. Widths and heights are measured in the
 * printer's current font, so SetFont has to come before any measuring. FUserCancel tells Fail
 * whether the exception was a cancel or a malfunction.
 */
#include "formatted_print.h"

#include <algorithm>

#include "abort_print_form.h"
#include "application.h"
#include "messages.h"
#include "page_geometry.h"
#include "print_color.h"
#include "printer.h"
#include "screen.h"

namespace {

constexpr int kLongestLine = 255;
const QString kSample = QStringLiteral("AaBbCcDdEeXxYyZz");
const QString kPageLineTemplate = QStringLiteral("Page  of  ");

// The cancel of the print loop, on its way to the failure path.
struct TPrintCancelled : std::exception {};

bool IsBlankChar(QChar c) { return c.unicode() <= 32; }

// Counts up to the last character above code 32: "ab" followed by a blank and a tab gives 2, a
// line of blanks gives 0.
qsizetype TrimmedLength(const QString& line) {
  qsizetype n = line.size();
  while (n > 0 && IsBlankChar(line[n - 1])) --n;
  return n;
}

// An empty list counts as blank too, since all_of holds over nothing.
bool IsBlank(const QStringList& lines) {
  return std::all_of(lines.begin(), lines.end(), [](const QString& line) {
    return std::all_of(line.begin(), line.end(), IsBlankChar);
  });
}

TPageGeometry Geometry(const TPrinter& printer) {
  return PageGeometry(printer.PageWidth(), printer.PageHeight(),
                      printer.Orientation() == poLandscape);
}

}  // namespace

QString TabsToBlanks(const QString& line) {
  QString result = line;
  result.replace(u'\t', u' ');
  return result;
}

// Cutting comes before trimming, so a blank that becomes last at the cut goes as well: 254
// letters, a blank and more text come out as 254 characters.
QString PrintableLine(const QString& line) {
  const QString cut = line.left(kLongestLine);
  return TabsToBlanks(cut.left(TrimmedLength(cut)));
}

// The length test counts trailing blanks and comes before any measuring, so a line of 256 blanks
// is reported although nothing of it would show.
int FirstTooWideLine(const QStringList& lines, int from, int widthLimit, const TPrinter& printer) {
  for (int i = std::max(from, 0); i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.size() > kLongestLine) return i;
    const qsizetype trimmed = TrimmedLength(line);
    if (printer.TextWidth(trimmed == line.size() ? line : line.left(trimmed)) > widthLimit)
      return i;
  }
  return -1;
}

TFormattedPrint::TFormattedPrint(const TServices& services, TAbortPrint98& abortWindow)
    : FServices(services), FAbortWindow(abortWindow) {}

TPrintOutcome TFormattedPrint::Print(const TFormattedPrintText& text, bool withDialog) {
  FUserCancel = false;
  if (IsBlank(text.Lines)) {
    FServices.Boxes->MessageDlg(QStringLiteral("No text available to print."), mtInformation, mbOK);
    return prNothingToPrint;
  }
  TPrinter& printer = *FServices.Printer;
  TProgress progress;
  try {
    // A print started from the window while another one runs must not touch that one's job.
    if (printer.Printing()) throw TEPrinter(QStringLiteral("Printing in progress."));
    printer.SetFont(text.Font);
    // Asked only for unwrapped text in portrait. The limit comes from the printer as it is set
    // before the dialog, which may still change it.
    if (!text.WordWrap && printer.Orientation() == poPortrait &&
        AbortForLongLines(text, Geometry(printer).WidthLimit()))
      return prStopped;
    FServices.Screen->SetCursor(Qt::ArrowCursor);

    // PrintDialog1 outlives a single print, so the count left by an earlier run is reset before
    // the dialog shows it.
    PrintDialog1.Copies = 1;
    if (withDialog && !FServices.PrintDialogs->Execute(PrintDialog1)) return prStopped;
    FServices.Application->ProcessMessages();
    FAbortWindow.show();
    // Each progress flag is set only after its step has succeeded, so Fail undoes no more than was
    // done: if BeginDoc throws, the window is hidden but no job is aborted.
    progress.WindowShown = true;
    FServices.Application->ProcessMessages();

    // The copies are printed here, within one job; the service makes none of its own.
    const int copies = std::max(PrintDialog1.Copies, 1);
    printer.SetCopies(1);
    printer.BeginDoc();
    progress.JobBegun = true;
    PrintCopies(text, copies);
    printer.EndDoc();
    FAbortWindow.hide();
    return prPrinted;
  } catch (const std::exception&) {  // the printer's failures and the cancel alike
    return Fail(progress);
  }
}

bool TFormattedPrint::AbortForLongLines(const TFormattedPrintText& text, int widthLimit) {
  TScreen& screen = *FServices.Screen;
  for (int from = 0;;) {
    screen.SetCursor(Qt::WaitCursor);
    const int tooWide = FirstTooWideLine(text.Lines, from, widthLimit, *FServices.Printer);
    // The wait cursor is still on here; Print puts the arrow back as soon as this returns false.
    if (tooWide < 0) return false;
    screen.SetCursor(Qt::ArrowCursor);
    const int answer = FServices.Boxes->MessageDlg(
        QStringLiteral("Some lines are wider than the available print area.  Do you want to "
                       "abort printing now so you can reformat your text?"),
        mtWarning, mbYes | mbNo);
    if (answer == mrYes) return true;
    if (answer == mrNo) return false;
    // An answer other than Yes or No resumes the search after this line, so the question comes at
    // most once for each line that is too wide.
    from = tooWide + 1;
  }
}

void TFormattedPrint::PrintCopies(const TFormattedPrintText& text, int copies) {
  TPrinter& printer = *FServices.Printer;
  // The dialog may have changed the printer or its orientation.
  const TPageGeometry g = Geometry(printer);
  const int lineHeight = printer.TextHeight(kSample);
  const int titleX = CentredX(g.PageWidth, printer.TextWidth(text.Title));
  // Measured without the numbers, so the page line starts at the same x on every page, whatever
  // its digits.
  const int pageLineX = CentredX(g.PageWidth, printer.TextWidth(kPageLineTemplate));
  const int perPage = LinesPerPage(g.U, lineHeight);
  // Zero lines a page would make PageTotal divide by zero and keep the page loop below from
  // advancing. The job is already open, so Fail aborts it.
  if (perPage == 0) throw TEPrinter(QStringLiteral("The font is too tall for a page."));
  const int count = text.Lines.size();
  const int pages = PageTotal(count, perPage);

  for (int copy = 1; copy <= copies; ++copy) {
    printer.SetFont(text.Font);
    printer.SetFontColor(PrintColor(text.FontColor, text.ForceMonoColor));
    for (int page = 1, first = 0; first < count; ++page, first += perPage) {
      if (text.HeaderFooter) printer.TextOut(titleX, g.TitleY(), text.Title);
      const int end = std::min(count, first + perPage);
      for (int i = first, y = g.T; i < end; ++i, y += lineHeight)
        printer.TextOut(g.L, y, PrintableLine(text.Lines[i]));
      if (text.HeaderFooter)
        printer.TextOut(pageLineX, g.PageLineY(),
                        QStringLiteral("Page %1 of %2").arg(page).arg(pages));
      // Skipped only after the last page of the last copy, which would otherwise be followed by an
      // empty one: 2 copies of 3 pages call NewPage five times.
      if (copy < copies || end < count) printer.NewPage();
      if (!FAbortWindow.isVisible()) {
        printer.Abort();
        FServices.Application->ProcessMessages();
        FUserCancel = true;
        // Leaves both loops at once and skips EndDoc. JobBegun is still set, so Fail calls Abort a
        // second time for the same job.
        throw TPrintCancelled{};
      }
    }
    FServices.Application->ProcessMessages();
  }
}

TPrintOutcome TFormattedPrint::Fail(const TProgress& progress) {
  // Leave the printer and the window ready for the next print. The job is
  // aborted rather than ended, so what failed does not come out half-printed.
  if (progress.JobBegun) FServices.Printer->Abort();
  if (progress.WindowShown) FAbortWindow.hide();
  FServices.Screen->SetCursor(Qt::ArrowCursor);
  FServices.Application->ProcessMessages();
  // Copied because the flag is cleared before the return, which still has to tell a cancel from a
  // failure.
  const bool cancelled = FUserCancel;
  if (cancelled)
    FServices.Boxes->MessageDlg(QStringLiteral("Printing aborted by user."), mtInformation, mbOK);
  else
    FServices.Boxes->MessageDlg(QStringLiteral("Printing malfunction, try again."), mtWarning,
                                mbOK);
  FServices.Application->ProcessMessages();
  FUserCancel = false;
  return cancelled ? prCancelled : prFailed;
}
