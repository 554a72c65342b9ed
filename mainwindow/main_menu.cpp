// The main window's menus, popup menu and toolbar with their captions,
// shortcuts and hints, and the shortcut dispatch shared by every menu.
#include <QActionGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <iterator>
#include <type_traits>

#include "main_window.h"
#include "toolbar_icon.h"

namespace {

QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}, const QString& hint = {}) {
  auto* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // A hint "short|long": menus show the long part in the status bar.
  const int bar = hint.indexOf(QLatin1Char('|'));
  action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
  return action;
}

QAction* AddSeparator(QMenu* menu, const char* name = nullptr) {
  QAction* separator = menu->addSeparator();
  if (name) separator->setObjectName(QString::fromLatin1(name));
  return separator;
}

QAction* AddCheckItem(QMenu* menu, const char* name, const QString& caption, bool checked,
                      const QString& hint) {
  QAction* action = AddItem(menu, name, caption, {}, hint);
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}

}  // namespace

void TMainKelvo98::SetHint(QWidget* control, const QString& hint) {
  const int bar = hint.indexOf(QLatin1Char('|'));
  control->setToolTip(bar < 0 ? hint : hint.left(bar));
  control->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void TMainKelvo98::CreateMenus() {
  QMenuBar* bar = menuBar();

  mnuFile = bar->addMenu(QStringLiteral("&File "));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuNew =
      AddItem(mnuFile, "mnuNew", "&New", Qt::CTRL | Qt::Key_N, "Clear screen to start new text");
  mnuOpen = AddItem(mnuFile, "mnuOpen", "&Open...", Qt::CTRL | Qt::Key_O, "Open existing file");
  mnuOpenKelvoOrMRUFile = AddItem(mnuFile, "mnuOpenKelvoOrMRUFile", "Open &KelvoFile", Qt::Key_F2,
                                  "Load default Kelvofile");
  AddSeparator(mnuFile, "N1");
  mnuSave = AddItem(mnuFile, "mnuSave", "&Save", Qt::CTRL | Qt::Key_S,
                    "Save text under current filename");
  mnuSaveAs = AddItem(mnuFile, "mnuSaveAs", "Save &As...", Qt::CTRL | Qt::Key_A,
                      "Save text as new filename");
  AddSeparator(mnuFile, "N2");
  mnuPrint = AddItem(mnuFile, "mnuPrint", "&Print", Qt::CTRL | Qt::Key_P,
                     "Print all text with preset margins");
  mnuHeaderFooter = AddCheckItem(mnuFile, "mnuHeaderFooter", "Add &Title && PgNum", true,
                                 "Add title and page number when printing text");
  EjectPrinterPage1 = AddItem(mnuFile, "EjectPrinterPage1", "&Eject Page", Qt::CTRL | Qt::Key_E,
                              "Eject one page from printer");
  AddSeparator(mnuFile);
  mnuPrintQuick = AddItem(mnuFile, "mnuPrintQuick", "P&rint Quick", Qt::CTRL | Qt::Key_R,
                          "Print all text with lines wrapped and no formatting");
  mnuPrintSelected = AddItem(mnuFile, "mnuPrintSelected", "Print Se&lected", Qt::CTRL | Qt::Key_L,
                             "Print highlighted text without formatting");
  mnuPrintSetup =
      AddItem(mnuFile, "mnuPrintSetup", "Print Set&up...", {}, "Set up printer for printing");
  QuitSeparator = AddSeparator(mnuFile, "QuitSeparator");
  mnuExitSave = AddItem(mnuFile, "mnuExitSave", "&Quit && Save", Qt::Key_F12,
                        "Exit and automatically save file");
  mnuExit =
      AddItem(mnuFile, "mnuExit", "E&xit", {}, "|Exit program with option to save changed file");

  mnuEdit = bar->addMenu(QStringLiteral("&Edit "));
  mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
  mnuUndo = AddItem(mnuEdit, "mnuUndo", "&Undo", Qt::CTRL | Qt::Key_Z, "Undo last change to text");
  AddSeparator(mnuEdit);
  mnuCut = AddItem(mnuEdit, "mnuCut", "C&ut", Qt::CTRL | Qt::Key_X,
                   "Delete selected text and copy to clipboard");
  mnuCopy =
      AddItem(mnuEdit, "mnuCopy", "&Copy", Qt::CTRL | Qt::Key_C, "Copy selected text to clipboard");
  mnuPaste = AddItem(mnuEdit, "mnuPaste", "&Paste", Qt::CTRL | Qt::Key_V,
                     "Paste contents of clipboard to screen");
  mnuDelete =
      AddItem(mnuEdit, "mnuDelete", "De&lete", Qt::CTRL | Qt::Key_Delete, "Delete selected text");
  AddSeparator(mnuEdit);
  mnuSelectAll =
      AddItem(mnuEdit, "mnuSelectAll", "Select &All", {}, "Highlight all text in window");
  mnuClearClipboard =
      AddItem(mnuEdit, "mnuClearClipboard", "Clear Clip&board", {}, "Clear Windows clipboard");
  AddSeparator(mnuEdit);
  mnuInsertDate = AddItem(mnuEdit, "mnuInsertDate", "Insert &Date", Qt::Key_F5,
                          "Insert today's date into text");
  mnuInsertTime = AddItem(mnuEdit, "mnuInsertTime", "Insert &Time", Qt::Key_F6,
                          "Insert present time into text");
  AddSeparator(mnuEdit);
  mnuWordWrap = AddItem(mnuEdit, "mnuWordWrap", "&Word Wrap", Qt::CTRL | Qt::Key_W,
                        "Activate word wrap for all screen text");
  mnuWordWrap->setCheckable(true);

  mnuSettings = bar->addMenu(QStringLiteral("&Settings "));
  mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
  mnuFont =
      AddItem(mnuSettings, "mnuFont", "&Font && Forecolor...", {}, "Select screen font and color");
  AddSeparator(mnuSettings);
  mnuBackcolor = AddItem(mnuSettings, "mnuBackcolor", "&Backcolor...", {},
                         "Set background color for text area");
  mnuColorHints = AddItem(mnuSettings, "mnuColorHints", "Back&color Tips", {},
                          "Tips on selecting a good backcolor");
  AddSeparator(mnuSettings);
  mnuAutoloadNotes = AddCheckItem(mnuSettings, "mnuAutoloadNotes", "Autoload &KelvoFile", true,
                                  "Auto-load default Kelvofile on program launch");
  mnuLaunchMinimized = AddCheckItem(mnuSettings, "mnuLaunchMinimized", "Start &Minimized", false,
                                    "Launch program in minimized state");
  mnuOpenAllFiles = AddCheckItem(mnuSettings, "mnuOpenAllFiles", "Open &Any File", false,
                                 "Set open dialog to display all file extensions");
  AddSeparator(mnuSettings);
  mnuToolbar = AddCheckItem(mnuSettings, "mnuToolbar", "&Toolbar", true,
                            "Add or remove toolbar at top of screen");
  mnuStatusbar = AddCheckItem(mnuSettings, "mnuStatusbar", "&Statusbar", true,
                              "Add or remove status bar at bottom of screen");

  mnuTools = bar->addMenu(QStringLiteral("&Tools"));
  mnuTools->setObjectName(QStringLiteral("mnuTools"));
  mnuFind = AddItem(mnuTools, "mnuFind", "&Find...", Qt::Key_F3, "Find text string in window");
  mnuReplace = AddItem(mnuTools, "mnuReplace", "&Replace...", Qt::Key_F4,
                       "Replace text string with another string");
  mnuSpellCheck = AddItem(mnuTools, "mnuSpellCheck", "&Spell Check...", Qt::Key_F7,
                          "Check for spelling errors in text");
  mnuDialer = AddItem(mnuTools, "mnuDialer", "&Dialer...", Qt::Key_F8, "Launch Windows Dialer");
  mnuDialer->setVisible(false);
  mnuExplorer =
      AddItem(mnuTools, "mnuExplorer", "&Explorer...", Qt::Key_F9, "Launch Windows File Explorer");

  mnuDictionary = bar->addMenu(QStringLiteral("&Dictionary"));
  mnuDictionary->setObjectName(QStringLiteral("mnuDictionary"));
  auto* dictionaries = new QActionGroup(this);
  dictionaries->setExclusive(true);
  const struct {
    const char* Name;
    const char* Caption;
    const char* Hint;
  } dictionaryItems[] = {
      {"mnuEnglish", "&English", "English language dictionary"},
      {"mnuBritish", "&British", "British language dictionary"},
      {"mnuDutch", "&Dutch", "Dutch language dictionary"},
      {"mnuFrench", "&French", "French language dictionary"},
      {"mnuGerman", "&German", "German language dictionary"},
      {"mnuItalian", "&Italian", "Italian language dictionary"},
      {"mnuLegal", "&Legal", "Legal dictionary"},
      {"mnuMedical", "&Medical", "Medical dictionary"},
      {"mnuSpanish", "&Spanish", "Spanish language dictionary"},
  };
  static_assert(std::size(dictionaryItems) == std::extent_v<decltype(DictionaryItems)>);
  for (std::size_t i = 0; i < std::size(dictionaryItems); ++i) {
    const auto& d = dictionaryItems[i];
    QAction* item = AddItem(mnuDictionary, d.Name, QString::fromLatin1(d.Caption), {},
                            QString::fromLatin1(d.Hint));
    item->setCheckable(true);
    item->setVisible(false);
    dictionaries->addAction(item);
    DictionaryItems[i] = item;
  }

  mnuHelp = bar->addMenu(QStringLiteral("&Help "));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuContents = AddItem(mnuHelp, "mnuContents", "&Contents", Qt::Key_F1,
                        "Table of contents for program help");
  SearchforHelpOn1 = AddItem(mnuHelp, "SearchforHelpOn1", "&Search for Help On...", {},
                             "Search help index by topic");
  HowtouseHelp1 =
      AddItem(mnuHelp, "HowtouseHelp1", "&How to Use Help...", {}, "Tips on using help files");
  AddSeparator(mnuHelp);
  mnuAbout = AddItem(mnuHelp, "mnuAbout", "&About...", {}, "Information about program's developer");

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  popUndo = AddItem(PopupMenu1, "popUndo", "Undo");
  AddSeparator(PopupMenu1);
  popCut = AddItem(PopupMenu1, "popCut", "Cut");
  popCopy = AddItem(PopupMenu1, "popCopy", "Copy");
  popPaste = AddItem(PopupMenu1, "popPaste", "Paste");
  popDelete = AddItem(PopupMenu1, "popDelete", "Delete");
  AddSeparator(PopupMenu1);
  popSelectAll = AddItem(PopupMenu1, "popSelectAll", "Select All");
  ClearClipboard1 = AddItem(PopupMenu1, "ClearClipboard1", "Clear Clipboard");
  AddSeparator(PopupMenu1);
  Help1 = AddItem(PopupMenu1, "Help1", "Help", Qt::Key_F1);

  // Shortcuts are dispatched by DispatchShortcut, never by Qt's shortcut map,
  // so that the menu's opening handler runs first. The popup's Help shares F1
  // with mnuContents and is reached through the Help menu's entry.
  for (QMenu* menu : {mnuFile, mnuEdit, mnuSettings, mnuTools, mnuDictionary, mnuHelp}) {
    for (QAction* action : menu->actions()) {
      if (action->shortcut().isEmpty()) continue;
      FShortcuts[action->shortcut()] = {menu, action};
      // Shown in the menu, but never fired by Qt's own shortcut map.
      action->setShortcutContext(Qt::WidgetShortcut);
    }
  }
  // The keys Linux editors use for these commands, where the menus leave them
  // free; the menus show only their own shortcuts.
  const std::pair<QKeySequence, std::pair<QMenu*, QAction*>> usualKeys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_F), {mnuTools, mnuFind}},
      {QKeySequence(Qt::CTRL | Qt::Key_H), {mnuTools, mnuReplace}},
      {QKeySequence(Qt::CTRL | Qt::Key_Q), {mnuFile, mnuExit}}};
  for (const auto& [key, target] : usualKeys) FShortcuts.emplace(key, target);
}

void TMainKelvo98::CreateSpeedBar() {
  pnlSpeedBar = new QFrame(this);
  pnlSpeedBar->setObjectName(QStringLiteral("pnlSpeedBar"));
  pnlSpeedBar->setFixedHeight(30);
  pnlSpeedBar->setMouseTracking(true);
  pnlSpeedBar->installEventFilter(this);
  auto* layout = new QHBoxLayout(pnlSpeedBar);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(1);

  // The icons are the program's own (resources of data/icons), not the desktop
  // theme's: one drawing style across the bar, and no button left with a
  // stand-in picture where a theme lacks a name.
  const auto addButton = [&](QToolButton*& button, const char* name, const QString& hint,
                             const char* icon) {
    button = new QToolButton(pnlSpeedBar);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setFixedSize(26, 26);
    button->setIcon(ToolbarIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    SetHint(button, hint);
    layout->addWidget(button);
  };
  const auto addSeparator = [&] {
    auto* line = new QFrame(pnlSpeedBar);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
  };

  addButton(SpeedButtonNew, "SpeedButtonNew", "New File|", "new");
  addButton(SpeedButtonOpen, "SpeedButtonOpen", "Open File|", "open");
  addButton(SpeedButtonSave, "SpeedButtonSave", "Save File|", "save");
  addSeparator();
  addButton(SpeedButtonFind, "SpeedButtonFind", "Find Text|", "find");
  addButton(SpeedButtonUndo, "SpeedButtonUndo", "Undo|", "undo");
  addButton(SpeedButtonCut, "SpeedButtonCut", "Cut|", "cut");
  addButton(SpeedButtonCopy, "SpeedButtonCopy", "Copy|", "copy");
  addButton(SpeedButtonPaste, "SpeedButtonPaste", "Paste|", "paste");
  addSeparator();
  addButton(SpeedButtonDate, "SpeedButtonDate", "Insert Date|", "date");
  addButton(SpeedButtonTime, "SpeedButtonTime", "Insert Time|", "time");
  addSeparator();
  addButton(SpeedButtonFont, "SpeedButtonFont", "Fonts|", "font");
  addButton(SpeedButtonColor, "SpeedButtonColor", "Backcolor|", "backcolor");
  addSeparator();
  addButton(SpeedButtonSpell, "SpeedButtonSpell", "Spell Check|", "spell");
  addButton(SpeedButtonPrint, "SpeedButtonPrint", "Print|", "print");
  addButton(SpeedButtonHelp, "SpeedButtonHelp", "Help|", "help");
  layout->addStretch(1);

  for (QToolButton* b : {SpeedButtonUndo, SpeedButtonCut, SpeedButtonCopy}) b->setEnabled(false);
}

bool TMainKelvo98::DispatchShortcut(QKeyEvent* event) {
  const QKeySequence key(event->keyCombination());
  const auto it = FShortcuts.find(key);
  if (it == FShortcuts.end()) return false;
  auto [menu, action] = it->second;
  emit menu->aboutToShow();
  if (action->isEnabled() && action->isVisible()) action->trigger();
  return true;
}
