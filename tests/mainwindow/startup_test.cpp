/*
 * Checks the state the main window is in right after a start, for different stored settings,
 * command lines and answers to message boxes. Each test prepares its world first, through the
 * settings store, files on disk or queued answers, because Start() is where they take effect. It
 * then compares the window, its memo and the recorded boxes with what is expected. Some tests go
 * on to Close() and read the store again, to see which values survive a whole session and which
 * are rewritten.
 */
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

using StartUp = TMainWindowTest;

TEST_F(StartUp, FirstRunUsesDefaultsAndOffersToCreateTheNotesFile) {
  TMainKelvo98& w = Start();
  // The default size is two thirds of a 1024 x 768 screen, and the default place centres it: (1024
  // - 682) / 2 = 171 and (768 - 512) / 2 = 128.
  EXPECT_EQ(w.width(), 682);
  EXPECT_EQ(w.height(), 512);
  EXPECT_EQ(w.x(), 171);
  EXPECT_EQ(w.y(), 128);
  EXPECT_FALSE(w.Memo().WordWrap());
  EXPECT_EQ(w.Memo().ScrollBars(), TRichEdit::ssBoth);
  EXPECT_EQ(w.Memo().ParagraphFirstIndent(), 6);
  EXPECT_EQ(w.Memo().ParagraphLeftIndent(), 6);
  // This must be an ASSERT, since the lines below index the two boxes and would read past the end
  // if fewer had been shown.
  ASSERT_EQ(Boxes.Texts(), QStringList({"Unable to locate " + NotesFile() + " file.",
                                        "Create new file " + NotesFile() + "?"}));
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtWarning);
  EXPECT_EQ(Boxes.Boxes()[1].Buttons, mbOK | mbCancel);
  // OK was the answer: the empty notes file now exists and is the document,
  // in a data folder that only the user can enter.
  EXPECT_TRUE(QFile::exists(NotesFile()));
  EXPECT_EQ(NotesFile(), DataHome + "/kelvo98/Kelvo98.txt");
  // The mask keeps the owner, group and other bits and leaves out Qt's 0x0700 "user" bits, which
  // describe whoever runs the test. The result must be the owner's three bits alone.
  EXPECT_EQ(QFileInfo(DataFolder).permissions() & 0x7077,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_FALSE(QFile::exists(ExeFolder + "Kelvo98.txt"));
  // The title shows the file name in capitals, while the document's path keeps the case it has on
  // disk.
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - KELVO98.TXT");
  EXPECT_EQ(w.Document().CurrentFilePath(), NotesFile());
  EXPECT_FALSE(w.StartingUp());
}

TEST_F(StartUp, CancellingTheNewNotesFileLeavesTheEditorUntitled) {
  // Answers are given in the order the boxes appear: OK for the warning that the file is missing,
  // then Cancel for the offer to create it.
  Boxes.Answer(mrOk);
  Boxes.Answer(mrCancel);
  TMainKelvo98& w = Start();
  EXPECT_FALSE(QFile::exists(NotesFile()));
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - Untitled");
  EXPECT_FALSE(Item(w, "mnuSave")->isEnabled());
  EXPECT_FALSE(Button(w, "SpeedButtonSave")->isEnabled());
}

TEST_F(StartUp, CommandLineFileWinsOverTheNotesFile) {
  WriteNotesFile("notes");
  const QString plan = WriteFile("plan.txt", "the plan");
  TMainKelvo98& w = Start({plan});
  EXPECT_EQ(w.Memo().GetTextBuf(), "the plan");
  EXPECT_EQ(w.Document().CurrentFilePath(), plan);
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - PLAN.TXT");
  EXPECT_FALSE(w.Memo().Modified());
  EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(StartUp, ARelativeCommandLineFileIsKeptAndRememberedAbsolute) {
  const QString plan = WriteFile("plan.txt", "the plan");
  ASSERT_TRUE(QDir().mkpath(TempPath("s1")));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(TempPath("s1")));
  TMainKelvo98& w = Start({"./../plan.txt"});
  // The old directory comes back before the checks, so the path expected below can't depend on the
  // directory the file was opened from, and a failed ASSERT can't leave later tests in s1.
  QDir::setCurrent(before);
  EXPECT_EQ(w.Memo().GetTextBuf(), "the plan");
  EXPECT_EQ(w.Document().CurrentFilePath(), plan);
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - PLAN.TXT");
  ASSERT_TRUE(Close());
  Window.reset();
  const TRegIniFile store("Software\\Ostrel\\Kelvo98");
  EXPECT_EQ(store.ReadString("MRUFiles", "F0", "<missing>"), plan);
}

TEST_F(StartUp, AutoloadOffWithoutArgumentIsUntitled) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  EXPECT_EQ(w.windowTitle(), "Kelvo98 - Untitled");
  EXPECT_EQ(Application.Title(), "Kelvo98 - Untitled");
  // No notes file was written here, yet nothing is asked: with Autoload off the window doesn't
  // look for one.
  EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(StartUp, StoredValuesReadAsHexOrDecimalNonZeroIsTrueAndCodesKeepTheirLowByte) {
  WriteSettings(
      "\"Height\"=\"0x1F4\"\n\"Width\"=\"600\"\n\"Top\"=\"10\"\n\"Left\"=\"-20\"\n"
      "\"Fontsize\"=\"big\"\n\"Toolbar\"=\"2\"\n\"Statusbar\"=\"yes\"\n\"Fontstyle\"=\"7\"\n"
      "\"WordWrap\"=\"1\"\n\"Autoload\"=\"0\"\n\"BackupInterval\"=\"266\"\n\"Backcolor\"=\"255\"");
  TMainKelvo98& w = Start();
  // 0x1F4 is 500, so hexadecimal text is accepted beside decimal. The font size "big" is no number
  // and gives 10 points.
  EXPECT_EQ(w.height(), 500);
  EXPECT_EQ(w.width(), 600);
  EXPECT_EQ(w.y(), 10);
  EXPECT_EQ(w.x(), -20);
  EXPECT_EQ(w.Memo().font().pointSize(), 10);
  EXPECT_TRUE(Item(w, "mnuToolbar")->isChecked());
  EXPECT_TRUE(Item(w, "mnuStatusbar")->isChecked());
  // Fontstyle 7 counts as bold alone, not as a set of style bits, and the close below writes it
  // back as 1.
  EXPECT_TRUE(w.Memo().font().bold());
  EXPECT_FALSE(w.Memo().font().italic());
  EXPECT_TRUE(w.Memo().WordWrap());
  // Wrapped text needs no horizontal scroll bar, and its indent is 0 instead of the 6 used without
  // wrapping.
  EXPECT_EQ(w.Memo().ScrollBars(), TRichEdit::ssVertical);
  EXPECT_EQ(w.Memo().ParagraphLeftIndent(), 0);
  // 266 is 0x10A, and its low byte 0x0A gives 10.
  EXPECT_EQ(w.Backup().Interval(), 10);
  // The stored number holds red in its lowest byte, so 255 is pure red, not blue.
  EXPECT_EQ(w.Memo().Color(), QColor(255, 0, 0));
  EXPECT_EQ(w.findChild<QPlainTextEdit*>("SwitchMemo")->palette().color(QPalette::Base),
            QColor(255, 0, 0));
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("Fontstyle"), "1");
  EXPECT_EQ(StoredValue("Backcolor"), "255");
}

TEST_F(StartUp, SectionWithoutTopAndLeftPlacesTheWindowAtTheDefaults) {
  WriteSettings("\"Height\"=\"300\"\n\"Width\"=\"400\"\n\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  EXPECT_EQ(w.size(), QSize(400, 300));
  // The place is the one worked out for the default size. Centring this 400 x 300 window would
  // give 312, 234 instead.
  EXPECT_EQ(w.pos(), QPoint(171, 128));
}

TEST_F(StartUp, StoredPositionWithTheTitleBarOffTheScreenIsNotUsed) {
  // The fixed screen is 1024 x 768; the window 400 x 300.
  const struct {
    // A window may hang over the left or top edge a little: at -300 a strip 100 pixels wide is
    // still visible. At top 760 only 8 rows remain, and at left 1000 only 24 columns. A refused
    // position loses both coordinates, even when one of them was usable.
    const char* name;
    int left, top;
    QPoint placed;
  } cases[] = {
      {"on-screen", 50, 40, {50, 40}},
      {"partly-left-and-above", -300, -5, {-300, -5}},
      {"moved-up-by-a-window-manager", 50, -483, {171, 128}},
      {"below-the-screen", 50, 760, {171, 128}},
      {"right-of-the-screen", 1000, 40, {171, 128}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings(QString("\"Height\"=\"300\"\n\"Width\"=\"400\"\n\"Autoload\"=\"0\"\n"
                          "\"Left\"=\"%1\"\n\"Top\"=\"%2\"")
                      .arg(c.left)
                      .arg(c.top));
    EXPECT_EQ(Start().pos(), c.placed);
  }
}

TEST_F(StartUp, MinimizedLaunchWaitsOffscreenThenMinimizesAndRestoresTopWhenRestored) {
  WriteSettings("\"Top\"=\"40\"\n\"Left\"=\"50\"\n\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start({"--minimized"});
  EXPECT_LE(w.y(), TMainKelvo98::OffscreenTop);  // less a frame the platform adds
  // The real Top is kept aside while the window waits off-screen, and restoring the window further
  // down brings it back to 40.
  EXPECT_EQ(w.SavedTop(), 40);
  EXPECT_TRUE(w.MinimizeTimer().isActive());
  EXPECT_EQ(w.MinimizeTimer().interval(), 750);
  w.show();
  QElapsedTimer waited;
  waited.start();
  // The 5 second limit ends the loop if the 750 ms timer never fires, so the test fails instead of
  // hanging.
  while (w.MinimizeTimer().isActive() && waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_FALSE(w.MinimizeTimer().isActive());
  // Mapped minimized already, it stays so, off-screen until restored.
  EXPECT_EQ(Application.Minimizes, 0);
  EXPECT_TRUE(w.isMinimized());
  EXPECT_LE(w.y(), TMainKelvo98::OffscreenTop);  // less a frame the platform adds
  w.showNormal();
  EXPECT_EQ(w.y(), 40);
}

TEST_F(StartUp, MaximizedLaunchBeatsStartMinimized) {
  WriteSettings("\"LaunchMinimized\"=\"1\"\n\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start({"--maximized"});
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  // The timer's handler is called by hand, so the test needn't wait, and even then it must not
  // minimize a window that was launched maximized.
  w.MinimizeTimerTimer();
  EXPECT_EQ(Application.Minimizes, 0);
}

TEST_F(StartUp, DamagedStoreIsReportedOnceAndRewrittenWholeAtClose) {
  WriteStore(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98]\n"
      "\"Width\"=\"640\"\n"
      "this line is garbage\n"
      "\"Height\"=dword:000001f4\n"
      "\"Autoload\"=\"0\"\n\n"
      "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles]\n"
      "\"F0\"=\"/home/user/plan.txt\"\n"
      "\"F1\"=\"/home/user/tru");
  TMainKelvo98& w = Start();
  // The store has a garbage line and a last line cut off before its closing quote, but the user
  // sees a single warning.
  ASSERT_EQ(Boxes.Boxes().size(), 1u);
  EXPECT_EQ(Boxes.Boxes()[0].Type, mtWarning);
  EXPECT_EQ(w.width(), 640);
  EXPECT_EQ(w.height(), 512);  // the dword value gives the default
  ASSERT_TRUE(Close());
  // Opened one level higher than the editor's own key, so that the settings and the MRUFiles below
  // them can both be read as sections.
  const TRegIniFile store("Software\\Ostrel");
  EXPECT_EQ(store.ReadString("Kelvo98", "Height", ""), "512");
  EXPECT_EQ(store.ReadString("Kelvo98\\MRUFiles", "F0", ""), "/home/user/plan.txt");
  EXPECT_TRUE(store.Problems().isEmpty());
}

TEST_F(StartUp, StartMinimizedSettingMovesTheWindowOffscreen) {
  WriteSettings("\"LaunchMinimized\"=\"1\"\n\"Top\"=\"33\"\n\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  EXPECT_LE(w.y(), TMainKelvo98::OffscreenTop);  // less a frame the platform adds
  // Closed before the timer fired: Top is not written.
  ASSERT_TRUE(Close());
  // The window's own y is still the off-screen one at this point. Storing it would lose the user's
  // 33.
  EXPECT_EQ(StoredValue("Top"), "33");
}

}  // namespace
