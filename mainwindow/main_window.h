#pragma once

#include <QMainWindow>
#include <QTimer>

#include "launch_options.h"
#include "program_files.h"
#include "services.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class TChangedFileNotice;
class TDisplaySettings;
class TDocument;
class TEditCommands;
class TFindReplace;
class TMRUFileList;
class TPopupMenu;
class TPrintCommands;
class TRecoveryCopy;
class TRichEdit;
class TSpellCommands;
class TSplash98;
class TStatusPanels;
class TTimedBackup;
class TToolsAndHelp;
struct TKelvoSettings;

// The main window, a form: it builds the editing control and the status bar,
// hands them to the collaborators that carry the behaviour (the document, the
// command groups, printing, the timed backup and the status panels), and puts
// the commands those collaborators own into the menus, the popup menu and the
// toolbar. Its own concern is the window's life: the start-up, show, resize
// and close.
class TMainKelvo98 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int OffscreenTop = -3000;

  // `splash` is shown while a large start-up document is read; it may be null.
  TMainKelvo98(const TServices& services, const TLaunchOptions& launch, TSplash98* splash,
               QWidget* parent = nullptr);
  ~TMainKelvo98() override;

  // The start-up: file names, geometry, settings, dictionaries, the start-up
  // document and the launch show state. The program entry runs it once after
  // construction, before showing the window.
  void FormCreate();
  // True when the start-up handed the document to the word processor: the
  // process then ends without showing the window or writing settings.
  bool TerminatedAtStartUp() const { return FTerminatedAtStartUp; }
  bool StartingUp() const { return FStartingUp; }
  // Where the window stood before a minimized start moved it off-screen.
  int SavedTop() const { return FSavedTop; }

  // The collaborators, for the program's tests and benchmarks.
  TRichEdit& Memo() const { return *MainMemo; }
  TDocument& Document() const { return *FDocument; }
  TEditCommands& EditCommands() const { return *FEditCommands; }
  TFindReplace& FindReplace() const { return *FFindReplace; }
  TToolsAndHelp& ToolsAndHelp() const { return *FToolsAndHelp; }
  TSpellCommands& SpellCommands() const { return *FSpellCommands; }
  TPrintCommands& PrintCommands() const { return *FPrintCommands; }
  TTimedBackup& Backup() const { return *FBackup; }
  TRecoveryCopy& Recovery() const { return *FRecovery; }
  TStatusPanels& StatusPanels() const { return *FStatusPanels; }
  TMRUFileList& RecentFiles() const { return *MRUFileList; }
  const QTimer& MinimizeTimer() const { return FMinimizeTimer; }

  // One tick of MinimizeTimer: a minimized start minimizes now.
  void MinimizeTimerTimer();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Building the form (main_window.cpp, main_menu.cpp).
  void CreateControls();
  void CreateCollaborators();
  void CreateMenus();
  void CreatePopupMenu();
  void CreateSpeedBar();
  void ConnectCollaborators();
  void ConnectEditing();
  // A hint "short|long": tooltip (short) and status tip (long).
  static void SetHint(QWidget* control, const QString& hint);

  // The window's life (lifecycle.cpp).
  void FormShow();
  void FormActivate();
  void FormResize();
  void FormCloseQuery(bool& canClose);
  void FormClose();
  void SetStartingUp(bool startingUp);
  void ComputeDefaultPlacement();
  void OpenStartupDocument();
  // The texts of editors that ended without saving, offered before anything
  // else loads (recovery_offer.cpp). True when this editor holds one now.
  bool OfferRecoveredTexts();
  void ApplyLaunchShowState();
  bool LaunchedMinimized() const;
  // Puts an off-screen start back where it was placed.
  void RestoreOffscreenPosition();
  // The stored size is the window's outer size: once the window manager has
  // framed the window, its client area gives the frame its share.
  void FitFrameToStoredSize();
  // Whether a window at `frame` would show part of its title bar on a monitor.
  bool TitleBarOnScreen(const QRect& frame) const;
  // The editing control's text changed: the character count, and the text
  // area repainted when a scroll bar came or went.
  void MemoChange();
  void MainMemoEnter();

  // The settings applied at start-up and gathered at close (window_settings.cpp).
  void ReadSettings();
  void ApplySettings(const TKelvoSettings& settings);
  TKelvoSettings CurrentSettings() const;
  void WriteSettings();  // throws TERegistryError

  TServices FServices;
  TLaunchOptions FLaunch;
  TSplash98* FSplash;
  TProgramFiles FFiles;
  bool FStartingUp = false;
  bool FTerminatedAtStartUp = false;
  bool FClosing = false;
  int FDefaultWidth = 0, FDefaultHeight = 0, FDefaultLeft = 0, FDefaultTop = 0;
  // The outer size the start-up gave the window, until its frame is known.
  QSize FStoredFrameSize;
  int FSavedTop = 0;
  int FSavedLeft = 0;
  // True while a minimized start stands off-screen: wherever the window
  // manager has moved it, that position is never stored.
  bool FOffscreen = false;
  bool FMaximizedOnExitFlag = false;
  // The colours as the store held them, written back while they are shown.
  int FReadBackcolor = 0, FReadForecolor = 0;
  int FLastMemoClientHeight = 0;
  // MemoChange is giving the memo the focus (see MemoChange).
  bool FMemoTakingFocus = false;
  QTimer FMinimizeTimer;

  // Controls, owned by the window through Qt's parent ownership.
  TRichEdit* MainMemo = nullptr;
  QPlainTextEdit* SwitchMemo = nullptr;
  QToolBar* pnlSpeedBar = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel[3] = {nullptr, nullptr, nullptr};
  TMRUFileList* MRUFileList = nullptr;
  QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuSettings = nullptr, *mnuTools = nullptr,
        *mnuDictionary = nullptr, *mnuHelp = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  QAction* QuitSeparator = nullptr;
  // The two start-up choices, read by the start-up and stored at close.
  QAction *mnuAutoloadNotes = nullptr, *mnuLaunchMinimized = nullptr;

  // Collaborators, owned by the window through Qt's parent ownership.
  TDocument* FDocument = nullptr;
  TEditCommands* FEditCommands = nullptr;
  TFindReplace* FFindReplace = nullptr;
  TDisplaySettings* FDisplaySettings = nullptr;
  TToolsAndHelp* FToolsAndHelp = nullptr;
  TSpellCommands* FSpellCommands = nullptr;
  TPrintCommands* FPrintCommands = nullptr;
  TTimedBackup* FBackup = nullptr;
  TRecoveryCopy* FRecovery = nullptr;
  TStatusPanels* FStatusPanels = nullptr;
  TChangedFileNotice* FChangedFileNotice = nullptr;
};
