/*
 * Starts the main window through the shared fixture and compares its menus, popup menu and toolbar
 * with tables of expected captions, shortcuts, hints and command names. Menu items, popup entries
 * and tool buttons are all reached as QAction objects, so the tests look at an action's object
 * name to tell which command stands behind what is shown. The last two tests press keys on the
 * memo and judge them by their effects: a dialog shown, a save dialog recorded, the window closed,
 * the text left alone. Each test writes the settings it needs before the window starts, or has the
 * fixture open an untitled text.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>
#include <QToolButton>

#include "find_dialogs.h"
#include "key_presses.h"
#include "main_window_fixture.h"
#include "popup_menu.h"

namespace {

using MainMenu = TMainWindowTest;

// What a menu draws for an item: its style option, which QMenu makes in a
// protected member that a derived class may name.
struct TShownMenu : QMenu {
  // The inherited member keeps the type of a pointer to a member of QMenu, so it can be called on
  // any QMenu, not only on a TShownMenu. Declaring an initStyleOption in this struct would change
  // that type and the call would no longer compile.
  static void Option(const QMenu& menu, QStyleOptionMenuItem& option, const QAction* item) {
    (menu.*(&TShownMenu::initStyleOption))(&option, item);
  }
};

// Every item's caption, shortcut and long hint (the status bar's text), as the
// user sees them; trailing blanks and doubled ampersands included.
TEST_F(MainMenu, ItemsCarryTheirCaptionsShortcutsAndHints) {
  // Written before Start, which reads it: with autoload off the start does not look for the notes
  // file, so no box about a missing one gets in the way.
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  const struct {
    // The action's object name, by which the loop below finds it.
    const char* Name;
    // A single ampersand marks the letter that follows as the mnemonic; a doubled one is drawn as
    // one ampersand, so "E&xit" underlines the x and "&Quit && Save" reads "Quit & Save".
    const char* Caption;
    // Qt's portable spelling of the key, such as "Ctrl+Del"; an empty string requires that the
    // item has no shortcut.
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
  };
  for (const auto& item : items) {
    // The search goes through all descendants of the window, so it does not matter which menu owns
    // the action. A name that is not found ends the test, because the checks after it dereference
    // the pointer.
    const auto* action = w.findChild<QAction*>(item.Name);
    ASSERT_NE(action, nullptr) << item.Name;
    EXPECT_EQ(action->text(), item.Caption) << item.Name;
    // Only the action's primary shortcut is compared, in the portable form that does not change
    // with the locale. Further keys for the same command would not show here; the key tests at the
    // end press such keys.
    EXPECT_EQ(action->shortcut().toString(), item.Shortcut) << item.Name;
    EXPECT_EQ(action->statusTip(), item.Hint) << item.Name;
  }

  QStringList titles;
  // The blank after most titles is part of the caption: "&Tools" and "&Dictionary" have none, and
  // the comparison is exact.
  for (const QAction* menu : w.menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles,
            QStringList({"&File ", "&Edit ", "&Settings ", "&Tools", "&Dictionary", "&Help "}));
}

// The popup menu holds the Edit menu's own commands, under captions of its
// own and without their shortcuts; its Help is the help contents, with F1.
TEST_F(MainMenu, PopupMenuShowsTheEditCommandsUnderItsOwnCaptions) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  auto* popup = Control<TPopupMenu>(w, "PopupMenu1");
  QStringList shown, commands;
  for (QAction* item : popup->actions()) {
    // A separator goes into the shown list only, so the two lists differ in length: eleven entries
    // shown, of which three are separators, against eight commands.
    if (item->isSeparator()) {
      shown << "-";
      continue;
    }
    QStyleOptionMenuItem option;
    // The text is taken from the style option, not from the action, since the popup's captions
    // differ from the action's own. A shortcut that is drawn follows the caption after a tab, as
    // in "Help\tF1"; an entry without a tab shows none.
    TShownMenu::Option(*popup, option, item);
    shown << option.text;
    commands << item->objectName();
  }
  EXPECT_EQ(shown, QStringList({"Undo", "-", "Cut", "Copy", "Paste", "Delete", "-", "Select All",
                                "Clear Clipboard", "-", "Help\tF1"}));
  EXPECT_EQ(commands, QStringList({"mnuUndo", "mnuCut", "mnuCopy", "mnuPaste", "mnuDelete",
                                   "mnuSelectAll", "mnuClearClipboard", "mnuContents"}));
}

// Each button is a command of the menus; its short hint is its tooltip and the
// name a screen reader gives it, and its long hint is empty: the status bar's
// hint panel is cleared while the pointer is on it.
TEST_F(MainMenu, ToolbarButtonsAreTheMenusCommandsNamedByTheirShortHints) {
  WriteSettings("\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start();
  w.show();
  const struct {
    const char* Button;
    const char* Hint;
    // The object name of the button's default action. Print is the one row that names an action
    // called after the button itself instead of an item of the menu table.
    const char* Command;
  } expected[] = {{"SpeedButtonNew", "New File", "mnuNew"},
                  {"SpeedButtonOpen", "Open File", "mnuOpen"},
                  {"SpeedButtonSave", "Save File", "mnuSave"},
                  {"SpeedButtonFind", "Find Text", "mnuFind"},
                  {"SpeedButtonUndo", "Undo", "mnuUndo"},
                  {"SpeedButtonCut", "Cut", "mnuCut"},
                  {"SpeedButtonCopy", "Copy", "mnuCopy"},
                  {"SpeedButtonPaste", "Paste", "mnuPaste"},
                  {"SpeedButtonDate", "Insert Date", "mnuInsertDate"},
                  {"SpeedButtonTime", "Insert Time", "mnuInsertTime"},
                  {"SpeedButtonFont", "Fonts", "mnuFont"},
                  {"SpeedButtonColor", "Backcolor", "mnuBackcolor"},
                  {"SpeedButtonSpell", "Spell Check", "mnuSpellCheck"},
                  {"SpeedButtonPrint", "Print", "SpeedButtonPrint"},
                  {"SpeedButtonHelp", "Help", "mnuContents"}};
  const QList<QToolButton*> buttons = SpeedButtons(w);
  // Buttons and rows are matched by position, so the order of the table is the order on the
  // toolbar. Equal counts are required before the loop, which would otherwise index past the end
  // of the table.
  ASSERT_EQ(buttons.size(), int(std::size(expected)));
  for (int i = 0; i < buttons.size(); ++i) {
    QToolButton* button = buttons[i];
    SCOPED_TRACE(expected[i].Button);
    EXPECT_EQ(button->objectName(), expected[i].Button);
    EXPECT_EQ(button->toolTip(), expected[i].Hint);
    EXPECT_EQ(button->accessibleName(), expected[i].Hint);
    EXPECT_EQ(button->defaultAction()->objectName(), expected[i].Command);
    EXPECT_EQ(button->size(), QSize(26, 26));
    // The action is shared with the menu, so the icon it gives the button would also appear beside
    // the menu item unless this is off.
    EXPECT_FALSE(button->defaultAction()->isIconVisibleInMenu());

    // A hint is put in the panel first and seen to be there; otherwise an empty panel after the
    // pointer enters would prove nothing.
    Application.SetHint("left over");
    ASSERT_EQ(Panel(w, 2)->text(), "left over");
    // The event is made and delivered by hand, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(Panel(w, 2)->text(), "");
  }
  // Separators stand after Save, Paste, Time and Backcolor.
  QStringList layout;
  for (QAction* item : w.findChild<QToolBar*>("pnlSpeedBar")->actions())
    layout << (item->isSeparator() ? "-" : "b");
  // One letter for each button and a dash for each separator: groups of 3, 5, 2, 2 and 3 make the
  // fifteen buttons of the table.
  EXPECT_EQ(layout.join(""), "bbb-bbbbb-bb-bb-bbb");
}

// The keys go to the memo, the control that would otherwise act on them itself, so each check
// shows both that the command ran and that the memo did not use the key.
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
  // Select All would have given a length of 9 for "some text".
  EXPECT_EQ(w.Memo().SelLength(), 0);
  // A modified text would bring up the save question at the close, and no answer to it is prepared
  // here.
  w.Memo().SetModified(false);
  PressKey(w.Memo(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(StoredValue("Autoload"), "0");  // closed as Exit closes: settings written
}

// The counterpart of the test above: the same two keys, pressed while their commands are disabled.
TEST_F(MainMenu, UsualKeysFollowTheRulesOfTheMenuTheyBelongTo) {
  TMainKelvo98& w = StartUntitledWith("");
  // Find and Replace are disabled for an empty text, so their keys do nothing.
  PressKey(w.Memo(), Qt::Key_F, Qt::ControlModifier);
  PressKey(w.Memo(), Qt::Key_H, Qt::ControlModifier);
  // Both keys are pressed before either dialog is checked, so neither key may open either of them.
  EXPECT_FALSE(w.FindReplace().FindDialog1()->isVisible());
  EXPECT_FALSE(w.FindReplace().ReplaceDialog1()->isVisible());
  EXPECT_EQ(w.Memo().GetTextBuf(), "");
}

}  // namespace
