#include "main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "application.h"
#include "changed_file_notice.h"
#include "display_settings.h"
#include "document.h"
#include "edit_commands.h"
#include "file_names.h"
#include "find_replace.h"
#include "popup_menu.h"
#include "print_commands.h"
#include "recent_files_list.h"
#include "recovery_copy.h"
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
  CreateControls();
  CreateCollaborators();
  CreateMenus();
  CreatePopupMenu();
  CreateSpeedBar();
  ConnectCollaborators();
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

  // The toolbar is filled once the commands are made (CreateSpeedBar).
  pnlSpeedBar = new QToolBar(this);
  pnlSpeedBar->setObjectName(QStringLiteral("pnlSpeedBar"));
  addToolBar(Qt::TopToolBarArea, pnlSpeedBar);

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
  MRUFileList->SetAutoSaveName(QStringLiteral("\\Software\\Ostrel\\Kelvo98"));
  MRUFileList->SetAutoSaveKey(QStringLiteral("MRUFiles"));
  // The design values are set: the list is read now, before the start-up.
  MRUFileList->Loaded();
}

// Each collaborator makes the commands whose handlers it owns.
void TMainKelvo98::CreateCollaborators() {
  FDocument = new TDocument(FServices, *MainMemo, *this, *MRUFileList, FSplash, this);
  FDocument->SetNotesFile(FFiles.KelvoFilePath);
  FChangedFileNotice = new TChangedFileNotice(FServices, *FDocument, *MainMemo, this);
  FEditCommands = new TEditCommands(FServices, *MainMemo, this);
  FStatusPanels =
      new TStatusPanels(FServices, *MainMemo, StatusPanel[0], StatusPanel[1], StatusPanel[2], this);
  FBackup = new TTimedBackup(*FDocument, *MainMemo, this);
  FRecovery = new TRecoveryCopy(*FDocument, *MainMemo, FFiles.DataFolder, this);
  FSpellCommands = new TSpellCommands(FServices, *MainMemo, FFiles, this);
  FPrintCommands = new TPrintCommands(FServices, *MainMemo, *FDocument, this);
  FFindReplace = new TFindReplace(FServices, *MainMemo, this);
  FDisplaySettings =
      new TDisplaySettings(FServices, *MainMemo, *SwitchMemo, *pnlSpeedBar, *StatusBar1, this);
  FToolsAndHelp = new TToolsAndHelp(FServices, *MainMemo, this);
}

// What one collaborator tells the window or another collaborator.
void TMainKelvo98::ConnectCollaborators() {
  TDocument* d = FDocument;
  MRUFileList->SetOnMRUItemClick(
      [d](QObject*, const QString& fileName) { d->MRUFileListMRUItemClick(fileName); });
  connect(d, &TDocument::BecameUntitled, FStatusPanels, &TStatusPanels::ShowCharacterCount);
  connect(d, &TDocument::LoadStarted, FBackup, &TTimedBackup::RestartCount);
  connect(FDisplaySettings, &TDisplaySettings::LayoutChanged, this, &TMainKelvo98::FormResize);

  // The commands that need text to work on.
  FEditCommands->EnableWhileText(
      {FFindReplace->mnuFind(), FFindReplace->mnuReplace(), FSpellCommands->mnuSpellCheck(),
       FPrintCommands->mnuPrint(), FPrintCommands->mnuPrintQuick(),
       FPrintCommands->mnuPrintSelected(), FPrintCommands->SpeedButtonPrint()});
  connect(mnuEdit, &QMenu::aboutToShow, FEditCommands, &TEditCommands::mnuEditClick);
  connect(PopupMenu1, &QMenu::aboutToShow, FEditCommands, &TEditCommands::mnuEditClick);

  // The keys of the menus' commands are left to them, enabled or not.
  QList<QKeySequence> commandKeys;
  for (const QMenu* menu : {mnuFile, mnuEdit, mnuSettings, mnuTools, mnuDictionary, mnuHelp})
    for (const QAction* command : menu->actions()) commandKeys += command->shortcuts();
  MainMemo->SetCommandKeys(commandKeys);
}

// The editing control's events to the window and the editing commands.
void TMainKelvo98::ConnectEditing() {
  connect(MainMemo, &QPlainTextEdit::textChanged, this, &TMainKelvo98::MemoChange);
  connect(MainMemo, &TRichEdit::Enter, this, &TMainKelvo98::MainMemoEnter);
  TEditCommands* e = FEditCommands;
  connect(MainMemo, &QPlainTextEdit::selectionChanged, e, &TEditCommands::MainMemoSelectionChange);
  connect(MainMemo, &TRichEdit::KeyDown, e, &TEditCommands::MainMemoKeyDown);
  connect(MainMemo, &TRichEdit::KeyUp, e, &TEditCommands::MainMemoKeyUp);
}

bool TMainKelvo98::event(QEvent* event) {
  // Hints reach the status bar through Application.OnHint, not Qt's own message line.
  if (event->type() == QEvent::StatusTip) {
    FServices.Application->SetHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  // The window manager's frame shows in the move or resize it causes.
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) FitFrameToStoredSize();
  return QMainWindow::event(event);
}

bool TMainKelvo98::eventFilter(QObject* watched, QEvent* event) {
  // A toolbar button's long hint is empty: the panel is cleared while the
  // pointer is on it, whatever status tip its menu item has.
  if (watched->parent() == pnlSpeedBar) {
    if (event->type() == QEvent::StatusTip) return true;
    if (event->type() == QEvent::Enter) FServices.Application->SetHint(QString());
  }
  return QMainWindow::eventFilter(watched, event);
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
  // A minimized start restored before its place was given back.
  if (event->type() == QEvent::WindowStateChange && !isMinimized()) RestoreOffscreenPosition();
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
