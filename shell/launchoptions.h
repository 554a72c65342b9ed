#pragma once

#include <QString>
#include <QStringList>

// The command line: --minimized and --maximized stand for the launch show
// commands 2 and 3 (without them, 1: normal); "--" ends the options; what
// remains are file arguments, the first of which is the start-up document.
struct TLaunchOptions {
  int ShowCommand = 1;
  QStringList Files;
  bool ShowHelp = false;
  bool ShowVersion = false;
  QString Error;  // an unknown option; empty when the line was understood
};

// `arguments` without the program name.
TLaunchOptions ParseLaunchOptions(const QStringList& arguments);

QString LaunchUsage();
