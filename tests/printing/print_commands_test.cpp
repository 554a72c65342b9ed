/*
 * Drives the print commands of the main window through shortcuts, toolbar buttons, menu items and
 * direct calls, with doubles for the printer, dialogs and message boxes. A command may first ask a
 * question, then prints to the recording printer and may report through a box or the status bar
 * hint. The tests read back those boxes, jobs and hints. StartWith opens the window on a given
 * text, and the fixture's doubles are set before a command to cancel a question, make a job fail
 * or take the printer away.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>
#include <functional>

#include "abort_print_form.h"
#include "print_window_fixture.h"
#include "rich_edit.h"

namespace {

// Both texts are compared word for word with the box shown, so a change of wording in the program
// has to be made here too.
const QString kQuickQuestion = QStringLiteral("Ready to print all text with long lines wrapped?");
const QString kSelectionQuestion =
    QStringLiteral("Ready to print highlighted text without formatting?");

class TPrintCommandsTest : public TPrintWindowTest {
 protected:
  QStringList LastJobTexts() const {
    QStringList texts;
    for (const auto& t : Printer.AllTexts()) texts << t.Text;
    return texts;
  }
};

using PrintCommands = TPrintCommandsTest;

TEST_F(PrintCommands, CtrlPShowsThePrintDialogAndTheToolbarPrintsAtOnce) {
  TMainKelvo98& w = StartWith("alpha\nbeta");
  Press(w, Qt::CTRL | Qt::Key_P);
  EXPECT_EQ(PrintDialogs.PrintShown, 1);
  ASSERT_EQ(Printer.Jobs.size(), 1u);
  // Untitled: an empty title, then the lines, then the page line.
  EXPECT_EQ(LastJobTexts(), (QStringList{"", "alpha", "beta", "Page 1 of 1"}));
  EXPECT_EQ(Printer.LastJob().Title, "Kelvo98");

  Button(w, "SpeedButtonPrint")->click();
  // The count is still 1 from Ctrl+P, so the toolbar button printed without the dialog.
  EXPECT_EQ(PrintDialogs.PrintShown, 1);
  EXPECT_EQ(Printer.Jobs.size(), 2u);
  EXPECT_TRUE(Boxes.Boxes().empty());
  EXPECT_FALSE(w.PrintCommands().AbortPrint98()->isVisible());
}

TEST_F(PrintCommands, FormattedPrintTakesTheOptionsOfTheWindow) {
  TMainKelvo98& w = StartWith("one\ttwo  ");
  // With header and footer off neither a title nor a page line is printed, so the single text
  // recorded is the line itself.
  Item(w, "mnuHeaderFooter")->setChecked(false);
  w.PrintCommands().SetForceMonoColor(true);
  w.Memo().SetFontColor(Qt::red);
  w.Document().SetCurrentFile("/home/ann/NOTES.TXT");
  w.PrintCommands().mnuPrintClick(false);
  ASSERT_EQ(Printer.AllTexts().size(), 1u);
  const auto printed = Printer.AllTexts()[0];
  // The tab prints as one blank, and the blanks at the end of the line are dropped.
  EXPECT_EQ(printed.Text, "one two");
  // 225 is the top of the text area on a letter sheet at 300 dpi: three quarter inches of 75 dots.
  // Leaving out the header does not move the text up.
  EXPECT_EQ(printed.Y, 225);
  // The memo's colour is red, so black here comes from the forced mono colour.
  EXPECT_EQ(printed.Color, QColor(Qt::black));
  EXPECT_EQ(printed.Font.family(), w.Memo().font().family());
  EXPECT_EQ(Printer.LastJob().DocumentName, "NOTES.TXT");
}

TEST_F(PrintCommands, WithWordWrapTheLinesAreThoseOnScreen) {
  TMainKelvo98& w = StartWith(QString());
  w.resize(300, 300);
  // The wrapped lines depend on the memo's actual width, which Qt's layout settles once the window
  // is shown.
  w.show();
  w.Memo().SetWordWrap(true);
  w.Memo().setPlainText(QStringLiteral("word ").repeated(60) + "\nshort");
  Item(w, "mnuHeaderFooter")->setChecked(false);
  w.PrintCommands().mnuPrintClick(false);
  const QStringList texts = LastJobTexts();
  // The long line has 300 characters and must break at least once, which with "short" makes three
  // lines or more.
  ASSERT_GE(texts.size(), 3);
  EXPECT_TRUE(texts[0].startsWith("word word"));
  EXPECT_LT(texts[0].size(), 100);
  EXPECT_EQ(texts.last(), "short");
  EXPECT_TRUE(Boxes.Boxes().empty());  // word wrap on: no long-line question
}

TEST_F(PrintCommands, TheEmptyLineAfterAFinalLineBreakIsNotPrinted) {
  // The recording printer's page holds 57 lines.
  const QString full = QStringLiteral("line\n").repeated(56) + "line";
  // Only the one empty line after the final break is dropped. full + "\n\n" leaves 57 lines and a
  // blank one, so 58 lines need a second page, while full + "\n" still fits on one.
  const struct {
    const char* Case;
    QString Text;
    bool WordWrap;
    size_t Pages;
  } rows[] = {{"a full page", full, false, 1},
              {"a full page ending in a line break", full + "\n", false, 1},
              {"the same with word wrap on", full + "\n", true, 1},
              {"a blank line typed after it is a line", full + "\n\n", false, 2},
              {"one line more", full + "\nline", false, 2}};
  TMainKelvo98& w = StartWith(QString());
  for (const auto& row : rows) {
    w.Memo().SetWordWrap(row.WordWrap);
    w.Memo().setPlainText(row.Text);
    w.PrintCommands().mnuPrintClick(false);
    EXPECT_EQ(Printer.LastJob().Pages.size(), row.Pages) << row.Case;
    // A single arg() call replaces both %1 marks, giving "Page 2 of 2" for two pages. The page
    // line is the last text drawn on the page.
    EXPECT_EQ(Printer.LastJob().Pages.back().back().Text,
              QStringLiteral("Page %1 of %1").arg(row.Pages))
        << row.Case;
  }
  EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(PrintCommands, ToolbarPrintWithPrintButtonSwapAsksTheQuickPrintQuestion) {
  TMainKelvo98& w = StartWith("text");
  w.PrintCommands().SetPrintButtonSwap(true);
  // The answer serves for one box only. The next question, at the second click, gets OK again.
  Boxes.Answer(mrCancel);
  Button(w, "SpeedButtonPrint")->click();
  EXPECT_EQ(Boxes.Texts(), QStringList{kQuickQuestion});
  EXPECT_TRUE(Printer.Jobs.empty());

  Button(w, "SpeedButtonPrint")->click();  // answered OK
  ASSERT_EQ(Printer.Jobs.size(), 1u);
  EXPECT_EQ(Printer.LastJob().Title, Application.Title());
}

TEST_F(PrintCommands, QuickPrintIgnoresForceMonoColorAndSetsTheJobTitleForLaterPrints) {
  TMainKelvo98& w = StartWith("blue words");
  w.PrintCommands().SetForceMonoColor(true);
  w.Memo().SetFontColor(Qt::blue);
  Application.SetTitle("Kelvo98 - Untitled");
  Press(w, Qt::CTRL | Qt::Key_R);
  EXPECT_EQ(Boxes.Boxes().at(0).Type, mtConfirmation);
  EXPECT_EQ(Boxes.Boxes().at(0).Buttons, mbOK | mbCancel);
  EXPECT_EQ(LastJobTexts(), QStringList{"blue words"});
  // Blue stays blue although mono colour is forced: that option acts on the formatted and
  // selection prints, not on this one.
  EXPECT_EQ(Printer.AllTexts()[0].Color, QColor(Qt::blue));
  Item(w, "EjectPrinterPage1")->trigger();
  // Eject Page sets no title of its own here, so its job shows the one the quick print left on the
  // printer.
  EXPECT_EQ(Printer.LastJob().Title, "Kelvo98 - Untitled");
}

TEST_F(PrintCommands, PrintSelectedWithNothingSelectedOnlySaysSo) {
  TMainKelvo98& w = StartWith("text");
  Press(w, Qt::CTRL | Qt::Key_L);
  EXPECT_EQ(Boxes.Texts(), QStringList{"No text has been selected."});
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtInformation);
  EXPECT_TRUE(Printer.Jobs.empty());
}

TEST_F(PrintCommands, PrintSelectedPrintsThePartAndCollapsesTheSelectionToItsStart) {
  TMainKelvo98& w = StartWith("first line\nsecond line");
  // Offset 6 is the "l" of "line" in the first line. The length 11 is made up of 4 characters, the
  // line break and the 6 of "second".
  w.Memo().SetSelStart(6);
  w.Memo().SetSelLength(11);  // "line\nsecond"
  // Cut has to be enabled first, or finding it disabled at the end would prove nothing.
  ASSERT_TRUE(Button(w, "SpeedButtonCut")->isEnabled());
  w.Memo().SetFontColor(Qt::white);
  Boxes.Answer(mrCancel);
  w.PrintCommands().mnuPrintSelectedClick();
  EXPECT_TRUE(Printer.Jobs.empty());
  // A cancelled question leaves the selection as it was, so the same command can be run again at
  // once.
  EXPECT_EQ(w.Memo().SelLength(), 11);

  w.PrintCommands().mnuPrintSelectedClick();
  EXPECT_EQ(Boxes.Texts(), (QStringList{kSelectionQuestion, kSelectionQuestion}));
  EXPECT_EQ(LastJobTexts(), (QStringList{"line", "second"}));
  EXPECT_EQ(Printer.AllTexts()[0].Color, QColor(Qt::black));
  EXPECT_EQ(w.Memo().SelLength(), 0);
  EXPECT_EQ(w.Memo().SelStart(), 6);
  // The toolbar follows the collapsed selection at once.
  EXPECT_FALSE(Button(w, "SpeedButtonCut")->isEnabled());
  EXPECT_FALSE(Button(w, "SpeedButtonCopy")->isEnabled());
}

TEST_F(PrintCommands, PrintServiceFailuresShowTheirOwnTextAndKeepTheSelection) {
  TMainKelvo98& w = StartWith("some text");
  w.Memo().SelectAll();
  // The question comes before the job is begun, so it is still shown and answered OK. The failure
  // then brings a second box with the printer's own message.
  Printer.FailBeginDoc = true;
  w.PrintCommands().mnuPrintSelectedClick();
  EXPECT_EQ(Boxes.Texts(), (QStringList{kSelectionQuestion, "no printer"}));
  EXPECT_EQ(Boxes.Boxes()[1].Type, mtError);
  // The selection collapses only after a print that succeeded: all 9 characters of "some text" are
  // still selected.
  EXPECT_EQ(w.Memo().SelLength(), 9);
  Boxes.Clear();
  w.PrintCommands().EjectPrinterPage1Click();
  EXPECT_EQ(Boxes.Texts(), QStringList{"no printer"});
}

TEST_F(PrintCommands, EjectPageIsOneEmptyJobAndSetupShowsItsDialog) {
  TMainKelvo98& w = StartWith(QString());
  Press(w, Qt::CTRL | Qt::Key_E);
  ASSERT_EQ(Printer.Jobs.size(), 1u);
  EXPECT_TRUE(Printer.AllTexts().empty());
  EXPECT_TRUE(Boxes.Boxes().empty());
  Item(w, "mnuPrintSetup")->trigger();
  EXPECT_EQ(PrintDialogs.SetupShown, 1);
}

TEST_F(PrintCommands, APrintToAFileSaysWhereItWent) {
  TMainKelvo98& w = StartWith("text");
  // A non-empty output file is how the recording printer shows that the job went to a file.
  Printer.OutputFile = "/home/ann/Documents/Untitled.pdf";
  Button(w, "SpeedButtonPrint")->click();
  EXPECT_EQ(Application.Hint(), "Printed to /home/ann/Documents/Untitled.pdf");
}

// With no printer every print goes to a PDF file, and a box says which and
// where; Eject Page says there is no printer.
TEST_F(PrintCommands, WithNoPrinterABoxNamesThePdfAndEjectSaysThereIsNoPrinter) {
  TMainKelvo98& w = StartWith("some text");
  Printer.NoPrinter = true;
  // The box splits this path into file name and folder, while the status bar hint gives it whole.
  Printer.OutputFile = "/home/ann/Documents/Untitled (2).pdf";
  const QString written =
      "No printer is installed. The text was printed to the PDF file "
      "\"Untitled (2).pdf\" in the folder /home/ann/Documents.";
  // Each row lists the boxes in the order they must appear: the commands that ask first show their
  // question, and the note about the PDF comes after the print.
  const struct {
    const char* Command;
    std::function<void()> Run;
    QStringList Boxes;
  } commands[] = {
      {"toolbar Print", [&] { Button(w, "SpeedButtonPrint")->click(); }, {written}},
      {"File > Print", [&] { w.PrintCommands().mnuPrintClick(true); }, {written}},
      {"Print Quick", [&] { w.PrintCommands().mnuPrintQuickClick(); }, {kQuickQuestion, written}},
      {"Print Selected",
       [&] {
         // Selected anew right before the command, which prints nothing without a selection.
         w.Memo().SelectAll();
         w.PrintCommands().mnuPrintSelectedClick();
       },
       {kSelectionQuestion, written}},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.Command);
    // Boxes pile up from one command to the next, so they are cleared to leave just those of this
    // row.
    Boxes.Clear();
    c.Run();
    ASSERT_EQ(Boxes.Texts(), c.Boxes);
    EXPECT_EQ(Boxes.Boxes().back().Type, mtInformation);
    EXPECT_EQ(Application.Hint(), "Printed to /home/ann/Documents/Untitled (2).pdf");
  }
  // The count is taken after the four prints, so the checks below show that neither eject began a
  // job.
  const std::size_t jobs = Printer.Jobs.size();
  Boxes.Clear();
  w.PrintCommands().EjectPrinterPage1Click();
  ASSERT_EQ(Boxes.Texts(), QStringList{"No printer is installed."});
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtWarning);
  EXPECT_EQ(Printer.Jobs.size(), jobs);

  // With printers there but a PDF file chosen, Eject Page says why it does nothing.
  Printer.NoPrinter = false;
  Printer.ToFile = true;
  Boxes.Clear();
  w.PrintCommands().EjectPrinterPage1Click();
  EXPECT_EQ(Boxes.Texts(),
            QStringList{"The printer chosen is a PDF file: there is no page to eject."});
  EXPECT_EQ(Printer.Jobs.size(), jobs);
  // A chosen file needs no box: the status bar says where the print went.
  Boxes.Clear();
  // The output file is still set, but now a printer exists. The box therefore depends on having no
  // printer, not on printing to a file.
  Button(w, "SpeedButtonPrint")->click();
  EXPECT_TRUE(Boxes.Boxes().empty());
}

}  // namespace
