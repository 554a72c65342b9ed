/*
 * Clicks the buttons of the Find and Replace dialogs of a running editor window and checks what
 * they leave behind: text, selection, beeps, message boxes and undo steps. The helpers act on the
 * fixture's `Window`, so `StartWith` has to come before them. Each dialog remembers a search
 * position of its own, apart from the caret, so the order of the searches within a test decides
 * its result. Message boxes and beeps add up over a test, and loops that count them per case reset
 * them first.
 */
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "find_dialogs.h"
#include "key_presses.h"
#include "main_window_fixture.h"
#include "rich_edit.h"

namespace {

// Compared as a whole string; the message holds true in that the next search for the same text
// begins at 0 again.
const QString kEndOfText = "End of text search, resetting at top.";

class TFindReplaceTest : public TMainWindowTest {
 protected:
  TMainKelvo98& StartWith(const QString& text) { return StartUntitledWith(text); }

  // Presses Find Next in `dialog` and returns the selection it left
  // (-1 when the search reported the end of the text).
  int FindNext(TFindDialog& dialog, const QString& text) {
    // Setting the same text again keeps the dialog's position, while a different text sends the
    // search back to the top.
    dialog.SetFindText(text);
    // The end is recognised by a new message box, so boxes left from earlier searches do no harm.
    const auto boxes = Boxes.Boxes().size();
    dialog.btnFindNext->click();
    if (Boxes.Boxes().size() != boxes) return -1;
    // -2 stands for a click that neither selected anything nor reported the end; no test expects
    // it, so it always shows as a failure.
    return Window->Memo().SelLength() > 0 ? Window->Memo().SelStart() : -2;
  }

  // Sets the options on every call, so a call without them searches with 0, whatever an earlier
  // call had set. It clicks without touching the caret or the selection, because a selection that
  // equals `find` is replaced before the search begins.
  void ReplaceAll(const QString& find, const QString& replace, TFindOptions options = 0) {
    Window->FindReplace().ReplaceDialog1()->SetFindText(find);
    Window->FindReplace().ReplaceDialog1()->SetReplaceText(replace);
    Window->FindReplace().ReplaceDialog1()->SetOptions(options);
    Window->FindReplace().ReplaceDialog1()->btnReplaceAll->click();
  }
};

using FindReplace = TFindReplaceTest;

// A search goes on after the match it found, not one character further: "aa" in "aaaa" is found at
// 0 and 2, never at 1. The third click reports the end and resets the position, so the fourth
// finds 0 again.
TEST_F(FindReplace, FindNextRunsDownFromItsOwnPositionAndReportsTheEnd) {
  const struct {
    const char* Name;
    QString Text, Search;
    std::vector<int> Found;  // -1: the end was reported
  } cases[] = {
      {"aa-in-aaaa", "aaaa", "aa", {0, 2, -1, 0}},
      {"one-occurrence", "x needle y", "needle", {2, -1, 2}},
      {"match-case-off", "The end", "the", {0, -1}},
  };
  for (const auto& c : cases) {
    TMainKelvo98& w = StartWith(c.Text);
    // Without these two resets the counts of one case would run into the next.
    Boxes.Clear();
    Application.Beeps = 0;
    std::vector<int> found;
    found.reserve(c.Found.size());
    for (std::size_t i = 0; i < c.Found.size(); ++i)
      found.push_back(FindNext(*w.FindReplace().FindDialog1(), c.Search));
    EXPECT_EQ(found, c.Found) << c.Name;
    const int ends = static_cast<int>(std::count(c.Found.begin(), c.Found.end(), -1));
    EXPECT_EQ(Application.Beeps, ends) << c.Name;
    // Has to be an ASSERT, since the next lines read the first box and there would be none if the
    // count were 0.
    ASSERT_EQ(Boxes.Boxes().size(), std::size_t(ends)) << c.Name;
    EXPECT_EQ(Boxes.Boxes()[0].Text, kEndOfText);
    EXPECT_EQ(Boxes.Boxes()[0].Type, mtInformation);
  }
}

TEST_F(FindReplace, EndOfTextLeavesNoSelection) {
  TMainKelvo98& w = StartWith("abc");
  EXPECT_EQ(FindNext(*w.FindReplace().FindDialog1(), "b"), 1);
  EXPECT_EQ(FindNext(*w.FindReplace().FindDialog1(), "b"), -1);
  EXPECT_EQ(w.Memo().SelLength(), 0);
}

// The 0 rules out the other starting points: going on after "dog" would find the "cat" at 8, and
// searching from the caret at 14 would report the end.
TEST_F(FindReplace, ChangedSearchTextRestartsAtTheTopWhateverTheCaret) {
  TMainKelvo98& w = StartWith("cat dog cat dog");
  EXPECT_EQ(FindNext(*w.FindReplace().FindDialog1(), "dog"), 4);
  w.Memo().SetSelStart(14);
  EXPECT_EQ(FindNext(*w.FindReplace().FindDialog1(), "cat"), 0);
}

// The matches stand at 0, 3 and 6. Two searches in one dialog leave the other still at the top,
// and with the caret put back to 0 each goes on from its own last match, to 6 and to 3.
TEST_F(FindReplace, TheTwoDialogsKeepTheirOwnPositionsWhateverTheCaret) {
  TMainKelvo98& w = StartWith("ab ab ab");
  EXPECT_EQ(FindNext(*w.FindReplace().FindDialog1(), "ab"), 0);
  EXPECT_EQ(FindNext(*w.FindReplace().FindDialog1(), "ab"), 3);
  EXPECT_EQ(FindNext(*w.FindReplace().ReplaceDialog1(), "ab"), 0);
  w.Memo().SetSelStart(0);
  EXPECT_EQ(FindNext(*w.FindReplace().FindDialog1(), "ab"), 6);
  EXPECT_EQ(FindNext(*w.FindReplace().ReplaceDialog1(), "ab"), 3);
}

// A dialog run modally would hold up the click until it was closed, and the checks after it would
// not be reached.
TEST_F(FindReplace, DialogsOpenWithoutBlocking) {
  TMainKelvo98& w = StartWith("text");
  Button(w, "SpeedButtonFind")->click();
  EXPECT_TRUE(w.FindReplace().FindDialog1()->isVisible());
  Item(w, "mnuReplace")->trigger();
  EXPECT_TRUE(w.FindReplace().ReplaceDialog1()->isVisible());
  EXPECT_FALSE(w.FindReplace().FindDialog1()->isModal() ||
               w.FindReplace().ReplaceDialog1()->isModal());
}

// Finding ignores case here, but replacing needs the selection to equal the search text exactly.
// "The" at 0 is therefore passed over, and the same click goes on to "the" at 12 and replaces it.
TEST_F(FindReplace, ReplaceLeavesAMatchOfOtherCaseAndChangesTheNextOne) {
  TMainKelvo98& w = StartWith("The cat and the dog");
  EXPECT_EQ(FindNext(*w.FindReplace().ReplaceDialog1(), "the"), 0);  // match case off: The
  w.FindReplace().ReplaceDialog1()->SetReplaceText("a");
  w.FindReplace().ReplaceDialog1()->btnReplace->click();
  EXPECT_EQ(w.Memo().GetTextBuf(), "The cat and a dog");
  EXPECT_TRUE(Boxes.Boxes().empty());

  // A selection that is exactly the search text is replaced at once.
  w.Memo().SetSelStart(4);
  w.Memo().SetSelLength(3);
  w.FindReplace().ReplaceDialog1()->SetFindText("cat");
  w.FindReplace().ReplaceDialog1()->SetReplaceText("cow");
  w.FindReplace().ReplaceDialog1()->btnReplace->click();
  EXPECT_EQ(w.Memo().GetTextBuf(), "The cow and a dog");
}

// The search goes on behind the text just put in, so replacing "a" by "baa" ends after one step
// although the new text holds two more matches. The end is reported exactly once, even without a
// match or when no text is left.
TEST_F(FindReplace, ReplaceAllChangesEveryMatchToTheEndAndReportsTheEnd) {
  const struct {
    const char* Name;
    QString Text, Find, Replace;
    TFindOptions Options;
    QString Result;
  } cases[] = {
      {"abc-by-nothing", "abcabc", "abc", "", 0, ""},
      {"a-by-baa", "a", "a", "baa", 0, "baa"},
      {"no-match", "nothing here", "zzz", "y", 0, "nothing here"},
      {"whole-word", "cat catalog cat", "cat", "dog", frWholeWord, "dog catalog dog"},
      {"match-case", "Aa aA", "a", "b", frMatchCase, "Ab bA"},
      {"by-paragraph-separator", "a-b-c", "-", QString(QChar::ParagraphSeparator), 0,
       "a\u2029b\u2029c"},
  };
  for (const auto& c : cases) {
    TMainKelvo98& w = StartWith(c.Text);
    Boxes.Clear();
    Application.Beeps = 0;
    ReplaceAll(c.Find, c.Replace, c.Options);
    EXPECT_EQ(w.Memo().GetTextBuf(), c.Result) << c.Name;
    EXPECT_EQ(Boxes.Texts(), QStringList{kEndOfText}) << c.Name;
    EXPECT_EQ(Application.Beeps, 1) << c.Name;
  }
}

TEST_F(FindReplace, ReplaceAllStartsAtTheRememberedPosition) {
  TMainKelvo98& w = StartWith("x1 x2 x3");
  EXPECT_EQ(FindNext(*w.FindReplace().ReplaceDialog1(), "x"), 0);
  EXPECT_EQ(FindNext(*w.FindReplace().ReplaceDialog1(), "x"), 3);
  // Moving the caret also drops the selected "x" at 3, which would otherwise be replaced first as
  // an exact selection.
  w.Memo().SetSelStart(0);  // the caret does not matter
  ReplaceAll("x", "y");
  EXPECT_EQ(w.Memo().GetTextBuf(), "x1 x2 y3");
}

// The "!" typed in front is no word character, so the first "cat" still counts as a whole word. It
// also gives the undo history an older step, which shows where the Replace All step ends.
TEST_F(FindReplace, ReplaceAllIsUndoneInOneStep) {
  const struct {
    const char* Name;
    TFindOptions Options;
    QString Result;
  } cases[] = {
      {"plain", 0, "dog dogalog dog\ndog"},
      {"match-case", frMatchCase, "dog dogalog Cat\ndog"},
      {"whole-word-and-match-case", frWholeWord | frMatchCase, "dog catalog Cat\ndog"},
  };
  const QString text = "cat catalog Cat\ncat";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TMainKelvo98& w = StartWith(text);
    TypeText(w.Memo(), "!");  // an edit of the user's own before the Replace All
    w.Memo().SetSelStart(0);
    Boxes.Clear();
    ReplaceAll("cat", "dog", c.Options);
    EXPECT_EQ(w.Memo().GetTextBuf(), "!" + c.Result);
    EXPECT_EQ(Boxes.Texts(), QStringList{kEndOfText});
    EXPECT_TRUE(w.Memo().Modified());
    // The caret stands after the last text put in, nothing selected.
    EXPECT_EQ(w.Memo().SelStart(), w.Memo().GetTextLen());
    EXPECT_EQ(w.Memo().SelLength(), 0);
    EXPECT_EQ(Panel(w, 1)->text(), QString::number(w.Memo().GetTextLen()) + " Characters");
    EXPECT_TRUE(Button(w, "SpeedButtonUndo")->isEnabled());

    // The first Undo takes back all replacements and keeps the "!"; only the second removes it.
    Item(w, "mnuUndo")->trigger();
    EXPECT_EQ(w.Memo().GetTextBuf(), "!" + text);
    Item(w, "mnuUndo")->trigger();
    EXPECT_EQ(w.Memo().GetTextBuf(), text);
  }
}

// Qt can join neighbouring insertions into one undo step, and the "!" is typed directly behind the
// last replacement. The empty replacement covers the case where the last change only removed text:
// "cat cat" becomes a single blank.
TEST_F(FindReplace, AKeyTypedAfterReplaceAllIsUndoneOnItsOwn) {
  for (const QString& replace : {QStringLiteral("dog"), QString()}) {
    TMainKelvo98& w = StartWith("cat cat");
    ReplaceAll("cat", replace);
    TypeText(w.Memo(), "!");  // at the caret, right after the text put in last
    Item(w, "mnuUndo")->trigger();
    EXPECT_EQ(w.Memo().GetTextBuf(), replace + " " + replace);
    Item(w, "mnuUndo")->trigger();
    EXPECT_EQ(w.Memo().GetTextBuf(), "cat cat");
  }
}

// A search without a match must not leave an empty undo step or mark the text as modified. The
// selection is dropped and the caret goes to the top.
TEST_F(FindReplace, ReplaceAllWithoutAMatchLeavesTheDocumentUnchanged) {
  TMainKelvo98& w = StartWith("The cat");
  w.Memo().SetSelection(0, 3);  // "The" is not exactly the search text
  ReplaceAll("dog", "cow");
  EXPECT_EQ(w.Memo().GetTextBuf(), "The cat");
  EXPECT_FALSE(w.Memo().Modified());
  EXPECT_FALSE(w.Memo().CanUndo());
  EXPECT_EQ(w.Memo().SelStart(), 0);
  EXPECT_EQ(w.Memo().SelLength(), 0);
  EXPECT_EQ(Boxes.Texts(), QStringList{kEndOfText});
}

// The selected "a" goes first, giving "a b baa". The pass from the top then turns the "a" at 0
// into "baa" and goes on behind it, where both letters "a" of the text put in first are replaced
// again: "b" + "baa" + "baa".
TEST_F(FindReplace, ReplaceAllReplacesAnExactSelectionFirstThenSearchesFromTheTop) {
  TMainKelvo98& w = StartWith("a b a");
  w.Memo().SetSelection(4, 1);  // selected by hand: the search starts anew at the top
  ReplaceAll("a", "baa");
  // The text put in at the top holds the search text too: it is searched on after it.
  EXPECT_EQ(w.Memo().GetTextBuf(), "baa b bbaabaa");
}

TEST_F(FindReplace, ReplaceAllStopsWhenTheTextWouldGrowPastItsMaximum) {
  // The first replacement does not fit: the text is untouched, the match is
  // selected and the control beeps; there is no endless loop and no end message.
  const QString full = QString("a\n").repeated(TRichEdit::MaxLength / 2);
  TMainKelvo98& w = StartWith(full);
  ReplaceAll("a", "bb");
  EXPECT_EQ(w.Memo().GetTextBuf(), full);
  EXPECT_FALSE(w.Memo().Modified());
  EXPECT_EQ(w.Memo().SelStart(), 0);
  EXPECT_EQ(w.Memo().SelLength(), 1);
  EXPECT_EQ(Application.Beeps, 1);
  EXPECT_TRUE(Boxes.Texts().isEmpty());

  // Two characters short of the maximum: two replacements fit, the third
  // match is selected and refused, and one Undo takes the two back.
  const QString almost = "a a a" + QString("z").repeated(TRichEdit::MaxLength - 7);
  TMainKelvo98& v = StartWith(almost);
  Application.Beeps = 0;
  ReplaceAll("a", "bb");
  EXPECT_EQ(v.Memo().GetTextLen(), TRichEdit::MaxLength);
  EXPECT_TRUE(v.Memo().GetTextBuf().startsWith("bb bb az"));
  EXPECT_EQ(v.Memo().SelStart(), 6);
  EXPECT_EQ(v.Memo().SelLength(), 1);
  EXPECT_EQ(Application.Beeps, 1);
  EXPECT_TRUE(Boxes.Texts().isEmpty());
  // Pressed again, it stops at the same match.
  ReplaceAll("a", "bb");
  EXPECT_EQ(v.Memo().SelStart(), 6);
  EXPECT_EQ(Application.Beeps, 2);
  // The refused attempts add no undo step, so even after the second press one Undo brings back the
  // starting text.
  Item(v, "mnuUndo")->trigger();
  EXPECT_EQ(v.Memo().GetTextBuf(), almost);
}

}  // namespace
