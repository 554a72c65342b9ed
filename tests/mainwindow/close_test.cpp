/*
 * Drives the main window through its close and reads the settings store afterwards. Each test
 * writes a small store, starts the window on it, sets up its case and calls Close, which asks
 * about unsaved text before it writes the geometry. A refused close leaves the window open, while
 * a failed write is reported and does not.
 */
#include <QAction>
#include <QFile>

#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

using CloseSequence = TMainWindowTest;

TEST_F(CloseSequence, NormalWindowWritesEveryValueInOrder) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  w.resize(700, 420);
  w.move(30, 40);
  ASSERT_TRUE(Close());
  const QStringList expected = {
      "Autoload=0",     "Height=420",        "Width=700",         "Top=40",
      "Left=30",        "WordWrap=0",        "Toolbar=1",         "Statusbar=1",
      "HeaderFooter=1", "LaunchMinimized=0", "MaximizedOnExit=0", "Backcolor=16777215",
      "Forecolor=0",    "Fontsize=10",       "Fontname=Arial",    "OpenAllFiles=1",
      "Fontstyle=1"};
  const TRegIniFile store("Software\\Ostrel");
  QStringList values = store.ReadSectionValues("Kelvo98");
  // The dictionary entry is taken out before comparing; a different Dictionary value would stay
  // and fail the test.
  values.removeAll("Dictionary=ENGLISH.DCT");
  EXPECT_EQ(values, expected);
}

TEST_F(CloseSequence, MaximizedWindowKeepsGeometryAndStoresMaximizedOnExit) {
  WriteSettings(
      "\"Height\"=\"300\"\n\"Width\"=\"400\"\n\"Top\"=\"5\"\n\"Left\"=\"6\"\n"
      "\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  w.show();
  w.setWindowState(Qt::WindowMaximized);
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("MaximizedOnExit"), "1");
  EXPECT_EQ(StoredValue("Height"), "300");
  EXPECT_EQ(StoredValue("Width"), "400");
  EXPECT_EQ(StoredValue("Top"), "5");
  EXPECT_EQ(StoredValue("Left"), "6");

  // The next start opens maximized.
  Window.reset();
  // Resetting Window destroyed the window that w refers to, so w must not be used from here on.
  TMainKelvo98& again = Start();
  EXPECT_TRUE(again.windowState() & Qt::WindowMaximized);
}

TEST_F(CloseSequence, UnwritableStoreWarnsAndStillCloses) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  // The store's folder becomes a file: nothing can be written there, even by root.
  ASSERT_TRUE(QDir(ConfigHome + "/kelvo98").removeRecursively());
  WriteFile("config/kelvo98", "not a folder");
  // Shown first, or isVisible() could be false below even without a close.
  w.show();
  EXPECT_TRUE(Close());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Boxes.Texts(), QStringList({"Error writing to Registry."}));
}

TEST_F(CloseSequence, UnsavedChangesCanRefuseTheClose) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  w.Memo().SetSelText("draft");
  Boxes.Answer(mrCancel);
  EXPECT_FALSE(Close());
  EXPECT_EQ(Boxes.Texts(), QStringList({"Name this file and save changes to it?"}));
  // Height was not in the store at the start, so its absence shows that the cancelled close did
  // not write it.
  EXPECT_EQ(StoredValue("Height"), "<missing>");
}

}  // namespace
