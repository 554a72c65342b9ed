/*
 * Turns the command line into a TLaunchOptions and builds the help text for the same options.
 * Parsing is one pass from left to right: until "--", an argument goes first to QtOptionLength, so
 * that Qt's options and their values are stepped over, and only then is it compared with the
 * editor's own. Nothing is thrown or shown here: the first error is put into Error and the pass
 * goes on, so the caller decides what to do with it.
 */
#include "launch_options.h"

namespace {

// The options that Qt itself reads from the command line (QApplication, and
// its X11 and Wayland platforms), with "-" or "--": those that take a value
// (-style fusion, -style=fusion) and those that do not. They are Qt's to read.
const char* const kQtValueOptions[] = {
    "style",   "stylesheet", "platform", "platformpluginpath", "platformtheme", "plugin",
    "session", "display",    "geometry", "qwindowgeometry",    "qwindowicon",   "qwindowtitle",
    "name",    "title",      "visual",   "qmljsdebugger"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// How many arguments, from `arg` on, are one option of Qt's: 0 when `arg` is none.
int QtOptionLength(const QString& arg) {
  QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
  const bool valueAttached = name.contains(QLatin1Char('='));
  // Cut only after valueAttached is set, since the cut loses the sign: "-style=fusion" gives
  // "style" and length 1, while "-style" gives 2 and so takes in the argument after it.
  name = name.section(QLatin1Char('='), 0, 0);
  for (const char* option : kQtValueOptions)
    if (name == QLatin1String(option)) return valueAttached ? 1 : 2;
  // A flag with a value attached is not counted as Qt's, so "-sync=1" ends up as an unknown option
  // in ParseLaunchOptions.
  for (const char* option : kQtFlagOptions)
    if (name == QLatin1String(option) && !valueAttached) return 1;
  return 0;
}

}  // namespace

TLaunchOptions ParseLaunchOptions(const QStringList& arguments) {
  TLaunchOptions options;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    const int qtOption = optionsEnded ? 0 : QtOptionLength(arg);
    if (qtOption > 0) {
      // The loop's own ++i accounts for one argument and this for the rest: 1 for "-style fusion",
      // so that "fusion" is not listed as a file. When "-style" comes last, i passes the end and
      // the loop stops.
      i += qtOption - 1;
    } else if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
      options.Files << arg;
    } else if (arg == QLatin1String("--")) {
      // From here on a leading "-" no longer matters: "-- --help" gives a file named "--help".
      optionsEnded = true;
    } else if (arg == QLatin1String("--minimized")) {
      options.ShowCommand = swShowMinimized;
    } else if (arg == QLatin1String("--maximized")) {
      options.ShowCommand = swShowMaximized;
    } else if (arg.startsWith(QLatin1String("--recover="))) {
      // 10 is the length of "--recover=". The name is stored even when it is refused below, so
      // Error must be looked at before RecoverCopy is used.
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
      // A later --help or --version still sets its flag after an error.
      options.Error = QStringLiteral("unknown option %1").arg(arg);
    }
  }
  return options;
}

QString LaunchUsage(const TProgramFiles& files, const QString& storeFile) {
  // One arg call with all three strings fills the places in a single pass, so a "%2" inside a
  // folder's name stays as it is.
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
             "Qt's own options (-style, -platform, -display, -reverse and the others)\n"
             "are passed to Qt.\n"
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
