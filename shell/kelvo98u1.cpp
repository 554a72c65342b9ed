/*
 * Builds the main window and turns Qt's events into calls on the handlers that do the work. The
 * constructor creates menus, then controls, then lets each concern connect itself; FormCreate runs
 * afterwards and relies on all of it. Key presses take one path, through DispatchShortcut, whether
 * MainMemo or the window receives them. Show, resize, activation, close and drop events are
 * filtered here and passed on to the matching Form or WMDropFiles handler.
 */
#include "kelvo98u1.h"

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
#include "kelvo98u5.h"
#include "richedit.h"

TMainKelvo98::TMainKelvo98(const TServices& services, const TLaunchOptions& launch,
                           TSplash98* splash, QWidget* parent)
    : QMainWindow(parent), FServices(services), FLaunch(launch), FSplash(splash) {
  setObjectName(QStringLiteral("MainKelvo98"));
  setWindowTitle(QStringLiteral("Kelvo98"));
  CreateMenus();
  CreateControls();
  // Runs after both creation steps because the setup methods use their results: SetupRecentFiles,
  // for one, hands QuitSeparator to the recent-files list.
  SetupCommands();
  FServices.Application->SetMainForm(this);
}

TMainKelvo98::~TMainKelvo98() {
  // Clears the registration only if it is still this window's, so another main form stays
  // registered.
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
  // Without focus of its own, it cannot take keys away from the window while MainMemo is hidden.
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
  // FormShow calls setFocus() on the window, and this proxy passes the focus on to MainMemo.
  setFocusProxy(MainMemo);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(true);
  SetHint(StatusBar1, QStringLiteral("|Load file by dropping on window"));
  // Panels 0 and 1 are fixed at 130 pixels; panel 2 has 50 only as its minimum and grows through
  // its stretch factor of 1.
  const int widths[3] = {130, 130, 50};
  for (int i = 0; i < 3; ++i) {
    StatusPanels[i] = new QLabel(StatusBar1);
    StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    StatusPanels[i]->setMinimumWidth(widths[i]);
    StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
    StatusPanels[i]->setFrameShadow(QFrame::Sunken);
    if (i < 2) StatusPanels[i]->setFixedWidth(widths[i]);
    // The last panel takes the rest of the bar.
    StatusBar1->addWidget(StatusPanels[i], i == 2 ? 1 : 0);
  }
  setStatusBar(StatusBar1);

  // The first clock tick is 30 seconds away, so FormCreate calls ClockTimerTimer itself to fill
  // the panel at once. MinimizeTimer is only prepared here; FormCreate gives it 750 ms and starts
  // it.
  ClockTimer.setInterval(30000);
  BackupTimer.setInterval(60000);
  ClockTimer.start();
  BackupTimer.start();
  MinimizeTimer.setSingleShot(true);
  connect(&MinimizeTimer, &QTimer::timeout, this, &TMainKelvo98::MinimizeTimerTimer);
}

// Each concern connects its own menu items, buttons and events.
void TMainKelvo98::SetupCommands() {
  SetupDocuments();
  // Creates MRUFileList, which FormCreate and FormClose use without a null check.
  SetupRecentFiles();
  SetupEditingCommands();
  SetupStatusBar();
  SetupBackup();
  SetupDictionaryMenu();
  SetupPrinting();
  SetupFindReplace();
  SetupDisplay();
  SetupTools();
  SetupHelp();
}

bool TMainKelvo98::event(QEvent* event) {
  // Hints reach the status bar through Application.OnHint, not Qt's own message line.
  if (event->type() == QEvent::StatusTip) {
    FServices.Application->SetHint(static_cast<QStatusTipEvent*>(event)->tip());
    // Passing the event on would make QMainWindow show a temporary message, which hides the three
    // panels while it stands.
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
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which comes
        // back to this filter and reaches DispatchShortcut in the branch below.
        event->accept();
        return true;
      }
    } else if (event->type() == QEvent::KeyPress) {
      if (DispatchShortcut(static_cast<QKeyEvent*>(event))) return true;
    }
  }
  if (watched == pnlSpeedBar && event->type() == QEvent::MouseMove) pnlSpeedBarMouseMove();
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
  // A spontaneous show comes from the window system, such as a restore from minimized, and must
  // not move the focus again.
  if (!event->spontaneous()) FormShow();
}

void TMainKelvo98::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TMainKelvo98::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The event arrives on losing activation as well as on gaining it; only gaining it repaints the
  // memo.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TMainKelvo98::closeEvent(QCloseEvent* event) {
  // FormClose processes messages, so a second close can arrive while the first is running. It is
  // accepted at once, without asking about changes or writing the settings twice.
  if (FClosing) return event->accept();
  bool canClose = true;
  FormCloseQuery(canClose);
  // A cancelled query leaves FClosing false, so the next attempt to close asks again.
  if (!canClose) return event->ignore();
  // Must be set before FormClose, whose message processing could otherwise re-enter the whole
  // sequence.
  FClosing = true;
  FormClose();
  event->accept();
}

// Drags arrive only after FormCreate has called setAcceptDrops(true), when the start-up document
// is already open.
void TMainKelvo98::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainKelvo98::dropEvent(QDropEvent* event) {
  QStringList paths;
  // Keeps local files only: a drop of one file and one web link yields one path, and a drop of
  // links alone ends below without calling WMDropFiles.
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  WMDropFiles(paths);
}
