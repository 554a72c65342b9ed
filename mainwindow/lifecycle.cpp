// The window's life: the start-up, show, activate, resize, the minimized
// start, and the close.

#include <QAction>
#include <QScopedValueRollback>

#include "application.h"
#include "changed_file_notice.h"
#include "document.h"
#include "edit_commands.h"
#include "help_engine.h"
#include "launcher.h"
#include "main_window.h"
#include "messages.h"
#include "recent_files_list.h"
#include "recovery_copy.h"
#include "rich_edit.h"
#include "screen.h"
#include "spell_commands.h"
#include "splash_form.h"
#include "status_panels.h"
#include "timed_backup.h"

namespace {

const QString kAppName = QStringLiteral("Kelvo98");

}  // namespace

void TMainKelvo98::FormCreate() {
  SetStartingUp(true);
  FDocument->SetCurrentFile(QString(), QString());
  setWindowTitle(kAppName);
  FServices.Application->SetHelpFile(FFiles.HelpFile());
  ComputeDefaultPlacement();
  FSpellCommands->ShowAvailableDictionaries();
  MRUFileList->SetAutoSaveName(QStringLiteral("Software\\Ostrel\\Kelvo98"));
  ReadSettings();

  // A text that an editor ended without saving comes back before anything
  // else loads, and then takes the place of the start-up document.
  const bool recovered = OfferRecoveredTexts();
  // The notes file opens unless Autoload is off; a file named on the command
  // line wins over it.
  if (!recovered && mnuAutoloadNotes->isChecked())
    FDocument->SetCurrentFile(FFiles.KelvoFilePath, FFiles.KelvoFileDisplayName);
  FSpellCommands->ConfirmStartupDictionary();
  if (!recovered) {
    if (!FLaunch.Files.isEmpty()) FDocument->SetCurrentFile(AbsolutePath(FLaunch.Files.first()));
    OpenStartupDocument();
    if (FTerminatedAtStartUp) return;
    FDocument->SetMemoModified(false);
  } else if (!FLaunch.Files.isEmpty()) {
    // The file asked for opens beside the recovered text, in an editor of its own.
    FServices.Launcher->ShellExecute(FServices.Application->ExeName(),
                                     {QStringLiteral("--"), AbsolutePath(FLaunch.Files.first())},
                                     {});
  }

  FServices.Application->OnHint = [this] { FStatusPanels->DisplayHint(); };
  setAcceptDrops(true);
  FStatusPanels->ClockTimerTimer();
  FEditCommands->UpdateSpeedButtons();
  ApplyLaunchShowState();
  FMinimizeTimer.setInterval(750);
  FMinimizeTimer.start();
  // LoadDocument may have shown the splash for a large document.
  if (FSplash) FSplash->hide();
  FServices.Application->ProcessMessages();
  FBackup->RestartCount();
  SetStartingUp(false);
}

void TMainKelvo98::SetStartingUp(bool startingUp) {
  FStartingUp = startingUp;
  // A dictionary chosen while starting up asks for no restart.
  FSpellCommands->SetStartingUp(startingUp);
}

// Two thirds of the screen each way, centred.
void TMainKelvo98::ComputeDefaultPlacement() {
  const int screenWidth = FServices.Screen->Width();
  const int screenHeight = FServices.Screen->Height();
  FDefaultWidth = (screenWidth / 3) * 2;
  FDefaultHeight = (screenHeight / 3) * 2;
  FDefaultTop = (screenHeight - FDefaultHeight) / 2;
  FDefaultLeft = (screenWidth - FDefaultWidth) / 2;
}

void TMainKelvo98::OpenStartupDocument() {
  const QString path = FDocument->CurrentFilePath();
  if (FDocument->CurrentDisplayName().isEmpty()) return FDocument->SetUntitled();
  if (PathExists(path)) {
    const TDocument::TLoadResult result = FDocument->LoadDocument(path);
    if (result.WordProcessorLaunched)
      FTerminatedAtStartUp = true;
    else if (result.Failed)
      FDocument->SetUntitled();
    else
      FDocument->SetDocumentTitle();
    return;
  }
  FServices.Boxes->MessageDlg(QStringLiteral("Unable to locate ") + path + QStringLiteral(" file."),
                              mtWarning, mbOK);
  const int answer =
      FServices.Boxes->MessageDlg(QStringLiteral("Create new file ") + path + QStringLiteral("?"),
                                  mtConfirmation, mbOK | mbCancel);
  if (answer != mrOk) return FDocument->SetUntitled();
  // An empty text is written, which creates the file. When it cannot be
  // created the user has seen why, and the editor goes on untitled.
  if (path == FFiles.KelvoFilePath) FFiles.MakeDataFolder();
  if (FDocument->SaveDocumentTo(path))
    FDocument->SetDocumentTitle();
  else
    FDocument->SetUntitled();
}

bool TMainKelvo98::LaunchedMinimized() const {
  return FLaunch.ShowCommand == swShowMinimized || FLaunch.ShowCommand == swMinimize ||
         FLaunch.ShowCommand == swShowMinNoActive;
}

// A minimized start stands off-screen until MinimizeTimer minimizes it: the
// window must be shown once, in its place, to be minimized well.
void TMainKelvo98::ApplyLaunchShowState() {
  if (FLaunch.ShowCommand == swShowMaximized) {
    setWindowState(windowState() | Qt::WindowMaximized);
  } else if (LaunchedMinimized() || mnuLaunchMinimized->isChecked()) {
    FSavedTop = y();
    FSavedLeft = x();
    FOffscreen = true;
    move(x(), OffscreenTop);
    // A window manager keeps part of every window it maps on the screen
    // (openbox the bottom of it): mapped iconic, none of it shows meanwhile.
    setWindowState(windowState() | Qt::WindowMinimized);
  } else if (FMaximizedOnExitFlag) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
}

void TMainKelvo98::MinimizeTimerTimer() {
  if (LaunchedMinimized() ||
      (mnuLaunchMinimized->isChecked() && !(windowState() & Qt::WindowMaximized))) {
    // Top goes back first: a window manager that is given a new position
    // while it iconifies a window (openbox) maps the window again. A window
    // mapped iconic is left so (asked again, openbox maps it too) and goes
    // back to its place when first restored.
    if (!isMinimized()) {
      RestoreOffscreenPosition();
      FServices.Application->Minimize();
    }
  }
  FMinimizeTimer.stop();
}

void TMainKelvo98::RestoreOffscreenPosition() {
  if (!FOffscreen) return;
  FOffscreen = false;
  move(FSavedLeft, FSavedTop);
}

void TMainKelvo98::FormShow() { setFocus(); }

void TMainKelvo98::FormActivate() {
  MainMemo->repaint();
  // Not while starting up: the document is only being opened.
  if (!FStartingUp) FChangedFileNotice->WindowActivated();
}

void TMainKelvo98::FormResize() {
  FServices.Application->SetTitle(windowTitle());
  MainMemo->repaint();
}

void TMainKelvo98::MemoChange() {
  FStatusPanels->ShowCharacterCount();
  // A scroll bar that comes or goes changes the client height.
  const int clientHeight = MainMemo->viewport()->height();
  if (clientHeight != FLastMemoClientHeight && MainMemo->isVisible()) {
    MainMemo->viewport()->update();
    FLastMemoClientHeight = clientHeight;
  }
  // Moving the focus commits the input method's pending text into the memo
  // (Wayland's text input does so on every focus change), which changes the
  // text and so comes back here before setFocus returns: that nested change
  // leaves the focus to the call already under way.
  if (MainMemo->isVisible() && !FMemoTakingFocus) {
    const QScopedValueRollback<bool> taking(FMemoTakingFocus, true);
    MainMemo->setFocus();
  }
}

void TMainKelvo98::MainMemoEnter() { FLastMemoClientHeight = MainMemo->viewport()->height(); }

void TMainKelvo98::FormCloseQuery(bool& canClose) {
  canClose = FDocument->QuerySaveChanges() != TDocument::soCancelled;
}

void TMainKelvo98::FormClose() {
  // The text was saved or given up in the close's question.
  FRecovery->Remove();
  // A spell check waiting for the user inside the event loop would go on
  // waiting behind the closed window: it ends as if Close had been pressed,
  // once this handler returns to its loop.
  FSpellCommands->CancelCheck();
  try {
    // The notes file never enters the recent files.
    const QString& path = FDocument->CurrentFilePath();
    if (!path.isEmpty() && path != FFiles.KelvoFilePath) MRUFileList->AddFile(path);
    WriteSettings();
  } catch (const std::exception&) {
    FServices.Boxes->MessageDlg(QStringLiteral("Error writing to Registry."), mtWarning, mbOK);
  }
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_QUIT, 0);
  FServices.Application->ProcessMessages();
  hide();
  FServices.Application->ProcessMessages();
}
