// The main window's menus, popup menu and toolbar: the commands the
// collaborators own, put in order with the separators between them.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "command_action.h"
#include "display_settings.h"
#include "document.h"
#include "edit_commands.h"
#include "find_replace.h"
#include "main_window.h"
#include "popup_menu.h"
#include "print_commands.h"
#include "recent_files_list.h"
#include "spell_commands.h"
#include "toolbar_icon.h"
#include "tools_and_help.h"

namespace {

// The menu bar owns the new menu. The object name is an identifier for lookups and is separate
// from the caption the user reads.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// The menu owns the separator. Without a name its object name stays empty; the returned action
// lets a caller keep the separator as a mark for inserting items.
QAction* AddSeparator(QMenu* menu, const char* name = nullptr) {
  QAction* separator = menu->addSeparator();
  if (name) separator->setObjectName(QString::fromLatin1(name));
  return separator;
}

}  // namespace

// One hint text feeds two places: its short part is the tooltip at the pointer, its long part the
// status tip.
void TMainKelvo98::SetHint(QWidget* control, const QString& hint) {
  control->setToolTip(ShortHint(hint));
  control->setStatusTip(LongHint(hint));
}

// Needs the collaborators to exist already, since it takes their commands from them. It must also
// run before FormCreate, which reads the check marks of the two start-up choices made here.
// addActions does not take ownership: a command still belongs to its maker, and as the same
// QAction can stand in a menu and on the toolbar, disabling or checking it shows in both.
void TMainKelvo98::CreateMenus() {
  QMenuBar* bar = menuBar();
  const TDocument* d = FDocument;
  const TEditCommands* e = FEditCommands;
  const TPrintCommands* p = FPrintCommands;

  mnuFile = AddMenu(bar, "mnuFile", QStringLiteral("&File "));
  mnuFile->addActions({d->mnuNew(), d->mnuOpen(), d->mnuOpenKelvoOrMRUFile()});
  AddSeparator(mnuFile, "N1");
  mnuFile->addActions({d->mnuSave(), d->mnuSaveAs()});
  AddSeparator(mnuFile, "N2");
  mnuFile->addActions({p->mnuPrint(), p->mnuHeaderFooter(), p->EjectPrinterPage1()});
  AddSeparator(mnuFile);
  mnuFile->addActions({p->mnuPrintQuick(), p->mnuPrintSelected(), p->mnuPrintSetup()});
  // The recent files go just above this separator.
  QuitSeparator = AddSeparator(mnuFile, "QuitSeparator");
  mnuFile->addActions({d->mnuExitSave(), d->mnuExit()});
  // Comes after the separator is made, because the list is given that action, not the menu, as the
  // mark for where its files go.
  MRUFileList->SetFileMenu(QuitSeparator);

  mnuEdit = AddMenu(bar, "mnuEdit", QStringLiteral("&Edit "));
  mnuEdit->addAction(e->mnuUndo());
  AddSeparator(mnuEdit);
  mnuEdit->addActions({e->mnuCut(), e->mnuCopy(), e->mnuPaste(), e->mnuDelete()});
  AddSeparator(mnuEdit);
  mnuEdit->addActions({e->mnuSelectAll(), e->mnuClearClipboard()});
  AddSeparator(mnuEdit);
  mnuEdit->addActions({e->mnuInsertDate(), e->mnuInsertTime()});
  AddSeparator(mnuEdit);
  mnuEdit->addAction(e->mnuWordWrap());

  const TDisplaySettings* s = FDisplaySettings;
  mnuSettings = AddMenu(bar, "mnuSettings", QStringLiteral("&Settings "));
  mnuSettings->addAction(s->mnuFont());
  AddSeparator(mnuSettings);
  mnuSettings->addActions({s->mnuBackcolor(), s->mnuColorHints()});
  AddSeparator(mnuSettings);
  // The two start-up choices have no handler but their check mark, which Qt flips.
  mnuAutoloadNotes =
      NewCheckCommand(this, "mnuAutoloadNotes", QStringLiteral("Autoload &KelvoFile"), true,
                      QStringLiteral("Auto-load default Kelvofile on program launch"));
  // Start-up reads both marks: the first decides whether FormCreate takes the notes file, this one
  // whether ApplyLaunchShowState and the minimize timer bring the window up minimized.
  mnuLaunchMinimized =
      NewCheckCommand(this, "mnuLaunchMinimized", QStringLiteral("Start &Minimized"), false,
                      QStringLiteral("Launch program in minimized state"));
  mnuSettings->addActions({mnuAutoloadNotes, mnuLaunchMinimized, d->mnuOpenAllFiles()});
  AddSeparator(mnuSettings);
  mnuSettings->addActions({s->mnuToolbar(), s->mnuStatusbar()});

  const TToolsAndHelp* t = FToolsAndHelp;
  mnuTools = AddMenu(bar, "mnuTools", QStringLiteral("&Tools"));
  // The dialer is added even while it is hidden. SearchDialer shows or hides the action itself, so
  // the menu need not be built again.
  mnuTools->addActions({FFindReplace->mnuFind(), FFindReplace->mnuReplace(),
                        FSpellCommands->mnuSpellCheck(), t->mnuDialer(), t->mnuExplorer()});

  mnuDictionary = AddMenu(bar, "mnuDictionary", QStringLiteral("&Dictionary"));
  // Adds the items in table order, hidden ones included. ShowAvailableDictionaries later reveals
  // those whose file is found, and they appear in their proper places.
  for (int i = 0; i < TSpellCommands::DictionaryCount; ++i)
    mnuDictionary->addAction(FSpellCommands->DictionaryItem(i));

  mnuHelp = AddMenu(bar, "mnuHelp", QStringLiteral("&Help "));
  mnuHelp->addActions({t->mnuContents(), t->SearchforHelpOn1(), t->HowtouseHelp1()});
  AddSeparator(mnuHelp);
  mnuHelp->addAction(t->mnuAbout());
}

// The editing control's popup menu: the Edit menu's commands under shorter
// captions without shortcuts, and the help contents as "Help" with its F1.
void TMainKelvo98::CreatePopupMenu() {
  // Takes commands from the edit commands and the help object, so both must exist before this
  // runs. The window is the menu's parent and deletes it.
  const TEditCommands* e = FEditCommands;
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->AddItem(e->mnuUndo(), QStringLiteral("Undo"));
  PopupMenu1->addSeparator();
  PopupMenu1->AddItem(e->mnuCut(), QStringLiteral("Cut"));
  PopupMenu1->AddItem(e->mnuCopy(), QStringLiteral("Copy"));
  PopupMenu1->AddItem(e->mnuPaste(), QStringLiteral("Paste"));
  PopupMenu1->AddItem(e->mnuDelete(), QStringLiteral("Delete"));
  PopupMenu1->addSeparator();
  PopupMenu1->AddItem(e->mnuSelectAll(), QStringLiteral("Select All"));
  PopupMenu1->AddItem(e->mnuClearClipboard(), QStringLiteral("Clear Clipboard"));
  PopupMenu1->addSeparator();
  // The last argument is what keeps the shortcut on this item; the items above leave it out and
  // show none.
  PopupMenu1->AddItem(FToolsAndHelp->mnuContents(), QStringLiteral("Help"), true);
}

// The sizes fit together: a 16 pixel icon centred in a 26 pixel button has 5 pixels on each side,
// and the button leaves 4 of the bar's 30 pixels of height free. Changing one means checking the
// others.
void TMainKelvo98::CreateSpeedBar() {
  pnlSpeedBar->setMovable(false);
  pnlSpeedBar->setFloatable(false);
  pnlSpeedBar->setFixedHeight(30);
  pnlSpeedBar->setIconSize(QSize(16, 16));
  // The window offers no menu of its toolbars.
  pnlSpeedBar->setContextMenuPolicy(Qt::PreventContextMenu);

  // The icons are the program's own (resources of data/icons), not the desktop
  // theme's: one drawing style across the bar, and no button left with a
  // stand-in picture where a theme lacks a name. The short hint is the
  // button's tooltip and what a screen reader calls it.
  const auto addButton = [this](QAction* command, const char* name, const QString& shortHint,
                                const char* icon) {
    // The icon argument is a bare file name: "new" becomes ":/icons/new.svg". A new button
    // therefore needs a resource of that name.
    command->setIcon(ToolbarIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    // The command is shared with the menus, so without this its icon would appear beside the menu
    // caption too.
    command->setIconVisibleInMenu(false);
    command->setToolTip(shortHint);
    pnlSpeedBar->addAction(command);
    // The toolbar makes the button inside addAction; asked any earlier, widgetForAction would
    // return null and the lines below would fail.
    QWidget* button = pnlSpeedBar->widgetForAction(command);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(shortHint);
    button->setFixedSize(26, 26);
    // The window's eventFilter then sees the button's events before the button does.
    button->installEventFilter(this);
  };

  const TDocument* d = FDocument;
  const TEditCommands* e = FEditCommands;
  // These are the menus' own commands, so a click here runs the same handler as the menu item, and
  // a disabled command greys its button as well.
  addButton(d->mnuNew(), "SpeedButtonNew", QStringLiteral("New File"), "new");
  addButton(d->mnuOpen(), "SpeedButtonOpen", QStringLiteral("Open File"), "open");
  addButton(d->mnuSave(), "SpeedButtonSave", QStringLiteral("Save File"), "save");
  pnlSpeedBar->addSeparator();
  addButton(FFindReplace->mnuFind(), "SpeedButtonFind", QStringLiteral("Find Text"), "find");
  addButton(e->mnuUndo(), "SpeedButtonUndo", QStringLiteral("Undo"), "undo");
  addButton(e->mnuCut(), "SpeedButtonCut", QStringLiteral("Cut"), "cut");
  addButton(e->mnuCopy(), "SpeedButtonCopy", QStringLiteral("Copy"), "copy");
  addButton(e->mnuPaste(), "SpeedButtonPaste", QStringLiteral("Paste"), "paste");
  pnlSpeedBar->addSeparator();
  addButton(e->mnuInsertDate(), "SpeedButtonDate", QStringLiteral("Insert Date"), "date");
  addButton(e->mnuInsertTime(), "SpeedButtonTime", QStringLiteral("Insert Time"), "time");
  pnlSpeedBar->addSeparator();
  addButton(FDisplaySettings->mnuFont(), "SpeedButtonFont", QStringLiteral("Fonts"), "font");
  addButton(FDisplaySettings->mnuBackcolor(), "SpeedButtonColor", QStringLiteral("Backcolor"),
            "backcolor");
  pnlSpeedBar->addSeparator();
  addButton(FSpellCommands->mnuSpellCheck(), "SpeedButtonSpell", QStringLiteral("Spell Check"),
            "spell");
  // Print has a command of its own here, not one of those CreateMenus puts in the File menu, so a
  // change to mnuPrint does not reach this button.
  addButton(FPrintCommands->SpeedButtonPrint(), "SpeedButtonPrint", QStringLiteral("Print"),
            "print");
  // The same contents command that stands in the Help menu; the short hint "Help" replaces its
  // tooltip, while its menu caption stays.
  addButton(FToolsAndHelp->mnuContents(), "SpeedButtonHelp", QStringLiteral("Help"), "help");
}
