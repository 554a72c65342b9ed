#include "print_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "printer.h"
#include "printer_setup_form.h"
#include "private_cups.h"
#include "qt_print_internals.h"

namespace {

// What the open print dialog showed, noted before it was answered.
struct TOffered {
  QAbstractPrintDialog::PrintDialogOptions Options;
  QString Printer;      // the destination it opened on
  bool Range = true;    // page range and page set
  bool Reverse = true;  // reverse order
  bool Copies = false;
  QString NoPrinter;  // the line saying that no printer is installed, if shown
};

bool Shown(const QWidget& dialog, const char* name) {
  const auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
  return widget && widget->isVisibleTo(&dialog);
}

// Answers the print dialog about to open, after expanding its options (as the
// user would, to see them) and, if given, doing `beforeAnswer` in it.
void AnswerPrintDialog(bool accept, TOffered* offered,
                       const std::function<void(QPrintDialog&)>& beforeAnswer = {}) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    for (auto* button : dialog->findChildren<QPushButton*>())
      if (button->text().contains(QStringLiteral("Options"))) button->click();
    if (beforeAnswer) beforeAnswer(*dialog);
    offered->Options = dialog->options();
    offered->Printer =
        dialog->findChild<QComboBox*>(QLatin1String(QtPrintInternals::Printers))->currentText();
    offered->Range =
        Shown(*dialog, QtPrintInternals::PrintRange) || Shown(*dialog, QtPrintInternals::PageSet);
    offered->Reverse = Shown(*dialog, QtPrintInternals::Reverse);
    offered->Copies = Shown(*dialog, QtPrintInternals::Copies);
    const auto* noPrinter = dialog->findChild<QLabel*>(QStringLiteral("noPrinterLabel"));
    offered->NoPrinter =
        noPrinter && noPrinter->isVisibleTo(dialog) ? noPrinter->text() : QString();
    accept ? dialog->accept() : dialog->reject();
  });
}

// Selects `name` in the dialog's list of printers, as a click there would.
void Choose(QPrintDialog& dialog, const QString& name) {
  auto* printers = dialog.findChild<QComboBox*>(QLatin1String(QtPrintInternals::Printers));
  printers->setCurrentIndex(printers->findText(name));
}

class TQtPrintDialogsTest : public testing::Test {
 protected:
  TQtPrintDialogsTest() { qputenv("XDG_DOCUMENTS_DIR", Documents.path().toLocal8Bit()); }
  ~TQtPrintDialogsTest() override { qunsetenv("XDG_DOCUMENTS_DIR"); }

  TPrivateCups Cups;  // not started: no print service answers
  QTemporaryDir Documents;
  TPrintDialog PrintDialog1;
  TOffered Offered;
};

using QtPrintDialogs = TQtPrintDialogsTest;

TEST_F(QtPrintDialogs, WithoutAPrinterTheyOfferCopiesAndAPdfFileButNoRangeOrderOrSelection) {
  TQtPrinter printer;
  ASSERT_TRUE(printer.PrintsToFile());
  printer.SetDocumentName(QStringLiteral("NOTES.TXT"));
  TQtPrintDialogs dialogs(printer);

  AnswerPrintDialog(false, &Offered);
  EXPECT_FALSE(dialogs.Execute(PrintDialog1));
  EXPECT_TRUE(Offered.Options & QAbstractPrintDialog::PrintToFile);
  EXPECT_FALSE(Offered.Options & QAbstractPrintDialog::PrintPageRange);
  EXPECT_FALSE(Offered.Options & QAbstractPrintDialog::PrintSelection);
  EXPECT_FALSE(Offered.Options & QAbstractPrintDialog::PrintCurrentPage);
  EXPECT_FALSE(Offered.Range);
  EXPECT_FALSE(Offered.Reverse);
  EXPECT_TRUE(Offered.Copies);
  EXPECT_EQ(Offered.NoPrinter,
            "No printer is installed: the text can only be printed to a PDF file.");

  // The dialog proposed the file a print without it writes; once accepted, the
  // file stays the printer even for another document.
  const QString proposed = Documents.filePath(QStringLiteral("NOTES.TXT.pdf"));
  EXPECT_EQ(printer.Device().outputFileName(), proposed);
  PrintDialog1.Copies = 3;
  AnswerPrintDialog(true, &Offered);
  ASSERT_TRUE(dialogs.Execute(PrintDialog1));
  EXPECT_EQ(PrintDialog1.Copies, 3);
  EXPECT_EQ(printer.Copies(), 1);  // the print makes the copies, not the service
  printer.SetDocumentName(QStringLiteral("OTHER.TXT"));
  printer.BeginDoc();
  printer.EndDoc();
  EXPECT_EQ(printer.OutputFileName(), proposed);
}

TEST_F(QtPrintDialogs, WithAQueueTheyOpenOnTheChosenDestinationAndOfferNoRangeOrOrder) {
  const QString unavailable = Cups.Start();
  if (HasFailure()) return;
  if (!unavailable.isEmpty()) GTEST_SKIP() << unavailable.toStdString();
  TQtPrinter printer;
  ASSERT_FALSE(printer.PrintsToFile());
  printer.SetDocumentName(QStringLiteral("NOTES.TXT"));
  TQtPrintDialogs dialogs(printer);

  // On the queue, where Qt's dialog would offer what the queue could do itself.
  AnswerPrintDialog(true, &Offered);
  ASSERT_TRUE(dialogs.Execute(PrintDialog1));
  EXPECT_EQ(Offered.Printer, TPrivateCups::Queue);
  EXPECT_EQ(Offered.NoPrinter, "");
  EXPECT_FALSE(Offered.Range);
  EXPECT_FALSE(Offered.Reverse);
  EXPECT_TRUE(Offered.Copies);
  const QStringList jobOptions =
      printer.Device().printEngine()->property(QtPrintInternals::CupsOptions).toStringList();
  // What the dialog set up for the queue is kept where the printer reads it for the job.
  EXPECT_TRUE(jobOptions.contains(QStringLiteral("number-up")))
      << jobOptions.join(' ').toStdString();
  for (const char* option : {"page-ranges", "page-set", "outputorder"})
    EXPECT_FALSE(jobOptions.contains(QLatin1String(option))) << option;

  // The PDF file chosen there is where the dialog opens the next time.
  AnswerPrintDialog(true, &Offered, [](QPrintDialog& dialog) {
    auto* printers = dialog.findChild<QComboBox*>(QLatin1String(QtPrintInternals::Printers));
    printers->setCurrentIndex(printers->count() - 1);
  });
  ASSERT_TRUE(dialogs.Execute(PrintDialog1));
  ASSERT_TRUE(printer.PrintsToFile());
  // The file proposed is the one a print without the dialog would write.
  EXPECT_EQ(printer.Device().outputFileName(), Documents.filePath(QStringLiteral("NOTES.TXT.pdf")));
  const QString pdfEntry = Offered.Printer;
  AnswerPrintDialog(false, &Offered);
  EXPECT_FALSE(dialogs.Execute(PrintDialog1));
  EXPECT_TRUE(printer.PrintsToFile());  // cancelled: still the file
  EXPECT_EQ(Offered.Printer, pdfEntry);
  EXPECT_NE(Offered.Printer, TPrivateCups::Queue);
  EXPECT_FALSE(Offered.Range);

  // And back to the queue.
  AnswerPrintDialog(true, &Offered,
                    [](QPrintDialog& dialog) { Choose(dialog, TPrivateCups::Queue); });
  ASSERT_TRUE(dialogs.Execute(PrintDialog1));
  EXPECT_FALSE(printer.PrintsToFile());
  EXPECT_EQ(printer.Device().printerName(), TPrivateCups::Queue);
}

// Without a printer Print Setup offers the PDF file and the usual papers; the
// paper and the orientation chosen go onto the device, which still writes a file.
TEST(PrinterSetupForm, WithoutAPrinterItOffersThePdfFileAndTheUsualPapers) {
  QPrinter device;
  device.setOutputFormat(QPrinter::PdfFormat);
  device.setPageSize(QPageSize(QPageSize::A4));
  TPrinterSetupForm form(device, {});
  ASSERT_EQ(form.cbxPrinter->count(), 1);
  EXPECT_EQ(form.cbxPrinter->currentText(), "PDF file");
  EXPECT_EQ(form.cbxPaper->currentText(), QPageSize(QPageSize::A4).name());
  EXPECT_TRUE(form.rbPortrait->isChecked());
  form.cbxPaper->setCurrentIndex(form.cbxPaper->findText(QPageSize(QPageSize::Letter).name()));
  form.rbLandscape->setChecked(true);
  EXPECT_FALSE(form.Apply(device));
  EXPECT_EQ(device.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(device.pageLayout().pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(device.pageLayout().orientation(), QPageLayout::Landscape);
}

}  // namespace
