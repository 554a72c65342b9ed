// Test helper: a second editor that closes when told, as a user would close it.
//   closing_editor PROGRAM_FOLDER DOCUMENT FONT WORDWRAP GO_FILE
// Starts on DOCUMENT with the settings store of XDG_CONFIG_HOME, sets the font
// family to FONT and word wrap to WORDWRAP (0 or 1), prints "ready", waits
// until GO_FILE exists and closes. Exit status 0 when the window closed, 2 when
// GO_FILE did not come within two minutes.
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

#include "launch_options.h"
#include "main_window.h"
#include "rich_edit.h"
#include "test_services.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: closing_editor PROGRAM_FOLDER DOCUMENT FONT WORDWRAP GO_FILE\n");
    return 64;
  }
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  TTestServices services;
  services.Application.SetExeName(args[1] + QStringLiteral("/kelvo98"));
  TMainKelvo98 window(services.Services, ParseLaunchOptions({args[2]}), nullptr);
  window.FormCreate();
  QFont font = window.Memo().font();
  font.setFamily(args[3]);
  window.Memo().setFont(font);
  window.findChild<QAction*>(QStringLiteral("mnuWordWrap"))->setChecked(args[4] == "1");

  std::printf("ready\n");
  std::fflush(stdout);
  // Polled finely, so that the two editors of the test close as one.
  const QDeadlineTimer deadline(120000);
  while (!QFile::exists(args[5])) {
    if (deadline.hasExpired()) {
      std::fprintf(stderr, "closing_editor: no %s within two minutes\n", qPrintable(args[5]));
      return 2;
    }
    QThread::usleep(200);
  }
  return window.close() ? 0 : 1;
}
