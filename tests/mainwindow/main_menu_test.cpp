#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "find_dialogs.h"
#include "key_presses.h"
#include "main_window_fixture.h"

namespace {

using MainMenu = TMainWindowTest;

// Every item's caption, shortcut and long hint (the status bar's text), as the
// user sees them; trailing blanks and doubled ampersands included.
TEST_F(MainMenu, ItemsCarryTheirCaptionsShortcutsAndHints) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  const struct {
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    const char* Hint;
  } items[] = {
      {"mnuNew", "&New", "Ctrl+N", "Clear screen to start new text"},
      {"mnuOpen", "&Open...", "Ctrl+O", "Open existing file"},
      {"mnuOpenKelvoOrMRUFile", "Open &KelvoFile", "F2", "Load default Kelvofile"},
      {"mnuSave", "&Save", "Ctrl+S", "Save text under current filename"},
      {"mnuSaveAs", "Save &As...", "Ctrl+A", "Save text as new filename"},
      {"mnuPrint", "&Print", "Ctrl+P", "Print all text with preset margins"},
      {"mnuHeaderFooter", "Add &Title && PgNum", "",
       "Add title and page number when printing text"},
      {"EjectPrinterPage1", "&Eject Page", "Ctrl+E", "Eject one page from printer"},
      {"mnuPrintQuick", "P&rint Quick", "Ctrl+R",
       "Print all text with lines wrapped and no formatting"},
      {"mnuPrintSelected", "Print Se&lected", "Ctrl+L",
       "Print highlighted text without formatting"},
      {"mnuPrintSetup", "Print Set&up...", "", "Set up printer for printing"},
      {"mnuExitSave", "&Quit && Save", "F12", "Exit and automatically save file"},
      {"mnuExit", "E&xit", "", "Exit program with option to save changed file"},
      {"mnuUndo", "&Undo", "Ctrl+Z", "Undo last change to text"},
      {"mnuCut", "C&ut", "Ctrl+X", "Delete selected text and copy to clipboard"},
      {"mnuCopy", "&Copy", "Ctrl+C", "Copy selected text to clipboard"},
      {"mnuPaste", "&Paste", "Ctrl+V", "Paste contents of clipboard to screen"},
      {"mnuDelete", "De&lete", "Ctrl+Del", "Delete selected text"},
      {"mnuSelectAll", "Select &All", "", "Highlight all text in window"},
      {"mnuClearClipboard", "Clear Clip&board", "", "Clear Windows clipboard"},
      {"mnuInsertDate", "Insert &Date", "F5", "Insert today's date into text"},
      {"mnuInsertTime", "Insert &Time", "F6", "Insert present time into text"},
      {"mnuWordWrap", "&Word Wrap", "Ctrl+W", "Activate word wrap for all screen text"},
      {"mnuFont", "&Font && Forecolor...", "", "Select screen font and color"},
      {"mnuBackcolor", "&Backcolor...", "", "Set background color for text area"},
      {"mnuColorHints", "Back&color Tips", "", "Tips on selecting a good backcolor"},
      {"mnuAutoloadNotes", "Autoload &KelvoFile", "",
       "Auto-load default Kelvofile on program launch"},
      {"mnuLaunchMinimized", "Start &Minimized", "", "Launch program in minimized state"},
      {"mnuOpenAllFiles", "Open &Any File", "", "Set open dialog to display all file extensions"},
      {"mnuToolbar", "&Toolbar", "", "Add or remove toolbar at top of screen"},
      {"mnuStatusbar", "&Statusbar", "", "Add or remove status bar at bottom of screen"},
      {"mnuFind", "&Find...", "F3", "Find text string in window"},
      {"mnuReplace", "&Replace...", "F4", "Replace text string with another string"},
      {"mnuSpellCheck", "&Spell Check...", "F7", "Check for spelling errors in text"},
      {"mnuDialer", "&Dialer...", "F8", "Launch Windows Dialer"},
      {"mnuExplorer", "&Explorer...", "F9", "Launch Windows File Explorer"},
      {"mnuEnglish", "&English", "", "English language dictionary"},
      {"mnuBritish", "&British", "", "British language dictionary"},
      {"mnuDutch", "&Dutch", "", "Dutch language dictionary"},
      {"mnuFrench", "&French", "", "French language dictionary"},
      {"mnuGerman", "&German", "", "German language dictionary"},
      {"mnuItalian", "&Italian", "", "Italian language dictionary"},
      {"mnuLegal", "&Legal", "", "Legal dictionary"},
      {"mnuMedical", "&Medical", "", "Medical dictionary"},
      {"mnuSpanish", "&Spanish", "", "Spanish language dictionary"},
      {"mnuContents", "&Contents", "F1", "Table of contents for program help"},
      {"SearchforHelpOn1", "&Search for Help On...", "", "Search help index by topic"},
      {"HowtouseHelp1", "&How to Use Help...", "", "Tips on using help files"},
      {"mnuAbout", "&About...", "", "Information about program's developer"},
      {"popUndo", "Undo", "", ""},
      {"popCut", "Cut", "", ""},
      {"popCopy", "Copy", "", ""},
      {"popPaste", "Paste", "", ""},
      {"popDelete", "Delete", "", ""},
      {"popSelectAll", "Select All", "", ""},
      {"ClearClipboard1", "Clear Clipboard", "", ""},
      {"Help1", "Help", "F1", ""},
  };
  for (const auto& item : items) {
    const auto* action = w.findChild<QAction*>(item.Name);
    ASSERT_NE(action, nullptr) << item.Name;
    EXPECT_EQ(action->text(), item.Caption) << item.Name;
    EXPECT_EQ(action->shortcut().toString(), item.Shortcut) << item.Name;
    EXPECT_EQ(action->statusTip(), item.Hint) << item.Name;
  }

  QStringList titles;
  for (const QAction* menu : w.menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles,
            QStringList({"&File ", "&Edit ", "&Settings ", "&Tools", "&Dictionary", "&Help "}));
}

TEST_F(MainMenu, ToolbarButtonsShowTheirShortHintsAsTooltips) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  QStringList tips;
  for (const QToolButton* button :
       w.findChild<QWidget*>("pnlSpeedBar")->findChildren<QToolButton*>()) {
    tips << button->toolTip();
    EXPECT_TRUE(button->statusTip().isEmpty()) << button->objectName().toStdString();
  }
  EXPECT_EQ(tips, QStringList({"New File", "Open File", "Save File", "Find Text", "Undo", "Cut",
                               "Copy", "Paste", "Insert Date", "Insert Time", "Fonts", "Backcolor",
                               "Spell Check", "Print", "Help"}));
}

TEST_F(MainMenu, UsualLinuxKeysReachTheirCommandsBesideTheDescribedOnes) {
  TMainKelvo98& w = StartUntitledWith("some text");
  w.show();
  PressKey(w.Memo(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(w.FindReplace().FindDialog1()->isVisible());
  w.FindReplace().FindDialog1()->hide();
  PressKey(w.Memo(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(w.FindReplace().ReplaceDialog1()->isVisible());
  w.FindReplace().ReplaceDialog1()->hide();
  // The keys are used up by the menus: the text is unchanged.
  EXPECT_EQ(w.Memo().GetTextBuf(), "some text");
  // The described keys keep their commands: Ctrl+A is Save As, not Select All.
  PressKey(w.Memo(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(FileDialogs.SaveShown.size(), 1u);
  EXPECT_EQ(w.Memo().SelLength(), 0);
  w.Memo().SetModified(false);
  PressKey(w.Memo(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(StoredValue("Autoload"), "0");  // closed as Exit closes: settings written
}

TEST_F(MainMenu, UsualKeysFollowTheRulesOfTheMenuTheyBelongTo) {
  TMainKelvo98& w = StartUntitledWith("");
  // Find and Replace are disabled for an empty text, so their keys do nothing.
  PressKey(w.Memo(), Qt::Key_F, Qt::ControlModifier);
  PressKey(w.Memo(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_FALSE(w.FindReplace().FindDialog1()->isVisible());
  EXPECT_FALSE(w.FindReplace().ReplaceDialog1()->isVisible());
  EXPECT_EQ(w.Memo().GetTextBuf(), "");
}

}  // namespace
