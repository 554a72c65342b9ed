/*
 * Checks how the text of a help file becomes topics, a keyword index and HTML, and how bad input
 * is refused. THelpFile::Parse either returns the whole help or throws a THelpFileError with the
 * reason. The tests on good input share kSample, while each damaged text breaks one rule. Load is
 * tried here on paths that cannot be read as a file, where the error must carry the reason.
 */
#include "help_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>

#include "without_waiting.h"

namespace {

// Mixes the forms the reader must cope with: a comment, blank lines, one \r\n ending, an item that
// runs on in an indented line, and keywords that return in another case.
const QByteArray kSample =
    "KELVO98 HELP 1\n"
    "# comment\n"
    "title: Sample Help\n"
    "\n"
    "== contents: Contents\r\n"
    "keywords: overview; Contents\n"
    "First line\n"
    "second line & more.\n"
    "\n"
    "## Commands\n"
    "- Find: see [[find]]\n"
    "  and [[using-help|using help]].\n"
    "- Second <item>\n"
    "== find: Finding text\n"
    "keywords: find; Find Next; replace\n"
    "Searches run down.\n"
    "== using-help: How to use help\n"
    "keywords: help; contents; Find\n"
    "Press F1.\n";

}  // namespace

TEST(HelpFile, ReadsTopicsKeywordsAndBlocks) {
  const THelpFile help = THelpFile::Parse(kSample);
  EXPECT_EQ(help.Title, "Sample Help");
  ASSERT_EQ(help.Topics.size(), 3u);
  const THelpTopic& contents = help.Topics[0];
  EXPECT_EQ(contents.Id, "contents");
  EXPECT_EQ(contents.Title, "Contents");
  EXPECT_EQ(contents.Keywords, (QStringList{"overview", "Contents"}));
  // The four blocks are one paragraph, the heading and two items. The paragraph's two lines are
  // joined with a space, and the indented line belongs to the item above it.
  ASSERT_EQ(contents.Blocks.size(), 4u);
  EXPECT_EQ(contents.Blocks[0].Text, "First line second line & more.");
  EXPECT_EQ(contents.Blocks[1].Kind, THelpBlock::hbHeading);
  EXPECT_EQ(contents.Blocks[2].Kind, THelpBlock::hbItem);
  EXPECT_EQ(contents.Blocks[2].Text, "Find: see [[find]] and [[using-help|using help]].");
  EXPECT_EQ(help.Find("find")->Title, "Finding text");
  // Find gives a pointer, null for an unknown id, so a caller must test it before use.
  EXPECT_EQ(help.Find("nothing"), nullptr);
}

TEST(HelpFile, IndexIsSortedAndFoundByItsFirstLetters) {
  const THelpFile help = THelpFile::Parse(kSample);
  QStringList keywords, topics;
  for (const auto& entry : help.Index()) {
    keywords << entry.Keyword;
    topics << entry.TopicId;
  }
  // A keyword of two topics, in either case, is listed once, for the first.
  EXPECT_EQ(keywords,
            (QStringList{"Contents", "find", "Find Next", "help", "overview", "replace"}));
  EXPECT_EQ(topics, (QStringList{"contents", "find", "find", "using-help", "contents", "find"}));
  // The search ignores case and returns the first entry that starts with the text: "FIND n" passes
  // find at 1 and stops at Find Next at 2. An empty text fits the first entry, and -1 means that
  // none fits.
  EXPECT_EQ(help.IndexPosition("FIND n"), 2);
  EXPECT_EQ(help.IndexPosition("o"), 4);
  EXPECT_EQ(help.IndexPosition(""), 0);
  EXPECT_EQ(help.IndexPosition("zebra"), -1);
}

TEST(HelpFile, TopicHtmlEscapesTextAndTurnsLinksIntoAnchors) {
  const THelpFile help = THelpFile::Parse(kSample);
  const QString html = help.TopicHtml(help.Topics[0]);
  EXPECT_TRUE(html.contains("<h2>Contents</h2>"));
  EXPECT_TRUE(html.contains("second line &amp; more."));
  // A link without a label shows the title of its target; one with a label, as in the next check,
  // shows the label.
  EXPECT_TRUE(html.contains("<a href=\"topic:find\">Finding text</a>"));
  EXPECT_TRUE(html.contains("<a href=\"topic:using-help\">using help</a>"));
  EXPECT_TRUE(html.contains("<li>Second &lt;item&gt;</li>\n</ul>"));
}

TEST(HelpFile, DamagedFilesAreRefusedWithTheReason) {
  // Supplies the required topic using-help, so a case that ends with it fails for its own reason
  // and not for that missing topic.
  const QByteArray tail = "== using-help: Using\nx\n";
  const struct {
    const char* Name;
    // The binary case passes its length, 4, because its first byte is zero and would end a C
    // string at once.
    QByteArray Bytes;
    const char* Reason;
  } cases[] = {
      {"empty", "", "not a Kelvo98 help file"},
      {"binary", QByteArray("\x00\x01\x02\xff", 4), "not UTF-8"},
      {"no-magic", "== contents: C\n" + tail, "not a Kelvo98 help file"},
      {"text-before-topics", "KELVO98 HELP 1\nhello\n== contents: C\n" + tail,
       "line 2: text before the first topic"},
      {"bad-topic-line", "KELVO98 HELP 1\n== Contents\n" + tail, "line 2: bad topic line"},
      {"duplicate-topic", "KELVO98 HELP 1\n== contents: C\n== contents: D\n" + tail,
       "line 3: topic contents stands twice"},
      {"no-contents", "KELVO98 HELP 1\n" + tail, "the topic contents is missing"},
      {"no-using-help", "KELVO98 HELP 1\n== contents: C\n", "the topic using-help is missing"},
      {"dangling-link", "KELVO98 HELP 1\n== contents: C\nsee [[nowhere]]\n" + tail,
       "line 3: a link names the missing topic nowhere"},
      {"open-link", "KELVO98 HELP 1\n== contents: C\nsee [[using-help\n" + tail,
       "line 3: a link is not closed"},
  };
  for (const auto& c : cases) {
    try {
      THelpFile::Parse(c.Bytes);
      ADD_FAILURE() << c.Name << ": accepted";
    } catch (const THelpFileError& e) {
      // Looks for the reason within the message, since the message may hold more, such as a line
      // number in front.
      EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos)
          << c.Name << ": " << e.what();
    }
  }
}

TEST(HelpFile, MissingFileIsReportedWithTheSystemsReason) {
  QTemporaryDir dir;
  EXPECT_THROW(
      {
        try {
          THelpFile::Load(dir.filePath("KELVO98.HLP"));
        } catch (const THelpFileError& e) {
          EXPECT_STREQ(e.what(), "No such file or directory");
          // Thrown again so that EXPECT_THROW still sees the exception after its text was checked.
          throw;
        }
      },
      THelpFileError);
}

TEST(HelpFile, AFifoOrAFolderIsRefusedAtOnceWithItsReason) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("KELVO98.HLP");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("FOLDER.HLP"));
  const struct {
    QString Path;
    const char* Reason;
  } cases[] = {{fifo, "Not a regular file"}, {dir.filePath("FOLDER.HLP"), "Is a directory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.toStdString());
    // Opening a FIFO for reading normally waits for a writer, so a plain call could hang the test.
    // A result without a value equals neither reason and fails the check.
    const std::optional<std::string> refused = WithoutWaitingOn(fifo.toStdString(), [&] {
      try {
        THelpFile::Load(c.Path);
      } catch (const THelpFileError& e) {
        return std::string(e.what());
      }
      // Reached only if Load threw nothing; the word matches neither reason, so an accepted path
      // fails.
      return std::string("read");
    });
    EXPECT_EQ(refused, c.Reason);
  }
}
