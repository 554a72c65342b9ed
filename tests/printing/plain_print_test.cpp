/*
 * Runs the plain prints (quick print, selection print and page eject) and the text device beneath
 * them against a recording printer, then reads back the jobs it kept. The device is opened with
 * Rewrite, fed through Write and finished with Close, which ends the job. The page is only ten
 * characters by four lines, so wrapping and paging can be counted by hand.
 */
#include "plain_print.h"

#include <gtest/gtest.h>

#include "printer_text_device.h"
#include "recording_printer.h"

namespace {

class TPlainPrintTest : public testing::Test {
 protected:
  TPlainPrintTest() {
    Printer.Width = 250;   // ten characters of 25 dots
    Printer.Height = 200;  // four lines of 50 dots
  }

  // Pages count from 0 here, and only the last job is read.
  QStringList PageTexts(int page) const {
    QStringList texts;
    for (const auto& t : Printer.LastJob().Pages.at(page)) texts << t.Text;
    return texts;
  }

  TRecordingPrinter Printer;
  const QFont Font{QStringLiteral("Liberation Serif"), 12, QFont::Bold};
};

using PlainPrint = TPlainPrintTest;

TEST_F(PlainPrint, TextDeviceLaysLinesOutFromTheCornerWrappingAndPaging) {
  TPrinterTextDevice device(Printer);
  device.Rewrite();
  device.Write(QStringLiteral("one\r\ntwo words here\rx\ty"));
  // The second Write goes on in the line left open by the first: "x", the tab to column 8, "y" and
  // "z" fill exactly ten characters. That is the fourth row, so the long word starts a new page.
  device.Write(QStringLiteral("z") + QChar::ParagraphSeparator +
               QStringLiteral("abcdefghijklmnop"));
  device.Writeln();
  device.Close();
  const auto& job = Printer.LastJob();
  EXPECT_TRUE(job.Ended);
  ASSERT_EQ(job.Pages.size(), 2u);
  // "two words here" breaks after its last blank that fits; "x\ty" tabs to column 8;
  // a word longer than the page breaks inside itself.
  EXPECT_EQ(PageTexts(0), (QStringList{"one", "two words ", "here", "x       yz"}));
  EXPECT_EQ(PageTexts(1), (QStringList{"abcdefghij", "klmnop"}));
  const int ys[] = {0, 50, 100, 150};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(job.Pages[0][i].X, 0);
    EXPECT_EQ(job.Pages[0][i].Y, ys[i]);
  }
  EXPECT_EQ(job.Pages[1][0].Y, 0);
}

TEST_F(PlainPrint, BlankLinesAtThePageEndStartNoSheetOfTheirOwn) {
  TPrinterTextDevice device(Printer);
  device.Rewrite();
  // The four letters fill the page. The blank lines after them draw nothing, so no second page is
  // begun.
  device.Write(QStringLiteral("a\nb\nc\nd\n\n\n"));
  device.Close();
  EXPECT_EQ(Printer.LastJob().Pages.size(), 1u);

  device.Rewrite();
  // "c" is on row 3, and the two blank lines take row 4 and the first row of page 2. So "f" lands
  // on that page's second row, at Y = 50.
  device.Write(QStringLiteral("a\nb\nc\n\n\nf"));  // the blank lines carry over
  device.Close();
  ASSERT_EQ(Printer.LastJob().Pages.size(), 2u);
  EXPECT_EQ(Printer.LastJob().Pages[1][0].Y, 50);
}

TEST_F(PlainPrint, AFailureInsideTheDeviceAbortsItsJob) {
  // Four lines fit a page, so the fifth asks for page 2 and fails there. The exception must reach
  // the caller with the job already aborted.
  Printer.FailOnPage = 2;
  EXPECT_THROW(PrintSelectionText(Printer, QStringLiteral("1\n2\n3\n4\n5"), Font, Qt::black, false),
               TEPrinter);
  EXPECT_FALSE(Printer.Printing());
  EXPECT_TRUE(Printer.LastJob().Aborted);
}

TEST_F(PlainPrint, QuickPrintSetsTheJobTitleAndWrapsWithTheControlsFont) {
  Printer.SetTitle(QStringLiteral("Kelvo98"));
  PrintMemoText(Printer, QStringLiteral("short\nthis line is long"), Font, Qt::blue,
                QStringLiteral("Kelvo98 - NOTES.TXT"));
  EXPECT_EQ(Printer.Title(), "Kelvo98 - NOTES.TXT");
  EXPECT_EQ(Printer.LastJob().Title, "Kelvo98 - NOTES.TXT");
  EXPECT_EQ(PageTexts(0), (QStringList{"short", "this line ", "is long"}));
  for (const auto& t : Printer.AllTexts()) {
    EXPECT_EQ(t.Font, Font);
    EXPECT_EQ(t.Color, QColor(Qt::blue));
  }
}

TEST_F(PlainPrint, SelectionPrintsWhiteAndForcedMonoAsBlackAndQuickPrintsWhiteAsBlack) {
  // White would not show on paper, so it becomes black with or without ForceMono.
  struct {
    QColor Font;
    bool ForceMono;
    QColor Selection;
  } cases[] = {{Qt::white, false, Qt::black},
               {Qt::blue, false, Qt::blue},
               {Qt::blue, true, Qt::black},
               {Qt::black, true, Qt::black}};
  for (const auto& c : cases) {
    PrintSelectionText(Printer, QStringLiteral("sel"), Font, c.Font, c.ForceMono);
    // AllTexts covers the last job only, so its first entry belongs to this case and not to an
    // earlier one.
    EXPECT_EQ(Printer.AllTexts().at(0).Color, c.Selection);
  }
  PrintMemoText(Printer, QStringLiteral("q"), Font, Qt::white, QString());
  EXPECT_EQ(Printer.AllTexts().at(0).Color, QColor(Qt::black));
}

TEST_F(PlainPrint, SelectionPrintsAsPlainLinesInOneJob) {
  PrintSelectionText(Printer, QStringLiteral("end of a line\nand"), Font, Qt::black, false);
  ASSERT_EQ(Printer.Jobs.size(), 1u);
  EXPECT_TRUE(Printer.LastJob().Ended);
  EXPECT_EQ(PageTexts(0), (QStringList{"end of a ", "line", "and"}));
}

TEST_F(PlainPrint, EjectPageIsOneEmptyJob) {
  EjectPage(Printer);
  ASSERT_EQ(Printer.Jobs.size(), 1u);
  EXPECT_TRUE(Printer.LastJob().Ended);
  ASSERT_EQ(Printer.LastJob().Pages.size(), 1u);
  // The job begins with a page of its own, so an empty job is enough to feed one sheet.
  EXPECT_TRUE(Printer.LastJob().Pages[0].empty());
}

}  // namespace
