// The Debian package, unpacked into a temporary root and run from there by a
// user who cannot write its program folder: as nobody when the test runs as
// root, else by its own user with the unpacked tree made read-only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr auto kUserOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto kOwnerGroupOther = 0x7077;  // the owner's, group's and others' permission bits
constexpr int kNobody = 65534;

struct TRun {
  int ExitCode = -1;
  QString Out;
  QStringList Driver;  // the driver's reports, without their "driver: " prefix
};

class TUnpackedPackage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FDir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(FDir->isValid());
    // Other users must reach the root, the home and the driver plugin.
    QFile::setPermissions(FDir->path(), kUserOnly | QFile::ReadOther | QFile::ExeOther |
                                            QFile::ReadGroup | QFile::ExeGroup);
    const QStringList debs =
        QDir(qEnvironmentVariable("KELVO_PACKAGE_DIR")).entryList({"kelvo98_*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << "one package in " << qPrintable(qgetenv("KELVO_PACKAGE_DIR"));
    Root = FDir->filePath("root");
    QProcess unpack;
    unpack.setProcessChannelMode(QProcess::MergedChannels);
    Deb = qEnvironmentVariable("KELVO_PACKAGE_DIR") + "/" + debs[0];
    unpack.start("dpkg-deb", {"-x", Deb, Root});
    ASSERT_TRUE(unpack.waitForFinished(60000));
    ASSERT_EQ(unpack.exitCode(), 0) << unpack.readAll().toStdString();
    ProgramFolder = Root + "/usr/lib/kelvo98/";

    const QString plugins = FDir->filePath("plugins/generic");
    ASSERT_TRUE(QDir().mkpath(plugins));
    ASSERT_TRUE(
        QFile::copy(qEnvironmentVariable("KELVO_DRIVER_PLUGIN"), plugins + "/libkelvo_driver.so"));
    for (const QString& folder : {FDir->filePath("plugins"), plugins})
      QFile::setPermissions(folder, QFile::permissions(FDir->path()));

    Home = FDir->filePath("home");
    ASSERT_TRUE(QDir().mkpath(Home + "/runtime"));
    QFile::setPermissions(Home + "/runtime", kUserOnly);
    AsNobody = geteuid() == 0;
    if (AsNobody) {
      for (const QString& path : {Home, Home + "/runtime"})
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    } else {
      QProcess::execute("chmod", {"-R", "a-w", Root + "/usr/lib/kelvo98"});
    }
  }

  static void TearDownTestSuite() {
    if (!AsNobody) QProcess::execute("chmod", {"-R", "u+w", Root});
    FDir.reset();
  }

  // Starts `program` as the user who runs the package.
  static void StartAsUser(QProcess& process, const QString& program, const QStringList& arguments) {
    if (!AsNobody) return process.start(program, arguments);
    process.start(
        "setpriv",
        QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--", program} + arguments);
  }

  // Runs `program` of the unpacked root as the user, with `input` on its
  // standard input; a driven editor does the comma-separated `actions`.
  static TRun Run(const QString& program, const QStringList& arguments, const QString& actions = {},
                  const QByteArray& input = {}) {
    QProcessEnvironment env;
    env.insert("PATH", "/usr/bin:/bin");
    env.insert("HOME", Home);
    env.insert("LANG", "C.UTF-8");
    env.insert("XDG_RUNTIME_DIR", Home + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_PLUGIN_PATH", FDir->filePath("plugins"));
    env.insert("QT_QPA_GENERIC_PLUGINS", "kelvodriver");
    env.insert("KELVO_DRIVER_ACTIONS", actions);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(Home);
    StartAsUser(process, Root + "/usr/bin/" + program, arguments);
    process.write(input);
    process.closeWriteChannel();
    TRun run;
    if (!process.waitForFinished(90000)) {
      process.kill();
      process.waitForFinished();
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : QString::fromUtf8(process.readAllStandardError()).split('\n'))
      if (line.startsWith("driver: ")) run.Driver << line.mid(8);
    return run;
  }

  static QString DataFolder() { return Home + "/.local/share/kelvo98/"; }

  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  static inline std::unique_ptr<QTemporaryDir> FDir;
  static inline QString Deb, Root, ProgramFolder, Home;
  static inline bool AsNobody = false;
};

using Package = TUnpackedPackage;

TEST_F(Package, HoldsTheProgramFolderTheCommandsAndWhatTheDesktopAndManNeed) {
  for (const char* file :
       {"usr/lib/kelvo98/kelvo98", "usr/lib/kelvo98/kelvo98-spell", "usr/lib/kelvo98/ENGLISH.DCT",
        "usr/lib/kelvo98/KELVO98.HLP", "usr/lib/kelvo98/DICTIONARIES-COPYRIGHT.txt",
        "usr/share/applications/kelvo98.desktop",
        "usr/share/icons/hicolor/scalable/apps/kelvo98.svg",
        "usr/share/metainfo/org.ostrel.Kelvo98.metainfo.xml", "usr/share/man/man1/kelvo98.1.gz",
        "usr/share/man/man1/kelvo98-spell.1.gz", "usr/share/doc/kelvo98/copyright",
        "usr/share/doc/kelvo98/changelog.gz"})
    EXPECT_TRUE(QFileInfo(Root + "/" + file).isFile()) << file;
  for (const char* command : {"kelvo98", "kelvo98-spell"}) {
    const QFileInfo link(Root + "/usr/bin/" + command);
    EXPECT_TRUE(link.isSymLink()) << command;
    EXPECT_EQ(link.symLinkTarget(), QFileInfo(ProgramFolder + command).canonicalFilePath());
  }
  // Nothing the editor writes for a user is shipped.
  EXPECT_EQ(QDir(ProgramFolder).entryList({"USERDCT*", "*.txt", "*.TXT", "*.~bk"}, QDir::Files),
            QStringList{"DICTIONARIES-COPYRIGHT.txt"});
  QProcess fields;
  fields.start("dpkg-deb", {"-f", Deb, "Depends"});
  ASSERT_TRUE(fields.waitForFinished(30000));
  const QString depends = QString::fromUtf8(fields.readAllStandardOutput());
  EXPECT_TRUE(depends.contains("libqt6widgets6") && depends.contains("libc6"))
      << depends.toStdString();
  // The toolbar's pictures are drawn by Qt's SVG image plugin, which the
  // program does not link.
  EXPECT_TRUE(depends.contains("libqt6svg6")) << depends.toStdString();
  // Tools > Explorer opens the file manager through xdg-open.
  fields.start("dpkg-deb", {"-f", Deb, "Recommends"});
  ASSERT_TRUE(fields.waitForFinished(30000));
  EXPECT_EQ(QString::fromUtf8(fields.readAllStandardOutput()).trimmed(), "xdg-utils");
}

TEST_F(Package, TheProgramFolderCannotBeWrittenByTheUser) {
  const TRun touch = [] {
    QProcess process;
    StartAsUser(process, "touch", {ProgramFolder + "probe"});
    process.waitForFinished();
    return TRun{process.exitCode(), {}, {}};
  }();
  EXPECT_NE(touch.ExitCode, 0);
  EXPECT_FALSE(QFile::exists(ProgramFolder + "probe"));
}

TEST_F(Package, HelpNamesTheUsersDataFolderAndTheProgramFolder) {
  const TRun help = Run("kelvo98", {"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_TRUE(help.Out.contains("  " + DataFolder() + "\n")) << help.Out.toStdString();
  EXPECT_TRUE(help.Out.contains("  " + QFileInfo(ProgramFolder).canonicalFilePath() + "/\n"))
      << help.Out.toStdString();
}

// The three starts build on each other, in this order.
TEST_F(Package, FirstStartMakesTheNotesFileAndAnAddedWordIsKnownAtTheNextCheck) {
  // First start: the notes file is offered, made in the data folder; the
  // dictionaries and the help file are found in the program folder.
  const TRun first = Run("kelvo98", {}, "menus,mnuContents,quit");
  EXPECT_EQ(first.ExitCode, 0);
  const QString notes = DataFolder() + "Kelvo98.txt";
  EXPECT_EQ(first.Driver.mid(0, 2), QStringList({"box: Unable to locate " + notes + " file.",
                                                 "box: Create new file " + notes + "?"}));
  EXPECT_TRUE(first.Driver.contains(
      "dictionaries: mnuEnglish,mnuBritish,mnuDutch,mnuFrench,mnuGerman,mnuItalian,mnuLegal,"
      "mnuMedical,mnuSpanish"))
      << first.Driver.join('\n').toStdString();
  EXPECT_TRUE(first.Driver.contains("window: Kelvo98 Help"))
      << first.Driver.join('\n').toStdString();
  EXPECT_EQ(first.Driver
                .filter(QRegularExpression("^box: (Unable to locate specified|Unable to "
                                           "open the help file)"))
                .size(),
            0);
  const QFileInfo notesInfo(notes);
  EXPECT_TRUE(notesInfo.isFile());
  EXPECT_EQ(QFileInfo(DataFolder()).permissions() & kOwnerGroupOther, kUserOnly);
  if (AsNobody) {
    EXPECT_EQ(notesInfo.ownerId(), static_cast<uint>(kNobody));
    EXPECT_EQ(QFileInfo(DataFolder()).ownerId(), static_cast<uint>(kNobody));
  }
  EXPECT_TRUE(QFile::exists(Home + "/.config/kelvo98/HKEY_CURRENT_USER.reg"));

  // A spell check of a letter: the unknown word is added to the user's list.
  const QString letter = Home + "/letter.txt";
  {
    QFile file(letter);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the zorbly text\n");
  }
  if (AsNobody) {
    ASSERT_EQ(chown(QFile::encodeName(letter).constData(), kNobody, kNobody), 0);
  }
  const TRun second = Run("kelvo98", {letter}, "mnuSpellCheck,quit");
  EXPECT_EQ(second.ExitCode, 0);
  EXPECT_TRUE(second.Driver.contains("word: zorbly")) << second.Driver.join('\n').toStdString();
  EXPECT_TRUE(second.Driver.contains("box: Add \"zorbly\" to dictionary?"));
  EXPECT_EQ(ReadFile(DataFolder() + "USERDCTE.DCT"), "zorbly\r\n");
  EXPECT_FALSE(QFile::exists(ProgramFolder + "USERDCTE.DCT"));

  // The next check, in the editor and with kelvo98-spell, knows the word.
  const TRun third = Run("kelvo98", {letter}, "mnuSpellCheck,quit");
  EXPECT_EQ(third.ExitCode, 0);
  EXPECT_TRUE(third.Driver.filter("word: ").isEmpty()) << third.Driver.join('\n').toStdString();
  EXPECT_TRUE(third.Driver.contains("box: No errors found. Spell checking complete..."));

  const QString english = ProgramFolder + "ENGLISH.DCT";
  const TRun without = Run("kelvo98-spell", {"-l", "-d", english}, {}, "the zorbly text\n");
  EXPECT_EQ(without.ExitCode, 0);
  EXPECT_EQ(without.Out, "zorbly\n");
  const TRun with = Run("kelvo98-spell", {"-l", "-d", english, "-u", DataFolder() + "USERDCTE.DCT"},
                        {}, "the zorbly text\n");
  EXPECT_EQ(with.ExitCode, 0);
  EXPECT_EQ(with.Out, "");
}

}  // namespace
