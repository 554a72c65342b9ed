#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <map>

#include "launchoptions.h"
#include "services.h"

class QAction;
class QColor;
class QFont;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QToolButton;
class QWidget;
class TMRUFileList;
class TRichEdit;
class TAbortPrint98;
class TSplash98;
class TFindDialog;
class TReplaceDialog;
class TAbtKelvo98;

// The main window. Declared once here; its handlers live in the file of their
// concern (shell/ for start-up, settings and documents, commands/ for the menu
// commands, printing/ for printing). Each concern adds its members in its own
// section below and its Setup...() call to SetupCommands() in kelvo98u1.cpp.
class TMainKelvo98 : public QMainWindow {
  Q_OBJECT

 public:
  // `splash` is shown while a large start-up document is read; it may be null.
  TMainKelvo98(const TServices& services, const TLaunchOptions& launch, TSplash98* splash,
               QWidget* parent = nullptr);
  ~TMainKelvo98() override;

  // --- Start-up and lifecycle (shell/lifecycle.cpp) ---------------------------------
  // The start-up sequence; the program entry runs it once after construction.
  void FormCreate();
  // True when the start-up handed the document to the word processor: the
  // process then ends without showing the window or writing settings.
  bool TerminatedAtStartUp() const { return FTerminatedAtStartUp; }

  static constexpr int OffscreenTop = -3000;

  QString ExeFolder;
  QString KelvoFilePath;
  QString KelvoFileDisplayName;
  QString CurrentFilePath;
  QString CurrentDisplayName;
  bool StartingUp = false;
  int DefaultWidth = 0, DefaultHeight = 0, DefaultLeft = 0, DefaultTop = 0;
  QString WindowsFolder;  // there is none on this platform: empty
  int LaunchShowState = 1;
  int SavedTop = 0;
  bool MaximizedOnExitFlag = false;

  TRichEdit* MainMemo = nullptr;
  QPlainTextEdit* SwitchMemo = nullptr;
  QWidget* pnlSpeedBar = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanels[3] = {nullptr, nullptr, nullptr};
  QTimer ClockTimer, BackupTimer, MinimizeTimer;

  void FormShow();
  void FormActivate();
  void FormResize();
  void MinimizeTimerTimer();
  void FormCloseQuery(bool& canClose);
  void FormClose();

  // --- Settings (shell/settings.cpp) ------------------------------------------------
  int FFontStyleCode = 1;  // low 8 bits of Fontstyle
  bool FPrintButtonSwap = false;
  bool FForceMonoColor = false;
  int FBackupInterval = 10;  // low 8 bits of BackupInterval
  int FMaxMRUFiles = 9;      // low 8 bits of MaxMRUFiles
  bool FMyPC = false;
  QString FDialerSetting;
  void ReadSettings();   // start-up step 8
  void WriteSettings();  // close steps 2 to 9; throws on a store error

  // --- Documents (shell/documents.cpp) ----------------------------------------------
  struct TLoadResult {
    bool WordProcessorLaunched = false;
    bool Failed = false;
  };
  struct TSaveQuery {
    bool Proceed = true;
    int SaveOutcome = 1;  // 1 saved or nothing to save, 2 discarded, 3 cancelled
  };
  static bool PathExists(const QString& path);
  TLoadResult LoadDocument(const QString& path);
  TSaveQuery QuerySaveChanges();
  void SetUntitled();
  void SetDocumentTitle();
  void EnableSaveCommands();
  void SetMemoModified(bool value);
  void WaitMilliseconds(int ms);
  // Writes the text to `path`; on failure shows the system's message and returns false.
  bool SaveDocumentTo(const QString& path);
  QString PendingRecentFile;
  int OpenDialog1FilterIndex = 1;
  QString OpenDialog1FileName;
  QString SaveDialog1FileName;
  void mnuNewClick();
  void mnuOpenClick();
  void mnuOpenKelvoOrMRUFileClick(QObject* sender);
  void MRUFileListMRUItemClick(QObject* sender, const QString& fileName);
  void WMDropFiles(const QStringList& paths);
  void mnuSaveClick();
  void mnuSaveAsClick();
  void mnuExitSaveClick();
  void mnuExitClick();
  void mnuOpenAllFilesClick();
  void SetupDocuments();

  // --- Menus and toolbar (shell/mainmenu.cpp) -----------------------------------------
  QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuSettings = nullptr, *mnuTools = nullptr,
        *mnuDictionary = nullptr, *mnuHelp = nullptr, *PopupMenu1 = nullptr;
  // File
  QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuOpenKelvoOrMRUFile = nullptr,
          *N1 = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *N2 = nullptr,
          *mnuPrint = nullptr, *mnuHeaderFooter = nullptr, *EjectPrinterPage1 = nullptr,
          *mnuPrintQuick = nullptr, *mnuPrintSelected = nullptr, *mnuPrintSetup = nullptr,
          *QuitSeparator = nullptr, *mnuExitSave = nullptr, *mnuExit = nullptr;
  // Edit
  QAction *mnuUndo = nullptr, *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr,
          *mnuDelete = nullptr, *mnuSelectAll = nullptr, *mnuClearClipboard = nullptr,
          *mnuInsertDate = nullptr, *mnuInsertTime = nullptr, *mnuWordWrap = nullptr;
  // Settings
  QAction *mnuFont = nullptr, *mnuBackcolor = nullptr, *mnuColorHints = nullptr,
          *mnuAutoloadNotes = nullptr, *mnuLaunchMinimized = nullptr,
          *mnuOpenAllFiles = nullptr, *mnuToolbar = nullptr, *mnuStatusbar = nullptr;
  // Tools
  QAction *mnuFind = nullptr, *mnuReplace = nullptr, *mnuSpellCheck = nullptr,
          *mnuDialer = nullptr, *mnuExplorer = nullptr;
  // Dictionary, in menu order
  QAction *mnuEnglish = nullptr, *mnuBritish = nullptr, *mnuDutch = nullptr,
          *mnuFrench = nullptr, *mnuGerman = nullptr, *mnuItalian = nullptr,
          *mnuLegal = nullptr, *mnuMedical = nullptr, *mnuSpanish = nullptr;
  // Help
  QAction *mnuContents = nullptr, *SearchforHelpOn1 = nullptr, *HowtouseHelp1 = nullptr,
          *mnuAbout = nullptr;
  // Popup menu of MainMemo
  QAction *popUndo = nullptr, *popCut = nullptr, *popCopy = nullptr, *popPaste = nullptr,
          *popDelete = nullptr, *popSelectAll = nullptr, *ClearClipboard1 = nullptr,
          *Help1 = nullptr;
  // Toolbar, left to right
  QToolButton *SpeedButtonNew = nullptr, *SpeedButtonOpen = nullptr,
              *SpeedButtonSave = nullptr, *SpeedButtonFind = nullptr,
              *SpeedButtonUndo = nullptr, *SpeedButtonCut = nullptr,
              *SpeedButtonCopy = nullptr, *SpeedButtonPaste = nullptr,
              *SpeedButtonDate = nullptr, *SpeedButtonTime = nullptr,
              *SpeedButtonFont = nullptr, *SpeedButtonColor = nullptr,
              *SpeedButtonSpell = nullptr, *SpeedButtonPrint = nullptr,
              *SpeedButtonHelp = nullptr;
  // A menu shortcut first runs the opening handler of its top-level menu
  // (connected to the menu's aboutToShow) and then the item only if it is
  // enabled and visible; the key never reaches the editing control.
  bool DispatchShortcut(QKeyEvent* event);
  // Check items (mnuWordWrap, mnuHeaderFooter, mnuAutoloadNotes, ...) are
  // checkable actions: choosing one flips its check mark before its handler
  // runs, so handlers read the new state.
  // Shows a hint "short|long" as tooltip (short) and status tip (long).
  static void SetHint(QWidget* control, const QString& hint);

  // --- Editing commands (commands/editing.cpp) ---------------------------------------
  void SetupEditingCommands();
  // The toolbar's enabled states from the text, the selection, the undo history
  // and the clipboard; constant time, so it may run on every key and mouse move.
  void UpdateSpeedButtons();
  void mnuUndoClick();
  void popUndoClick();
  void mnuCutClick();
  void popCutClick();
  void mnuCopyClick();
  void popCopyClick();
  void mnuPasteClick();
  void popPasteClick();
  void mnuDeleteClick();
  void popDeleteClick();
  void mnuSelectAllClick();
  void popSelectAllClick();
  void mnuClearClipboardClick();
  void ClearClipboard1Click();
  void mnuInsertDateClick();
  void mnuInsertTimeClick();
  void mnuWordWrapClick();
  // Opening handlers (the menus' aboutToShow): the enabling rules.
  void mnuEditClick();
  void PopupMenu1Popup();
  void mnuToolsClick();
  void mnuFileClick();
  void MainMemoSelectionChange();
  void MainMemoKeyDown(QKeyEvent* event);
  void MainMemoKeyUp(QKeyEvent* event);
  void MemoMouseMove();
  void pnlSpeedBarMouseMove();
  // Gives the whole text the paragraph indent `points` (shell/textindent.cpp): the
  // undo history is emptied and the caret goes to the start. The word wrap
  // command passes showAfterwards false and shows the control itself.
  void SetTextIndent(double points, bool showAfterwards = true);
  void EmptyUndoBuffer();

  // --- Timed backup, clock and status bar (shell/statusbar.cpp, shell/backup.cpp) ------
  int BackupMinuteCounter = 0;
  // Panel 1: the text length + " Characters".
  void ShowCharacterCount();
  // Application.OnHint: panel 2 shows the current long hint.
  void DisplayHint();
  void SetupStatusBar();
  void SetupBackup();
  // Panel 0: the clock text "M/D/YY    H:MM AM/PM" of FServices.Clock.
  void ClockTimerTimer();
  // MainMemo's text changed: character count and toolbar, in constant time.
  void MemoChange();
  void MainMemoEnter();
  int LastMemoClientHeight = 0;
  // Once a minute: every FBackupInterval minutes (at most 60) the text of a named
  // document is written beside it (BackupFilePath); errors are ignored.
  // No backup is written while LoadDocument runs: the control may already hold
  // the new file's text under the old file's name.
  void BackupTimerTimer();
  QString LastBackupFilePath;
  bool FLoadingDocument = false;

  // --- Recent files (shell/recentfiles.cpp) ------------------------------------------
  // Owned by the window; reads its list when the window is built and writes it
  // when the window is destroyed. Its entries stand just above QuitSeparator.
  TMRUFileList* MRUFileList = nullptr;
  void SetupRecentFiles();

  // --- Find and replace ---------------------------------------------------------------
  // Where the next search of a dialog begins, and the text of its last
  // successful search (empty after a search that reached the end).
  struct TSearchState {
    int Position = 0;
    QString LastText;
  };
  TFindDialog* FindDialog1 = nullptr;  // modeless, owned by the window
  TReplaceDialog* ReplaceDialog1 = nullptr;
  TSearchState FindState, ReplaceState;
  void mnuFindClick();
  void mnuReplaceClick();
  void FindDialog1Find();
  void ReplaceDialog1Find();
  void ReplaceDialog1Replace();
  // One forward search from state.Position to the end of the text; `options`
  // are the dialog's (TFindOptions: match case, whole word).
  void SearchMemo(const QString& text, unsigned options, TSearchState& state);
  void SetupFindReplace();

  // --- Display settings ---------------------------------------------------------------
  void mnuFontClick();
  // The font dialog's Apply, while it is still open.
  void FontDialog1Apply(const QFont& font, const QColor& color);
  void mnuBackcolorClick();
  void SpeedButtonColorClick();
  void mnuColorHintsClick();
  // The item's check mark has flipped as it was chosen.
  void mnuToolbarClick();
  void mnuStatusbarClick();
  void SetupDisplay();

  // --- External tools, help and about -------------------------------------------------
  QString DialerPath;  // empty unless the start-up found a dialer
  // Start-up step 8.15: the dialer search, after FDialerSetting has been read.
  void SearchDialer();
  void mnuDialerClick();
  void mnuExplorerClick();
  void mnuContentsClick();
  void Help1Click();
  void SearchforHelpOn1Click();
  void HowtouseHelp1Click();
  void mnuAboutClick();
  TAbtKelvo98* AbtKelvo98 = nullptr;  // created with the window, owned by it
  void SetupTools();
  void SetupHelp();

  // --- Spell check and dictionaries ---------------------------------------------------
  // The spell checker, created with the window and owned by it (commands/dictionary.cpp).
  class TSpellDlg* SpellDlg = nullptr;
  void SetupDictionaryMenu();
  void ShowAvailableDictionaries();  // start-up step 6
  void ConfirmStartupDictionary();   // start-up step 10
  void mnuEnglishClick();
  void mnuBritishClick();
  void mnuDutchClick();
  void mnuFrenchClick();
  void mnuGermanClick();
  void mnuItalianClick();
  void mnuLegalClick();
  void mnuMedicalClick();
  void mnuSpanishClick();
  void mnuSpellCheckClick();
  void SpeedButtonSpellClick();
  // Row `index` of the dictionary table: check its item, take its files, and
  // after start-up ask for a restart.
  void SelectDictionary(int index);

  // --- Printing (printing/printcommands.cpp) -----------------------------------------
  // The printing-in-progress window, made once in SetupPrinting; owned by this window.
  TAbortPrint98* AbortPrint98 = nullptr;
  // The formatted print; `withDialog` shows the print dialog first (Ctrl+P).
  void mnuPrintClick(bool withDialog);
  void SpeedButtonPrintClick();
  void mnuPrintQuickClick();
  void mnuPrintSelectedClick();
  void EjectPrinterPage1Click();
  void mnuPrintSetupClick();
  void SetupPrinting();

  const TServices& Services() const { return FServices; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  void CreateSpeedBar();
  void SetupCommands();
  void OpenStartupDocument();
  void ApplyLaunchShowState();
  QString UpperFileName(const QString& path) const;

  TServices FServices;
  TLaunchOptions FLaunch;
  TSplash98* FSplash = nullptr;
  bool FTerminatedAtStartUp = false;
  bool FClosing = false;
  std::map<QKeySequence, std::pair<QMenu*, QAction*>> FShortcuts;
};
