// The real print path: TQtPrinter writing PDF files, read back with poppler-utils.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "abort_print_form.h"
#include "answered_print_dialogs.h"
#include "doubles.h"
#include "formatted_print.h"
#include "page_geometry.h"
#include "pdf_text.h"
#include "plain_print.h"
#include "printer.h"
#include "recorded_boxes.h"

namespace {

// Fixture for real prints into a temporary documents folder. The dialogs, boxes, screen and
// application are test doubles, while the printer, the progress form and the formatted print are
// the real ones.
class TPdfPrintTest : public testing::Test {
 protected:
  TPdfPrintTest() {
    // Printer is already built when this body runs, so the folder has to be looked up when a job
    // begins, not when the printer is made.
    qputenv("XDG_DOCUMENTS_DIR", Documents.path().toLocal8Bit());
    Text.Font = QFont(QStringLiteral("Liberation Mono"), 10);
    Text.Title = QStringLiteral("/tmp/NOTES.TXT");
  }
  ~TPdfPrintTest() override { qunsetenv("XDG_DOCUMENTS_DIR"); }

  // Lines per page as the printer measures them.
  int LinesPerPageNow() {
    // The font has to be set before TextHeight measures with it. The count depends on the
    // installed fonts and the paper, so tests derive their line numbers from it instead of fixing
    // them.
    Printer.SetFont(Text.Font);
    const TPageGeometry g = PageGeometry(Printer.PageWidth(), Printer.PageHeight(), false);
    return LinesPerPage(g.U, Printer.TextHeight(QStringLiteral("AaBbCcDdEeXxYyZz")));
  }

  // A file that cannot be opened gives the same empty array as an empty one, so callers assert
  // that the bytes are not empty before they compare with them.
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // What the documents folder holds, hidden files too.
  QStringList Entries() const {
    // Hidden files are listed so that a partial file under a dot name would show up too.
    return QDir(Documents.path())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  static QStringList NumberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("line %1\tend").arg(i);
    return lines;
  }

  QTemporaryDir Documents;
  TQtPrinter Printer{TQtPrinter::pdPdfFile};
  TTestApplication Application;
  TRecordedBoxes Boxes;
  TFixedScreen Screen;
  TAnsweredPrintDialogs Dialogs;
  // Members are built in declaration order, so this must stay below the objects it points to and
  // above AbortPrint98 and Print, which are built from those objects and from Services.
  TServices Services = [this] {
    TServices services;
    services.Application = &Application;
    services.Boxes = &Boxes;
    services.Screen = &Screen;
    services.Printer = &Printer;
    services.PrintDialogs = &Dialogs;
    return services;
  }();
  TAbortPrint98 AbortPrint98{Printer, Application, QStringLiteral("Kelvo98")};
  TFormattedPrint Print{Services, AbortPrint98};
  TFormattedPrintText Text;
};

using PdfPrint = TPdfPrintTest;

TEST_F(PdfPrint, FormattedPrintWritesThePagesAndTheirTextToTheDocumentsPdf) {
  const int perPage = LinesPerPageNow();
  ASSERT_GT(perPage, 10);
  // One line more than two full pages forces a third: with 57 lines a page, 115 lines fall as 57,
  // 57 and 1.
  Text.Lines = NumberedLines(2 * perPage + 1);
  Printer.SetDocumentName(QStringLiteral("NOTES.TXT"));
  ASSERT_EQ(Print.Print(Text, false), prPrinted);
  const QString pdf = Documents.filePath(QStringLiteral("NOTES.TXT.pdf"));
  EXPECT_EQ(Printer.OutputFileName(), pdf);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  EXPECT_EQ(PdfPageCount(pdf), 3);
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("/tmp/NOTES.TXT"))) << text.left(300).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("line 1 end")));
  EXPECT_TRUE(text.contains(QStringLiteral("line %1 end").arg(2 * perPage + 1)));
  EXPECT_TRUE(text.contains(QStringLiteral("Page 3 of 3")));
  EXPECT_TRUE(Boxes.Boxes().empty());

  // A later print of the same document, or a quick print, never replaces a
  // file: it takes the next free name.
  Text.Lines = NumberedLines(3);
  ASSERT_EQ(Print.Print(Text, false), prPrinted);
  EXPECT_EQ(Printer.OutputFileName(), Documents.filePath(QStringLiteral("NOTES.TXT (2).pdf")));
  EXPECT_EQ(PdfPageCount(Printer.OutputFileName()), 1);
  // The title passed here is "K", yet the file is still named after the document name set earlier
  // on the printer. With two names taken, the next free one is "(3)".
  PrintMemoText(Printer, QStringLiteral("quick"), Text.Font, Qt::black, QStringLiteral("K"));
  EXPECT_EQ(Printer.OutputFileName(), Documents.filePath(QStringLiteral("NOTES.TXT (3).pdf")));
  EXPECT_EQ(PdfPageCount(pdf), 3);
  // Sorted by name, a blank comes before a full stop, so the numbered files stand ahead of
  // "NOTES.TXT.pdf".
  EXPECT_EQ(Entries(), (QStringList{"NOTES.TXT (2).pdf", "NOTES.TXT (3).pdf", "NOTES.TXT.pdf"}));
}

TEST_F(PdfPrint, UntitledPlainPrintsGoToUntitledPdf) {
  // No document name has been set on the printer, so the file cannot be named after one.
  PrintMemoText(Printer, QStringLiteral("quick text\nsecond line"), Text.Font, Qt::black,
                QStringLiteral("Kelvo98 - Untitled"));
  const QString pdf = Documents.filePath(QStringLiteral("Untitled.pdf"));
  ASSERT_EQ(Printer.OutputFileName(), pdf);
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("second line")));
}

// Cancel and failure remove only what the job wrote: an earlier PDF of the
// name the job would take, chosen or not, stays as it was.
TEST_F(PdfPrint, ACancelledOrFailedPrintLeavesTheEarlierPdfAndNoPartialFile) {
  const int perPage = LinesPerPageNow();
  Printer.SetDocumentName(QStringLiteral("LONG.TXT"));
  const QString pdf = Documents.filePath(QStringLiteral("LONG.TXT.pdf"));
  Text.Lines = NumberedLines(2);
  ASSERT_EQ(Print.Print(Text, false), prPrinted);
  ASSERT_EQ(Printer.OutputFileName(), pdf);
  const QByteArray earlier = Bytes(pdf);
  ASSERT_FALSE(earlier.isEmpty());
  const QString chosen = Documents.filePath(QStringLiteral("chosen.pdf"));
  // The copy has the same bytes as the first PDF, so `earlier` serves to check both files below.
  ASSERT_TRUE(QFile::copy(pdf, chosen));

  // The chosen case must stay last: the choice made with MarkChosen outlives its job, and the
  // print after the loop relies on it.
  const struct {
    const char* Name;
    QString Chosen;  // the file a dialog chose, or none
    bool Cancel;
  } cases[] = {{"cancelled", {}, true},
               {"font-too-tall", {}, false},
               {"chosen-and-cancelled", chosen, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!c.Chosen.isEmpty()) {
      Printer.Device().setOutputFileName(c.Chosen);
      Printer.MarkChosen();
    }
    Boxes.Clear();
    TFormattedPrintText text = Text;
    if (c.Cancel) {
      // Five pages keep the job running long enough for the timer to press Cancel in the middle of
      // it.
      text.Lines = NumberedLines(5 * perPage);
    } else {
      // 3000 points is about 41.7 inches. On an 11-inch sheet the text area is 9.5 inches high,
      // and 9.5 / 41.7 = 0.23 rounds to no lines, so the print fails.
      text.Font.setPointSize(3000);  // not one line fits a page
      text.WordWrap = true;          // nor is the long-line question asked
    }
    // Pressed as soon as the progress window is up and the print lets window messages through.
    QTimer cancel;
    // With an interval of 0 the timer fires on each pass of the event loop, and it returns without
    // effect until the form is visible. It stops itself before the click, so Cancel is pressed
    // only once.
    cancel.callOnTimeout([this, &cancel] {
      if (!AbortPrint98.isVisible()) return;
      cancel.stop();
      AbortPrint98.CancelBtn->click();
    });
    if (c.Cancel) cancel.start(0);
    EXPECT_EQ(Print.Print(text, false), c.Cancel ? prCancelled : prFailed);
    EXPECT_EQ(Boxes.Texts(), QStringList{c.Cancel ? "Printing aborted by user."
                                                  : "Printing malfunction, try again."});
    EXPECT_TRUE(Bytes(pdf) == earlier);
    EXPECT_TRUE(Bytes(chosen) == earlier);
    // Exactly the two earlier files may remain: neither a partial file nor a "LONG.TXT (2).pdf" is
    // left by any case.
    EXPECT_EQ(Entries(), (QStringList{"LONG.TXT.pdf", "chosen.pdf"}));
    EXPECT_FALSE(Printer.Printing());
  }

  // The printer is ready again, and a chosen file is replaced only by a
  // finished job.
  Text.Lines = QStringList{QStringLiteral("the new print")};
  ASSERT_EQ(Print.Print(Text, false), prPrinted);
  // The choice from the last case still holds after its cancelled job, so this print replaces
  // chosen.pdf itself instead of taking a free name beside it.
  EXPECT_EQ(Printer.OutputFileName(), chosen);
  EXPECT_TRUE(PdfText(chosen).contains(QStringLiteral("the new print")));
  EXPECT_TRUE(Bytes(pdf) == earlier);
  EXPECT_EQ(Entries(), (QStringList{"LONG.TXT.pdf", "chosen.pdf"}));
}

TEST_F(PdfPrint, PagesOutsideAJobAndASecondBeginDocThrowAndPagesAreCounted) {
  EXPECT_THROW(Printer.NewPage(), TEPrinter);
  EXPECT_THROW(Printer.TextOut(0, 0, QStringLiteral("x")), TEPrinter);
  Printer.BeginDoc();
  // The refused second BeginDoc must leave the running job alone: the page number is still 1, and
  // the job goes on to end with two pages.
  EXPECT_THROW(Printer.BeginDoc(), TEPrinter);
  EXPECT_EQ(Printer.PageNumber(), 1);
  Printer.NewPage();
  EXPECT_EQ(Printer.PageNumber(), 2);
  Printer.EndDoc();
  EXPECT_FALSE(Printer.Printing());
  EXPECT_EQ(PdfPageCount(Printer.OutputFileName()), 2);
}

TEST_F(PdfPrint, AnUnwritableDocumentsFolderIsAPrinterFailure) {
  // Nobody can create files in /proc, not even root, so this fails whatever user runs the tests.
  // Changing the folder this late works because it is looked up in BeginDoc.
  qputenv("XDG_DOCUMENTS_DIR", "/proc");
  Printer.SetDocumentName(QStringLiteral("X.TXT"));
  EXPECT_THROW(Printer.BeginDoc(), TEPrinter);
  EXPECT_FALSE(Printer.Printing());
}

TEST_F(PdfPrint, EjectingAPageOfAFileWritesNothingOverTheLastPrint) {
  Text.Lines = NumberedLines(3);
  Printer.SetDocumentName(QStringLiteral("NOTES.TXT"));
  ASSERT_EQ(Print.Print(Text, false), prPrinted);
  const QString pdf = Documents.filePath(QStringLiteral("NOTES.TXT.pdf"));
  const QByteArray printed = [&pdf] {
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  // Without this check a PDF that could not be read would compare equal to an empty one after the
  // eject.
  ASSERT_FALSE(printed.isEmpty());
  // A file has no sheet to feed: an empty job would only replace the print.
  EjectPage(Printer);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), printed);
  EXPECT_FALSE(Printer.Printing());
}

TEST_F(PdfPrint, APdfIsNoMoreOpenThanItsDocument) {
  // The umask belongs to the whole process and limits the mode of new files. Fixing it at 022
  // makes the expected modes independent of the environment, and the old value is put back at the
  // end.
  const mode_t umaskBefore = umask(022);
  const QString document = Documents.filePath(QStringLiteral("NOTES.TXT"));
  // The document has to exist before its mode can be changed. The temporary QFile closes it again
  // at the end of this statement.
  QFile(document).open(QIODevice::WriteOnly);
  Printer.SetDocumentName(QStringLiteral("NOTES.TXT"));
  Printer.SetDocumentFile(document);
  // In this order: a PDF never takes over a wider mode from the last one, nor a narrower one.
  const struct {
    // The rows fit (Document & 0666) | 0600: 0755 loses its executable bits and gives 0644, and
    // 0400 gains owner write and gives 0600.
    const char* Case;
    mode_t Document, Pdf;
  } rows[] = {{"public", 0644, 0644},
              {"private", 0600, 0600},
              {"group-readable", 0640, 0640},
              {"read-only: the owner can still replace it", 0400, 0600},
              {"executable bits are not taken", 0755, 0644}};
  for (const auto& row : rows) {
    ASSERT_EQ(chmod(QFile::encodeName(document).constData(), row.Document), 0);
    PrintMemoText(Printer, QStringLiteral("secret"), Text.Font, Qt::black, QStringLiteral("K"));
    struct stat written {};
    ASSERT_EQ(stat(QFile::encodeName(Printer.OutputFileName()).constData(), &written), 0);
    // st_mode also holds the file type, so the mask keeps just the permission and special bits.
    EXPECT_EQ(written.st_mode & 07777, row.Pdf) << row.Case;
  }
  EXPECT_TRUE(PdfText(Printer.OutputFileName()).contains(QStringLiteral("secret")));
  umask(umaskBefore);
}

}  // namespace
