#include "print_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "printer.h"

namespace {

// Answers the print dialog that is about to open, after noting what it offers.
void AnswerPrintDialog(bool accept, QAbstractPrintDialog::PrintDialogOptions* offered) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    *offered = dialog->options();
    accept ? dialog->accept() : dialog->reject();
  });
}

TEST(QtPrintDialogs, OfferCopiesAndAPdfFileButNoRangeOrSelection) {
  QTemporaryDir documents;
  qputenv("XDG_DOCUMENTS_DIR", documents.path().toLocal8Bit());
  TQtPrinter printer(TQtPrinter::pdPdfFile);
  printer.SetDocumentName(QStringLiteral("NOTES.TXT"));
  TQtPrintDialogs dialogs(printer);
  TPrintDialog PrintDialog1;
  PrintDialog1.Copies = 1;
  QAbstractPrintDialog::PrintDialogOptions offered;

  AnswerPrintDialog(false, &offered);
  EXPECT_FALSE(dialogs.Execute(PrintDialog1));
  EXPECT_TRUE(offered & QAbstractPrintDialog::PrintToFile);
  EXPECT_FALSE(offered & QAbstractPrintDialog::PrintPageRange);
  EXPECT_FALSE(offered & QAbstractPrintDialog::PrintSelection);
  EXPECT_FALSE(offered & QAbstractPrintDialog::PrintCurrentPage);

  // The dialog proposed the file a print without it writes; once accepted, the
  // file stays the printer even for another document.
  const QString proposed = documents.filePath(QStringLiteral("NOTES.TXT.pdf"));
  EXPECT_EQ(printer.Device().outputFileName(), proposed);
  PrintDialog1.Copies = 3;
  AnswerPrintDialog(true, &offered);
  ASSERT_TRUE(dialogs.Execute(PrintDialog1));
  EXPECT_EQ(PrintDialog1.Copies, 3);
  EXPECT_EQ(printer.Copies(), 1);  // the print makes the copies, not the service
  printer.SetDocumentName(QStringLiteral("OTHER.TXT"));
  printer.BeginDoc();
  printer.EndDoc();
  EXPECT_EQ(printer.OutputFileName(), proposed);
  qunsetenv("XDG_DOCUMENTS_DIR");
}

}  // namespace
