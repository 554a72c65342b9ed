#include "print_commands.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextLayout>

#include "abort_print_form.h"
#include "application.h"
#include "command_action.h"
#include "document.h"
#include "formatted_print.h"
#include "messages.h"
#include "plain_print.h"
#include "print_dialogs.h"
#include "printer.h"
#include "rich_edit.h"

namespace {

const QString kProductName = QStringLiteral("Kelvo98");

// The control's line list as the formatted print takes it: with word wrap on,
// the lines as wrapped on screen; otherwise the text's own lines.
QStringList ControlLines(TRichEdit& memo) {
  QStringList lines;
  const auto memoLines = memo.Lines();
  if (!memo.WordWrap()) {
    const int count = memoLines.Count();
    lines.reserve(count);
    for (int i = 0; i < count; ++i) lines << memoLines[i];
    return lines;
  }
  if (memo.GetTextLen() == 0) return lines;
  QAbstractTextDocumentLayout* layout = memo.document()->documentLayout();
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
    layout->blockBoundingRect(block);  // lays the block out where it has not been yet
    const QString text = block.text();
    const QTextLayout* wrapped = block.layout();
    if (!wrapped || wrapped->lineCount() == 0) {
      lines << text;
      continue;
    }
    for (int i = 0; i < wrapped->lineCount(); ++i) {
      const QTextLine line = wrapped->lineAt(i);
      lines << text.mid(line.textStart(), line.textLength());
    }
  }
  return lines;
}

// The lines to print: the control's line list less the empty line after a
// final line break, which is no line of the text (a file ending in a line
// break would otherwise get a blank last page when its lines fill the pages).
QStringList MemoLines(TRichEdit& memo) {
  QStringList lines = ControlLines(memo);
  if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
  return lines;
}

// Where a print went to a PDF file, the status bar's hint panel says so; where
// it did because there is no printer, a box says so too: the user who pressed
// Print expected paper.
void ReportOutputFile(const TServices& services) {
  const QString file = services.Printer->OutputFileName();
  if (file.isEmpty()) return;
  services.Application->SetHint(QStringLiteral("Printed to ") + file);
  if (!services.Printer->NoPrinterInstalled()) return;
  const QFileInfo info(file);
  services.Boxes->MessageDlg(
      QStringLiteral("No printer is installed. The text was printed to the PDF file \"%1\" in "
                     "the folder %2.")
          .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())),
      mtInformation, mbOK);
}

// Runs a plain print; a failure of the print service is reported with its own text,
// as the application reports any error a command does not handle. Returns whether
// the print went through.
template <typename TPrint>
bool RunReported(const TServices& services, TPrint print) {
  try {
    print();
  } catch (const std::exception& error) {
    services.Boxes->MessageDlg(QString::fromStdString(error.what()), mtError, mbOK);
    return false;
  }
  ReportOutputFile(services);
  return true;
}

}  // namespace

TPrintCommands::TPrintCommands(const TServices& services, TRichEdit& memo,
                               const TDocument& document, QWidget* window)
    : QObject(window),
      FServices(services),
      FMemo(memo),
      FDocument(document),
      FAbortPrint98(
          new TAbortPrint98(*services.Printer, *services.Application, kProductName, window)),
      FPrint(NewCommand(this, "mnuPrint", QStringLiteral("&Print"), {Qt::CTRL | Qt::Key_P},
                        QStringLiteral("Print all text with preset margins"))),
      FHeaderFooter(
          NewCheckCommand(this, "mnuHeaderFooter", QStringLiteral("Add &Title && PgNum"), true,
                          QStringLiteral("Add title and page number when printing text"))),
      FEjectPage(NewCommand(this, "EjectPrinterPage1", QStringLiteral("&Eject Page"),
                            {Qt::CTRL | Qt::Key_E}, QStringLiteral("Eject one page from printer"))),
      FPrintQuick(
          NewCommand(this, "mnuPrintQuick", QStringLiteral("P&rint Quick"), {Qt::CTRL | Qt::Key_R},
                     QStringLiteral("Print all text with lines wrapped and no formatting"))),
      FPrintSelected(NewCommand(this, "mnuPrintSelected", QStringLiteral("Print Se&lected"),
                                {Qt::CTRL | Qt::Key_L},
                                QStringLiteral("Print highlighted text without formatting"))),
      FPrintSetup(NewCommand(this, "mnuPrintSetup", QStringLiteral("Print Set&up..."), {},
                             QStringLiteral("Set up printer for printing"))),
      // The toolbar's Print prints without the dialog, or quickly: a command of its own.
      FPrintButton(NewCommand(this, "SpeedButtonPrint", QStringLiteral("Print"), {},
                              QStringLiteral("Print|"))) {
  FServices.Printer->SetTitle(kProductName);
  connect(FPrint, &QAction::triggered, this, [this] { mnuPrintClick(true); });
  connect(FEjectPage, &QAction::triggered, this, &TPrintCommands::EjectPrinterPage1Click);
  connect(FPrintQuick, &QAction::triggered, this, &TPrintCommands::mnuPrintQuickClick);
  connect(FPrintSelected, &QAction::triggered, this, &TPrintCommands::mnuPrintSelectedClick);
  connect(FPrintSetup, &QAction::triggered, this, &TPrintCommands::mnuPrintSetupClick);
  connect(FPrintButton, &QAction::triggered, this, &TPrintCommands::SpeedButtonPrintClick);
}

void TPrintCommands::NameTheJob() {
  FServices.Printer->SetDocumentName(FDocument.CurrentDisplayName());
  FServices.Printer->SetDocumentFile(FDocument.CurrentFilePath());
}

void TPrintCommands::mnuPrintClick(bool withDialog) {
  TFormattedPrintText text;
  text.Lines = MemoLines(FMemo);
  text.Font = FMemo.font();
  text.FontColor = FMemo.FontColor();
  text.WordWrap = FMemo.WordWrap();
  text.HeaderFooter = FHeaderFooter->isChecked();
  text.ForceMonoColor = FForceMonoColor;
  text.Title = FDocument.CurrentFilePath();
  NameTheJob();
  if (TFormattedPrint(FServices, *FAbortPrint98).Print(text, withDialog) == prPrinted)
    ReportOutputFile(FServices);
}

void TPrintCommands::SpeedButtonPrintClick() {
  if (FPrintButtonSwap)
    mnuPrintQuickClick();
  else
    mnuPrintClick(false);
}

void TPrintCommands::mnuPrintQuickClick() {
  if (FServices.Boxes->MessageDlg(
          QStringLiteral("Ready to print all text with long lines wrapped?"), mtConfirmation,
          mbOK | mbCancel) == mrCancel)
    return;
  NameTheJob();
  RunReported(FServices, [this] {
    PrintMemoText(*FServices.Printer, FMemo.GetTextBuf(), FMemo.font(), FMemo.FontColor(),
                  FServices.Application->Title());
  });
}

void TPrintCommands::mnuPrintSelectedClick() {
  if (FMemo.SelLength() == 0) {
    FServices.Boxes->MessageDlg(QStringLiteral("No text has been selected."), mtInformation, mbOK);
    return;
  }
  if (FServices.Boxes->MessageDlg(
          QStringLiteral("Ready to print highlighted text without formatting?"), mtConfirmation,
          mbOK | mbCancel) == mrCancel)
    return;
  NameTheJob();
  const bool printed = RunReported(FServices, [this] {
    PrintSelectionText(*FServices.Printer, FMemo.GetSelTextBuf(), FMemo.font(), FMemo.FontColor(),
                       FForceMonoColor);
  });
  if (!printed) return;  // the selection stays as it was
  FMemo.SetSelStart(FMemo.SelStart());
}

void TPrintCommands::EjectPrinterPage1Click() {
  // A file has no sheet to feed: EjectPage writes nothing, and says why.
  if (FServices.Printer->NoPrinterInstalled()) {
    FServices.Boxes->MessageDlg(QStringLiteral("No printer is installed."), mtWarning, mbOK);
    return;
  }
  if (FServices.Printer->PrintsToFile()) {
    FServices.Boxes->MessageDlg(
        QStringLiteral("The printer chosen is a PDF file: there is no page to eject."),
        mtInformation, mbOK);
    return;
  }
  NameTheJob();
  RunReported(FServices, [this] { EjectPage(*FServices.Printer); });
}

void TPrintCommands::mnuPrintSetupClick() {
  TPrinterSetupDialog PrinterSetupDialog1;
  FServices.PrintDialogs->Execute(PrinterSetupDialog1);
}
