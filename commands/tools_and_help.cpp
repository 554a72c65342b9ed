/*
 * Makes the commands for the dialer, the file manager, help and the about box, and carries them
 * out. The constructor connects each command to its handler; the dialer's stays hidden until
 * SearchDialer finds a program and keeps its path, which mnuDialerClick then starts. The help
 * commands differ only in the request they send to the help engine, and failure to start the file
 * manager is reported in a message box.
 */
#include "tools_and_help.h"

#include <QAction>
#include <QDir>

#include "about_box.h"
#include "application.h"
#include "command_action.h"
#include "help_engine.h"
#include "launcher.h"
#include "messages.h"
#include "program_files.h"
#include "rich_edit.h"

// The window owns this object and the about box. The memo is held by reference and must outlive
// this object, because the dialer command reads its selection.
TToolsAndHelp::TToolsAndHelp(const TServices& services, TRichEdit& memo, QWidget* window)
    : QObject(window),
      FServices(services),
      FMemo(memo),
      FAbtKelvo98(new TAbtKelvo98(*services.Screen, window)),
      FDialer(NewCommand(this, "mnuDialer", QStringLiteral("&Dialer..."), {Qt::Key_F8},
                         QStringLiteral("Launch Windows Dialer"))),
      FExplorer(NewCommand(this, "mnuExplorer", QStringLiteral("&Explorer..."), {Qt::Key_F9},
                           QStringLiteral("Launch Windows File Explorer"))),
      FContents(NewCommand(this, "mnuContents", QStringLiteral("&Contents"), {Qt::Key_F1},
                           QStringLiteral("Table of contents for program help"))),
      FSearchforHelpOn(NewCommand(this, "SearchforHelpOn1",
                                  QStringLiteral("&Search for Help On..."), {},
                                  QStringLiteral("Search help index by topic"))),
      FHowtouseHelp(NewCommand(this, "HowtouseHelp1", QStringLiteral("&How to Use Help..."), {},
                               QStringLiteral("Tips on using help files"))),
      FAbout(NewCommand(this, "mnuAbout", QStringLiteral("&About..."), {},
                        QStringLiteral("Information about program's developer"))) {
  FAbtKelvo98->setObjectName(QStringLiteral("AbtKelvo98"));
  FDialer->setVisible(false);
  connect(FDialer, &QAction::triggered, this, &TToolsAndHelp::mnuDialerClick);
  connect(FExplorer, &QAction::triggered, this, &TToolsAndHelp::mnuExplorerClick);
  connect(FContents, &QAction::triggered, this, &TToolsAndHelp::mnuContentsClick);
  connect(FSearchforHelpOn, &QAction::triggered, this, &TToolsAndHelp::SearchforHelpOn1Click);
  connect(FHowtouseHelp, &QAction::triggered, this, &TToolsAndHelp::HowtouseHelp1Click);
  connect(FAbout, &QAction::triggered, this, &TToolsAndHelp::mnuAboutClick);
}

// Drops the earlier result first, so it can be called again when the setting changes and a dialer
// that is gone does not stay on the menu. The first candidate that exists wins; if none does, the
// item stays hidden and the path empty.
void TToolsAndHelp::SearchDialer(const QString& dialerSetting) {
  FDialer->setVisible(false);
  FDialerPath.clear();
  QStringList candidates;
  // Where there is a Windows folder, its two places come first.
  if (!FWindowsFolder.isEmpty()) {
    // left(2) takes the drive: "C:\WINDOWS" gives "C:\WINDOWS\dialer.exe" and "C:\Program
    // Files\Windows NT\dialer.exe". Without a Windows folder the setting is the one candidate.
    candidates << FWindowsFolder + QStringLiteral("\\dialer.exe")
               << FWindowsFolder.left(2) +
                      QStringLiteral("\\Program Files\\Windows NT\\dialer.exe");
  }
  candidates << dialerSetting;
  for (const QString& candidate : candidates) {
    if (PathExists(candidate)) {
      FDialerPath = candidate;
      FDialer->setVisible(true);
      return;
    }
  }
}

void TToolsAndHelp::mnuDialerClick() {
  // Stands before the copy, so that without a dialer the clipboard keeps what it holds.
  if (FDialerPath.isEmpty()) return;
  // A selected telephone number can then be pasted into the dialer.
  if (FMemo.SelLength() > 0) FMemo.CopyToClipboard();
  FServices.Launcher->ShellExecute(FDialerPath, {}, QString());
}

// Opens the home folder. It is passed as one argument of its own, so a path with spaces needs no
// quoting.
void TToolsAndHelp::mnuExplorerClick() {
  // Without xdg-open (xdg-utils) the command would do nothing at all.
  if (!TLauncher::Started(FServices.Launcher->ShellExecute(QStringLiteral("xdg-open"),
                                                           {QDir::homePath()}, QString())))
    FServices.Boxes->MessageDlg(
        QStringLiteral("Unable to launch the file manager: xdg-open (package xdg-utils) could "
                       "not be started."),
        mtWarning, mbOK);
}

// The help file is asked for at each click, so one set on the application after this object was
// made is still used.
void TToolsAndHelp::mnuContentsClick() {
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_CONTENTS, 0);
}

void TToolsAndHelp::SearchforHelpOn1Click() {
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_PARTIALKEY, 0);
}

void TToolsAndHelp::HowtouseHelp1Click() {
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_HELPONHELP, 0);
}

void TToolsAndHelp::mnuAboutClick() {
  FAbtKelvo98->setWindowTitle(QStringLiteral("Kelvo98"));
  // Blocks until the box is closed. The same box serves every opening, as it was made once in the
  // constructor.
  FAbtKelvo98->exec();
}
