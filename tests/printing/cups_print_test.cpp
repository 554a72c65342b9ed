// The editor's prints through the real TQtPrinter on a CUPS queue of a
// scheduler the test starts, read back from the PDF files the queue writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

#include "abort_print_form.h"
#include "page_geometry.h"
#include "pdf_text.h"
#include "print_dialogs.h"
#include "print_window_fixture.h"
#include "printer.h"
#include "printer_setup_form.h"
#include "private_cups.h"
#include "qt_print_internals.h"

namespace {

const QString kSample = QStringLiteral("AaBbCcDdEeXxYyZz");

class TCupsPrintTest : public TPrintWindowTest {
 protected:
  void SetUp() override {
    TPrintWindowTest::SetUp();
    if (HasFatalFailure()) return;
    const QString unavailable = Cups.Start();
    if (HasFailure()) return;
    if (!unavailable.isEmpty()) GTEST_SKIP() << unavailable.toStdString();
    QtPrinter = std::make_unique<TQtPrinter>();
    ASSERT_EQ(QtPrinter->Device().printerName(), TPrivateCups::Queue);
    Services.Printer = QtPrinter.get();
  }

  // Lines per page of the formatted print in the window's font, as the printer measures it.
  int LinesPerPageFor(TMainKelvo98& w) {
    QtPrinter->SetFont(w.Memo().font());
    const TPageGeometry g = PageGeometry(QtPrinter->PageWidth(), QtPrinter->PageHeight(), false);
    return LinesPerPage(g.U, QtPrinter->TextHeight(kSample));
  }

  static QString NumberedText(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("line %1").arg(i);
    return lines.join(u'\n');
  }

  TPrivateCups Cups;
  std::unique_ptr<TQtPrinter> QtPrinter;
};

using CupsPrint = TCupsPrintTest;

TEST_F(CupsPrint, FormattedPrintReachesTheQueueAsPagesWithTitleAndPageLines) {
  TMainKelvo98& w = StartWith(QString());
  const int perPage = LinesPerPageFor(w);
  ASSERT_GT(perPage, 10);
  w.Memo().setPlainText(NumberedText(2 * perPage + 1));
  w.Document().SetCurrentFile(TempPath("NOTES.TXT"));
  Button(w, "SpeedButtonPrint")->click();
  EXPECT_TRUE(Boxes.Boxes().empty());

  const QString pdf = Cups.TakeOutput();
  ASSERT_FALSE(pdf.isEmpty());
  EXPECT_EQ(PdfPageCount(pdf), 3);
  const QStringList pages = PdfText(pdf).split(u'\f');
  ASSERT_GE(pages.size(), 3);
  EXPECT_TRUE(pages[0].contains(TempPath("NOTES.TXT"))) << pages[0].left(300).toStdString();
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1 of 3")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("line %1").arg(perPage + 1)));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("line %1").arg(2 * perPage + 1)));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("Page 3 of 3")));
  const auto jobs = Cups.Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Title, "Kelvo98");
  EXPECT_EQ(jobs[0].State, 9);  // completed
  // The document is named after the document printed, not after the spool file.
  EXPECT_EQ(jobs[0].DocumentName, "NOTES.TXT");
}

TEST_F(CupsPrint, ATextEndingInALineBreakGetsNoBlankLastPage) {
  TMainKelvo98& w = StartWith(QString());
  const int perPage = LinesPerPageFor(w);
  w.Memo().setPlainText(NumberedText(perPage) + "\n");
  w.PrintCommands().mnuPrintClick(false);
  const QString pdf = Cups.TakeOutput();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Page 1 of 1")));
}

TEST_F(CupsPrint, TheOptionsTheDialogSetForTheQueueGoWithTheJob) {
  TMainKelvo98& w = StartWith(QString());
  w.Memo().setPlainText(NumberedText(LinesPerPageFor(w) + 1));
  // As the print dialog leaves them: two pages on each sheet.
  QtPrinter->Device().printEngine()->setProperty(QtPrintInternals::CupsOptions,
                                                 QStringList{"number-up", "2"});
  w.PrintCommands().mnuPrintClick(false);
  const QString pdf = Cups.TakeOutput();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Page 2 of 2")));
}

TEST_F(CupsPrint, CancelSendsNothingToTheQueue) {
  TMainKelvo98& w = StartWith(QString());
  w.Memo().setPlainText(NumberedText(5 * LinesPerPageFor(w)));
  TAbortPrint98& window = *w.PrintCommands().AbortPrint98();
  // Pressed as soon as the progress window is up and the print lets window messages through.
  QTimer cancel;
  cancel.callOnTimeout([&window, &cancel] {
    if (!window.isVisible()) return;
    cancel.stop();
    window.CancelBtn->click();
  });
  cancel.start(0);
  Button(w, "SpeedButtonPrint")->click();
  EXPECT_EQ(Boxes.Texts(), QStringList{"Printing aborted by user."});

  // The next print is the first job the queue ever sees.
  w.Memo().setPlainText(QStringLiteral("after the cancel"));
  Button(w, "SpeedButtonPrint")->click();
  const auto jobs = Cups.Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  const QString pdf = Cups.TakeOutput();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("after the cancel")));
}

TEST_F(CupsPrint, QuickPrintSelectionPrintAndEjectComeOutOfTheQueue) {
  TMainKelvo98& w = StartWith(QStringLiteral("first line\nsecond line"));
  Press(w, Qt::CTRL | Qt::Key_R);  // the question answered OK
  QString pdf = Cups.TakeOutput();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("first line")) && text.contains("second line"))
      << text.toStdString();

  w.Memo().SetSelStart(6);
  w.Memo().SetSelLength(11);  // "line\nsecond"
  Press(w, Qt::CTRL | Qt::Key_L);
  text = PdfText(Cups.TakeOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("second")));
  EXPECT_FALSE(text.contains(QStringLiteral("first")));

  Press(w, Qt::CTRL | Qt::Key_E);
  pdf = Cups.TakeOutput();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_TRUE(PdfText(pdf).trimmed().isEmpty());
  // Two questions, no failure.
  EXPECT_EQ(Boxes.Boxes().size(), 2u);
  const auto jobs = Cups.Jobs();
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(jobs[0].Title, Application.Title());  // the quick print names the job
  for (const auto& job : jobs) EXPECT_EQ(job.DocumentName, "Untitled") << job.Id;
}

// Print Setup as the user answers it: the printer, the paper and the
// orientation hold for the prints that follow; Cancel changes nothing.
TEST_F(CupsPrint, PrintSetupChoosesThePrinterThePaperAndTheOrientation) {
  const QString second = QStringLiteral("Kelvo98Second");
  ASSERT_EQ(Cups.AddQueue(second), QString());
  TQtPrintDialogs dialogs(*QtPrinter);
  Services.PrintDialogs = &dialogs;
  TMainKelvo98& w = StartWith(QStringLiteral("some text"));
  QStringList printers, papers;
  const auto answer = [&](bool accept) {
    QTimer::singleShot(0, [&, accept] {
      auto* form = qobject_cast<TPrinterSetupForm*>(QApplication::activeModalWidget());
      ASSERT_NE(form, nullptr);
      printers.clear();
      for (int i = 0; i < form->cbxPrinter->count(); ++i) printers << form->cbxPrinter->itemText(i);
      form->cbxPrinter->setCurrentText(accept ? second : TPrivateCups::Queue);
      papers.clear();
      for (int i = 0; i < form->cbxPaper->count(); ++i) papers << form->cbxPaper->itemText(i);
      form->cbxPaper->setCurrentIndex(form->cbxPaper->findText(accept ? "A5" : "A4"));
      (accept ? form->rbLandscape : form->rbPortrait)->setChecked(true);
      accept ? form->accept() : form->reject();
    });
    Item(w, "mnuPrintSetup")->trigger();
  };
  answer(true);
  EXPECT_TRUE(printers.contains(TPrivateCups::Queue) && printers.contains(second))
      << printers.join(", ").toStdString();
  EXPECT_TRUE(papers.contains("A5")) << papers.join(", ").toStdString();
  EXPECT_EQ(QtPrinter->Device().printerName(), second);
  EXPECT_EQ(QtPrinter->Orientation(), poLandscape);
  EXPECT_TRUE(QtPrinter->Device().pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
  answer(false);
  EXPECT_EQ(QtPrinter->Device().printerName(), second);
  EXPECT_EQ(QtPrinter->Orientation(), poLandscape);

  // The next print goes to the chosen printer, laid out on the paper turned.
  EXPECT_GT(QtPrinter->PageWidth(), QtPrinter->PageHeight());
  w.PrintCommands().mnuPrintClick(false);
  EXPECT_TRUE(Boxes.Boxes().empty());
  const auto jobs = Cups.Jobs(second);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].State, 9);
  EXPECT_TRUE(Cups.Jobs().empty());
  const QString info = PdfToolOutput("pdfinfo", {Cups.OutputOf(second)});
  EXPECT_TRUE(info.contains("(A5)")) << info.toStdString();
}

TEST_F(CupsPrint, EveryPrintTellsThatThePrintServiceIsDown) {
  TMainKelvo98& w = StartWith(QString());
  w.Memo().setPlainText(NumberedText(3 * LinesPerPageFor(w)));
  // The service stops while the formatted print sends its pages: the job cannot be handed over.
  QTimer stop;
  stop.callOnTimeout([this, &w, &stop] {
    if (!w.PrintCommands().AbortPrint98()->isVisible()) return;
    stop.stop();
    Cups.Stop();
  });
  stop.start(0);
  Button(w, "SpeedButtonPrint")->click();
  ASSERT_FALSE(stop.isActive());
  ASSERT_EQ(Boxes.Texts(), QStringList{"Printing malfunction, try again."});
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtWarning);
  EXPECT_FALSE(w.PrintCommands().AbortPrint98()->isVisible());
  Boxes.Clear();
  w.Memo().setPlainText(QStringLiteral("some text"));

  // Quick print, selection print and eject, the service down before they begin: the error
  // box with the service's own text.
  const auto failure = [this](const char* command) {
    ASSERT_FALSE(Boxes.Boxes().empty()) << command;
    const auto& box = Boxes.Boxes().back();
    EXPECT_EQ(box.Type, mtError) << command;
    EXPECT_TRUE(box.Text.startsWith("Cannot reach the print service at "))
        << command << ": " << box.Text.toStdString();
    Boxes.Clear();
  };
  Press(w, Qt::CTRL | Qt::Key_R);
  failure("quick print");
  w.Memo().SelectAll();
  Press(w, Qt::CTRL | Qt::Key_L);
  failure("selection print");
  EXPECT_EQ(w.Memo().SelLength(), 9);  // the selection stays as it was
  Press(w, Qt::CTRL | Qt::Key_E);
  failure("eject");

  // Once the service is back, the same printer prints again.
  ASSERT_TRUE(Cups.Start().isEmpty());
  Press(w, Qt::CTRL | Qt::Key_E);
  EXPECT_TRUE(Boxes.Boxes().empty());
  EXPECT_EQ(PdfPageCount(Cups.TakeOutput()), 1);
}

}  // namespace
