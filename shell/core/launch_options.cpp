#include "launch_options.h"

TLaunchOptions ParseLaunchOptions(const QStringList& arguments) {
  TLaunchOptions options;
  bool optionsEnded = false;
  for (const QString& arg : arguments) {
    if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
      options.Files << arg;
    } else if (arg == QLatin1String("--")) {
      optionsEnded = true;
    } else if (arg == QLatin1String("--minimized")) {
      options.ShowCommand = swShowMinimized;
    } else if (arg == QLatin1String("--maximized")) {
      options.ShowCommand = swShowMaximized;
    } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      options.ShowHelp = true;
    } else if (arg == QLatin1String("--version")) {
      options.ShowVersion = true;
    } else if (options.Error.isEmpty()) {
      options.Error = QStringLiteral("unknown option %1").arg(arg);
    }
  }
  return options;
}

QString LaunchUsage() {
  return QStringLiteral(
      "Usage: kelvo98 [--minimized | --maximized] [--] [FILE]\n"
      "A plain-text editor and notepad. Without FILE it opens its notes file,\n"
      "Kelvo98.txt beside the program, when \"Autoload KelvoFile\" is on.\n"
      "\n"
      "  --minimized   start minimized\n"
      "  --maximized   start maximized\n"
      "  --help        show this text and exit\n"
      "  --version     show the version and exit\n"
      "  --            end of options; the next argument is a file\n");
}
