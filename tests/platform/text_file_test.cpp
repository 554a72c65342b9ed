/*
 * Reads and writes real files in a temporary folder and compares exact bytes, so encoding, byte
 * order mark and line breaks are checked together. A table of raw files is read into text plus a
 * format, and the two are saved back over the same file; only a reading that lost nothing can give
 * the same bytes again. The later tests save edited text in a given format, or make a read or a
 * save fail. After a failure they look at the message in TEFileError and at what is left on disk,
 * because a failed save must leave the old file as it was.
 */
#include "text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "as_plain_user.h"
#include "file_bytes.h"
#include "file_size_limit.h"

namespace {

// The folder is made anew for each test and removed with the fixture. The tests that list its
// files rely on this: whatever they find there, the test itself or the code under test has put
// there.
class TTextFileTest : public ::testing::Test {
 protected:
  QTemporaryDir Folder;
  QString PathOf(const QString& name) const { return Folder.filePath(name); }
};

using TextFile = TTextFileTest;

// One raw file and what reading it must give. Name is also used as the file name, so it must not
// contain a slash.
struct TRoundTrip {
  const char* Name;
  // A plain literal ends at its first NUL here, so rows with NUL bytes pass a length or use
  // QByteArrayLiteral. Some literals are split because a hex escape swallows following hex digits:
  // "\xBF" directly followed by "a" would be read as one escape.
  QByteArray Bytes;
  QString Text;
  // UTF-8 is taken only if the whole file is well formed; otherwise the file is read again as one
  // character per byte. C3 28 is no UTF-8, so it becomes U+00C3 and "(". The bytes 81, 8D, 8F, 90
  // and 9D become the control characters of the same number, which lets them survive a save.
  TTextFormat::TEncoding Encoding;
  // The mark itself is not part of Text, but a second one is and stays as U+FEFF. If the bytes
  // after a mark do not decode, the mark counts as ordinary characters and this is false.
  bool Bom;
  // The one break that Text holds as "\n". A lone LF anywhere makes it LF; failing that, a CRLF
  // makes it CRLF, then a CR makes it CR, and a file without breaks gets LF. Other breaks stay in
  // Text as they are.
  QString LineBreak;
};

// For a stray CR, take "b\r\r\n" in a CRLF file: the pair becomes "\n" and the CR before it stays,
// giving "b\r\n" in memory, and saving turns only the "\n" back into a pair. In the row across
// chunks, 65535 letters put C3 on the last byte of the first 64 KiB and A9 on the first byte of
// the next, so the decoder has to carry half a character over.
const TRoundTrip kRoundTrips[] = {
    {"utf8-lf", "h\xC3\xA9llo\nw\xE2\x82\xACrld\n", u"h\u00E9llo\nw\u20ACrld\n"_qs,
     TTextFormat::teUtf8, false, "\n"},
    {"utf8-bom-crlf",
     "\xEF\xBB\xBF"
     "a\r\nb\r\n",
     "a\nb\n", TTextFormat::teUtf8, true, "\r\n"},
    {"utf8-bom-only", "\xEF\xBB\xBF", "", TTextFormat::teUtf8, true, "\n"},
    {"utf8-second-bom-is-text", "\xEF\xBB\xBF\xEF\xBB\xBFx", u"\uFEFFx"_qs, TTextFormat::teUtf8,
     true, "\n"},
    {"cp1252-crlf", "caf\xE9\r\n\x80\x81\x8D\x8F\x90\x9D\xFF\r\n",
     u"caf\u00E9\n\u20AC\u0081\u008D\u008F\u0090\u009D\u00FF\n"_qs, TTextFormat::teWindows1252,
     false, "\r\n"},
    {"cr-only", "one\rtwo\r", "one\ntwo\n", TTextFormat::teUtf8, false, "\r"},
    {"lone-cr-in-crlf-kept", "a\rb\r\r\nc\r\n", "a\rb\r\nc\n", TTextFormat::teUtf8, false, "\r\n"},
    {"lone-cr-before-first-crlf", "a\rb\r\n", "a\rb\n", TTextFormat::teUtf8, false, "\r\n"},
    {"lf-first-then-crlf-taken-as-lf", "\nx\r\n", "\nx\r\n", TTextFormat::teUtf8, false, "\n"},
    {"lf-inside-crlf-taken-as-lf", "a\r\nb\nc\r\n", "a\r\nb\nc\r\n", TTextFormat::teUtf8, false,
     "\n"},
    {"crlf-and-lone-cr-and-lf-taken-as-lf", "a\rb\r\nc\n", "a\rb\r\nc\n", TTextFormat::teUtf8,
     false, "\n"},
    {"cr-inside-lf-kept", "a\nb\rc\n", "a\nb\rc\n", TTextFormat::teUtf8, false, "\n"},
    {"nul-and-controls", QByteArray("a\0b\x01\x1B\x7F\t\f\n", 9),
     QStringView(u"a\0b\x01\x1B\x7F\t\f\n", 9).toString(), TTextFormat::teUtf8, false, "\n"},
    {"nul-in-cp1252", QByteArray("\0\xE9\0", 3), QStringView(u"\0\u00E9\0", 3).toString(),
     TTextFormat::teWindows1252, false, "\n"},
    {"invalid-utf8-falls-back", "\xC3\x28", u"\u00C3("_qs, TTextFormat::teWindows1252, false, "\n"},
    {"overlong-utf8-falls-back", "\xC0\xAF", u"\u00C0\u00AF"_qs, TTextFormat::teWindows1252, false,
     "\n"},
    {"encoded-surrogate-falls-back", "\xED\xA0\x80", u"\u00ED\u00A0\u20AC"_qs,
     TTextFormat::teWindows1252, false, "\n"},
    {"truncated-utf8-at-end-falls-back", "ok\xE2\x82", u"ok\u00E2\u201A"_qs,
     TTextFormat::teWindows1252, false, "\n"},
    {"bom-then-invalid-is-cp1252", "\xEF\xBB\xBF\xFF", u"\u00EF\u00BB\u00BF\u00FF"_qs,
     TTextFormat::teWindows1252, false, "\n"},
    {"replacement-character-is-utf8",
     "a\xEF\xBF\xBD"
     "b",
     u"a\uFFFDb"_qs, TTextFormat::teUtf8, false, "\n"},
    {"replacement-character-then-malformed", "\xEF\xBF\xBD\xFF", u"\u00EF\u00BF\u00BD\u00FF"_qs,
     TTextFormat::teWindows1252, false, "\n"},
    {"noncharacter-is-utf8", "\xEF\xBF\xBF", u"\uFFFF"_qs, TTextFormat::teUtf8, false, "\n"},
    {"highest-code-point-is-utf8", "\xF4\x8F\xBF\xBF", QString::fromUcs4(U"\U0010FFFF", 1),
     TTextFormat::teUtf8, false, "\n"},
    {"past-highest-code-point-falls-back", "\xF4\x90\x80\x80", u"\u00F4\u0090\u20AC\u20AC"_qs,
     TTextFormat::teWindows1252, false, "\n"},
    // The reader decodes in chunks of 64 KiB.
    {"characters-across-chunks", QByteArray(65535, 'a') + "\xC3\xA9\xE2\x82\xAC\r\n",
     QString(65535, u'a') + u"\u00E9\u20AC\n"_qs, TTextFormat::teUtf8, false, "\r\n"},
    {"malformed-after-the-first-chunk", "\r\n" + QByteArray(70000, 'a') + "\xE9\r\n",
     "\n" + QString(70000, u'a') + u"\u00E9\n"_qs, TTextFormat::teWindows1252, false, "\r\n"},
    {"empty-file", "", "", TTextFormat::teUtf8, false, "\n"},
    {"no-final-newline", "a\r\nb", "a\nb", TTextFormat::teUtf8, false, "\r\n"},
    {"utf16le-bom-crlf",
     QByteArrayLiteral("\xFF\xFE"
                       "c\0a\0f\0\xE9\0\r\0\n\0Z\0"),
     u"caf\u00E9\nZ"_qs, TTextFormat::teUtf16LE, true, "\r\n"},
    {"utf16be-bom-astral-lf", QByteArrayLiteral("\xFE\xFF\0a\xD8\x3D\xDE\x00\0\n"),
     u"a\U0001F600\n"_qs, TTextFormat::teUtf16BE, true, "\n"},
    {"utf16le-second-bom-kept", QByteArrayLiteral("\xFF\xFE\xFF\xFEx\0\r\0"), u"\uFEFFx\n"_qs,
     TTextFormat::teUtf16LE, true, "\r"},
    // An unpaired surrogate is no UTF-16 text: its bytes are read one by one.
    {"utf16le-lone-surrogate-is-bytes", QByteArrayLiteral("\xFF\xFE\x00\xD8x\0\r\0"),
     u"\u00FF\u00FE"_qs + QChar(0) + u"\u00D8x"_qs + QChar(0) + u"\n"_qs + QChar(0),
     TTextFormat::teWindows1252, false, "\r"},
    {"utf16-odd-length-is-bytes",
     "\xFF\xFE"
     "a",
     u"\u00FF\u00FEa"_qs, TTextFormat::teWindows1252, false, "\n"},
};

TEST_F(TextFile, UneditedFilesReadWithTheirEncodingBomAndLineBreakAndSaveBackByteForByte) {
  for (const TRoundTrip& c : kRoundTrips) {
    SCOPED_TRACE(c.Name);
    const QString path = PathOf(QString::fromLatin1(c.Name) + ".txt");
    WriteBytes(path, c.Bytes);

    TTextFormat format;
    // No row expects this value, so a reader that leaves the field untouched fails, for an empty
    // file as well.
    format.LineBreak = "unset";
    const QString text = ReadTextFile(path, format);
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(format.Encoding, c.Encoding);
    EXPECT_EQ(format.Bom, c.Bom);
    EXPECT_EQ(format.LineBreak, c.LineBreak);

    WriteTextFile(path, text, format);
    EXPECT_EQ(ReadBytes(path), c.Bytes);
  }
}

TEST_F(TextFile, EditedTextIsWrittenInTheDocumentsFormat) {
  const struct {
    const char* Name;
    // The order is encoding, mark, line break. The default made by TTextFormat{} has to mean UTF-8
    // without a mark and with LF, as a new document is saved.
    TTextFormat Format;
    QString Text;
    QByteArray Bytes;
  } cases[] = {
      {"new-document-utf8-lf", TTextFormat{}, u"x\u2192\ny"_qs, "x\xE2\x86\x92\ny"},
      {"utf8-bom-crlf",
       {TTextFormat::teUtf8, true, "\r\n"},
       "a\n\nb\n",
       "\xEF\xBB\xBF"
       "a\r\n\r\nb\r\n"},
      {"cp1252-cr", {TTextFormat::teWindows1252, false, "\r"}, u"\u20AC\n\u00E9"_qs, "\x80\r\xE9"},
      {"bom-ignored-for-cp1252", {TTextFormat::teWindows1252, true, "\n"}, "a", "a"},
      {"utf16le-crlf",
       {TTextFormat::teUtf16LE, true, "\r\n"},
       u"\u20AC\n"_qs,
       QByteArrayLiteral("\xFF\xFE\xAC\x20\r\0\n\0")},
      {"utf16be-cr",
       {TTextFormat::teUtf16BE, true, "\r"},
       "Z\n",
       QByteArrayLiteral("\xFE\xFF\0Z\0\r")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = PathOf(c.Name);
    // Each "\n" is written as the format's break: "a\n\nb\n" with CRLF gives two pairs after "a"
    // and one after "b". Windows-1252 has no byte for a mark, so Bom is ignored there.
    WriteTextFile(path, c.Text, c.Format);
    EXPECT_EQ(ReadBytes(path), c.Bytes);
  }
}

TEST(FitsWindows1252, TellsWhetherEveryCharacterHasAByte) {
  EXPECT_TRUE(FitsWindows1252(""));
  // U+0081 fits because reading maps the byte 81 to it, and the NUL counts as a character, not as
  // the end of the text.
  EXPECT_TRUE(FitsWindows1252(u"caf\u00E9 \u20AC \u0081 \u0000"_qs));
  EXPECT_FALSE(FitsWindows1252(u"arrow \u2192"_qs));
  // This character is two surrogates in a QString, and neither has a byte.
  EXPECT_FALSE(FitsWindows1252(u"\U0001F600"_qs));
  // If it were accepted, the next read would turn it into U+20AC.
  EXPECT_FALSE(FitsWindows1252(u"\u0080"_qs));  // the byte 0x80 is the euro sign
}

TEST_F(TextFile, Windows1252SaveOfAnUnfitCharacterThrowsAndLeavesTheFileAlone) {
  const QString path = PathOf("old.txt");
  WriteBytes(path, "old\r\n");
  try {
    WriteTextFile(path, u"new \u2192"_qs, {TTextFormat::teWindows1252, false, "\r\n"});
    // FAIL records the failure and returns from the test, so it is reached only when nothing was
    // thrown.
    FAIL() << "no error";
  } catch (const TEFileError& e) {
    EXPECT_NE(QString::fromStdString(e.what()).indexOf("U+2192"), -1) << e.what();
    EXPECT_NE(QString::fromStdString(e.what()).indexOf(path), -1) << e.what();
  }
  EXPECT_EQ(ReadBytes(path), "old\r\n");
  // A temporary file left beside the document would show up as a second entry.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"old.txt"});
}

TEST_F(TextFile, UnpairedSurrogateIsRefusedRatherThanReplaced) {
  const QString path = PathOf("doc.txt");
  // Half a surrogate pair has no UTF-8 form. Writing a replacement character would change the text
  // without a word, so the save has to throw, and before it creates the file.
  EXPECT_THROW(WriteTextFile(path, QString(QChar(0xD800)), TTextFormat{}), TEFileError);
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(TextFile, ReadErrorsCarryThePathAndTheSystemsReason) {
  TTextFormat format;
  const QString missing = PathOf("missing.txt");
  try {
    ReadTextFile(missing, format);
    FAIL() << "no error";
  } catch (const TEFileError& e) {
    EXPECT_NE(QString::fromStdString(e.what()).indexOf(missing), -1) << e.what();
    EXPECT_NE(QString::fromStdString(e.what()).indexOf("No such file"), -1) << e.what();
  }
}

// What is no regular file, or may not be read, is refused with the reason and
// never read: a pipe without a writer would block, /dev/zero never end.
TEST_F(TextFile, FolderPipeDeviceAndUnreadableFileAreRefusedWithTheReason) {
  const QString fifo = PathOf("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString secret = PathOf("secret.txt");
  WriteBytes(secret, "secret");
  // The owner may write but not read, so opening the file for reading fails although it exists.
  ASSERT_TRUE(QFile::setPermissions(secret, QFile::WriteOwner));
  // Root passes permission checks, so the last row needs a process without root's rights. The
  // files are prepared first, and this object ends before the fixture removes the folder.
  const TAsPlainUser asUser;
  const struct {
    QString Path;
    const char* Reason;
  } cases[] = {{Folder.path(), "Is a directory"},
               {fifo, "Not a regular file"},
               {"/dev/zero", "Not a regular file"},
               {secret, "Permission denied"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.toStdString());
    TTextFormat format;
    try {
      ReadTextFile(c.Path, format);
      FAIL() << "no error";
    } catch (const TEFileError& e) {
      // The whole message is compared here. Passing both values to one arg call keeps a percent
      // sign in the path from being taken for a place marker.
      EXPECT_EQ(QString::fromStdString(e.what()),
                QString("Cannot read %1: %2").arg(c.Path, c.Reason));
    }
  }
}

// Writing into a folder that does not exist, or whose "folder" is a plain file,
// fails even for root.
TEST_F(TextFile, SaveIntoAMissingOrBogusFolderThrowsWithTheSystemsReason) {
  WriteBytes(PathOf("plain"), "x");
  // Making the folder and removing it again leaves a path whose parent is missing, as when a
  // document's folder is deleted while it is open.
  QDir(Folder.path()).mkdir("gone");
  QDir(Folder.path()).rmdir("gone");
  const struct {
    QString Path;
    const char* Reason;
  } cases[] = {
      {PathOf("gone/doc.txt"), "No such file or directory"},
      {PathOf("plain/doc.txt"), "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.toStdString());
    try {
      WriteTextFile(c.Path, "text", TTextFormat{});
      FAIL() << "no error";
    } catch (const TEFileError& e) {
      EXPECT_NE(QString::fromStdString(e.what()).indexOf(c.Path), -1) << e.what();
      EXPECT_NE(QString::fromStdString(e.what()).indexOf(c.Reason), -1) << e.what();
    }
  }
  EXPECT_EQ(ReadBytes(PathOf("plain")), "x");
}

TEST_F(TextFile, SaveInAReadOnlyFolderThrowsAndLeavesTheOldFile) {
  const QString path = PathOf("doc.txt");
  WriteBytes(path, "old");
  // Without write permission on the folder, no file can be created in it or renamed over doc.txt,
  // even though the mode of doc.txt itself is not touched.
  QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner);
  {
    const TAsPlainUser asUser;
    EXPECT_THROW(WriteTextFile(path, "new", TTextFormat{}), TEFileError);
  }
  // Removing entries needs write permission on their folder, so without this the temporary folder
  // could not be cleaned up.
  QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(ReadBytes(path), "old");
}

// A file-size limit makes the write fail part-way, as a full disk would, and it
// holds for root too.
TEST_F(TextFile, SaveThatRunsOutOfSpaceThrowsAndLeavesTheOldFile) {
  const QString path = PathOf("doc.txt");
  // A text larger than any write buffer, and one that a buffer would hold.
  for (const int size : {100000, 2000}) {
    WriteBytes(path, "old text\n");
    bool thrown = false;
    try {
      // Declared inside the try block so that unwinding ends the limit before the handler runs;
      // the checks below and the next round's WriteBytes then work without it.
      const TFileSizeLimit limit(1024);
      ASSERT_TRUE(limit.Set());
      // Both sizes exceed the 1024 bytes allowed. The short text may fail only when a buffer is
      // flushed, so that step has to report its error too.
      WriteTextFile(path, QString(size, u'x'), TTextFormat{});
    } catch (const TEFileError& e) {
      thrown = true;
      EXPECT_NE(QString::fromStdString(e.what()).indexOf(path), -1) << e.what();
    }

    EXPECT_TRUE(thrown) << size;
    EXPECT_EQ(ReadBytes(path), "old text\n") << size;
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"doc.txt"}) << size;
  }
}

TEST_F(TextFile, SaveKeepsTheOldFilesPermissions) {
  const QString path = PathOf("doc.txt");
  WriteBytes(path, "old");
  // Group may read and others may not, which differs from the 0644 or 0600 a newly made file often
  // gets.
  const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, permissions));
  WriteTextFile(path, "new", TTextFormat{});
  // The mask keeps the owner, group and other digits and drops the user digit, 0x0700, which Qt
  // fills in for whoever runs the test. The expected value is 0x6040.
  EXPECT_EQ(QFile::permissions(path) & 0x7077, permissions & 0x7077);
  EXPECT_EQ(ReadBytes(path), "new");
}

TEST_F(TextFile, SaveThroughASymbolicLinkWritesItsTargetAndKeepsTheLink) {
  QDir(Folder.path()).mkdir("real");
  const QString target = PathOf("real/doc.txt");
  WriteBytes(target, "old");
  const QString link = PathOf("link.txt");
  // A relative target counts from the link's folder, not from the current directory.
  ASSERT_TRUE(QFile::link("real/doc.txt", link));  // a relative link

  WriteTextFile(link, "new", TTextFormat{});

  // Renaming a new file over the link's path would replace the link with a plain file and leave
  // the target old.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"link.txt"});
}

}  // namespace
