// Program entry: the application title, the splash form, the main window and
// the message loop.
#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include "application.h"
#include "clock.h"
#include "color_dialog.h"
#include "file_dialogs.h"
#include "file_names.h"
#include "font_dialog.h"
#include "guarded_application.h"
#include "help_engine.h"
#include "image_formats_preload.h"
#include "launch_options.h"
#include "launcher.h"
#include "main_window.h"
#include "messages.h"
#include "print_dialogs.h"
#include "printer.h"
#include "recovery_copy.h"
#include "reg_ini_file.h"
#include "screen.h"
#include "splash_form.h"
#include "termination_signals.h"
#include "window_icon.h"

int main(int argc, char* argv[]) {
  // The options are read before the toolkit starts, so --help and --version
  // work without a display.
  QStringList arguments;
  // In the file system's encoding: a file name need not be valid UTF-8.
  for (int i = 1; i < argc; ++i) arguments << DecodeFileName(argv[i]);
  const TLaunchOptions launch = ParseLaunchOptions(arguments);
  QTextStream out(stdout);
  if (!launch.Error.isEmpty() || launch.ShowHelp) {
    // The toolkit, which knows the executable's path, is not started yet.
    const QString usage =
        LaunchUsage(TProgramFiles::ForExecutable(
                        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()),
                    TRegIniFile::StoreFilePath());
    if (launch.ShowHelp && launch.Error.isEmpty()) {
      out << usage;
      return 0;
    }
    QTextStream(stderr) << "kelvo98: " << launch.Error << "\n" << usage;
    return 64;
  }
  if (launch.ShowVersion) {
    out << "Kelvo98 1.01\n";
    return 0;
  }

  TGuardedApplication qtApp(argc, argv, QStringLiteral("Kelvo98"));
  const TImageFormatsPreload imageFormats;
  // No application display name: Qt would append it to every window title.
  QApplication::setOrganizationName(QStringLiteral("Ostrel"));
  QApplication::setWindowIcon(WindowIcon());

  TApplication application;
  application.SetTitle(QStringLiteral("Kelvo98"));
  application.SetExeName(QApplication::applicationFilePath());
  TQtMessageBoxes boxes(application.Title());
  TSystemClock clock;
  TQtScreen screen;
  TProcessLauncher launcher;
  TQtFileDialogs fileDialogs;
  TQtPrinter printer;
  TQtPrintDialogs printDialogs(printer);
  TQtFontDialogs fontDialogs;
  TQtColorDialogs colorDialogs;
  TViewerHelpEngine help(boxes);

  TServices services;
  services.Application = &application;
  services.Boxes = &boxes;
  services.Clock = &clock;
  services.Screen = &screen;
  services.Launcher = &launcher;
  services.FileDialogs = &fileDialogs;
  services.Printer = &printer;
  services.PrintDialogs = &printDialogs;
  services.FontDialogs = &fontDialogs;
  services.ColorDialogs = &colorDialogs;
  services.Help = &help;

  auto splash = std::make_unique<TSplash98>(application.Title());
  TMainKelvo98 mainForm(services, launch, splash.get());
  // A signal that ends the editor leaves the text in its recovery copy first.
  const TTerminationSignals endings([&mainForm] { mainForm.Recovery().WriteNow(); });
  mainForm.FormCreate();
  splash.reset();
  if (mainForm.TerminatedAtStartUp()) return 0;

  mainForm.show();
  return qtApp.exec();
}
