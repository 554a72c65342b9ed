#include "main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "application.h"
#include "display_settings.h"
#include "document.h"
#include "edit_commands.h"
#include "file_names.h"
#include "find_replace.h"
#include "print_commands.h"
#include "recent_files_list.h"
#include "rich_edit.h"
#include "spell_commands.h"
#include "status_panels.h"
#include "timed_backup.h"
#include "tools_and_help.h"

TMainKelvo98::TMainKelvo98(const TServices& services, const TLaunchOptions& launch,
                           TSplash98* splash, QWidget* parent)
    : QMainWindow(parent),
      FServices(services),
      FLaunch(launch),
      FSplash(splash),
      FFiles(TProgramFiles::ForExecutable(services.Application->ExeName())) {
  setObjectName(QStringLiteral("MainKelvo98"));
  setWindowTitle(QStringLiteral("Kelvo98"));
  CreateMenus();
  CreateControls();
  CreateCollaborators();
  ConnectCommands();
  ConnectEditing();
  FServices.Application->SetMainForm(this);
}

TMainKelvo98::~TMainKelvo98() {
  if (FServices.Application->MainForm() == this) FServices.Application->SetMainForm(nullptr);
}

void TMainKelvo98::CreateControls() {
  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  CreateSpeedBar();
  column->addWidget(pnlSpeedBar);
  // Qt sends no status tip for a button's empty long hint; the panel is
  // cleared when the pointer enters one (eventFilter).
  for (QToolButton* button : pnlSpeedBar->findChildren<QToolButton*>())
    button->installEventFilter(this);

  // SwitchMemo stands behind MainMemo in the same area and shows while it is hidden.
  auto* memoArea = new QWidget(client);
  auto* stack = new QGridLayout(memoArea);
  stack->setContentsMargins(0, 0, 0, 0);
  SwitchMemo = new QPlainTextEdit(memoArea);
  SwitchMemo->setObjectName(QStringLiteral("SwitchMemo"));
  SwitchMemo->setReadOnly(true);
  SwitchMemo->setFocusPolicy(Qt::NoFocus);
  SwitchMemo->setFrameShape(QFrame::NoFrame);
  MainMemo = new TRichEdit(memoArea);
  MainMemo->setObjectName(QStringLiteral("MainMemo"));
  MainMemo->setFrameShape(QFrame::NoFrame);
  SetHint(MainMemo, QStringLiteral("|Right-click mouse for popup menu"));
  MainMemo->installEventFilter(this);
  MainMemo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(MainMemo, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->exec(MainMemo->mapToGlobal(pos)); });
  MainMemo->OnBeep = [this] { FServices.Application->Beep(); };
  stack->addWidget(SwitchMemo, 0, 0);
  stack->addWidget(MainMemo, 0, 0);
  MainMemo->raise();
  column->addWidget(memoArea, 1);
  setCentralWidget(client);
  setFocusProxy(MainMemo);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(true);
  SetHint(StatusBar1, QStringLiteral("|Load file by dropping on window"));
  const int widths[3] = {130, 130, 50};
  for (int i = 0; i < 3; ++i) {
    StatusPanel[i] = new QLabel(StatusBar1);
    StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    StatusPanel[i]->setMinimumWidth(widths[i]);
    StatusPanel[i]->setFrameShape(QFrame::StyledPanel);
    StatusPanel[i]->setFrameShadow(QFrame::Sunken);
    // A panel of fixed size takes a new text without laying the bar out again,
    // as the character count does on every key.
    StatusPanel[i]->setFixedHeight(StatusPanel[i]->sizeHint().height());
    // The last panel takes the rest of the bar.
    StatusBar1->addWidget(StatusPanel[i], i == 2 ? 1 : 0);
  }
  setStatusBar(StatusBar1);

  FMinimizeTimer.setObjectName(QStringLiteral("MinimizeTimer"));
  FMinimizeTimer.setSingleShot(true);
  connect(&FMinimizeTimer, &QTimer::timeout, this, &TMainKelvo98::MinimizeTimerTimer);

  MRUFileList = new TMRUFileList(this);
  MRUFileList->SetMaximum(9);
  MRUFileList->SetUseSubmenu(true);
  MRUFileList->SetSubmenuName(QStringLiteral("Reopen &Files"));
  MRUFileList->SetFileMenu(QuitSeparator);
  MRUFileList->SetAutoSaveName(QStringLiteral("\\Software\\Ostrel\\Kelvo98"));
  MRUFileList->SetAutoSaveKey(QStringLiteral("MRUFiles"));
  // The design values are set: the list is read now, before the start-up.
  MRUFileList->Loaded();
}

void TMainKelvo98::CreateCollaborators() {
  FDocument = new TDocument(FServices, *MainMemo, *this, *MRUFileList, FSplash, this);
  FDocument->SetNotesFile(FFiles.KelvoFilePath);
  FEditCommands = new TEditCommands(
      FServices, *MainMemo,
      TEditControls{{mnuUndo, mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuClearClipboard},
                    {popUndo, popCut, popCopy, popPaste, popDelete, ClearClipboard1},
                    mnuFind,
                    mnuReplace,
                    mnuSpellCheck,
                    mnuPrint,
                    mnuPrintQuick,
                    mnuPrintSelected,
                    SpeedButtonFind,
                    SpeedButtonUndo,
                    SpeedButtonCut,
                    SpeedButtonCopy,
                    SpeedButtonPaste,
                    SpeedButtonPrint,
                    SpeedButtonSpell},
      this);
  FStatusPanels =
      new TStatusPanels(FServices, *MainMemo, StatusPanel[0], StatusPanel[1], StatusPanel[2], this);
  FBackup = new TTimedBackup(*FDocument, *MainMemo, this);
  FSpellCommands = new TSpellCommands(FServices, *MainMemo, DictionaryItems, FFiles, this);
  FPrintCommands = new TPrintCommands(FServices, *MainMemo, *FDocument, *mnuHeaderFooter, this);
  FFindReplace = new TFindReplace(FServices, *MainMemo, this);
  FDisplaySettings =
      new TDisplaySettings(FServices, *MainMemo, *SwitchMemo, *pnlSpeedBar, *StatusBar1, this);
  FToolsAndHelp = new TToolsAndHelp(FServices, *MainMemo, *mnuDialer, this);
}

// Every menu item and toolbar button to the handler of the collaborator that owns it.
void TMainKelvo98::ConnectCommands() {
  const auto item = [](QAction* action, auto* owner, auto handler) {
    QObject::connect(action, &QAction::triggered, owner, handler);
  };
  const auto button = [](QToolButton* speedButton, auto* owner, auto handler) {
    QObject::connect(speedButton, &QToolButton::clicked, owner, handler);
  };
  // Check items flip their check mark before their handler runs; the
  // handlers that read it take the new state from triggered(bool).
  TDocument* d = FDocument;
  item(mnuNew, d, &TDocument::mnuNewClick);
  button(SpeedButtonNew, d, &TDocument::mnuNewClick);
  item(mnuOpen, d, &TDocument::mnuOpenClick);
  button(SpeedButtonOpen, d, &TDocument::mnuOpenClick);
  item(mnuOpenKelvoOrMRUFile, d, &TDocument::mnuOpenKelvoOrMRUFileClick);
  item(mnuSave, d, &TDocument::mnuSaveClick);
  button(SpeedButtonSave, d, &TDocument::mnuSaveClick);
  item(mnuSaveAs, d, &TDocument::mnuSaveAsClick);
  item(mnuExitSave, d, &TDocument::mnuExitSaveClick);
  item(mnuExit, d, &TDocument::mnuExitClick);
  item(mnuOpenAllFiles, d, &TDocument::mnuOpenAllFilesClick);
  MRUFileList->SetOnMRUItemClick(
      [d](QObject*, const QString& fileName) { d->MRUFileListMRUItemClick(fileName); });
  connect(d, &TDocument::SaveCommandsEnabled, this, [this](bool enabled) {
    for (QAction* action : {mnuSave, mnuExitSave}) action->setEnabled(enabled);
    SpeedButtonSave->setEnabled(enabled);
  });
  connect(d, &TDocument::BecameUntitled, FStatusPanels, &TStatusPanels::ShowCharacterCount);
  connect(d, &TDocument::LoadStarted, FBackup, &TTimedBackup::RestartCount);

  TEditCommands* e = FEditCommands;
  item(mnuUndo, e, &TEditCommands::mnuUndoClick);
  item(popUndo, e, &TEditCommands::popUndoClick);
  item(mnuCut, e, &TEditCommands::mnuCutClick);
  item(popCut, e, &TEditCommands::popCutClick);
  item(mnuCopy, e, &TEditCommands::mnuCopyClick);
  item(popCopy, e, &TEditCommands::popCopyClick);
  item(mnuPaste, e, &TEditCommands::mnuPasteClick);
  item(popPaste, e, &TEditCommands::popPasteClick);
  item(mnuDelete, e, &TEditCommands::mnuDeleteClick);
  item(popDelete, e, &TEditCommands::popDeleteClick);
  item(mnuSelectAll, e, &TEditCommands::mnuSelectAllClick);
  item(popSelectAll, e, &TEditCommands::popSelectAllClick);
  item(mnuClearClipboard, e, &TEditCommands::mnuClearClipboardClick);
  item(ClearClipboard1, e, &TEditCommands::ClearClipboard1Click);
  item(mnuInsertDate, e, &TEditCommands::mnuInsertDateClick);
  item(mnuInsertTime, e, &TEditCommands::mnuInsertTimeClick);
  item(mnuWordWrap, e, &TEditCommands::mnuWordWrapClick);
  button(SpeedButtonUndo, e, &TEditCommands::mnuUndoClick);
  button(SpeedButtonCut, e, &TEditCommands::mnuCutClick);
  button(SpeedButtonCopy, e, &TEditCommands::mnuCopyClick);
  button(SpeedButtonPaste, e, &TEditCommands::mnuPasteClick);
  button(SpeedButtonDate, e, &TEditCommands::mnuInsertDateClick);
  button(SpeedButtonTime, e, &TEditCommands::mnuInsertTimeClick);
  connect(mnuEdit, &QMenu::aboutToShow, e, &TEditCommands::mnuEditClick);
  connect(PopupMenu1, &QMenu::aboutToShow, e, &TEditCommands::PopupMenu1Popup);
  connect(mnuTools, &QMenu::aboutToShow, e, &TEditCommands::mnuToolsClick);
  connect(mnuFile, &QMenu::aboutToShow, e, &TEditCommands::mnuFileClick);

  TFindReplace* f = FFindReplace;
  item(mnuFind, f, &TFindReplace::mnuFindClick);
  button(SpeedButtonFind, f, &TFindReplace::mnuFindClick);
  item(mnuReplace, f, &TFindReplace::mnuReplaceClick);

  TDisplaySettings* s = FDisplaySettings;
  item(mnuFont, s, &TDisplaySettings::mnuFontClick);
  button(SpeedButtonFont, s, &TDisplaySettings::mnuFontClick);
  item(mnuBackcolor, s, &TDisplaySettings::mnuBackcolorClick);
  button(SpeedButtonColor, s, &TDisplaySettings::SpeedButtonColorClick);
  item(mnuColorHints, s, &TDisplaySettings::mnuColorHintsClick);
  item(mnuToolbar, s, &TDisplaySettings::mnuToolbarClick);
  item(mnuStatusbar, s, &TDisplaySettings::mnuStatusbarClick);
  connect(s, &TDisplaySettings::LayoutChanged, this, &TMainKelvo98::FormResize);

  TToolsAndHelp* t = FToolsAndHelp;
  item(mnuDialer, t, &TToolsAndHelp::mnuDialerClick);
  item(mnuExplorer, t, &TToolsAndHelp::mnuExplorerClick);
  // F1 is mnuContents' shortcut, so it reaches mnuContentsClick from the text too.
  item(mnuContents, t, &TToolsAndHelp::mnuContentsClick);
  button(SpeedButtonHelp, t, &TToolsAndHelp::mnuContentsClick);
  item(Help1, t, &TToolsAndHelp::Help1Click);
  item(SearchforHelpOn1, t, &TToolsAndHelp::SearchforHelpOn1Click);
  item(HowtouseHelp1, t, &TToolsAndHelp::HowtouseHelp1Click);
  item(mnuAbout, t, &TToolsAndHelp::mnuAboutClick);

  TSpellCommands* c = FSpellCommands;
  void (TSpellCommands::*const dictionaryHandlers[])() = {
      &TSpellCommands::mnuEnglishClick, &TSpellCommands::mnuBritishClick,
      &TSpellCommands::mnuDutchClick,   &TSpellCommands::mnuFrenchClick,
      &TSpellCommands::mnuGermanClick,  &TSpellCommands::mnuItalianClick,
      &TSpellCommands::mnuLegalClick,   &TSpellCommands::mnuMedicalClick,
      &TSpellCommands::mnuSpanishClick};
  for (int i = 0; i < TSpellCommands::DictionaryCount; ++i)
    item(DictionaryItems[i], c, dictionaryHandlers[i]);
  item(mnuSpellCheck, c, &TSpellCommands::mnuSpellCheckClick);
  button(SpeedButtonSpell, c, &TSpellCommands::SpeedButtonSpellClick);

  TPrintCommands* p = FPrintCommands;
  connect(mnuPrint, &QAction::triggered, p, [p] { p->mnuPrintClick(true); });
  button(SpeedButtonPrint, p, &TPrintCommands::SpeedButtonPrintClick);
  item(mnuPrintQuick, p, &TPrintCommands::mnuPrintQuickClick);
  item(mnuPrintSelected, p, &TPrintCommands::mnuPrintSelectedClick);
  item(EjectPrinterPage1, p, &TPrintCommands::EjectPrinterPage1Click);
  item(mnuPrintSetup, p, &TPrintCommands::mnuPrintSetupClick);
  connect(p, &TPrintCommands::SelectionCollapsed, e, &TEditCommands::UpdateSpeedButtons);
}

// The editing control's events to the window and the editing commands.
void TMainKelvo98::ConnectEditing() {
  connect(MainMemo, &QPlainTextEdit::textChanged, this, &TMainKelvo98::MemoChange);
  connect(MainMemo, &TRichEdit::Enter, this, &TMainKelvo98::MainMemoEnter);
  TEditCommands* e = FEditCommands;
  connect(MainMemo, &QPlainTextEdit::selectionChanged, e, &TEditCommands::MainMemoSelectionChange);
  connect(MainMemo, &TRichEdit::KeyDown, e, &TEditCommands::MainMemoKeyDown);
  connect(MainMemo, &TRichEdit::KeyUp, e, &TEditCommands::MainMemoKeyUp);
  connect(MainMemo, &TRichEdit::MouseMove, e, &TEditCommands::MemoMouseMove);
}

bool TMainKelvo98::event(QEvent* event) {
  // Hints reach the status bar through Application.OnHint, not Qt's own message line.
  if (event->type() == QEvent::StatusTip) {
    FServices.Application->SetHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

bool TMainKelvo98::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MainMemo) {
    // Claim the menu's keys before Qt's shortcut map or the control can.
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (FShortcuts.count(QKeySequence(key->keyCombination()))) {
        event->accept();
        return true;
      }
    } else if (event->type() == QEvent::KeyPress) {
      if (DispatchShortcut(static_cast<QKeyEvent*>(event))) return true;
    }
  }
  if (watched == pnlSpeedBar && event->type() == QEvent::MouseMove)
    FEditCommands->pnlSpeedBarMouseMove();
  if (event->type() == QEvent::Enter && watched != MainMemo && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->statusTip().isEmpty())
    FServices.Application->SetHint(QString());
  return QMainWindow::eventFilter(watched, event);
}

// Keys that reach the window itself (the editing control hidden during a load,
// or without the focus) go through the same menu dispatch.
void TMainKelvo98::keyPressEvent(QKeyEvent* event) {
  if (DispatchShortcut(event)) return;
  QMainWindow::keyPressEvent(event);
}

void TMainKelvo98::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TMainKelvo98::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TMainKelvo98::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TMainKelvo98::closeEvent(QCloseEvent* event) {
  if (FClosing) return event->accept();
  bool canClose = true;
  FormCloseQuery(canClose);
  if (!canClose) return event->ignore();
  FClosing = true;
  FormClose();
  event->accept();
}

void TMainKelvo98::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainKelvo98::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << LocalFileOfUrl(url);
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  FDocument->WMDropFiles(paths);
}
