// Help: the help engine's commands for the help file, and the about box.
#include <QAction>
#include <QToolButton>

#include "about.h"
#include "application.h"
#include "helpengine.h"
#include "kelvo98u1.h"

// Call this once, before the about box can be asked for: mnuAboutClick uses the box made here, and
// a second call would connect each command twice.
void TMainKelvo98::SetupHelp() {
  AbtKelvo98 = new TAbtKelvo98(*FServices.Screen, this);
  AbtKelvo98->setObjectName(QStringLiteral("AbtKelvo98"));

  // F1 is mnuContents' shortcut, so it reaches mnuContentsClick from the text too.
  connect(mnuContents, &QAction::triggered, this, &TMainKelvo98::mnuContentsClick);
  connect(SpeedButtonHelp, &QToolButton::clicked, this, &TMainKelvo98::mnuContentsClick);
  connect(Help1, &QAction::triggered, this, &TMainKelvo98::Help1Click);
  connect(SearchforHelpOn1, &QAction::triggered, this, &TMainKelvo98::SearchforHelpOn1Click);
  connect(HowtouseHelp1, &QAction::triggered, this, &TMainKelvo98::HowtouseHelp1Click);
  connect(mnuAbout, &QAction::triggered, this, &TMainKelvo98::mnuAboutClick);
}

// The help file's name is asked for at each call, so a name set later is used from the next
// command on.
void TMainKelvo98::mnuContentsClick() {
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_CONTENTS, 0);
}

void TMainKelvo98::Help1Click() { mnuContentsClick(); }

// The last argument is 0, so no keyword is handed over.
void TMainKelvo98::SearchforHelpOn1Click() {
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_PARTIALKEY, 0);
}

void TMainKelvo98::HowtouseHelp1Click() {
  FServices.Help->HelpCommand(FServices.Application->HelpFile(), HELP_HELPONHELP, 0);
}

void TMainKelvo98::mnuAboutClick() {
  AbtKelvo98->setWindowTitle(QStringLiteral("Kelvo98"));
  // Blocks until the box is closed; the same box is then kept for the next time.
  AbtKelvo98->exec();
}
