#include "tools_and_help.h"

#include <QAction>
#include <QDir>

#include "about_box.h"
#include "application.h"
#include "help_engine.h"
#include "launcher.h"
#include "program_files.h"
#include "rich_edit.h"

TToolsAndHelp::TToolsAndHelp(const TServices& services, TRichEdit& memo, QAction& dialerItem,
                             QWidget* window)
    : QObject(window),
      FServices(services),
      FMemo(memo),
      FDialerItem(dialerItem),
      FAbtKelvo98(new TAbtKelvo98(*services.Screen, window)) {
  FAbtKelvo98->setObjectName(QStringLiteral("AbtKelvo98"));
}

void TToolsAndHelp::SearchDialer(const QString& dialerSetting) {
  FDialerItem.setVisible(false);
  FDialerPath.clear();
  QStringList candidates;
  // Where there is a Windows folder, its two places come first.
  if (!FWindowsFolder.isEmpty()) {
    candidates << FWindowsFolder + QStringLiteral("\\dialer.exe")
               << FWindowsFolder.left(2) +
                      QStringLiteral("\\Program Files\\Windows NT\\dialer.exe");
  }
  candidates << dialerSetting;
  for (const QString& candidate : candidates) {
    if (PathExists(candidate)) {
      FDialerPath = candidate;
      FDialerItem.setVisible(true);
      return;
    }
  }
}

void TToolsAndHelp::mnuDialerClick() {
  if (FDialerPath.isEmpty()) return;
  // A selected telephone number can then be pasted into the dialer.
  if (FMemo.SelLength() > 0) FMemo.CopyToClipboard();
  FServices.Launcher->ShellExecute(FDialerPath, {}, QString());
}

void TToolsAndHelp::mnuExplorerClick() {
  FServices.Launcher->ShellExecute(QStringLiteral("xdg-open"), {QDir::homePath()}, QString());
}

void TToolsAndHelp::mnuContentsClick() {
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_CONTENTS, 0);
}

void TToolsAndHelp::Help1Click() { mnuContentsClick(); }

void TToolsAndHelp::SearchforHelpOn1Click() {
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_PARTIALKEY, 0);
}

void TToolsAndHelp::HowtouseHelp1Click() {
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_HELPONHELP, 0);
}

void TToolsAndHelp::mnuAboutClick() {
  FAbtKelvo98->setWindowTitle(QStringLiteral("Kelvo98"));
  FAbtKelvo98->exec();
}
