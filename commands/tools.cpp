// External tools: the telephone dialer and the desktop's file manager, each
// started with an argument vector, never through a shell.
#include <QAction>
#include <QDir>

#include "kelvo98u1.h"
#include "launcher.h"
#include "richedit.h"

void TMainKelvo98::SetupTools() {
  connect(mnuDialer, &QAction::triggered, this, &TMainKelvo98::mnuDialerClick);
  connect(mnuExplorer, &QAction::triggered, this, &TMainKelvo98::mnuExplorerClick);
}

void TMainKelvo98::SearchDialer() {
  mnuDialer->setVisible(false);
  DialerPath.clear();
  QStringList candidates;
  // There is no Windows folder here; where there is one, its two places come first.
  if (!WindowsFolder.isEmpty()) {
    candidates << WindowsFolder + QStringLiteral("\\dialer.exe")
               << WindowsFolder.left(2) + QStringLiteral("\\Program Files\\Windows NT\\dialer.exe");
  }
  candidates << FDialerSetting;
  for (const QString& candidate : candidates) {
    if (PathExists(candidate)) {
      DialerPath = candidate;
      mnuDialer->setVisible(true);
      return;
    }
  }
}

void TMainKelvo98::mnuDialerClick() {
  if (DialerPath.isEmpty()) return;
  // A selected telephone number can then be pasted into the dialer.
  if (MainMemo->SelLength() > 0) MainMemo->CopyToClipboard();
  FServices.Launcher->ShellExecute(DialerPath, {});
}

void TMainKelvo98::mnuExplorerClick() {
  FServices.Launcher->ShellExecute(QStringLiteral("xdg-open"), {QDir::homePath()});
}
