// The document in the editor: its name and title, loading, the save-changes
// prompt and the file commands.
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

#include "application.h"
#include "filedialogs.h"
#include "kelvo98u1.h"
#include "kelvo98u5.h"
#include "MRUList.h"
#include "launcher.h"
#include "messages.h"
#include "richedit.h"
#include "screen.h"
#include "textfile.h"

namespace {

const QString kAppName = QStringLiteral("Kelvo98");
const QString kFileFilter = QStringLiteral(
    "Text files (*.TXT)|*.txt|All files (*.*)|*.*|HTML files (*.HTM)|*.htm");
// Both sizes are in bytes. A file of 150001 to 1000000 bytes may show the splash form while it is
// read; from 1000001 bytes on, the read is skipped and the word processor is offered.
constexpr qint64 kSplashSize = 150000;
constexpr qint64 kMaxDocumentSize = 1000000;

// The word processors tried for a file the editor cannot hold, in order.
struct TWordProcessor {
  const char* Program;
  const char* Option;
};
// A null Option adds no argument: lowriter gets only the file, while libreoffice gets --writer and
// then the file.
constexpr TWordProcessor kWordProcessors[] = {
    {"lowriter", nullptr}, {"libreoffice", "--writer"}, {"abiword", nullptr}};

}  // namespace

bool TMainKelvo98::PathExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  if (info.exists()) return true;
  // A pattern that matches something counts as existing, as a directory search would.
  const QDir folder = info.absoluteDir();
  return !folder.entryList({info.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System)
              .isEmpty();
}

// Changes only the control and reports the outcome; callers set the path, title and modified flag
// themselves, and only when Failed is false. Failed is also true after a word processor was
// launched, so callers check for the launch first, minimize, and then return with the old name
// kept.
TMainKelvo98::TLoadResult TMainKelvo98::LoadDocument(const QString& path) {
  TLoadResult result;
  FLoadingDocument = true;
  // The guard resets the flag on every return below. Messages are processed and dialogs shown
  // before that, so other handlers can run while the flag is set.
  const auto loadEnded = qScopeGuard([this] { FLoadingDocument = false; });
  const QFileInfo info(path);
  // QFileInfo gives size 0 for a path that does not exist, so a missing file passes the size test
  // and is stopped by isFile instead.
  const qint64 size = info.size();
  if (size > kSplashSize && size <= kMaxDocumentSize && !isVisible() && FSplash) {
    FSplash->show();
    // Lets the splash form paint before the read begins.
    FServices.Application->ProcessMessages();
  }
  bool loaded = false;
  if (size <= kMaxDocumentSize) {
    BackupMinuteCounter = 0;
    FServices.Screen->SetCursor(Qt::WaitCursor);
    MainMemo->hide();
    // Only a regular file is read: a device or a pipe (size 0) could take every
    // later save, never end, or block the editor on opening.
    if (info.isFile()) {
      try {
        MainMemo->Lines().LoadFromFile(path);
        loaded = true;
      } catch (const TEFileError&) {
        // Any failure to read takes the same road as a file that is too large.
      }
    }
    MainMemo->show();
    FServices.Screen->SetCursor(Qt::ArrowCursor);
    if (loaded) {
      FServices.Application->ProcessMessages();
      // Before the window is shown the control is not visible either, and the focus is left alone.
      if (MainMemo->isVisible()) MainMemo->setFocus();
      return result;
    }
  }

  // Oversized and unreadable files both arrive here. Setting Failed before the question makes
  // every return below report that the control did not take the file.
  result.Failed = true;
  MainMemo->show();
  FServices.Screen->SetCursor(Qt::ArrowCursor);
  if (isVisible()) FServices.Application->Beep();
  const int answer = FServices.Boxes->MessageDlg(
      QStringLiteral("File too large, open word processor?"), mtConfirmation, mbOK | mbCancel);
  FServices.Application->ProcessMessages();
  if (answer != mrOk) return result;

  // The file is one argument of an argument vector; an absolute path cannot
  // be taken for an option of the word processor.
  const QString file = QFileInfo(path).absoluteFilePath();
  for (const auto& processor : kWordProcessors) {
    const QString program = FServices.Launcher->FindProgram(QString::fromLatin1(processor.Program));
    if (program.isEmpty()) continue;
    QStringList arguments;
    if (processor.Option) arguments << QString::fromLatin1(processor.Option);
    arguments << file;
    // A result above 32 counts as launched; 32 or less moves on to the next program in the table.
    if (FServices.Launcher->ShellExecute(program, arguments) > 32) {
      FServices.Application->ProcessMessages();
      result.WordProcessorLaunched = true;
      return result;
    }
  }
  FServices.Boxes->MessageDlg(QStringLiteral("Unable to launch word processor."), mtWarning, mbOK);
  return result;
}

// Writes in the byte form the control holds. It touches neither the modified flag nor the current
// path, so each caller updates those after a true result.
bool TMainKelvo98::SaveDocumentTo(const QString& path) {
  const QString text = MainMemo->GetTextBuf();
  TTextFormat format = MainMemo->FileFormat();
  // A document in Windows-1252 can gain a character outside that set, such as a Greek omega.
  // Declining UTF-8 returns before anything is written.
  if (format.Encoding == TTextFormat::teWindows1252 && !FitsWindows1252(text)) {
    const int answer = FServices.Boxes->MessageDlg(
        QStringLiteral("The text holds characters that its file's encoding (Windows-1252) "
                       "cannot store. Save %1 in UTF-8 instead?")
            .arg(QFileInfo(path).fileName()),
        mtConfirmation, mbOK | mbCancel);
    if (answer != mrOk) return false;
    format.Encoding = TTextFormat::teUtf8;
  }
  try {
    WriteTextFile(path, text, format);
  } catch (const TEFileError& error) {
    FServices.Boxes->MessageDlg(QString::fromStdString(error.what()), mtError, mbOK);
    return false;
  }
  // The control takes the new format only once the write has succeeded, so a failed save keeps the
  // earlier encoding.
  MainMemo->SetFileFormat(format);
  return true;
}

// Outcome 3 tells the calling command to stop, and 2 means the changes are given up. An unmodified
// text skips the question but can still enter the recent files.
TMainKelvo98::TSaveQuery TMainKelvo98::QuerySaveChanges() {
  TSaveQuery query;
  if (MainMemo->Modified()) {
    const bool untitled = CurrentFilePath.trimmed().isEmpty();
    const QString question =
        untitled ? QStringLiteral("Name this file and save changes to it?")
                 : QStringLiteral("Save changes to ") + CurrentDisplayName + QStringLiteral(" file?");
    const int answer =
        FServices.Boxes->MessageDlg(question, mtConfirmation, mbYes | mbNo | mbCancel);
    if (answer == mrYes) {
      // A save that fails keeps the document as it was and stops the command
      // that asked, as a cancel would.
      bool saved = false;
      if (untitled) {
        mnuSaveAsClick();
        // mnuSaveAsClick returns nothing, so success is read from what it leaves behind: a
        // cancelled dialog leaves the file name empty, and a failed write leaves the text
        // modified.
        saved = !SaveDialog1FileName.trimmed().isEmpty() && !MainMemo->Modified();
      } else {
        saved = SaveDocumentTo(CurrentFilePath);
      }
      if (saved) {
        SetMemoModified(false);
      } else {
        query.Proceed = false;
        query.SaveOutcome = 3;
      }
    } else if (answer == mrNo) {
      // The modified flag stays set here. Commands reset it only after the new text is in place,
      // so a failed open still leaves the old changes counted as unsaved.
      query.SaveOutcome = 2;
    } else {
      query.Proceed = false;
      query.SaveOutcome = 3;
    }
  }
  // This runs after the save, so a document just named through Save As is listed under its new
  // path.
  if (query.SaveOutcome != 3 && !CurrentFilePath.isEmpty() && CurrentFilePath != KelvoFilePath) {
    MRUFileList->AddFile(CurrentFilePath);
  }
  return query;
}

// Leaves the text alone; mnuNewClick empties the control first, so the count is taken from the
// cleared text.
void TMainKelvo98::SetUntitled() {
  setWindowTitle(kAppName + QStringLiteral(" - ") + QStringLiteral("Untitled"));
  FServices.Application->SetTitle(windowTitle());
  SpeedButtonSave->setEnabled(false);
  mnuSave->setEnabled(false);
  mnuExitSave->setEnabled(false);
  ShowCharacterCount();
  CurrentFilePath.clear();
  CurrentDisplayName.clear();
}

// Takes the name from CurrentDisplayName, which callers must set beforehand.
void TMainKelvo98::SetDocumentTitle() {
  setWindowTitle(kAppName + QStringLiteral(" - ") + CurrentDisplayName);
  FServices.Application->SetTitle(windowTitle());
}

// Call this only once CurrentFilePath is set, because mnuSaveClick writes to that path without
// checking it.
void TMainKelvo98::EnableSaveCommands() {
  SpeedButtonSave->setEnabled(true);
  mnuSave->setEnabled(true);
  mnuExitSave->setEnabled(true);
}

void TMainKelvo98::SetMemoModified(bool value) { MainMemo->SetModified(value); }

// Other commands can run during the wait, so callers must settle their state first and not assume
// the document is unchanged afterwards.
void TMainKelvo98::WaitMilliseconds(int ms) {
  // Waits in the event loop: messages are handled, the processor rests.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void TMainKelvo98::mnuNewClick() {
  const TSaveQuery query = QuerySaveChanges();
  if (query.SaveOutcome == 1 || query.SaveOutcome == 2) {
    MainMemo->Clear();
    SetMemoModified(false);
    SetUntitled();
  }
  MainMemo->setFocus();
}

void TMainKelvo98::mnuOpenClick() {
  const TSaveQuery query = QuerySaveChanges();
  if (query.SaveOutcome == 3) return;
  TOpenDialog dialog;
  dialog.Title = QStringLiteral("Open File");
  dialog.Filter = kFileFilter;
  dialog.FilterIndex = OpenDialog1FilterIndex;
  dialog.DefaultExt = QStringLiteral("txt");
  dialog.FileName = OpenDialog1FileName;
  if (!FServices.FileDialogs->Execute(dialog)) return;
  // The chosen filter is kept even when the load that follows fails.
  OpenDialog1FilterIndex = dialog.FilterIndex;
  FServices.Application->ProcessMessages();
  const TLoadResult result = LoadDocument(dialog.FileName);
  if (result.WordProcessorLaunched) FServices.Application->Minimize();
  if (result.Failed) return;
  SetMemoModified(false);
  CurrentFilePath = dialog.FileName;
  CurrentDisplayName = UpperFileName(CurrentFilePath);
  OpenDialog1FileName.clear();
  SetDocumentTitle();
  EnableSaveCommands();
}

// The sender selects the target: the menu action means the notes file, anything else the path in
// PendingRecentFile.
void TMainKelvo98::mnuOpenKelvoOrMRUFileClick(QObject* sender) {
  QString target;
  if (sender == mnuOpenKelvoOrMRUFile) {
    // The notes file is already open, so it is not reloaded over unsaved edits. If it has vanished
    // from disk, the message below appears instead.
    if (CurrentFilePath == KelvoFilePath && PathExists(KelvoFilePath)) return;
    target = KelvoFilePath;
  } else {
    target = PendingRecentFile;
  }
  // Checked before the save question, so nobody has to answer it for a file that cannot be found.
  if (!PathExists(target)) {
    FServices.Boxes->MessageDlg(QStringLiteral("Unable to locate ") + target.toUpper(), mtWarning,
                                mbOK);
    return;
  }
  const TSaveQuery query = QuerySaveChanges();
  if (query.SaveOutcome == 3) {
    if (!target.isEmpty() && target != KelvoFilePath) {
      // Puts the clicked entry back on top.
      MRUFileList->AddFile(target);
    }
    return;
  }
  const TLoadResult result = LoadDocument(target);
  if (result.WordProcessorLaunched) FServices.Application->Minimize();
  if (result.Failed) return;
  CurrentFilePath = target;
  CurrentDisplayName = UpperFileName(target);
  SetMemoModified(false);
  SetDocumentTitle();
  EnableSaveCommands();
}

void TMainKelvo98::MRUFileListMRUItemClick(QObject* sender, const QString& fileName) {
  // Must be stored before the call, since the shared handler receives only the sender.
  PendingRecentFile = fileName;
  mnuOpenKelvoOrMRUFileClick(sender);
}

// With three paths dropped, the user gets a beep and a notice, and then the first one is still
// opened.
void TMainKelvo98::WMDropFiles(const QStringList& paths) {
  if (paths.isEmpty()) return;
  // Paths are taken whole, whatever their length.
  const QString name = paths.first();
  if (paths.size() > 1) {
    FServices.Application->Beep();
    FServices.Boxes->MessageDlgPos(QStringLiteral("Only one dropped file permitted."),
                                   mtInformation, mbOK, 0, 0, 0);
  }
  FServices.Application->ProcessMessages();
  const TSaveQuery query = QuerySaveChanges();
  if (query.SaveOutcome == 3) return;
  const TLoadResult result = LoadDocument(name);
  if (result.WordProcessorLaunched) FServices.Application->Minimize();
  if (result.Failed) return;
  SetMemoModified(false);
  CurrentFilePath = name;
  CurrentDisplayName = UpperFileName(name);
  SetDocumentTitle();
  EnableSaveCommands();
}

void TMainKelvo98::mnuSaveClick() {
  if (!SaveDocumentTo(CurrentFilePath)) return;
  // The text is clean as soon as it is written: the wait handles messages, and
  // a key typed in it must leave the text modified, or the close would not ask.
  SetMemoModified(false);
  FServices.Screen->SetCursor(Qt::WaitCursor);
  WaitMilliseconds(750);
  FServices.Screen->SetCursor(Qt::ArrowCursor);
}

void TMainKelvo98::mnuSaveAsClick() {
  SaveDialog1FileName.clear();
  TSaveDialog dialog;
  dialog.Filter = kFileFilter;
  dialog.DefaultExt = QStringLiteral("txt");
  if (!FServices.FileDialogs->Execute(dialog)) return;
  SaveDialog1FileName = dialog.FileName;
  if (!SaveDocumentTo(dialog.FileName)) return;
  SetMemoModified(false);
  // The document moves to the new path only after the write; a failure leaves it tied to its
  // former file.
  CurrentFilePath = dialog.FileName;
  CurrentDisplayName = UpperFileName(CurrentFilePath);
  SetDocumentTitle();
  EnableSaveCommands();
}

// A named document is written even when unmodified, and the window closes only if that succeeds.
// An untitled one closes only when it has no changes.
void TMainKelvo98::mnuExitSaveClick() {
  if (!CurrentFilePath.trimmed().isEmpty()) {
    if (!SaveDocumentTo(CurrentFilePath)) return;
    SetMemoModified(false);
    close();
  } else if (MainMemo->Modified()) {
    FServices.Boxes->MessageDlg(QStringLiteral("Text must be given a filename."), mtWarning, mbOK);
  } else {
    close();
  }
}

void TMainKelvo98::mnuExitClick() { close(); }

void TMainKelvo98::mnuOpenAllFilesClick() {
  // The check mark has flipped as the item was chosen.
  OpenDialog1FilterIndex = mnuOpenAllFiles->isChecked() ? 2 : 1;
}

// Run this once, after the actions and buttons exist: a second run would connect the handlers
// again and each click would act twice.
void TMainKelvo98::SetupDocuments() {
  connect(mnuNew, &QAction::triggered, this, &TMainKelvo98::mnuNewClick);
  connect(SpeedButtonNew, &QToolButton::clicked, this, &TMainKelvo98::mnuNewClick);
  connect(mnuOpen, &QAction::triggered, this, &TMainKelvo98::mnuOpenClick);
  connect(SpeedButtonOpen, &QToolButton::clicked, this, &TMainKelvo98::mnuOpenClick);
  connect(mnuOpenKelvoOrMRUFile, &QAction::triggered, this,
          [this] { mnuOpenKelvoOrMRUFileClick(mnuOpenKelvoOrMRUFile); });
  connect(mnuSave, &QAction::triggered, this, &TMainKelvo98::mnuSaveClick);
  connect(SpeedButtonSave, &QToolButton::clicked, this, &TMainKelvo98::mnuSaveClick);
  connect(mnuSaveAs, &QAction::triggered, this, &TMainKelvo98::mnuSaveAsClick);
  connect(mnuExitSave, &QAction::triggered, this, &TMainKelvo98::mnuExitSaveClick);
  connect(mnuExit, &QAction::triggered, this, &TMainKelvo98::mnuExitClick);
  connect(mnuOpenAllFiles, &QAction::triggered, this, &TMainKelvo98::mnuOpenAllFilesClick);
}
