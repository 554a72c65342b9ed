#include "document.h"

#include <QAction>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <future>
#include <system_error>

#include "application.h"
#include "command_action.h"
#include "file_dialogs.h"
#include "file_names.h"
#include "launcher.h"
#include "messages.h"
#include "program_files.h"
#include "recent_files_list.h"
#include "recovery_record.h"
#include "rich_edit.h"
#include "screen.h"
#include "splash_form.h"
#include "text_file.h"

namespace {

const QString kAppName = QStringLiteral("Kelvo98");
const QString kFileFilter =
    QStringLiteral("Text files (*.TXT)|*.txt|All files (*.*)|*.*|HTML files (*.HTM)|*.htm");
constexpr qint64 kSplashSize = 150000;
// The most bytes one character of the control takes in a file ("\r\n" in
// UTF-16), and the longest byte order mark (UTF-8's).
constexpr qint64 kMostBytesPerCharacter = 4;
constexpr qint64 kLongestBom = 3;

// The word processors tried for a file the editor cannot hold, in order.
struct TWordProcessor {
  const char* Program;
  const char* Option;
};
constexpr TWordProcessor kWordProcessors[] = {
    {"lowriter", nullptr}, {"libreoffice", "--writer"}, {"abiword", nullptr}};

// Reads `path` on a thread of its own, or in the future's get when no thread
// can be started.
std::future<QString> ReadBeside(const QString& path, TTextFormat& format) {
  const auto read = [path, &format] { return ReadTextFile(path, format); };
  try {
    return std::async(std::launch::async, read);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, read);
  }
}

}  // namespace

TDocument::TDocument(const TServices& services, TRichEdit& memo, QWidget& window,
                     TMRUFileList& recentFiles, TSplash98* splash, QObject* parent)
    : QObject(parent),
      FServices(services),
      FMemo(memo),
      FWindow(window),
      FRecentFiles(recentFiles),
      FSplash(splash),
      FNew(NewCommand(this, "mnuNew", QStringLiteral("&New"), {Qt::CTRL | Qt::Key_N},
                      QStringLiteral("Clear screen to start new text"))),
      FOpen(NewCommand(this, "mnuOpen", QStringLiteral("&Open..."), {Qt::CTRL | Qt::Key_O},
                       QStringLiteral("Open existing file"))),
      FOpenKelvoOrMRUFile(NewCommand(this, "mnuOpenKelvoOrMRUFile",
                                     QStringLiteral("Open &KelvoFile"), {Qt::Key_F2},
                                     QStringLiteral("Load default Kelvofile"))),
      FSave(NewCommand(this, "mnuSave", QStringLiteral("&Save"), {Qt::CTRL | Qt::Key_S},
                       QStringLiteral("Save text under current filename"))),
      FSaveAs(NewCommand(this, "mnuSaveAs", QStringLiteral("Save &As..."), {Qt::CTRL | Qt::Key_A},
                         QStringLiteral("Save text as new filename"))),
      FExitSave(NewCommand(this, "mnuExitSave", QStringLiteral("&Quit && Save"), {Qt::Key_F12},
                           QStringLiteral("Exit and automatically save file"))),
      // Ctrl+Q, the key Linux programs quit with, closes as Exit does; the menu shows none.
      FExit(NewCommand(this, "mnuExit", QStringLiteral("E&xit"),
                       {QKeySequence(), Qt::CTRL | Qt::Key_Q},
                       QStringLiteral("|Exit program with option to save changed file"))),
      FOpenAllFiles(
          NewCheckCommand(this, "mnuOpenAllFiles", QStringLiteral("Open &Any File"), false,
                          QStringLiteral("Set open dialog to display all file extensions"))) {
  connect(FNew, &QAction::triggered, this, &TDocument::mnuNewClick);
  connect(FOpen, &QAction::triggered, this, &TDocument::mnuOpenClick);
  connect(FOpenKelvoOrMRUFile, &QAction::triggered, this, &TDocument::mnuOpenKelvoOrMRUFileClick);
  connect(FSave, &QAction::triggered, this, &TDocument::mnuSaveClick);
  connect(FSaveAs, &QAction::triggered, this, &TDocument::mnuSaveAsClick);
  connect(FExitSave, &QAction::triggered, this, &TDocument::mnuExitSaveClick);
  connect(FExit, &QAction::triggered, this, &TDocument::mnuExitClick);
  connect(FOpenAllFiles, &QAction::triggered, this, &TDocument::mnuOpenAllFilesClick);
}

void TDocument::EnableSaveCommands(bool enabled) {
  for (QAction* command : {FSave, FExitSave}) command->setEnabled(enabled);
}

void TDocument::SetCurrentFile(const QString& path) { SetCurrentFile(path, UpperFileName(path)); }

void TDocument::SetCurrentFile(const QString& path, const QString& displayName) {
  FCurrentFilePath = path;
  FCurrentDisplayName = displayName;
}

TDocument::TLoadResult TDocument::LoadDocument(const QString& path) {
  TLoadResult result;
  FLoading = true;
  const auto loadEnded = qScopeGuard([this] { FLoading = false; });
  const qint64 size = FileStatus(path).Size;
  // Taken before reading: a change while the file is read is seen at the next save.
  const TFileStamp stamp = TFileStamp::Of(path);
  // The limit is the control's, in characters as it counts them; a file too
  // long in bytes to decode to so few is not read.
  bool tooLarge = size > kMostBytesPerCharacter * TRichEdit::MaxLength + kLongestBom;
  QString text, refusal;
  TTextFormat format;
  if (!tooLarge) {
    // The file is read beside the splash and the busy cursor, which wait
    // mostly for the window system; `reading` ends before `format` does.
    std::future<QString> reading = ReadBeside(path, format);
    // The splash is for a file of at most as many bytes as the control holds
    // characters: a larger one is refused once read, unless it is of many-byte
    // characters.
    if (size > kSplashSize && size <= TRichEdit::MaxLength && !FWindow.isVisible() && FSplash) {
      FSplash->show();
      FServices.Application->ProcessMessages();
    }
    FServices.Screen->SetCursor(Qt::WaitCursor);
    try {
      text = reading.get();
      tooLarge = text.size() > TRichEdit::MaxLength;
    } catch (const TEFileError& error) {
      refusal = QString::fromStdString(error.what());
    }
  }
  if (!tooLarge && refusal.isEmpty()) {
    emit LoadStarted();
    FMemo.hide();
    FMemo.SetText(text);
    FMemo.SetFileFormat(format);
    FMemo.show();
    FServices.Screen->SetCursor(Qt::ArrowCursor);
    FStampedPath = path;
    FDiskStamp = stamp;
    FServices.Application->ProcessMessages();
    if (FMemo.isVisible()) FMemo.setFocus();
    return result;
  }

  result.Failed = true;
  FMemo.show();
  FServices.Screen->SetCursor(Qt::ArrowCursor);
  if (FWindow.isVisible()) FServices.Application->Beep();
  if (!refusal.isEmpty()) {
    // A folder, a pipe, a device or a file the user may not read is no file
    // for a word processor either: the reason is told instead.
    FServices.Boxes->MessageDlg(refusal, mtError, mbOK);
    FServices.Application->ProcessMessages();
    return result;
  }
  const int answer = FServices.Boxes->MessageDlg(
      QStringLiteral("File too large, open word processor?"), mtConfirmation, mbOK | mbCancel);
  FServices.Application->ProcessMessages();
  if (answer == mrOk) result.WordProcessorLaunched = OfferWordProcessor(path);
  return result;
}

bool TDocument::OfferWordProcessor(const QString& path) {
  // The file is one argument of an argument vector; an absolute path cannot
  // be taken for an option of the word processor. It starts in the file's folder.
  const QFileInfo info(path);
  const QString file = info.absoluteFilePath();
  for (const auto& processor : kWordProcessors) {
    const QString program = FServices.Launcher->FindProgram(QString::fromLatin1(processor.Program));
    if (program.isEmpty()) continue;
    QStringList arguments;
    if (processor.Option) arguments << QString::fromLatin1(processor.Option);
    arguments << file;
    if (TLauncher::Started(
            FServices.Launcher->ShellExecute(program, arguments, info.absolutePath()))) {
      FServices.Application->ProcessMessages();
      return true;
    }
  }
  FServices.Boxes->MessageDlg(QStringLiteral("Unable to launch word processor."), mtWarning, mbOK);
  return false;
}

bool TDocument::SaveDocumentTo(const QString& path) {
  const QString text = FMemo.GetTextBuf();
  TTextFormat format = FMemo.FileFormat();
  if (format.Encoding == TTextFormat::teWindows1252 && !FitsWindows1252(text)) {
    const int answer = FServices.Boxes->MessageDlg(
        QStringLiteral("The text holds characters that its file's encoding (Windows-1252) "
                       "cannot store. Save %1 in UTF-8 instead?")
            .arg(QFileInfo(path).fileName()),
        mtConfirmation, mbOK | mbCancel);
    if (answer != mrOk) return false;
    format.Encoding = TTextFormat::teUtf8;
  }
  TReplaceOptions options;
  // The notes file is the editor's own: a link at its name is replaced, not
  // followed. A document is written through its link, and in place when its
  // folder takes no new file.
  if (path == FKelvoFilePath)
    options.Links = TReplaceOptions::rlReplaceLink;
  else
    options.InPlaceFallback = true;
  // A copy of the document is no more open than the document.
  if (!FCurrentFilePath.isEmpty() && FCurrentFilePath != path) options.ModeOf = FCurrentFilePath;
  try {
    WriteTextFile(path, text, format, options);
  } catch (const TEFileError& error) {
    FServices.Boxes->MessageDlg(QString::fromStdString(error.what()), mtError, mbOK);
    return false;
  }
  FMemo.SetFileFormat(format);
  FStampedPath = path;
  FDiskStamp = TFileStamp::Of(path);
  return true;
}

bool TDocument::ChangedOnDisk(TFileStamp& now) const {
  now = TFileStamp::Of(FCurrentFilePath);
  return FStampedPath == FCurrentFilePath && FDiskStamp.Exists && now.Exists && now != FDiskStamp;
}

bool TDocument::SaveToCurrentFile() {
  // A file deleted meanwhile is simply written anew.
  TFileStamp now;
  if (ChangedOnDisk(now)) {
    const int answer = FServices.Boxes->MessageDlg(
        QStringLiteral("%1 has been changed by another program since Kelvo98 opened or last "
                       "saved it.\n\nOverwrite it with the text in Kelvo98? The other "
                       "program's changes will be lost.")
            .arg(FCurrentFilePath),
        mtConfirmation, mbYes | mbNo);
    if (answer != mrYes) return false;
  }
  return SaveDocumentTo(FCurrentFilePath);
}

TDocument::TSaveOutcome TDocument::QuerySaveChanges() {
  TSaveOutcome outcome = soSaved;
  if (FMemo.Modified()) {
    const bool untitled = FCurrentFilePath.trimmed().isEmpty();
    const QString question = untitled ? QStringLiteral("Name this file and save changes to it?")
                                      : QStringLiteral("Save changes to ") + FCurrentDisplayName +
                                            QStringLiteral(" file?");
    const int answer =
        FServices.Boxes->MessageDlg(question, mtConfirmation, mbYes | mbNo | mbCancel);
    if (answer == mrYes) {
      // A save that fails keeps the document as it was and stops the command
      // that asked, as a cancel would.
      bool saved = false;
      if (untitled) {
        mnuSaveAsClick();
        saved = !FSaveDialog1FileName.trimmed().isEmpty() && !FMemo.Modified();
      } else {
        saved = SaveToCurrentFile();
      }
      if (saved)
        SetMemoModified(false);
      else
        outcome = soCancelled;
    } else if (answer == mrNo) {
      outcome = soDiscarded;
    } else {
      outcome = soCancelled;
    }
  }
  if (outcome != soCancelled && !FCurrentFilePath.isEmpty() && FCurrentFilePath != FKelvoFilePath)
    FRecentFiles.AddFile(FCurrentFilePath);
  return outcome;
}

void TDocument::Adopt(const QString& path) {
  SetMemoModified(false);
  // Kept absolute: the recent files must name it from any working folder.
  SetCurrentFile(AbsolutePath(path));
  SetDocumentTitle();
  EnableSaveCommands(true);
}

void TDocument::Recover(const TRecoveryRecord& record) {
  FMemo.SetText(record.Text);
  FMemo.SetFileFormat(record.Format);
  if (record.Path.isEmpty()) {
    SetUntitled();
  } else {
    SetCurrentFile(record.Path, record.DisplayName);
    SetDocumentTitle();
    EnableSaveCommands(true);
  }
  FStampedPath = record.Path;
  FDiskStamp = record.DiskStamp;
  SetMemoModified(true);
}

void TDocument::SetUntitled() {
  ShowDocumentName(QStringLiteral("Untitled"));
  EnableSaveCommands(false);
  emit BecameUntitled();
  FCurrentFilePath.clear();
  FCurrentDisplayName.clear();
}

void TDocument::SetDocumentTitle() { ShowDocumentName(FCurrentDisplayName); }

void TDocument::ShowDocumentName(const QString& name) {
  FWindow.setWindowTitle(kAppName + QStringLiteral(" - ") + name);
  FServices.Application->SetTitle(FWindow.windowTitle());
  // A screen reader calls the text area by the document's name, as the caption does.
  FMemo.setAccessibleName(name);
}

void TDocument::SetMemoModified(bool value) {
  FMemo.SetModified(value);
  // The control may have dropped the flag itself (a cleared text), without a word.
  if (!value) emit BecameUnmodified();
}

void TDocument::WaitMilliseconds(int ms) {
  // Waits in the event loop: messages are handled, the processor rests.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool TDocument::OpenAfterQuery(const QString& path) {
  const TLoadResult result = LoadDocument(path);
  if (result.WordProcessorLaunched) FServices.Application->Minimize();
  if (result.Failed) return false;
  Adopt(path);
  return true;
}

void TDocument::mnuNewClick() {
  if (QuerySaveChanges() != soCancelled) {
    FMemo.Clear();
    SetMemoModified(false);
    SetUntitled();
  }
  FMemo.setFocus();
}

void TDocument::mnuOpenClick() {
  if (QuerySaveChanges() == soCancelled) return;
  TOpenDialog dialog;
  dialog.Title = QStringLiteral("Open File");
  dialog.Filter = kFileFilter;
  dialog.FilterIndex = FOpenDialog1FilterIndex;
  dialog.DefaultExt = QStringLiteral("txt");
  dialog.FileName = FOpenDialog1FileName;
  if (!FServices.FileDialogs->Execute(dialog)) return;
  FOpenDialog1FilterIndex = dialog.FilterIndex;
  // The dialog keeps the chosen name: after a failed load the next Open offers it again.
  FOpenDialog1FileName = dialog.FileName;
  FServices.Application->ProcessMessages();
  if (OpenAfterQuery(dialog.FileName)) FOpenDialog1FileName.clear();
}

void TDocument::mnuOpenKelvoOrMRUFileClick() {
  if (FCurrentFilePath == FKelvoFilePath && PathExists(FKelvoFilePath)) return;
  OpenKelvoOrRecentFile(FKelvoFilePath);
}

void TDocument::MRUFileListMRUItemClick(const QString& fileName) {
  OpenKelvoOrRecentFile(fileName);
}

void TDocument::OpenKelvoOrRecentFile(const QString& target) {
  if (!PathExists(target)) {
    FServices.Boxes->MessageDlg(QStringLiteral("Unable to locate ") + target.toUpper(), mtWarning,
                                mbOK);
    return;
  }
  if (QuerySaveChanges() == soCancelled) {
    // Puts a clicked recent file back on top.
    if (!target.isEmpty() && target != FKelvoFilePath) FRecentFiles.AddFile(target);
    return;
  }
  OpenAfterQuery(target);
}

void TDocument::WMDropFiles(const QStringList& paths) {
  if (paths.isEmpty()) return;
  // Paths are taken whole, whatever their length.
  const QString& name = paths.first();
  if (paths.size() > 1) {
    FServices.Application->Beep();
    FServices.Boxes->MessageDlgPos(QStringLiteral("Only one dropped file permitted."),
                                   mtInformation, mbOK, 0, 0, 0);
  }
  FServices.Application->ProcessMessages();
  if (QuerySaveChanges() == soCancelled) return;
  OpenAfterQuery(name);
}

void TDocument::mnuSaveClick() {
  if (!SaveToCurrentFile()) return;
  // The text is clean as soon as it is written: the wait handles messages, and
  // a key typed in it must leave the text modified, or the close would not ask.
  SetMemoModified(false);
  FServices.Screen->SetCursor(Qt::WaitCursor);
  WaitMilliseconds(750);
  FServices.Screen->SetCursor(Qt::ArrowCursor);
}

void TDocument::mnuSaveAsClick() {
  FSaveDialog1FileName.clear();
  TSaveDialog dialog;
  dialog.Filter = kFileFilter;
  dialog.DefaultExt = QStringLiteral("txt");
  if (!FServices.FileDialogs->Execute(dialog)) return;
  // The dialog may give the name without the extension (the desktop's own
  // dialogs do); the file then written is one it never asked about.
  const QString target = WithDefaultExt(dialog.FileName, dialog.DefaultExt);
  if (target != dialog.FileName && QFileInfo::exists(target)) {
    const int answer =
        FServices.Boxes->MessageDlg(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                        .arg(QFileInfo(target).fileName()),
                                    mtConfirmation, mbYes | mbNo);
    if (answer != mrYes) return;  // as if the dialog was cancelled
  }
  FSaveDialog1FileName = target;
  if (SaveDocumentTo(target)) Adopt(target);
}

void TDocument::mnuExitSaveClick() {
  if (!FCurrentFilePath.trimmed().isEmpty()) {
    if (!SaveToCurrentFile()) return;
    SetMemoModified(false);
    FWindow.close();
  } else if (FMemo.Modified()) {
    FServices.Boxes->MessageDlg(QStringLiteral("Text must be given a filename."), mtWarning, mbOK);
  } else {
    FWindow.close();
  }
}

void TDocument::mnuExitClick() { FWindow.close(); }

void TDocument::mnuOpenAllFilesClick(bool checked) { FOpenDialog1FilterIndex = checked ? 2 : 1; }
