// Start-up, show, resize and close of the main window.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "application.h"
#include "helpengine.h"
#include "kelvo98u1.h"
#include "kelvo98u5.h"
#include "MRUList.h"
#include "messages.h"
#include "regini.h"
#include "richedit.h"
#include "screen.h"
#include "Spell32.h"

namespace {

const QString kAppName = QStringLiteral("Kelvo98");

bool IsMinimizedShow(int showCommand) {
  return showCommand == 2 || showCommand == 6 || showCommand == 7;
}

}  // namespace

QString TMainKelvo98::UpperFileName(const QString& path) const {
  return QFileInfo(path).fileName().toUpper();
}

void TMainKelvo98::FormCreate() {
  // 1.
  StartingUp = true;
  CurrentFilePath.clear();
  CurrentDisplayName.clear();
  setWindowTitle(kAppName);

  // 2. The folder is kept as it is: upper-casing a path on a case-sensitive
  // file system would name another folder.
  ExeFolder = QFileInfo(FServices.Application->ExeName()).absolutePath();
  if (!ExeFolder.endsWith(QLatin1Char('/'))) ExeFolder += QLatin1Char('/');
  KelvoFilePath = ExeFolder + kAppName + QStringLiteral(".txt");
  KelvoFileDisplayName = (kAppName + QStringLiteral(".TXT")).toUpper();

  // 3. The help file's name is upper case beside the executable's folder.
  FServices.Application->SetHelpFile(ExeFolder + (kAppName + QStringLiteral(".HLP")).toUpper());

  // 4.
  const int screenWidth = FServices.Screen->Width();
  const int screenHeight = FServices.Screen->Height();
  DefaultWidth = (screenWidth / 3) * 2;
  DefaultHeight = (screenHeight / 3) * 2;
  DefaultTop = (screenHeight - DefaultHeight) / 2;
  DefaultLeft = (screenWidth - DefaultWidth) / 2;

  // 5. This platform has no Windows folder.
  WindowsFolder.clear();

  // 6.
  ShowAvailableDictionaries();

  // 7.
  MRUFileList->SetAutoSaveName(QStringLiteral("Software\\Ostrel\\Kelvo98"));

  // 8.
  ReadSettings();

  // 9.
  if (mnuAutoloadNotes->isChecked()) {
    CurrentFilePath = KelvoFilePath;
    CurrentDisplayName = KelvoFileDisplayName;
  }

  // 10.
  ConfirmStartupDictionary();

  // 11.
  if (!FLaunch.Files.isEmpty()) {
    CurrentFilePath = FLaunch.Files.first();
    CurrentDisplayName = UpperFileName(CurrentFilePath);
  }

  // 12.
  OpenStartupDocument();
  if (FTerminatedAtStartUp) return;

  // 13.
  SetMemoModified(false);

  // 14.
  FServices.Application->OnHint = [this] { DisplayHint(); };

  // 15.
  setAcceptDrops(true);

  // 16.
  ClockTimerTimer();

  // 17.
  UpdateSpeedButtons();

  // 18.
  ApplyLaunchShowState();

  // 19. The printer's job title "Kelvo98" is given when the window is built
  // (SetupPrinting): no print can run before then.

  // 20.
  MinimizeTimer.setInterval(750);
  MinimizeTimer.start();

  // 21.
  if (FSplash) FSplash->hide();
  FServices.Application->ProcessMessages();

  // 22.
  BackupMinuteCounter = 0;

  // 23.
  StartingUp = false;
}

void TMainKelvo98::OpenStartupDocument() {
  if (CurrentDisplayName.isEmpty()) return SetUntitled();
  if (PathExists(CurrentFilePath)) {
    const TLoadResult result = LoadDocument(CurrentFilePath);
    if (result.WordProcessorLaunched) {
      FTerminatedAtStartUp = true;
    } else if (result.Failed) {
      SetUntitled();
    } else {
      SetDocumentTitle();
    }
    return;
  }
  FServices.Boxes->MessageDlg(QStringLiteral("Unable to locate ") + CurrentFilePath +
                                  QStringLiteral(" file."),
                              mtWarning, mbOK);
  const int answer = FServices.Boxes->MessageDlg(
      QStringLiteral("Create new file ") + CurrentFilePath + QStringLiteral("?"), mtConfirmation,
      mbOK | mbCancel);
  if (answer != mrOk) return SetUntitled();
  // An empty text is written, which creates the file. When it cannot be
  // created the user has seen why, and the editor goes on untitled.
  if (SaveDocumentTo(CurrentFilePath)) SetDocumentTitle();
  else SetUntitled();
}

void TMainKelvo98::ApplyLaunchShowState() {
  LaunchShowState = FLaunch.ShowCommand;
  if (LaunchShowState == 3) {
    setWindowState(windowState() | Qt::WindowMaximized);
  } else if (IsMinimizedShow(LaunchShowState) || mnuLaunchMinimized->isChecked()) {
    SavedTop = y();
    move(x(), OffscreenTop);
  } else if (MaximizedOnExitFlag) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
}

void TMainKelvo98::MinimizeTimerTimer() {
  if (IsMinimizedShow(LaunchShowState) ||
      (mnuLaunchMinimized->isChecked() && !(windowState() & Qt::WindowMaximized))) {
    FServices.Application->Minimize();
    move(x(), SavedTop);
  }
  MinimizeTimer.stop();
}

void TMainKelvo98::FormShow() { setFocus(); }

void TMainKelvo98::FormActivate() { MainMemo->repaint(); }

void TMainKelvo98::FormResize() {
  FServices.Application->SetTitle(windowTitle());
  MainMemo->repaint();
}

void TMainKelvo98::FormCloseQuery(bool& canClose) { canClose = QuerySaveChanges().Proceed; }

void TMainKelvo98::FormClose() {
  // A spell check waiting for the user inside the event loop would go on
  // waiting behind the closed window: it ends as if Close had been pressed,
  // once this handler returns to its loop.
  SpellDlg->CancelCheck();
  try {
    // 1. The document goes into the recent files unless it is the notes file.
    if (!CurrentFilePath.isEmpty() && CurrentFilePath != KelvoFilePath)
      MRUFileList->AddFile(CurrentFilePath);
    WriteSettings();
  } catch (const std::exception&) {
    FServices.Boxes->MessageDlg(QStringLiteral("Error writing to Registry."), mtWarning, mbOK);
  }
  // 10. The help viewer closes with the window.
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_QUIT, 0);
  FServices.Application->ProcessMessages();
  hide();
  FServices.Application->ProcessMessages();
}
