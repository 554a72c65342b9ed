// The main window's print commands: they gather the text and options, ask
// their questions and hand the work to the printing code.
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include "application.h"
#include "formattedprint.h"
#include "kelvo98u1.h"
#include "kelvo98u4.h"
#include "messages.h"
#include "plainprint.h"
#include "printdialogs.h"
#include "printer.h"
#include "richedit.h"

namespace {

const QString kProductName = QStringLiteral("Kelvo98");

// The control's line list as the formatted print takes it: with word wrap on,
// the lines as wrapped on screen; otherwise the text's own lines.
QStringList MemoLines(TRichEdit& memo) {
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

// Where a print went to a PDF file, the status bar's hint panel says so.
void ReportOutputFile(const TServices& services) {
  const QString file = services.Printer->OutputFileName();
  if (!file.isEmpty()) services.Application->SetHint(QStringLiteral("Printed to ") + file);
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

void TMainKelvo98::SetupPrinting() {
  FServices.Printer->SetTitle(kProductName);
  AbortPrint98 = new TAbortPrint98(*FServices.Printer, *FServices.Application, kProductName, this);
  connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrintClick(true); });
  connect(SpeedButtonPrint, &QToolButton::clicked, this, &TMainKelvo98::SpeedButtonPrintClick);
  connect(mnuPrintQuick, &QAction::triggered, this, &TMainKelvo98::mnuPrintQuickClick);
  connect(mnuPrintSelected, &QAction::triggered, this, &TMainKelvo98::mnuPrintSelectedClick);
  connect(EjectPrinterPage1, &QAction::triggered, this, &TMainKelvo98::EjectPrinterPage1Click);
  connect(mnuPrintSetup, &QAction::triggered, this, &TMainKelvo98::mnuPrintSetupClick);
}

void TMainKelvo98::mnuPrintClick(bool withDialog) {
  TFormattedPrintText text;
  text.Lines = MemoLines(*MainMemo);
  text.Font = MainMemo->font();
  text.FontColor = MainMemo->FontColor();
  text.WordWrap = MainMemo->WordWrap();
  text.HeaderFooter = mnuHeaderFooter->isChecked();
  text.ForceMonoColor = FForceMonoColor;
  text.Title = CurrentFilePath;
  FServices.Printer->SetDocumentName(CurrentDisplayName);
  if (TFormattedPrint(FServices, *AbortPrint98).Print(text, withDialog) == prPrinted)
    ReportOutputFile(FServices);
}

void TMainKelvo98::SpeedButtonPrintClick() {
  if (FPrintButtonSwap)
    mnuPrintQuickClick();
  else
    mnuPrintClick(false);
}

void TMainKelvo98::mnuPrintQuickClick() {
  if (FServices.Boxes->MessageDlg(
          QStringLiteral("Ready to print all text with long lines wrapped?"), mtConfirmation,
          mbOK | mbCancel) == mrCancel)
    return;
  FServices.Printer->SetDocumentName(CurrentDisplayName);
  RunReported(FServices, [this] {
    PrintMemoText(*FServices.Printer, MainMemo->GetTextBuf(), MainMemo->font(),
                  MainMemo->FontColor(), FServices.Application->Title());
  });
}

void TMainKelvo98::mnuPrintSelectedClick() {
  if (MainMemo->SelLength() == 0) {
    FServices.Boxes->MessageDlg(QStringLiteral("No text has been selected."), mtInformation, mbOK);
    return;
  }
  if (FServices.Boxes->MessageDlg(
          QStringLiteral("Ready to print highlighted text without formatting?"), mtConfirmation,
          mbOK | mbCancel) == mrCancel)
    return;
  FServices.Printer->SetDocumentName(CurrentDisplayName);
  const bool printed = RunReported(FServices, [this] {
    PrintSelectionText(*FServices.Printer, MainMemo->GetSelTextBuf(), MainMemo->font(),
                       MainMemo->FontColor(), FForceMonoColor);
  });
  if (!printed) return;  // the selection stays as it was
  MainMemo->SetSelStart(MainMemo->SelStart());
  UpdateSpeedButtons();
}

void TMainKelvo98::EjectPrinterPage1Click() {
  // A file has no sheet to feed: EjectPage writes nothing, so nothing is reported.
  if (FServices.Printer->PrintsToFile()) return;
  FServices.Printer->SetDocumentName(CurrentDisplayName);
  RunReported(FServices, [this] { EjectPage(*FServices.Printer); });
}

void TMainKelvo98::mnuPrintSetupClick() {
  TPrinterSetupDialog PrinterSetupDialog1;
  FServices.PrintDialogs->Execute(PrinterSetupDialog1);
}
