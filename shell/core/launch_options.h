#pragma once

#include <QString>
#include <QStringList>

#include "program_files.h"

// How the window is to show at launch, with the classic show-command numbers;
// three of them ask for a minimized start.
enum TShowCommand {
  swShowNormal = 1,
  swShowMinimized = 2,
  swShowMaximized = 3,
  swMinimize = 6,
  swShowMinNoActive = 7,
};

// The command line: --minimized and --maximized ask for a minimized or a
// maximized window (without them, normal); "--" ends the options; what
// remains are file arguments, the first of which is the start-up document.
struct TLaunchOptions {
  TShowCommand ShowCommand = swShowNormal;
  QStringList Files;
  // --recover=COPY: the editor gives back the text of that recovery copy (a
  // file name in the recovery folder) instead of opening a document.
  QString RecoverCopy;
  bool ShowHelp = false;
  bool ShowVersion = false;
  QString Error;  // an unknown option; empty when the line was understood
};

// `arguments` without the program name.
TLaunchOptions ParseLaunchOptions(const QStringList& arguments);

// The --help text: the options, then where each of the editor's files is,
// as `files` and the settings store file `storeFile` name them.
QString LaunchUsage(const TProgramFiles& files, const QString& storeFile);
