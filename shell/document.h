#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "file_stamp.h"
#include "services.h"

class QAction;
class QWidget;
class TMRUFileList;
class TRichEdit;
class TSplash98;
struct TRecoveryRecord;

// The document in the editor: its path and display name, reading it into the
// editing control and writing it back in the byte form it came with, the one
// save-changes question, the hand-off of a file too large for the control to a
// word processor, and the File menu's commands on it.
//
// The control, the window (caption, visibility, close), the recent-files list
// and the splash form belong to the window; the document only uses them.
class TDocument : public QObject {
  Q_OBJECT

 public:
  // What the save-changes question came to.
  enum TSaveOutcome {
    soSaved,      // saved, or there was nothing to save
    soDiscarded,  // the user chose not to save
    soCancelled,  // the user cancelled, or the save failed: the command stops
  };
  struct TLoadResult {
    bool WordProcessorLaunched = false;
    bool Failed = false;
  };

  // `splash` is shown while a large file is read before the window shows; it may be null.
  TDocument(const TServices& services, TRichEdit& memo, QWidget& window, TMRUFileList& recentFiles,
            TSplash98* splash, QObject* parent = nullptr);

  const QString& CurrentFilePath() const { return FCurrentFilePath; }
  const QString& CurrentDisplayName() const { return FCurrentDisplayName; }
  // The path exactly as received; the display name is its upper-case file name.
  void SetCurrentFile(const QString& path);
  void SetCurrentFile(const QString& path, const QString& displayName);
  // The notes file that "Open KelvoFile" opens and that never enters the recent files.
  void SetNotesFile(const QString& path) { FKelvoFilePath = path; }
  // The stamp of the document's file as the editor last read or wrote it.
  const TFileStamp& DiskStamp() const { return FDiskStamp; }
  // True while LoadDocument runs: the control may hold the new file's text
  // under the old file's name.
  bool Loading() const { return FLoading; }

  // Reads `path` into the control. A file whose text is longer than the
  // control holds is offered to the word processor; one that cannot be read (a
  // folder, a pipe, a device, no permission) is refused with the reason.
  TLoadResult LoadDocument(const QString& path);
  // Whether the current file changed on disk since it was last read or saved
  // here (a file deleted meanwhile has not); `now` receives its stamp.
  bool ChangedOnDisk(TFileStamp& now) const;
  // Writes the text to `path`; on failure shows the system's message and returns false.
  bool SaveDocumentTo(const QString& path);
  // Asks to save a modified text and saves it when told to; puts a named
  // document other than the notes file into the recent files unless cancelled.
  TSaveOutcome QuerySaveChanges();
  // The document becomes `path` (made absolute), unmodified, titled and savable.
  void Adopt(const QString& path);
  void SetUntitled();
  // A text given back from a recovery copy: in the control, modified, under
  // its document's name and byte form, and with the stamp its file had, so
  // that Save still asks when another program changed that file since.
  void Recover(const TRecoveryRecord& record);
  void SetDocumentTitle();
  void SetMemoModified(bool value);

  // The open dialog's filter index (2: all files) and the "Open Any File" item.
  int OpenDialogFilterIndex() const { return FOpenDialog1FilterIndex; }
  void SetOpenDialogFilterIndex(int index) { FOpenDialog1FilterIndex = index; }

  // The File menu's commands on the document. Save and Quit & Save are
  // enabled while the document has a name.
  QAction* mnuNew() const { return FNew; }
  QAction* mnuOpen() const { return FOpen; }
  QAction* mnuOpenKelvoOrMRUFile() const { return FOpenKelvoOrMRUFile; }
  QAction* mnuSave() const { return FSave; }
  QAction* mnuSaveAs() const { return FSaveAs; }
  QAction* mnuExitSave() const { return FExitSave; }
  QAction* mnuExit() const { return FExit; }
  QAction* mnuOpenAllFiles() const { return FOpenAllFiles; }

  // The File menu, the toolbar and the window's drop target.
  void mnuNewClick();
  void mnuOpenClick();
  void mnuOpenKelvoOrMRUFileClick();
  void MRUFileListMRUItemClick(const QString& fileName);
  void WMDropFiles(const QStringList& paths);
  void mnuSaveClick();
  void mnuSaveAsClick();
  void mnuExitSaveClick();
  void mnuExitClick();
  void mnuOpenAllFilesClick(bool checked);

 signals:
  // The document became untitled; the status bar counts its characters again.
  void BecameUntitled();
  // A file is about to be read into the control.
  void LoadStarted();
  // The text was saved, read or given up: it holds nothing unsaved.
  void BecameUnmodified();

 private:
  // Opens the notes file or a recent file, as F2 and the recent files' items do.
  void OpenKelvoOrRecentFile(const QString& target);
  // Loads `path` after the save question of a File command and adopts it;
  // false when it was not loaded.
  bool OpenAfterQuery(const QString& path);
  bool OfferWordProcessor(const QString& path);
  // Writes the text over the document's own file, asking first when another
  // program changed or replaced that file since the editor read or wrote it.
  bool SaveToCurrentFile();
  void WaitMilliseconds(int ms);
  void EnableSaveCommands(bool enabled);
  // The caption, the application's title and the text area's accessible name.
  void ShowDocumentName(const QString& name);

  TServices FServices;
  TRichEdit& FMemo;
  QWidget& FWindow;
  TMRUFileList& FRecentFiles;
  TSplash98* FSplash;
  QString FCurrentFilePath;
  QString FCurrentDisplayName;
  QString FKelvoFilePath;
  int FOpenDialog1FilterIndex = 1;
  QString FOpenDialog1FileName;
  QString FSaveDialog1FileName;
  bool FLoading = false;
  // The document's file as the editor last read or wrote it.
  QString FStampedPath;
  TFileStamp FDiskStamp;
  QAction *FNew, *FOpen, *FOpenKelvoOrMRUFile, *FSave, *FSaveAs, *FExitSave, *FExit, *FOpenAllFiles;
};
