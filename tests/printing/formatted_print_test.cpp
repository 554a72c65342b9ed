#include "formatted_print.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "page_geometry.h"
#include "print_fixture.h"

namespace {

const QString kLongLines = QStringLiteral(
    "Some lines are wider than the available print area.  Do you want to abort printing now so "
    "you can reformat your text?");

class TFormattedPrintTest : public TPrintFixture {
 protected:
  TFormattedPrintTest() {
    Text.Font = QFont(QStringLiteral("Liberation Mono"), 10);
    // Its 19 characters enter the expected title position below, so a title of another length
    // moves that number.
    Text.Title = QStringLiteral("/home/ann/NOTES.TXT");
  }

  TPrintOutcome PrintLines(const QStringList& lines, bool withDialog = false) {
    Text.Lines = lines;
    return Print.Print(Text, withDialog);
  }

  // The page lines ("Page N of P") of the last job, page after page.
  QStringList PageLines() const {
    // Lines are picked by their first word, so a test using this must not print text that starts
    // with "Page ".
    QStringList found;
    for (const auto& page : Printer.LastJob().Pages)
      for (const auto& t : page)
        if (t.Text.startsWith(QStringLiteral("Page "))) found << t.Text;
    return found;
  }

  // Settings stay between prints of one test, so loops over cases have to set again whatever an
  // earlier case changed.
  TFormattedPrintText Text;
  TFormattedPrint Print{Services, AbortPrint98};
};

using FormattedPrint = TFormattedPrintTest;

TEST_F(FormattedPrint, BlankTextSaysNothingToPrintAndShowsNoDialog) {
  // Blanks, tabs, empty lines and a NUL all count as no text. The dialog is asked for here, yet
  // must not appear, so this check comes before it.
  EXPECT_EQ(PrintLines({"   ", "\t", "", QString(QChar(0))}, true), prNothingToPrint);
  ASSERT_EQ(Boxes.Texts(), QStringList{"No text available to print."});
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtInformation);
  EXPECT_EQ(Boxes.Boxes()[0].Buttons, TMsgDlgButtons(mbOK));
  EXPECT_EQ(Dialogs.PrintShown, 0);
  EXPECT_TRUE(Printer.Jobs.empty());
}

TEST_F(FormattedPrint, LetterPageCarriesTitleLinesAndPageLineAtTheirDots) {
  ASSERT_EQ(PrintLines({"first", "second", "third"}), prPrinted);
  const auto& job = Printer.LastJob();
  ASSERT_EQ(job.Pages.size(), 1u);
  EXPECT_TRUE(job.Ended);
  EXPECT_FALSE(job.Aborted);
  const auto& texts = job.Pages[0];
  ASSERT_EQ(texts.size(), 5u);
  // Title: 19 characters of 25 dots, centred; y = q = 75.
  EXPECT_EQ(texts[0].Text, Text.Title);
  // 2550 - 475 = 2075, and half of that is 1037.
  EXPECT_EQ(texts[0].X, (2550 - 19 * 25) / 2);
  EXPECT_EQ(texts[0].Y, 75);
  // The text starts at 3q = 225 and moves down one line height, 50, each time.
  const int ys[] = {225, 275, 325};
  const char* lines[] = {"first", "second", "third"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[1 + i].Text, lines[i]);
    EXPECT_EQ(texts[1 + i].X, 150);
    EXPECT_EQ(texts[1 + i].Y, ys[i]);
  }
  // The page line is centred on "Page  of  " (10 characters), y = 3300 - 2q.
  EXPECT_EQ(texts[4].Text, "Page 1 of 1");
  // The numbers are left out of the centring, so the line does not shift as they grow: x is 1150,
  // where the 11 characters really printed would give 1137.
  EXPECT_EQ(texts[4].X, (2550 - 10 * 25) / 2);
  EXPECT_EQ(texts[4].Y, 3150);
  EXPECT_EQ(texts[1].Font, Text.Font);
  EXPECT_TRUE(Boxes.Boxes().empty());
  EXPECT_FALSE(AbortPrint98.isVisible());
  EXPECT_FALSE(Printer.Printing());
}

TEST_F(FormattedPrint, WithoutHeaderFooterOnlyTheTextIsPrintedFromThreeQuarterInches) {
  Text.HeaderFooter = false;
  ASSERT_EQ(PrintLines(NumberedLines(3)), prPrinted);
  const auto texts = Printer.AllTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].Text, "line 1");
  // The same start as with a header: leaving the title out does not move the text up.
  EXPECT_EQ(texts[0].Y, 225);
}

TEST_F(FormattedPrint, UntitledDocumentPrintsAnEmptyTitleAtTheMiddle) {
  Text.Title.clear();
  ASSERT_EQ(PrintLines({"x"}), prPrinted);
  const auto texts = Printer.AllTexts();
  // The empty title is still sent, so the text lines keep their places in the recorded page.
  EXPECT_EQ(texts[0].Text, "");
  EXPECT_EQ(texts[0].X, 1275);
  EXPECT_EQ(texts[0].Y, 75);
}

TEST_F(FormattedPrint, LinesAreCutTrimmedAndTabsBecomeSingleBlanks) {
  Text.HeaderFooter = false;
  Printer.CharWidth = 5;  // narrow enough that only the length counts
  const QString long256 = QString(250, u'a') + QStringLiteral("bcdefg");
  // 256 characters of 5 dots are 1280, well within the 2325 allowed, and the question still comes:
  // a line longer than 255 characters raises it by its length alone.
  Boxes.Answer(mrNo);
  ASSERT_EQ(PrintLines({"a\tb\t\tc  \t ", long256, "   lead kept"}), prPrinted);
  const auto texts = Printer.AllTexts();
  ASSERT_EQ(texts.size(), 3u);
  // Each tab turns into one blank, so two tabs leave two; blanks at the end go, while those at the
  // start of a line stay.
  EXPECT_EQ(texts[0].Text, "a b  c");
  EXPECT_EQ(texts[1].Text, long256.left(255));
  EXPECT_EQ(texts[2].Text, "   lead kept");
  EXPECT_EQ(Boxes.Texts(), QStringList{kLongLines});
}

TEST_F(FormattedPrint, LongLineQuestionAndItsAnswers) {
  const QString tooWide(94, u'w');  // 94 x 25 = 2350 > L + W = 2325
  struct {
    const char* Name;
    QStringList Lines;
    bool WordWrap;
    bool Landscape;
    // Used in order, one per question. Yes stops the print. No prints and ends the check, so a
    // second wide line is not asked about. mrNone only goes on to the next line, so the third line
    // of that row asks again.
    std::vector<int> Answers;
    int Questions;
    bool Printed;
  } cases[] = {
      {"exactly L + W passes", {QString(93, u'w')}, false, false, {}, 0, true},
      {"trailing blanks are not measured",
       {QString(93, u'w') + "   \t"},
       false,
       false,
       {},
       0,
       true},
      {"one dot too wide asks; Yes stops", {tooWide}, false, false, {mrYes}, 1, false},
      {"No prints", {tooWide, tooWide}, false, false, {mrNo}, 1, true},
      {"no answer checks on from the next line",
       {tooWide, "ok", tooWide},
       false,
       false,
       {mrNone, mrNone},
       2,
       true},
      {"word wrap on skips the check", {QString(400, u'w')}, true, false, {}, 0, true},
      {"landscape skips the check", {QString(400, u'w')}, false, true, {}, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Boxes.Clear();
    Printer.Jobs.clear();
    Printer.Orient = c.Landscape ? poLandscape : poPortrait;
    Text.WordWrap = c.WordWrap;
    for (int answer : c.Answers) Boxes.Answer(answer);
    const TPrintOutcome outcome = PrintLines(c.Lines);
    EXPECT_EQ(Boxes.Texts().count(kLongLines), c.Questions);
    // Together with the count above, this shows that no other box appeared.
    EXPECT_EQ(Boxes.Texts().size(), c.Questions);
    EXPECT_EQ(outcome, c.Printed ? prPrinted : prStopped);
    EXPECT_EQ(Printer.Jobs.size(), c.Printed ? 1u : 0u);
    EXPECT_TRUE(Boxes.AllAnswersUsed());
    // The wait cursor has to be gone on every way out, also when the user stops the print.
    EXPECT_EQ(Screen.Cursor(), Qt::ArrowCursor);
  }
}

TEST_F(FormattedPrint, LongLineCheckMeasuresEachLineOnceAndStopsAtTheFirstTooWide) {
  QStringList lines = NumberedLines(1000);
  // Index 500 is the 501st line, hence 501 measurements below. The answer Yes ends the print
  // there, so no page layout adds to the count.
  lines[500] = QString(94, u'w');
  Boxes.Answer(mrYes);
  const int before = Printer.Measured;
  EXPECT_EQ(PrintLines(lines), prStopped);
  EXPECT_EQ(Printer.Measured - before, 501);
  ASSERT_GE(Screen.CursorHistory.size(), 2u);
  EXPECT_EQ(Screen.CursorHistory.front(), Qt::WaitCursor);
  EXPECT_EQ(Screen.Cursor(), Qt::ArrowCursor);
}

TEST_F(FormattedPrint, PaginationNumbersEveryPageOfTheTotal) {
  struct {
    // Both values of N fit the height less 450 dots, divided by the line height and rounded down:
    // 3000 / 50 = 60 and 2840 / 28 = 101. The second and third rows go one line past a full page.
    int Lines, PageHeight, LineHeight;
    QStringList Expected;
  } cases[] = {
      {120, 3450, 50, {"Page 1 of 2", "Page 2 of 2"}},                 // N = 60
      {121, 3450, 50, {"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}},  // N = 60
      {102, 3290, 28, {"Page 1 of 2", "Page 2 of 2"}},                 // N = 101
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Lines);
    Printer.Height = c.PageHeight;
    Printer.LineHeight = c.LineHeight;
    ASSERT_EQ(PrintLines(NumberedLines(c.Lines)), prPrinted);
    EXPECT_EQ(PageLines(), c.Expected);
    // The last page holds what is left, starting at y = T again.
    const auto& last = Printer.LastJob().Pages.back();
    const int perPage = c.Lines == 102 ? 101 : 60;
    const int left = c.Lines - perPage * (static_cast<int>(c.Expected.size()) - 1);
    // The two extra texts are the title and the page line.
    ASSERT_EQ(static_cast<int>(last.size()), left + 2);
    EXPECT_EQ(last[1].Text, QStringLiteral("line %1").arg(c.Lines - left + 1));
    EXPECT_EQ(last[1].Y, PageGeometry(2550, c.PageHeight, false).T);
  }
}

TEST_F(FormattedPrint, TwoCopiesOfThreePagesAreSixSheetsInOneJob) {
  Printer.Height = 3450;  // N = 60
  // The dialog is accepted with two copies; a 0 here stands for a cancelled dialog.
  Dialogs.Answers = {2};
  ASSERT_EQ(PrintLines(NumberedLines(150), true), prPrinted);
  EXPECT_EQ(Dialogs.PrintShown, 1);
  ASSERT_EQ(Printer.Jobs.size(), 1u);
  EXPECT_EQ(Printer.LastJob().Pages.size(), 6u);
  EXPECT_EQ(PageLines(), (QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 1 of 3",
                                      "Page 2 of 3", "Page 3 of 3"}));
  EXPECT_EQ(Printer.CopyCount, 1);  // the service makes no copies of its own
  // The fourth sheet starts the second copy from the top, so copies come as whole sets. Index 0 is
  // the title.
  EXPECT_EQ(Printer.LastJob().Pages[3][1].Text, "line 1");
}

TEST_F(FormattedPrint, CtrlPShowsTheDialogToolbarPrintDoesNot) {
  ASSERT_EQ(PrintLines({"x"}, false), prPrinted);
  EXPECT_EQ(Dialogs.PrintShown, 0);
  // A toolbar print that had nothing to print leaves the next dialog print alone.
  EXPECT_EQ(PrintLines({" "}, false), prNothingToPrint);
  Dialogs.Answers = {0};
  EXPECT_EQ(PrintLines({"x"}, true), prStopped);
  EXPECT_EQ(Dialogs.PrintShown, 1);
  EXPECT_EQ(Printer.Jobs.size(), 1u);
  EXPECT_EQ(Boxes.Texts(), QStringList{"No text available to print."});
}

TEST_F(FormattedPrint, TheDialogsPrinterAndOrientationAreUsedForThePages) {
  // Changes the printer while the dialog is up, as a user's choice would. The page has to be
  // measured after this, or the page line would land at the portrait position.
  Dialogs.OnExecute = [this] {
    Printer.Orient = poLandscape;
    Printer.Width = 3300;
    Printer.Height = 2550;
  };
  Boxes.Answer(mrNo);  // the check runs before the dialog, in portrait
  // 200 x 25 = 5000 dots, too wide for the portrait page the check still sees.
  ASSERT_EQ(PrintLines({QString(200, u'w')}, true), prPrinted);
  EXPECT_EQ(Boxes.Texts(), QStringList{kLongLines});
  const auto texts = Printer.AllTexts();
  EXPECT_EQ(texts.back().Text, "Page 1 of 1");
  EXPECT_EQ(texts.back().X, (3300 - 250) / 2);
  EXPECT_EQ(texts.back().Y, 2400);
}

TEST_F(FormattedPrint, WhiteAndForcedMonoPrintBlackOtherColoursAsTheyAre) {
  struct {
    QColor Font;
    bool ForceMono;
    QColor Printed;
  } cases[] = {
      {Qt::white, false, Qt::black},
      {Qt::red, false, Qt::red},
      {Qt::red, true, Qt::black},
      {QColor(0, 0, 128), false, QColor(0, 0, 128)},
  };
  for (const auto& c : cases) {
    Text.FontColor = c.Font;
    Text.ForceMonoColor = c.ForceMono;
    ASSERT_EQ(PrintLines({"x"}), prPrinted);
    // Goes over the title and the page line as well as the text, as they take the same colour.
    for (const auto& t : Printer.AllTexts())
      EXPECT_EQ(t.Color, c.Printed) << c.Font.name().toStdString();
  }
}

TEST_F(FormattedPrint, CancelOnPageTwoOfFiveAbortsThereAndTheNextPrintRunsNormally) {
  Printer.Height = 3450;  // N = 60
  int cancelledAt = 0;
  Printer.OnNewPage = [&](int starting) {
    EXPECT_TRUE(AbortPrint98.isVisible());
    // The hook gets the number of the page about to start, while PageNumber still gives the one
    // before it, so 3 here goes with 2 below.
    if (starting == 3) {  // page 2 is being sent
      cancelledAt = Printer.PageNumber();
      AbortPrint98.CancelBtn->click();
    }
  };
  EXPECT_EQ(PrintLines(NumberedLines(300)), prCancelled);
  EXPECT_EQ(cancelledAt, 2);
  const auto& job = Printer.LastJob();
  EXPECT_TRUE(job.Aborted);
  EXPECT_FALSE(job.Ended);
  EXPECT_TRUE(job.Pages.back().empty());  // nothing of page 3
  EXPECT_EQ(Boxes.Texts(), QStringList{"Printing aborted by user."});
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtInformation);
  // A flag left set would cancel the next print too.
  EXPECT_FALSE(Print.UserCancel());
  EXPECT_FALSE(AbortPrint98.isVisible());
  EXPECT_FALSE(Printer.Printing());

  // Otherwise the hook would press Cancel again in the second print.
  Printer.OnNewPage = nullptr;
  Boxes.Clear();
  EXPECT_EQ(PrintLines(NumberedLines(300)), prPrinted);
  EXPECT_EQ(Printer.LastJob().Pages.size(), 5u);
  EXPECT_TRUE(Printer.LastJob().Ended);
  EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(FormattedPrint, PrinterFailuresEndOnTheMalfunctionMessageAndLeaveThePrinterReady) {
  struct {
    const char* Name;
    bool FailBegin;
    int FailOnPage;
    // 6000 dots is taller than the page, so not even one line fits; that has to end as a failure
    // and not in a page count built on zero lines.
    int LineHeight;
  } cases[] = {
      {"no printer", true, 0, 50},
      {"failure on page 2", false, 2, 50},
      {"font too tall for one line", false, 0, 6000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Boxes.Clear();
    Printer.FailBeginDoc = c.FailBegin;
    Printer.FailOnPage = c.FailOnPage;
    Printer.LineHeight = c.LineHeight;
    EXPECT_EQ(PrintLines(NumberedLines(200)), prFailed);
    EXPECT_EQ(Boxes.Texts(), QStringList{"Printing malfunction, try again."});
    EXPECT_EQ(Boxes.Boxes()[0].Type, mtWarning);
    EXPECT_FALSE(Printer.Printing());
    EXPECT_FALSE(AbortPrint98.isVisible());
    // When BeginDoc fails there is no new job whose end could be checked.
    if (!c.FailBegin) {
      EXPECT_TRUE(Printer.LastJob().Aborted);
    }

    Printer.FailBeginDoc = false;
    Printer.FailOnPage = 0;
    Printer.LineHeight = 50;
    // The same objects print again at once, so the failure left no open job behind.
    EXPECT_EQ(PrintLines(NumberedLines(200)), prPrinted);
    EXPECT_TRUE(Printer.LastJob().Ended);
  }
}

TEST_F(FormattedPrint, APrintStartedWhileAnotherRunsLeavesThatOneAlone) {
  Printer.Height = 3450;
  bool nested = false;
  Printer.OnNewPage = [&](int) {
    // Allows one nested attempt only, which is why a single message box is expected.
    if (nested) return;
    nested = true;
    // A copy, so that the lines of the running print are not changed under it.
    TFormattedPrintText other = Text;
    other.Lines = QStringList{"other"};
    // The inner print is refused with the malfunction message, but must not abort the job it found
    // running: the outer one still ends normally.
    EXPECT_EQ(Print.Print(other, false), prFailed);
  };
  EXPECT_EQ(PrintLines(NumberedLines(120)), prPrinted);
  EXPECT_EQ(Printer.Jobs.size(), 1u);
  EXPECT_TRUE(Printer.LastJob().Ended);
  EXPECT_EQ(Boxes.Texts(), QStringList{"Printing malfunction, try again."});
}

}  // namespace
