/*
 * Checks the settings store against a real file in the text format of registry exports. A test
 * puts bytes in place with WriteStore or lets a TRegIniFile write them, then compares the raw file
 * or what a fresh instance reads, which shows what reached the disk and not just what one instance
 * remembers. Later tests add competition and failure: instances opened side by side, an update
 * that is abandoned, helper processes that write at the same time or with reduced rights, and a
 * FIFO standing where a file should be.
 */
#include "reg_ini_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "temporary_config.h"
#include "without_waiting.h"

namespace {

const QString kOstrel = QStringLiteral("Software\\Ostrel");
const QString kSection = QStringLiteral("Kelvo98");
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n\n";
const QByteArray kKey = "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98]\n";

class TRegIniFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FConfig.IsValid()); }

  QString StorePath() const { return FConfig.Path() + "/kelvo98/HKEY_CURRENT_USER.reg"; }
  void WriteStore(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir().mkpath(FConfig.Path() + "/kelvo98"));
    QFile f(StorePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray ReadStore() const {
    QFile f(StorePath());
    // A file that cannot be opened gives the same empty bytes as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  TTemporaryConfig FConfig;
};

using RegIniFile = TRegIniFileTest;

TEST_F(RegIniFile, StoreFileFollowsXdgConfigHomeElseHome) {
  EXPECT_EQ(TRegIniFile::StoreFilePath(), StorePath());
  // An empty variable counts as unset. A relative path, tried next, is ignored too, as it would
  // make the store depend on the working directory.
  qputenv("XDG_CONFIG_HOME", "");
  EXPECT_EQ(TRegIniFile::StoreFilePath(),
            QDir::homePath() + "/.config/kelvo98/HKEY_CURRENT_USER.reg");
  qputenv("XDG_CONFIG_HOME", "relative/dir");
  EXPECT_EQ(TRegIniFile::StoreFilePath(),
            QDir::homePath() + "/.config/kelvo98/HKEY_CURRENT_USER.reg");
}

TEST_F(RegIniFile, IntegersReadAsDecimalOrHexElseTheDefault) {
  // The whole text has to be a number, so "12abc" gives the default 7. Hex digits are taken as a
  // 32-bit pattern: 0x1F4 is 256 + 240 + 4 = 500, and 0xFFFFFFFF is -1. The decimal 99999999999
  // does not fit into an int and gives the default as well.
  const struct {
    const char* Stored;
    int Expected;
  } cases[] = {
      {"500", 500}, {"-12", -12},       {"0x1F4", 500},     {"0X1f4", 500},
      {"0x", 7},    {"0xZZ", 7},        {"abc", 7},         {"", 7},
      {"12abc", 7}, {"0xFFFFFFFF", -1}, {"99999999999", 7}, {"16777215", 16777215},
  };
  QByteArray file = kHeader + kKey;
  for (size_t i = 0; i < std::size(cases); ++i)
    file += "\"V" + QByteArray::number(int(i)) + "\"=\"" + cases[i].Stored + "\"\n";
  WriteStore(file);
  const TRegIniFile store(kOstrel);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(store.ReadInteger(kSection, "V" + QString::number(i), 7), cases[i].Expected)
        << cases[i].Stored;
  EXPECT_EQ(store.ReadInteger(kSection, "Missing", 7), 7);
  EXPECT_EQ(store.ReadInteger("NoSuchSection", "V0", 7), 7);
  // Text that is no number is still a well-formed string in the file, so it yields the default
  // without being listed as a problem.
  EXPECT_TRUE(store.Problems().isEmpty()) << store.Problems().join('\n').toStdString();
}

TEST_F(RegIniFile, BooleansReadAsIntegersNonZeroTrue) {
  WriteStore(kHeader + kKey + "\"Two\"=\"2\"\n\"Zero\"=\"0\"\n\"Yes\"=\"yes\"\n\"Minus\"=\"-1\"\n");
  const TRegIniFile store(kOstrel);
  EXPECT_TRUE(store.ReadBool(kSection, "Two", false));
  EXPECT_FALSE(store.ReadBool(kSection, "Zero", true));
  // "yes" is not an integer, so the default comes back. Asking with both defaults shows this; one
  // answer alone could also come from the stored text.
  EXPECT_TRUE(store.ReadBool(kSection, "Yes", true));
  EXPECT_FALSE(store.ReadBool(kSection, "Yes", false));
  EXPECT_TRUE(store.ReadBool(kSection, "Minus", false));
  EXPECT_TRUE(store.ReadBool(kSection, "Missing", true));
}

TEST_F(RegIniFile, WritesIntegersAndBooleansAsDecimalStrings) {
  TRegIniFile store(kOstrel);
  store.WriteInteger(kSection, "Top", -3000);
  store.WriteBool(kSection, "Toolbar", true);
  store.WriteBool(kSection, "WordWrap", false);
  // The key that was opened gets a section of its own although it holds no values. Values follow
  // in the order of writing, and a blank line closes each section.
  EXPECT_EQ(ReadStore(), kHeader + "[HKEY_CURRENT_USER\\Software\\Ostrel]\n\n" + kKey +
                             "\"Top\"=\"-3000\"\n\"Toolbar\"=\"1\"\n\"WordWrap\"=\"0\"\n\n");
}

TEST_F(RegIniFile, StringsRoundTripThroughTheFile) {
  // Texts that strain the quoting: a backslash right before the closing quote, an escaped quote,
  // line breaks inside a value, and an equals sign or blanks at the ends.
  const QString values[] = {
      "C:\\notes\\plan.txt", "say \"hi\"", "trailing \\", "\\\"",      "Ünïcødé €",
      "two\nlines\r\n",      "",           "=equals=",    "  blanks  "};
  {
    TRegIniFile store(kOstrel);
    for (size_t i = 0; i < std::size(values); ++i)
      store.WriteString(kSection, "S" + QString::number(i), values[i]);
  }
  EXPECT_TRUE(ReadStore().contains(R"("S0"="C:\\notes\\plan.txt")"));
  EXPECT_TRUE(ReadStore().contains(R"("S1"="say \"hi\"")"));
  const TRegIniFile again(kOstrel);
  // The default differs from all the stored texts, so the empty string has to come back as a
  // stored value and not as a missing one.
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(again.ReadString(kSection, "S" + QString::number(i), "default"), values[i]);
  EXPECT_TRUE(again.Problems().isEmpty()) << again.Problems().join('\n').toStdString();
}

TEST_F(RegIniFile, ValueOrderIsKeptAsWritten) {
  WriteStore(kHeader + kKey + "\"Zeta\"=\"1\"\n\"Alpha\"=\"2\"\n\"Mid\"=\"3\"\n");
  TRegIniFile store(kOstrel);
  store.WriteString(kSection, "alpha", "20");  // another letter case names the same value
  store.WriteString(kSection, "Beta", "4");
  // Writing to "alpha" changes the value where it stands and keeps the spelling "Alpha"; a new
  // name goes to the end. The fresh instance below shows that the file has the same order.
  EXPECT_EQ(store.ReadSectionValues(kSection),
            QStringList({"Zeta=1", "Alpha=20", "Mid=3", "Beta=4"}));
  EXPECT_EQ(TRegIniFile(kOstrel).ReadSectionValues(kSection),
            QStringList({"Zeta=1", "Alpha=20", "Mid=3", "Beta=4"}));
}

TEST_F(RegIniFile, OpeningCreatesTheKeyWhichTheFirstWriteStores) {
  TRegIniFile store(kOstrel);
  // The empty name stands for the opened key itself, which exists in memory before there is a
  // file.
  EXPECT_TRUE(store.KeyExists(""));
  EXPECT_FALSE(store.KeyExists(kSection));
  EXPECT_FALSE(QFile::exists(StorePath()));
  store.WriteString("Kelvo98\\MRUFiles", "F0", "/a");
  EXPECT_TRUE(ReadStore().contains("[HKEY_CURRENT_USER\\Software\\Ostrel]\n"));
  const TRegIniFile again(kOstrel);
  EXPECT_TRUE(again.KeyExists(kSection));  // exists as the parent of MRUFiles
  EXPECT_TRUE(again.KeyExists("kelvo98\\mrufiles"));
  EXPECT_TRUE(again.ValueExists("Kelvo98\\MRUFiles", "F0"));
  // A value belongs to its own key and is not found through the parent.
  EXPECT_FALSE(again.ValueExists(kSection, "F0"));
}

TEST_F(RegIniFile, EraseSectionRemovesTheKeyWithItsSubkeysOnly) {
  WriteStore(kHeader + kKey + "\"Height\"=\"1\"\n\n" +
             "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles]\n\"F0\"=\"/a\"\n\n" +
             "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles\\Deeper]\n\"X\"=\"1\"\n\n" +
             "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFilesOther]\n\"Y\"=\"1\"\n");
  // This instance is opened one key deeper, and with a leading backslash, so its section names are
  // relative to Kelvo98.
  TRegIniFile store("\\Software\\Ostrel\\Kelvo98");
  store.EraseSection("MRUFiles");
  EXPECT_FALSE(store.KeyExists("MRUFiles"));
  EXPECT_FALSE(store.KeyExists("MRUFiles\\Deeper"));
  // "MRUFilesOther" begins with the erased name but is a sibling, so erasing has to compare whole
  // path components and not just leading text.
  EXPECT_EQ(store.ReadString("MRUFilesOther", "Y", ""), "1");
  EXPECT_EQ(TRegIniFile(kOstrel).ReadInteger(kSection, "Height", 0), 1);
  EXPECT_FALSE(ReadStore().contains("F0"));
}

TEST_F(RegIniFile, WriteKeepsWhatAnotherInstanceWroteMeanwhile) {
  TRegIniFile first(kOstrel);
  // Both instances are opened before either writes, so the second has not seen Height. Its write
  // must take in the current file first; saving only what it had loaded would lose that value.
  TRegIniFile second(kOstrel);
  first.WriteString(kSection, "Height", "100");
  second.WriteString(kSection, "Width", "200");
  const TRegIniFile after(kOstrel);
  EXPECT_EQ(after.ReadInteger(kSection, "Height", 0), 100);
  EXPECT_EQ(after.ReadInteger(kSection, "Width", 0), 200);
}

TEST_F(RegIniFile, AnUpdateWritesItsValuesAtOnceOrNotAtAll) {
  TRegIniFile store(kOstrel);
  store.WriteString(kSection, "Kept", "old");
  TRegIniFile other(kOstrel);
  other.WriteString(kSection, "Theirs", "1");  // after `store` was opened
  // Made from `store` and not opened by path, so that its writes belong to the updates of `store`:
  // they are dropped or saved together with them, though its section names start one key deeper.
  TRegIniFile recent(store, "Software\\Ostrel\\Kelvo98");

  // The exception leaves Update and reaches the caller. By then both writes are undone, in the
  // memory of `store` as well as on disk, so "Kept" reads "old" again.
  EXPECT_THROW(store.Update([&] {
    store.WriteString(kSection, "Kept", "new");
    recent.WriteString("MRUFiles", "F0", "/a");
    throw TERegistryError("stopped");
  }),
               TERegistryError);
  EXPECT_EQ(store.ReadString(kSection, "Kept", ""), "old");
  EXPECT_FALSE(ReadStore().contains("MRUFiles"));

  const QByteArray before = ReadStore();
  store.Update([&] {
    // The file as it is now, with what another instance wrote meanwhile.
    EXPECT_EQ(store.ReadString(kSection, "Theirs", ""), "1");
    store.WriteString(kSection, "Kept", "new");
    EXPECT_EQ(ReadStore(), before);  // nothing written yet
    recent.WriteString("MRUFiles", "F0", "/a");
  });
  const TRegIniFile after(kOstrel);
  EXPECT_EQ(after.ReadString(kSection, "Kept", ""), "new");
  EXPECT_EQ(after.ReadString("Kelvo98\\MRUFiles", "F0", ""), "/a");
  EXPECT_EQ(after.ReadString(kSection, "Theirs", ""), "1");
  EXPECT_FALSE(QFile::exists(StorePath() + ".lock"));
}

// An editor killed between writing the new store and renaming it leaves the
// temporary file; the next write, under the lock, removes it.
TEST_F(RegIniFile, AWriteRemovesTheTemporaryFileOfAKilledWriter) {
  WriteStore(kHeader + kKey + "\"Height\"=\"1\"\n");
  const QString folder = FConfig.Path() + "/kelvo98";
  QFile leftover(folder + "/.HKEY_CURRENT_USER.reg.kelvo98-k1LLed");
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.write(kHeader);
  leftover.close();
  TRegIniFile store(kOstrel);
  store.WriteInteger(kSection, "Height", 2);
  // The temporary file's name starts with a dot, so without QDir::Hidden the listing would miss it
  // and the check would pass even if it were still there.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            QStringList({"HKEY_CURRENT_USER.reg"}));
  EXPECT_EQ(TRegIniFile(kOstrel).ReadInteger(kSection, "Height", 0), 2);
}

TEST_F(RegIniFile, DamagedFileKeepsWhatIsReadableAndTheNextWriteRewritesItWhole) {
  WriteStore(kHeader + "\"Orphan\"=\"1\"\n"  // value before any key
             + kKey +
             "\"Height\"=\"512\"\n"
             "garbage line here\n"
             "\"Colour\"=dword:0000001f\n"
             "\"Blob\"=hex:01,02,\\\n  03\n"
             "\"Bad\"=\"C:\\dir\"\n"  // unknown escape
             "; kept comment\n"
             "\"Width\"=\"682\"\n\n"
             "[HKEY_LOCAL_MACHINE\\Software]\n\"Foreign\"=\"1\"\n\n"
             "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles]\n"
             "\"F0\"=\"/home/u/a.txt\"\n"
             "\"F1\"=\"/home/u/trunc");  // truncated last line
  // Opening skips what it cannot parse and goes on with the next line, so Width is found after the
  // bad escape. F1 has no closing quote and is left out instead of being read as a shortened path.
  TRegIniFile store(kOstrel);
  EXPECT_EQ(store.ReadInteger(kSection, "Height", 0), 512);
  EXPECT_EQ(store.ReadInteger(kSection, "Width", 0), 682);
  EXPECT_EQ(store.ReadInteger(kSection, "Colour", 10), 10);
  EXPECT_EQ(store.ReadString(kSection, "Blob", "def"), "def");
  EXPECT_EQ(store.ReadSectionValues("Kelvo98\\MRUFiles"), QStringList({"F0=/home/u/a.txt"}));

  // Taken after the reads above, because Colour and Blob are well formed and are noted when asked
  // for as a number or a string. The rewritten file still holds both, yet a fresh instance that
  // reads no value reports nothing.
  const QString problems = store.Problems().join('\n');
  for (const char* expected :
       {"Line 3 ", "Orphan", "Line 6 ", "garbage", "Line 10 ", "Bad", "Line 14 ", "Foreign",
        "Line 19 ", "trunc", "Colour", "dword:0000001f", "Blob"})
    EXPECT_TRUE(problems.contains(expected)) << expected << " missing in\n"
                                             << problems.toStdString();
  EXPECT_FALSE(problems.contains("Height"));

  store.WriteString(kSection, "Fontname", "Arial");
  // The rewrite drops the orphan, the garbage, the bad escape, the foreign key and the truncated
  // value. The dword, the hex value with its continuation line and the comment stay as they were
  // and in place, and the new value goes to the end of its section.
  EXPECT_EQ(ReadStore(), kHeader + "[HKEY_CURRENT_USER\\Software\\Ostrel]\n\n" + kKey +
                             "\"Height\"=\"512\"\n"
                             "\"Colour\"=dword:0000001f\n"
                             "\"Blob\"=hex:01,02,\\\n  03\n"
                             "; kept comment\n"
                             "\"Width\"=\"682\"\n"
                             "\"Fontname\"=\"Arial\"\n\n"
                             "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles]\n"
                             "\"F0\"=\"/home/u/a.txt\"\n\n");
  EXPECT_TRUE(TRegIniFile(kOstrel).Problems().isEmpty());
}

TEST_F(RegIniFile, UnfinishedHexValueDoesNotSwallowTheNextKey) {
  // The backslash at the end announces another line of hex digits, but a key line follows. It has
  // to be taken as a key, or F0 would be lost with the broken value.
  WriteStore(kHeader + kKey + "\"Blob\"=hex:01,02,\\\n" +
             "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles]\n\"F0\"=\"/a\"\n");
  const TRegIniFile store(kOstrel);
  EXPECT_EQ(store.ReadSectionValues("Kelvo98\\MRUFiles"), QStringList({"F0=/a"}));
  EXPECT_TRUE(store.Problems().join('\n').contains("Blob"));
}

TEST_F(RegIniFile, MissingHeaderIsNotedAndTheRestIsRead) {
  WriteStore(kKey + "\"Height\"=\"1\"\n");
  const TRegIniFile store(kOstrel);
  EXPECT_EQ(store.ReadInteger(kSection, "Height", 0), 1);
  EXPECT_EQ(store.Problems().size(), 1);
}

// Runs the writer helper, which is built beside this test; `inChild` runs in the
// child before it starts.
QProcess& RunWriter(QProcess& p, const QStringList& args,
                    const std::function<void()>& inChild = {}) {
  // The modifier runs between fork and exec, where only async-signal-safe calls are allowed.
  if (inChild) p.setChildProcessModifier(inChild);
  // Resolving the running binary finds the helper whatever the working directory is. The start
  // does not wait for the child, so two writers can overlap and the caller has to wait for each.
  const QFileInfo self(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
  p.start(self.absolutePath() + "/reg_ini_file_writer", args);
  return p;
}

TEST_F(RegIniFile, TwoWritersAtOnceNeverLoseOrInterleaveWrites) {
  constexpr int kEach = 40;
  QProcess a, b;
  RunWriter(a, {"A", QString::number(kEach)});
  RunWriter(b, {"B", QString::number(kEach)});
  for (QProcess* p : {&a, &b}) {
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  const TRegIniFile store(kOstrel);
  EXPECT_TRUE(store.Problems().isEmpty()) << store.Problems().join('\n').toStdString();
  // Two writers with 40 differently named values each must leave 80. The default -1 below is
  // outside 0 to 39, so a lost value cannot pass for a written one.
  EXPECT_EQ(store.ReadSectionValues(kSection).size(), 2 * kEach);
  for (int i = 0; i < kEach; ++i) {
    EXPECT_EQ(store.ReadInteger(kSection, "A" + QString::number(i), -1), i);
    EXPECT_EQ(store.ReadInteger(kSection, "B" + QString::number(i), -1), i);
  }
  EXPECT_FALSE(QFile::exists(StorePath() + ".lock"));
}

TEST_F(RegIniFile, FailedWriteThrowsTheSystemTextAndLeavesTheOldFile) {
  // The padding makes the store larger than 2000 bytes, so that rewriting it is sure to exceed the
  // limit of 1024 bytes set in the second case.
  const QByteArray old =
      kHeader + kKey + "\"Height\"=\"512\"\n\"Padding\"=\"" + QByteArray(2000, 'x') + "\"\n";
  WriteStore(old);
  const struct {
    const char* Name;
    const char* Expected;
    std::function<void()> InChild;
  } cases[] = {
      // Root passes every permission check, so the writer runs as nobody.
      {"read-only folder", "Permission denied",
       [] {
         // The order matters: once setuid has given up root, the process may no longer change its
         // groups or group id. Exit status 90 tells a failed setup from the writer's own status 3,
         // and _exit leaves without running the exit handlers copied from the test process.
         if (geteuid() == 0 &&
             (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
           _exit(90);
       }},
      // The disk filling up, as far as the writer can tell.
      {"no room", "File too large",
       [] {
         // By default this signal kills a process that exceeds its file size limit. Ignored, which
         // exec preserves, it lets the write fail with an error the writer can report.
         signal(SIGXFSZ, SIG_IGN);
         const rlimit small{1024, 1024};
         if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(91);
       }},
  };
  // A writer running as nobody has to pass through the temporary folder to reach the store;
  // otherwise it would be refused there and not at the read-only folder.
  QFile::setPermissions(FConfig.Path(),
                        QFile::permissions(FConfig.Path()) | QFile::ExeOther | QFile::ReadOther);
  for (const auto& c : cases) {
    const bool readOnly = std::string(c.Name) == "read-only folder";
    QFile::setPermissions(FConfig.Path() + "/kelvo98",
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                              (readOnly ? QFile::Permissions() : QFile::WriteOwner));
    QProcess p;
    RunWriter(p, {"New", "1"}, c.InChild);
    ASSERT_TRUE(p.waitForFinished(30000)) << c.Name;
    EXPECT_EQ(p.exitCode(), 3) << c.Name;
    EXPECT_TRUE(p.readAllStandardError().contains(c.Expected)) << c.Name;
    EXPECT_EQ(ReadStore(), old) << c.Name;
    // Neither a temporary file nor a lock may stay behind after a failure.
    EXPECT_EQ(QDir(FConfig.Path() + "/kelvo98").entryList(QDir::Files | QDir::Hidden),
              QStringList({"HKEY_CURRENT_USER.reg"}))
        << c.Name;
  }
  QFile::setPermissions(FConfig.Path() + "/kelvo98",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

// A FIFO at the store's name, or at its lock's, is never opened for reading:
// the editor starts with the defaults and a note, and a write is refused.
TEST_F(RegIniFile, AFifoAtTheStoreOrItsLockIsRefusedWithoutWaiting) {
  ASSERT_TRUE(QDir().mkpath(FConfig.Path() + "/kelvo98"));
  for (const QString& fifo : {StorePath(), StorePath() + ".lock"}) {
    SCOPED_TRACE(fifo.toStdString());
    // Clears what the previous round left, since mkfifo fails on a name that already exists.
    QFile::remove(StorePath());
    QFile::remove(StorePath() + ".lock");
    // In the lock's round the store itself is a readable file, so opening notes no problem and the
    // result starts with the bare separator.
    if (fifo.endsWith(".lock")) WriteStore(kHeader + kKey + "\"Height\"=\"7\"\n");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The outcome is optional, and an empty one is unequal to any text, so the comparisons below
    // also fail when no result came back.
    const std::optional<std::string> outcome = WithoutWaitingOn(fifo.toStdString(), [] {
      TRegIniFile store(kOstrel);
      std::string result = store.Problems().join('|').toStdString() + " / ";
      try {
        store.WriteInteger(kSection, "Height", 2);
        result += "written";
      } catch (const TERegistryError& e) {
        result += e.what();
      }
      return result;
    });
    const std::string reason = fifo.toStdString() + ": Not a regular file";
    if (fifo == StorePath())
      EXPECT_EQ(outcome, fifo.toStdString() + " could not be read: Not a regular file / " + reason);
    else
      EXPECT_EQ(outcome, " / " + reason);
    QFileInfo info(fifo);
    EXPECT_FALSE(info.isFile());  // still the FIFO: nothing replaced it
  }
  // The last round left a regular store with 7 in it; the refused write of 2 has not changed it.
  EXPECT_EQ(TRegIniFile(kOstrel).ReadInteger(kSection, "Height", 0), 7);
}
