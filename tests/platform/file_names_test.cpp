/*
 * Checks that a file name made of any bytes can pass through QString and come back unchanged, even
 * when those bytes are not valid UTF-8. The first test works on the two conversions alone. The
 * fixture then makes a real folder with such a name and takes a path in it through the text file
 * functions, the file URL conversion and the settings store. Its checks on disk go through system
 * calls on the encoded bytes, since Qt's own classes do not find these names.
 */
#include "file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <filesystem>

#include "reg_ini_file.h"
#include "temporary_config.h"
#include "text_file.h"

namespace {

TEST(FileNames, EveryByteStringSurvivesTheRoundTripAndValidUtf8ReadsAsQtReadsIt) {
  const struct {
    const char* Name;
    QByteArray Bytes;
    // True when the bytes are not valid UTF-8, which is when NeedsRawFileName must say yes to the
    // decoded name.
    bool Raw;
  } cases[] = {
      {"ascii", "plan.txt", false},
      {"two-byte", "caf\xC3\xA9.txt", false},
      {"four-byte", "clef-\xF0\x9D\x84\x9E", false},
      {"latin1-byte", "\xE9t\xE9.txt", true},
      {"cut-sequence", "a\xE2\x82", true},
      {"overlong-slash", "a\xC0\xAF", true},
      {"encoded-surrogate", "\xED\xA0\x80", true},
      {"past-unicode", "\xF5\x80\x80\x80", true},
      {"lone-continuation", "\x80x", true},
  };
  for (const auto& c : cases) {
    const QString name = DecodeFileName(c.Bytes);
    EXPECT_EQ(EncodeFileName(name), c.Bytes) << c.Name;
    EXPECT_EQ(NeedsRawFileName(name), c.Raw) << c.Name;
    // QString::fromUtf8 puts replacement characters in place of bad bytes, so the two readings can
    // agree only for valid names.
    if (!c.Raw) {
      EXPECT_EQ(name, QString::fromUtf8(c.Bytes)) << c.Name;
    }
  }
  // A character outside the basic plane is a pair, not two escapes.
  EXPECT_EQ(DecodeFileName("\xF0\x9D\x84\x9E").size(), 2);
}

// A folder and a file whose names are not UTF-8.
class TRawNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    // The bytes are joined before decoding, so the whole path goes through DecodeFileName once, as
    // a path from the system would.
    Folder = DecodeFileName(QFile::encodeName(FDir.path()) + "/d\xE9j\xE0");
    ASSERT_EQ(::mkdir(EncodeFileName(Folder).constData(), 0755), 0);
    Path = Folder + DecodeFileName("/\xE9t\xE9.txt");
  }
  // QTemporaryDir cannot see, and so cannot remove, names that are not UTF-8.
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(FDir.path()).toStdString(), ignored);
  }
  // The names in `folder`, read with the system's own calls (QDir leaves out
  // those that are not UTF-8).
  static QList<QByteArray> EntriesOf(const QString& folder) {
    QList<QByteArray> names;
    DIR* dir = ::opendir(EncodeFileName(folder).constData());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir))
      if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
        names << entry->d_name;
    ::closedir(dir);
    return names;
  }
  // Opens the encoded name itself and hands the descriptor to QFile, which then owns and closes
  // it. The marker returned on failure keeps an unreadable file from looking like an empty one.
  QByteArray ReadBytes(const QString& path) {
    QFile file;
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
      return "<unreadable>";
    return file.readAll();
  }

  QTemporaryDir FDir;
  QString Folder, Path;
};
using RawNames = TRawNamesTest;

TEST_F(RawNames, TextFilesAreWrittenAndReadUnderTheirOwnBytes) {
  EXPECT_FALSE(FileStatus(Path).Exists);
  WriteTextFile(Path, "one\ntwo", TTextFormat());
  const TFileStatus status = FileStatus(Path);
  EXPECT_TRUE(status.Exists);
  EXPECT_TRUE(status.IsFile);
  // Three letters, one line break and three letters make 7 bytes.
  EXPECT_EQ(status.Size, 7);
  EXPECT_EQ(ReadBytes(Path), "one\ntwo");
  // Qt's own name for it is another file.
  EXPECT_FALSE(QFile::exists(Path));

  // A second save replaces it whole and keeps its mode; nothing is left beside it.
  ASSERT_EQ(::chmod(EncodeFileName(Path).constData(), 0640), 0);
  TTextFormat format;
  format.LineBreak = "\r\n";
  // The text is passed with a bare \n and the format asks for \r\n, so reading must report \r\n
  // while it returns the text with \n again.
  WriteTextFile(Path, "three\n", format);
  TTextFormat read;
  EXPECT_EQ(ReadTextFile(Path, read), "three\n");
  EXPECT_EQ(read.LineBreak, "\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(EncodeFileName(Path).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // The + 1 skips the slash after the folder, which leaves the bare file name. A forgotten
  // temporary file would make the list longer.
  EXPECT_EQ(EntriesOf(Folder),
            QList<QByteArray>{EncodeFileName(Path).mid(EncodeFileName(Folder).size() + 1)});

  // Failures say why, with the path.
  const QString missing = Folder + DecodeFileName("/no\xE9/x.txt");
  TTextFormat unused;
  EXPECT_THROW(ReadTextFile(missing, unused), TEFileError);
  try {
    WriteTextFile(missing, "x", TTextFormat());
    ADD_FAILURE() << "written into a missing folder";
  } catch (const TEFileError& e) {
    EXPECT_NE(QString::fromStdString(e.what()).indexOf("No such file or directory"), -1)
        << e.what();
  }
}

TEST_F(RawNames, ADroppedFileUrlKeepsItsBytes) {
  // Slashes are exempt from the encoding, while the byte E9 becomes %E9, so the URL is plain ASCII
  // and still carries the raw byte.
  const QUrl url = QUrl::fromEncoded("file://" + EncodeFileName(Path).toPercentEncoding("/"));
  EXPECT_EQ(LocalFileOfUrl(url), Path);
  EXPECT_EQ(LocalFileOfUrl(QUrl("file:///tmp/plan%20b.txt")), "/tmp/plan b.txt");
  EXPECT_EQ(LocalFileOfUrl(QUrl("https://example.org/x")), QString());
}

TEST_F(RawNames, TheSettingsStoreKeepsSuchANameAndStaysUtf8) {
  const TTemporaryConfig config;
  {
    TRegIniFile store("Software\\Ostrel\\Kelvo98");
    store.WriteString("MRUFiles", "F0", Path);
  }
  const TRegIniFile store("Software\\Ostrel\\Kelvo98");
  EXPECT_EQ(store.ReadString("MRUFiles", "F0", "<missing>"), Path);
  QFile file(TRegIniFile::StoreFilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The two decodings agree only on valid UTF-8: a stray byte would be an escape on one side and a
  // replacement character on the other.
  EXPECT_EQ(DecodeFileName(bytes), QString::fromUtf8(bytes)) << "the store file is valid UTF-8";
}

}  // namespace
