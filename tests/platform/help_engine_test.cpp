/*
 * Checks the help window from two sides: through commands given to TViewerHelpEngine with a file
 * path, and by driving a THelpViewer directly on parsed text. The engine fixture writes its help
 * file into a temporary folder and collects message boxes in FBoxes, where a failed command leaves
 * its reason. The engine has no viewer until a command has opened a file, and HELP_QUIT hides it
 * again.
 */
#include "help_engine.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <optional>

#include "accessible_name.h"
#include "help_viewer.h"
#include "recorded_boxes.h"

namespace {

class THelpEngineTest : public ::testing::Test {
 protected:
  // The QFile closes at the end of this function, so all bytes are in the file before the engine
  // opens it.
  void Write(const QByteArray& bytes) {
    QFile file(FPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // The order of these members matters: FPath is built from FDir, and FEngine takes FBoxes, so
  // each must stand after what it uses.
  QTemporaryDir FDir;
  QString FPath = FDir.filePath("KELVO98.HLP");
  TRecordedBoxes FBoxes;
  TViewerHelpEngine FEngine{FBoxes};
};

using HelpEngine = THelpEngineTest;

// The index of this text is contents, find, font, help, and both find and font lead to the topic
// find. The tests below rely on that order.
const QByteArray kHelp =
    "KELVO98 HELP 1\n"
    "title: Kelvo98 Help\n"
    "== contents: Contents\nkeywords: contents\nSee [[find]].\n"
    "== find: Find\nkeywords: find; font\nFind text.\n"
    "== using-help: Using help\nkeywords: help\nHow.\n";

}  // namespace

TEST_F(HelpEngine, EachCommandShowsItsPageAndQuitCloses) {
  Write(kHelp);
  ASSERT_TRUE(FEngine.HelpCommand(FPath, HELP_CONTENTS, 0));
  THelpViewer* viewer = FEngine.Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->windowTitle(), "Kelvo98 Help");
  EXPECT_EQ(viewer->CurrentTopic(), "contents");

  EXPECT_TRUE(FEngine.HelpCommand(FPath, HELP_HELPONHELP, 0));
  EXPECT_EQ(viewer->CurrentTopic(), "using-help");

  EXPECT_TRUE(FEngine.HelpCommand(FPath, HELP_PARTIALKEY, 0));
  EXPECT_EQ(viewer->tabs->currentIndex(), 1);
  EXPECT_TRUE(viewer->edtKeyword->text().isEmpty());
  // The letters "fo" rule out find and select font, whose topic is find, so Return opens that
  // page.
  QTest::keyClicks(viewer->edtKeyword, "fo");
  EXPECT_EQ(viewer->lstKeywords->currentItem()->text(), "font");
  QTest::keyClick(viewer->edtKeyword, Qt::Key_Return);
  EXPECT_EQ(viewer->CurrentTopic(), "find");

  EXPECT_TRUE(FEngine.HelpCommand(FPath, HELP_QUIT, 0));
  EXPECT_FALSE(viewer->isVisible());
  EXPECT_TRUE(FBoxes.Boxes().empty());
  EXPECT_FALSE(FEngine.HelpCommand(FPath, 999, 0));
}

TEST_F(HelpEngine, QuitBeforeAnyHelpDoesNothing) {
  // Quitting with nothing open counts as success and does not touch the help file, which does not
  // exist here.
  EXPECT_TRUE(FEngine.HelpCommand(FPath, HELP_QUIT, 0));
  EXPECT_EQ(FEngine.Viewer(), nullptr);
  EXPECT_TRUE(FBoxes.Boxes().empty());
}

TEST_F(HelpEngine, MissingOrDamagedFileGivesAnErrorBoxAndNoWindow) {
  const struct {
    const char* Name;
    // Without a value no file is written. The damaged text has two lines, and its final line break
    // opens an empty third one, which is the line the message names.
    std::optional<QByteArray> Bytes;
    QString Message;
  } cases[] = {
      {"missing", std::nullopt,
       "Unable to open the help file " + FPath + ": No such file or directory."},
      {"damaged", QByteArray("KELVO98 HELP 1\n== contents: C\n"),
       "Unable to open the help file " + FPath +
           ": the help file is damaged (line 3: the topic using-help is missing)."},
  };
  // The cases run in this order because both use the same path: once the damaged file is written,
  // the path is no longer missing.
  for (const auto& c : cases) {
    FBoxes.Clear();
    if (c.Bytes) Write(*c.Bytes);
    EXPECT_FALSE(FEngine.HelpCommand(FPath, HELP_CONTENTS, 0)) << c.Name;
    ASSERT_EQ(FBoxes.Boxes().size(), 1u) << c.Name;
    EXPECT_EQ(FBoxes.Boxes()[0].Text, c.Message);
    EXPECT_EQ(FBoxes.Boxes()[0].Type, mtError);
    EXPECT_EQ(FEngine.Viewer(), nullptr);
  }
}

TEST_F(HelpEngine, ReopeningAfterQuitReadsTheFileAgain) {
  Write(kHelp);
  ASSERT_TRUE(FEngine.HelpCommand(FPath, HELP_CONTENTS, 0));
  FEngine.HelpCommand(FPath, HELP_QUIT, 0);
  // The change is made on a copy, as the other tests share kHelp. The new title can only come from
  // a second reading of the file.
  Write(QByteArray(kHelp).replace("title: Kelvo98 Help", "title: Changed"));
  ASSERT_TRUE(FEngine.HelpCommand(FPath, HELP_CONTENTS, 0));
  EXPECT_EQ(FEngine.Viewer()->windowTitle(), "Changed");
}

TEST(HelpViewer, LinksAndBackMoveBetweenTopics) {
  THelpViewer viewer;
  viewer.SetHelpFile(THelpFile::Parse(kHelp));
  viewer.ShowContents();
  // Stands in for a mouse click on a link; topic: is the scheme that the topic's HTML uses for its
  // links.
  emit viewer.txtTopic->anchorClicked(QUrl("topic:find"));
  EXPECT_EQ(viewer.CurrentTopic(), "find");
  viewer.btnBack->click();
  EXPECT_EQ(viewer.CurrentTopic(), "contents");
  EXPECT_FALSE(viewer.btnBack->isEnabled());
  // An unknown id leaves the page that is shown as it is.
  viewer.ShowTopic("no-such-topic");
  EXPECT_EQ(viewer.CurrentTopic(), "contents");
}

TEST(HelpViewer, IsAWindowToScreenReadersWithNamedLists) {
  THelpViewer viewer;
  viewer.SetHelpFile(THelpFile::Parse(kHelp));
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&viewer);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Kelvo98 Help");
  EXPECT_EQ(AccessibleName(viewer.lstContents), "Contents");
  EXPECT_EQ(AccessibleName(viewer.lstKeywords), "Index");
}

TEST(HelpViewer, UpAndDownInTheSearchLineMoveThroughTheIndex) {
  THelpViewer viewer;
  viewer.SetHelpFile(THelpFile::Parse(kHelp));
  viewer.ShowIndex();
  // Keyboard focus, which is checked below, needs an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  QTest::keyClicks(viewer.edtKeyword, "f");
  // "f" selects find, row 1. Down goes to font, row 2, and two steps up end on contents, row 0,
  // which is the found - 1 used below. The first letter typed must therefore not match the first
  // row.
  const int found = viewer.lstKeywords->currentRow();
  ASSERT_GE(found, 0);
  QTest::keyClick(viewer.edtKeyword, Qt::Key_Down);
  EXPECT_EQ(viewer.lstKeywords->currentRow(), found + 1);
  EXPECT_EQ(viewer.edtKeyword->text(), viewer.lstKeywords->currentItem()->text());
  EXPECT_TRUE(viewer.edtKeyword->hasFocus());
  QTest::keyClick(viewer.edtKeyword, Qt::Key_Up);
  QTest::keyClick(viewer.edtKeyword, Qt::Key_Up);
  EXPECT_EQ(viewer.lstKeywords->currentRow(), found - 1);
  QTest::keyClick(viewer.edtKeyword, Qt::Key_Return);
  EXPECT_EQ(viewer.CurrentTopic(),
            viewer.HelpFile().Index()[static_cast<std::size_t>(found - 1)].TopicId);
}

TEST(HelpViewer, EscapeClosesItWhereverTheFocusIs) {
  THelpViewer viewer;
  viewer.SetHelpFile(THelpFile::Parse(kHelp));
  // Each case names the page that holds its widget. Escape has hidden the window by the end of a
  // case, so the next one must show it again.
  const struct {
    void (THelpViewer::*Show)();
    QWidget* Focus;
  } cases[] = {{&THelpViewer::ShowIndex, viewer.edtKeyword},
               {&THelpViewer::ShowIndex, viewer.lstKeywords},
               {&THelpViewer::ShowContents, viewer.lstContents},
               {&THelpViewer::ShowContents, viewer.txtTopic},
               {&THelpViewer::ShowContents, viewer.btnIndex}};
  for (const auto& c : cases) {
    (viewer.*c.Show)();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    c.Focus->setFocus();
    QTest::keyClick(c.Focus, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible()) << c.Focus->metaObject()->className();
  }
}
