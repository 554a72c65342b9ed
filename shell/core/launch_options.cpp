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
    } else if (arg.startsWith(QLatin1String("--recover="))) {
      options.RecoverCopy = arg.mid(10);
      // A name in the recovery folder, never a path elsewhere.
      if ((options.RecoverCopy.isEmpty() || options.RecoverCopy.contains(QLatin1Char('/'))) &&
          options.Error.isEmpty())
        options.Error = QStringLiteral("bad recovery copy name %1").arg(options.RecoverCopy);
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

QString LaunchUsage(const TProgramFiles& files, const QString& storeFile) {
  return QStringLiteral(
             "Usage: kelvo98 [--minimized | --maximized] [--] [FILE]\n"
             "A plain-text editor and notepad. Without FILE it opens its notes file,\n"
             "Kelvo98.txt in the data folder, when \"Autoload KelvoFile\" is on.\n"
             "\n"
             "  --minimized   start minimized\n"
             "  --maximized   start maximized\n"
             "  --help        show this text and exit\n"
             "  --version     show the version and exit\n"
             "  --recover=COPY\n"
             "                give back the text of the recovery copy COPY; Kelvo98 starts\n"
             "                itself so for each further copy the user recovers\n"
             "  --            end of options; the next argument is a file\n"
             "\n"
             "Files:\n"
             "  %1\n"
             "      the data folder ($XDG_DATA_HOME/kelvo98/, else ~/.local/share/kelvo98/):\n"
             "      the notes file Kelvo98.txt (ToDoList.txt with the MyPC setting) and the\n"
             "      spell checker's user word lists USERDCT*.DCT and USERDCT.TXT; in\n"
             "      recovery/, the copies of unsaved text that an editor ended without\n"
             "      saving leaves for the next start\n"
             "  %2\n"
             "      the settings ($XDG_CONFIG_HOME/kelvo98/, else ~/.config/kelvo98/)\n"
             "  %3\n"
             "      the program folder, only read: the dictionaries *.DCT, the help file\n"
             "      KELVO98.HLP and the word lists' licences\n")
      .arg(files.DataFolder, storeFile, files.ExeFolder);
}
