// The recent-files list of the main window, just above "&Quit && Save".
#include "MRUList.h"
#include "kelvo98u1.h"

void TMainKelvo98::SetupRecentFiles() {
  MRUFileList = new TMRUFileList(this);
  MRUFileList->SetMaximum(9);
  MRUFileList->SetUseSubmenu(true);
  MRUFileList->SetSubmenuName(QStringLiteral("Reopen &Files"));
  MRUFileList->SetFileMenu(QuitSeparator);
  MRUFileList->SetAutoSaveName(QStringLiteral("\\Software\\Ostrel\\Kelvo98"));
  MRUFileList->SetAutoSaveKey(QStringLiteral("MRUFiles"));
  MRUFileList->SetOnMRUItemClick([this](QObject* sender, const QString& fileName) {
    MRUFileListMRUItemClick(sender, fileName);
  });
  // The window's design values are set: the list is read now, before the start-up.
  MRUFileList->Loaded();
}
