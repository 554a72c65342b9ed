/*
 * Checks TMatchReplacer, which replaces matches in a QTextDocument in one pass, against a plain
 * loop of QTextDocument::find and insertText. ReplacedOneByOne yields the expected text and
 * ReplacedInOnePass the actual one, from the same input, so most cases need no written-out result.
 * The last two tests use the replacer directly for its length limit and its undo step.
 */
#include "match_replacer.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <random>

#include "rich_edit.h"

namespace {

// With no bit set the search ignores case and accepts matches inside words, which is how
// QTextDocument::find behaves without flags.
QTextDocument::FindFlags FindFlags(TSearchTypes options) {
  QTextDocument::FindFlags flags;
  if (options & stMatchCase) flags |= QTextDocument::FindCaseSensitively;
  if (options & stWholeWord) flags |= QTextDocument::FindWholeWords;
  return flags;
}

// What a Replace All did one match at a time: QTextDocument::find from the
// end of the text put in last, then insertText over the match.
QString ReplacedOneByOne(const QString& text, const QString& find, const QString& replace,
                         TSearchTypes options, int from) {
  // Each round goes on behind the inserted text, so the loop ends even if the replacement holds
  // the search text: "aaaa" with "aa" by "b" becomes "baa", then "bb", and the search from 2 finds
  // nothing.
  QTextDocument document(text);
  for (int pos = from;;) {
    QTextCursor match = document.find(find, pos, FindFlags(options));
    if (match.isNull()) break;
    match.insertText(replace);
    pos = match.position();
  }
  // The raw text keeps no-break spaces and paragraph separators, which toPlainText would turn into
  // blanks and line feeds, hiding differences.
  return document.toRawText();
}

QString ReplacedInOnePass(const QString& text, const QString& find, const QString& replace,
                          TSearchTypes options, int from, int* replaced = nullptr) {
  QTextDocument document(text);
  {
    TMatchReplacer replacer(document, find, replace, options, TRichEdit::MaxLength);
    // -1 means that the end was reached and no match was refused for lack of room.
    EXPECT_EQ(replacer.ReplaceFrom(from), -1);
    if (replaced) *replaced = replacer.Replaced();
  }
  return document.toRawText();
}

// `From` is the character position where the search begins; it may lie inside a match or past the
// end of `Text`. From 4 in "ab ab ab", only the "ab" at 6 is replaced.
struct TCase {
  const char* Name;
  QString Text, Find, Replace;
  TSearchTypes Options;
  int From;
};

TEST(MatchReplacer, FindsWhatTheControlsFindFindsOneMatchAfterAnother) {
  const unsigned word = stWholeWord, both = stWholeWord | stMatchCase;
  const TCase cases[] = {
      {"overlapping", "aaaa", "aa", "b", 0, 0},
      {"replacement-holds-the-match", "a a", "a", "baa", 0, 0},
      {"from-the-middle", "ab ab ab", "ab", "x", 0, 4},
      {"case-folded", "The the THE", "the", "a", 0, 0},
      {"match-case", "The the THE", "the", "a", stMatchCase, 0},
      {"whole-word-inside-words", "cat catalog bobcat cat", "cat", "dog", word, 0},
      {"whole-word-at-line-ends", "cat\ncat\nxcat", "cat", "c", word, 0},
      // The text put in decides whether the next match stands alone.
      {"letter-put-in-before", "-a--a-", "-a-", "x", word, 0},
      {"blank-put-in-before", "x-a--a-", "-a-", " ", word, 0},
      {"nothing-put-in-before", "-a--a-", "-a-", "", word, 0},
      {"through-empty-replacements", "b-a--a--a-", "-a-", "", word, 0},
      {"rejected-match-skips-a-character", "xa-a- a-", "a-", "y", word, 0},
      {"no-break-space-is-a-blank", "a\u00A0b a b", "a b", "c", 0, 0},
      {"never-across-lines", "ab\nab", "b\na", "z", 0, 0},
      {"line-break-in-replacement", "aXa aXa", "a", "1\n", both, 0},
      {"digits-are-word-characters", "7up 7 up7", "7", "seven", word, 0},
      {"accented-letters", "é e ée", "e", "E", word, 0},
      {"empty-text", "", "a", "b", 0, 0},
      {"from-past-the-end", "aaa", "a", "b", 0, 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReplacedInOnePass(c.Text, c.Find, c.Replace, c.Options, c.From),
              ReplacedOneByOne(c.Text, c.Find, c.Replace, c.Options, c.From));
  }
}

// Short random texts of few characters, so that matches meet each other, the
// line ends and the replacements in every way.
TEST(MatchReplacer, AgreesWithOneMatchAfterAnotherOnRandomTexts) {
  const QString alphabet = QStringLiteral("aAb -1\n\u00A0\u00E9");
  const QStringList finds = {"a", "aa", "a ", "ab", "A-", "a1", "-"};
  const QStringList replaces = {"", "a", "b", "aa", "x\ny", " ", "-a"};
  // The fixed seed makes the engine yield the same numbers on each run, so a failure can be
  // repeated.
  std::mt19937 random(11);
  // Picks from 0 to `size` - 1, so `size` must be at least 1.
  const auto pick = [&random](int size) {
    return std::uniform_int_distribution<int>(0, size - 1)(random);
  };
  for (int round = 0; round < 2000; ++round) {
    QString text;
    for (int i = pick(24); i > 0; --i) text += alphabet.at(pick(alphabet.size()));
    const QString& find = finds.at(pick(finds.size()));
    const QString& replace = replaces.at(pick(replaces.size()));
    const TSearchTypes options = pick(4);
    // The added 1 lets the search start at the very end and keeps the range valid for an empty
    // text.
    const int from = pick(text.size() + 1);
    ASSERT_EQ(ReplacedInOnePass(text, find, replace, options, from),
              ReplacedOneByOne(text, find, replace, options, from))
        << "text " << text.toStdString() << " find " << find.toStdString() << " replace "
        << replace.toStdString() << " options " << options << " from " << from;
  }
}

// The position returned counts in the changed text: the third "a" stood at 4 and has moved to 6
// after two replacements. End() is 5, just behind the second "bb".
TEST(MatchReplacer, StopsAtTheFirstMatchThatDoesNotFit) {
  QTextDocument document(QStringLiteral("a a a a"));
  int refused = 0;
  {
    // Each replacement adds one character: two fit into nine.
    TMatchReplacer replacer(document, "a", "bb", 0, 9);
    refused = replacer.ReplaceFrom(0);
    EXPECT_EQ(replacer.Replaced(), 2);
    EXPECT_EQ(replacer.End(), 5);
  }
  EXPECT_EQ(refused, 6);
  EXPECT_EQ(document.toRawText(), "bb bb a a");
}

// Replacing a single match at a given position and then all from the top, with the same replacer,
// counts as one step. The history is cleared first, so that nothing may be left to undo after it.
TEST(MatchReplacer, IsOneUndoStep) {
  QTextDocument document(QStringLiteral("one two one two"));
  document.clearUndoRedoStacks();
  {
    TMatchReplacer replacer(document, "one", "1", 0, TRichEdit::MaxLength);
    EXPECT_TRUE(replacer.Replace(4 + 4));  // "one" at 8
    EXPECT_EQ(replacer.ReplaceFrom(0), -1);
  }
  EXPECT_EQ(document.toRawText(), "1 two 1 two");
  document.undo();
  EXPECT_EQ(document.toRawText(), "one two one two");
  EXPECT_FALSE(document.isUndoAvailable());
}

}  // namespace
