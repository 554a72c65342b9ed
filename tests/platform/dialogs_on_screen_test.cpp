// Dialogs and the help viewer on a real X server with openbox: where they
// open and what the screen shows of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "color_dialog.h"
#include "file_dialogs.h"
#include "help_engine.h"
#include "help_viewer.h"
#include "messages.h"
#include "on_screen.h"
#include "recorded_boxes.h"

namespace {

// The shipped help file, keyed as the main window opens it.
QString ShippedHelpFile() { return qEnvironmentVariable("KELVO_PROGRAM_DIR") + "/KELVO98.HLP"; }

// The main window sits away from the screen's corner, so a viewer placed without regard to it can
// be told apart.
TEST(HelpViewerOnScreen, OpensOverTheWindowItWasAskedFrom) {
  QMainWindow main;
  main.setGeometry(600, 450, 500, 400);
  main.show();
  main.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return main.isActiveWindow(); }));
  TRecordedBoxes boxes;
  TViewerHelpEngine engine(boxes);
  ASSERT_TRUE(engine.HelpCommand(ShippedHelpFile(), HELP_CONTENTS, 0));
  THelpViewer& viewer = *engine.Viewer();
  ASSERT_TRUE(WaitFor([&] { return viewer.isActiveWindow(); }));
  const QRect screen = main.screen()->availableGeometry();
  const QRect frame = viewer.frameGeometry();
  EXPECT_TRUE(screen.contains(frame));
  // Centred over the main window as far as the screen lets it.
  EXPECT_TRUE(frame.contains(main.frameGeometry().center()));
  // A large viewer left at the screen's corner could also cover the main window's centre; this
  // rules that out.
  EXPECT_NE(frame.topLeft(), screen.topLeft());
}

TEST(HelpViewerOnScreen, EveryTitleAndKeywordShowsWhole) {
  TRecordedBoxes boxes;
  TViewerHelpEngine engine(boxes);
  ASSERT_TRUE(engine.HelpCommand(ShippedHelpFile(), HELP_PARTIALKEY, 0));
  THelpViewer& viewer = *engine.Viewer();
  ASSERT_TRUE(WaitFor([&] { return viewer.isVisible() && viewer.lstKeywords->isVisible(); }));
  for (QListWidget* list : {viewer.lstKeywords, viewer.lstContents}) {
    // The tab widget switches only to its own pages. The contents list is a page itself, while the
    // keyword list lies inside one, so its parent is passed.
    viewer.tabs->setCurrentWidget(list == viewer.lstContents ? list
                                                             : viewer.lstKeywords->parentWidget());
    // Lets the pending layout of the page just shown run, as the viewport's width is read below.
    QCoreApplication::processEvents();
    for (int i = 0; i < list->count(); ++i) {
      const QListWidgetItem* item = list->item(i);
      const int needed = list->fontMetrics().horizontalAdvance(item->text());
      // Keeps 4 pixels spare: a text 196 pixels wide needs a viewport of at least 200.
      EXPECT_LE(needed, list->viewport()->width() - 4) << item->text().toStdString();
    }
  }
}

TEST(ColorDialogOnScreen, LabelShowsNoAmpersandAndTheFocusedSwatchIsMarked) {
  TColorDialogForm form;
  form.SetColor(Qt::white);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return form.isActiveWindow(); }));
  const auto* label = form.findChild<QLabel*>("lblBasicColors");
  ASSERT_NE(label, nullptr);
  // A label with a buddy draws its mnemonic underlined, not as "&".
  EXPECT_NE(label->buddy(), nullptr);
  EXPECT_EQ(label->text(), "&Basic colors:");

  // Each swatch, light and dark, shows on the screen whether it has the focus.
  for (QToolButton* swatch : {form.Swatches[0][1], form.Swatches[4][0], form.Swatches[5][7]}) {
    SCOPED_TRACE(swatch->toolTip().toStdString());
    // Takes the focus off the swatch first, so that the first picture shows it unfocused even if
    // it had the focus before.
    form.btnOK->setFocus();
    ASSERT_TRUE(WaitFor([&] { return form.btnOK->hasFocus(); }));
    QCoreApplication::processEvents();
    const QImage without = OnScreen(*swatch);
    swatch->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return swatch->hasFocus(); }));
    // The repaint reaches the screen some time after the focus changes. The result is not checked
    // here: if nothing changes, the pixel count below is 0 and fails.
    WaitFor([&] { return OnScreen(*swatch) != without; });
    const QImage with = OnScreen(*swatch);
    // Counts the pixels that differ between the two pictures, each comparison adding 0 or 1. More
    // than 20 must differ, so a few stray pixels do not pass as a focus mark. Both pictures are
    // read at the same coordinates, so the swatch must keep its size.
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) changed += with.pixel(x, y) != without.pixel(x, y);
    EXPECT_GT(changed, 20);
  }
}

// The types read as the editor's filter quotes them, and the text files'
// pattern finds names in either case.
TEST(FileDialogOnScreen, TypesReadAsQuotedAndTextFilesAreListedInEitherCase) {
  // Two names match the text pattern, one in each case; the other two must stay out of the list.
  QTemporaryDir folder;
  for (const char* name : {"notes.txt", "PLAN.TXT", "page.htm", "README"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  TOpenDialog open;
  open.Title = "Open File";
  open.Filter = "Text files (*.TXT)|*.txt|All files (*.*)|*.*|HTML files (*.HTM)|*.htm";
  open.FileName = folder.filePath("notes.txt");
  QStringList types, listed;
  // Execute blocks until the dialog closes, so the inspection is queued beforehand and runs inside
  // the dialog's own event loop. The lists it fills by reference are compared after Execute
  // returns.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(combo, nullptr);
    for (int i = 0; i < combo->count(); ++i) types << combo->itemText(i);
    const auto* list = dialog->findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    // Counts below the list's root index, because the model holds a tree of folders and its top
    // level is not the folder shown.
    const auto rows = [&] { return list->model()->rowCount(list->rootIndex()); };
    // The file model fills in the background, so the rows may not be there at once.
    WaitFor([&] { return rows() >= 2; });
    for (int row = 0; row < rows(); ++row)
      listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
    // Ends the modal loop; the rejection is what makes Execute return false below.
    dialog->reject();
  });
  EXPECT_FALSE(TQtFileDialogs().Execute(open));
  // Only the all-files type changes, from *.* to *; the other two keep their quoted capitals
  // although their patterns are in small letters.
  EXPECT_EQ(types, QStringList({"Text files (*.TXT)", "All files (*)", "HTML files (*.HTM)"}));
  // Makes the comparison independent of the dialog's order. The sort is case-sensitive, so
  // PLAN.TXT comes before notes.txt.
  listed.sort();
  EXPECT_EQ(listed, QStringList({"PLAN.TXT", "notes.txt"}));
}

TEST(MessageBoxOnScreen, BoxPlacedAtTheScreensCornerStaysThere) {
  QMainWindow main;
  main.setGeometry(400, 300, 500, 400);
  main.show();
  ASSERT_TRUE(WaitFor([&] { return main.isVisible(); }));
  TQtMessageBoxes boxes("Kelvo98");
  // Starts off the expected corner, so the test fails if the queued function never records a
  // position.
  QPoint placed(-1, -1);
  // Queued before the box opens, since MessageDlgPos returns only once the box is closed.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Once the window manager has mapped and framed it.
    WaitFor([&] { return box->isActiveWindow(); });
    // The frame's corner is compared, not the client area's, which lies further in by the width of
    // the border and title bar.
    placed = box->frameGeometry().topLeft();
    box->accept();
  });
  boxes.MessageDlgPos("Only one dropped file permitted.", mtInformation, mbOK, 0, 0, 0);
  EXPECT_EQ(placed, QPoint(0, 0));
}

}  // namespace
