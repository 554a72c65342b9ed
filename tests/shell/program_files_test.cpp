/*
 * Checks how the program's paths follow from the environment and the executable's path, how the
 * data folder is created, and how file names are decoded, matched and made absolute. Tests that
 * depend on an environment variable set it through a scoped object first and build the paths
 * afterwards, because the paths are worked out from the value in force at that moment. Tests that
 * touch the disk work in a temporary folder of their own, which is removed when the test ends.
 */
#include "program_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "file_names.h"

namespace {

// In Qt's permission flags this is 0x7000. The mask 0x7077 used with it below keeps the owner,
// group and other bits and drops 0x0700, Qt's bits for the current user, which would otherwise
// repeat the owner's rights and spoil the comparison.
constexpr auto kUserOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Sets an environment variable for the test's lifetime, or unsets it (null value).
class TEnvironment {
 public:
  // The old value must be read here, before the body changes the variable. The name is kept as a
  // bare pointer, so it has to outlive the object, as a string literal does.
  TEnvironment(const char* name, const char* value) : FName(name), FOld(qgetenv(name)) {
    // An unset variable and an empty one both read as an empty array, so this flag is what tells
    // the destructor whether to put a value back or to unset the name.
    FWasSet = qEnvironmentVariableIsSet(name);
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }
  ~TEnvironment() {
    if (FWasSet)
      qputenv(FName, FOld);
    else
      qunsetenv(FName);
  }
  // A copy would restore the old value a second time, perhaps after another object had set a new
  // one.
  TEnvironment(const TEnvironment&) = delete;
  TEnvironment& operator=(const TEnvironment&) = delete;

 private:
  const char* FName;
  QByteArray FOld;
  bool FWasSet = false;
};

TEST(ProgramFiles, TheDataFolderFollowsXdgDataHomeUnlessItIsUnsetEmptyOrRelative) {
  QTemporaryDir home;
  const TEnvironment homeVariable("HOME", home.path().toLocal8Bit().constData());
  const QString fallback = home.path() + "/.local/share/kelvo98/";
  const struct {
    const char* Name;
    const char* Value;
    QString Expected;
  } cases[] = {
      {"absolute", "/srv/data", "/srv/data/kelvo98/"},
      {"trailing-slash", "/srv/data/", "/srv/data/kelvo98/"},
      {"unset", nullptr, fallback},
      {"empty", "", fallback},
      {"relative", "data", fallback},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so one row's value is undone before the next row sets its own.
    const TEnvironment data("XDG_DATA_HOME", c.Value);
    EXPECT_EQ(TProgramFiles::UserDataFolder(), c.Expected) << c.Name;
    const TProgramFiles files = TProgramFiles::ForExecutable("/usr/lib/kelvo98/kelvo98");
    EXPECT_EQ(files.ExeFolder, "/usr/lib/kelvo98/") << c.Name;
    EXPECT_EQ(files.KelvoFilePath, c.Expected + "Kelvo98.txt") << c.Name;
    EXPECT_EQ(files.HelpFile(), "/usr/lib/kelvo98/KELVO98.HLP") << c.Name;
  }
}

TEST(ProgramFiles, TheToDoListIsInTheDataFolderToo) {
  QTemporaryDir data;
  const TEnvironment variable("XDG_DATA_HOME", data.path().toLocal8Bit().constData());
  TProgramFiles files = TProgramFiles::ForExecutable("/opt/k/kelvo98");
  files.UseToDoList();
  EXPECT_EQ(files.KelvoFilePath, data.path() + "/kelvo98/ToDoList.txt");
  EXPECT_EQ(files.KelvoFileDisplayName, "TODOLIST.TXT");
}

TEST(ProgramFiles, MakingTheDataFolderMakesEachMissingFolderForTheUserAlone) {
  QTemporaryDir root;
  const QString base = root.filePath("new home/share");
  const TEnvironment variable("XDG_DATA_HOME", base.toLocal8Bit().constData());
  const TProgramFiles files = TProgramFiles::ForExecutable("/usr/lib/kelvo98/kelvo98");
  ASSERT_TRUE(files.MakeDataFolder());
  // Three levels were missing: `new home`, `share` inside it and `kelvo98` inside that. Checking
  // them all shows that the parents are narrowed too, not just the last folder.
  for (const QString& folder : {root.filePath("new home"), base, base + "/kelvo98"})
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x7077, kUserOnly) << folder.toStdString();

  // An existing folder keeps the mode its owner gave it.
  const auto shared = kUserOnly | QFile::ReadGroup | QFile::ExeGroup;
  ASSERT_TRUE(QFile::setPermissions(files.DataFolder, shared));
  EXPECT_TRUE(files.MakeDataFolder());
  EXPECT_EQ(QFileInfo(files.DataFolder).permissions() & 0x7077, shared);

  // A file where the folder should be: it cannot be made.
  const TEnvironment blocked("XDG_DATA_HOME", root.filePath("file").toLocal8Bit().constData());
  // This names the file without creating it. Its parent folder is made on the next line, and
  // opening it for writing then puts a plain file at the very path the data folder would need.
  QFile file(root.filePath("file/kelvo98"));
  ASSERT_TRUE(QDir().mkpath(root.filePath("file")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_FALSE(TProgramFiles::ForExecutable("/k/kelvo98").MakeDataFolder());
}

TEST(ProgramFiles, TheCaptionShowsAByteThatIsNotUtf8AsTheReplacementCharacter) {
  // E9 and E0 followed by these letters are not valid UTF-8, so both E9 bytes of the last part
  // decode to U+FFFD. The folder is dropped and the `t` between them is still upper-cased.
  EXPECT_EQ(UpperFileName(DecodeFileName("/d\xE9j\xE0/\xE9t\xE9.txt")),
            QString::fromUtf8("\uFFFDT\uFFFD.TXT"));
  EXPECT_EQ(UpperFileName(QString::fromUtf8("/a/caf\u00e9.txt")),
            QString::fromUtf8("CAF\u00c9.TXT"));
}

TEST(ProgramFiles, PathExistsMatchesNamesAndPatternsInTheirExactLetterCase) {
  QTemporaryDir root;
  const QString folder = root.path() + "/";
  // Opening for writing creates the file; it can stay empty, as existence is all that is asked.
  QFile file(folder + "plan.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(QDir().mkdir(folder + "notes"));
  const struct {
    const char* Name;
    bool Exists;
  } cases[] = {
      {"plan.txt", true}, {"PLAN.TXT", false}, {"Plan.txt", false}, {"notes", true},
      {"NOTES", false},   {"p*.txt", true},    {"P*.TXT", false},   {"*.TXT", false},
      {"pla?.txt", true}, {"gone.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(PathExists(folder + c.Name), c.Exists) << c.Name;
  EXPECT_FALSE(PathExists(QString()));
}

TEST(ProgramFiles, RelativePathsAreMadeAbsoluteAgainstTheWorkingFolder) {
  EXPECT_EQ(AbsolutePath(QString()), QString());
  EXPECT_EQ(AbsolutePath("/a/b.txt"), "/a/b.txt");
  EXPECT_EQ(AbsolutePath("s1/doc.txt"), QDir::currentPath() + "/s1/doc.txt");
  // `s1/..` cancels out in the text of the path; the test makes no folder `s1` for it.
  EXPECT_EQ(AbsolutePath("./s1/../doc.txt"), QDir::currentPath() + "/doc.txt");
}

}  // namespace
