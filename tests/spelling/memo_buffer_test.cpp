/*
 * Checks the buffer that hands an edit control's text to the spell checker word by word, and the
 * column and line of a caret. The tests put text in a control, open a TCEBuffer on it and call
 * GetNextWord, which sets the word that ReplaceWord and SelectWord then act on. The buffer holds
 * its own copy, so a change made directly in the control needs LoadText before reading goes on.
 */
#include "memo_buffer.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextCursor>

#include "qstring_conversion.h"
#include "recorded_boxes.h"
#include "rich_edit.h"

namespace {

TEST(EditBuffer, LoadsTheControlTextInCodePage437OneBytePerCharacter) {
  TRichEdit memo;
  memo.setPlainText(QString::fromUtf8("Straße mañana €5 \U0001F600x"));
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  EXPECT_EQ(buffer.TextLength, memo.GetTextLen() + 1);
  // The twenty UTF-16 units of this text become twenty bytes, and 4096 bytes of headroom come on
  // top of the text length.
  EXPECT_EQ(buffer.Capacity(), memo.GetTextLen() + 1 + 4096);
  // ß is 0xE1 and ñ 0xA4 in code page 437; € and the emoji's two halves have no byte there.
  EXPECT_EQ(buffer.Text(),
            "Stra\xE1"
            "e ma\xA4"
            "ana ?5 ??x");
  // The literal is split because the a after \xA4 is a hex digit and would be read as part of the
  // escape.
  EXPECT_EQ(FromOemText("ma\xA4"
                        "ana"),
            QString::fromUtf8("mañana"));
}

TEST(EditBuffer, ReplacingAWordMovesThePositionJustAfterTheNewText) {
  TRichEdit memo;
  memo.setPlainText("abc teh end");
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  std::string word;
  buffer.GetNextWord(word);
  buffer.GetNextWord(word);
  ASSERT_EQ(word, "teh");
  // WordStart counts from 1: "teh" is at offset 4 of the text. Position counts the same way, so
  // after the five letters of "there" it is 5 + 5 = 10.
  ASSERT_EQ(buffer.WordStart, 5);
  buffer.ReplaceWord(QString("there"));
  EXPECT_EQ(memo.GetTextBuf(), "abc there end");
  EXPECT_EQ(buffer.Position, 10);
  EXPECT_EQ(buffer.Text(), "abc there end");
  buffer.GetNextWord(word);
  EXPECT_EQ(word, "end");
}

TEST(EditBuffer, AReplacementTheFullControlRefusesLeavesTheWordAndScanningGoesOn) {
  TRichEdit memo;
  QString text = "teh ";
  while (text.size() < TRichEdit::MaxLength) text += "ab ";
  // The control is now exactly full, so a word two letters longer cannot go in.
  text.truncate(TRichEdit::MaxLength);
  memo.setPlainText(text);
  int beeps = 0;
  memo.OnBeep = [&beeps] { ++beeps; };
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  std::string word;
  buffer.GetNextWord(word);
  buffer.ReplaceWord(QString("there"));
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(memo.GetTextBuf(), text);
  // The refused word keeps its three letters: 1 + 3 = 4. Moving on by the length of "there" would
  // give 6, inside "ab".
  EXPECT_EQ(buffer.Position, 4);
  buffer.GetNextWord(word);
  EXPECT_EQ(word, "ab");
}

TEST(EditBuffer, SelectWordSelectsTheLastWordRead) {
  TRichEdit memo;
  memo.setPlainText("one two");
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  std::string word;
  buffer.GetNextWord(word);
  buffer.GetNextWord(word);
  buffer.SelectWord();
  // The control's selection counts from 0, unlike WordStart.
  EXPECT_EQ(memo.SelStart(), 4);
  EXPECT_EQ(memo.SelText(), "two");
}

TEST(EditBuffer, ReloadAfterAnEditRereadsTheWordUnderThePosition) {
  TRichEdit memo;
  memo.setPlainText("one two three");
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  std::string word;
  buffer.GetNextWord(word);  // Position 4, after "one"
  QTextCursor cursor(memo.document());
  cursor.insertText("xx");  // "xxone two three": position 4 is inside "xxone"
  buffer.LoadText();
  buffer.BackToWordStart();
  buffer.GetNextWord(word);
  EXPECT_EQ(word, "xxone");
}

TEST(EditBuffer, TextGrowingPastTheHeadroomIsCopiedWhole) {
  TRichEdit memo;
  memo.setPlainText("start");
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  // The buffer opened on "start" has 5 + 1 + 4096 = 4102 bytes, too few for these 10006
  // characters, so LoadText has to enlarge it.
  const QString more(10000, 'z');
  memo.setPlainText("start " + more);
  buffer.LoadText();
  EXPECT_EQ(buffer.Text(), ("start " + more).toStdString());
  EXPECT_GE(buffer.Capacity(), buffer.TextLength);
}

TEST(EditBuffer, ClearingTheBufferModifiedStateKeepsTheControlModified) {
  TRichEdit memo;
  memo.setPlainText("text");
  memo.SetModified(true);
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  buffer.SetModified(false);
  EXPECT_TRUE(memo.Modified());
  EXPECT_TRUE(buffer.GetModified());
}

TEST(EditBuffer, FiftyLettersShowTheAbortMessageInAnErrorBox) {
  TRichEdit memo;
  memo.setPlainText(QString(50, 'q'));
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  std::string word;
  buffer.GetNextWord(word);
  // An empty word ends the scan in the checker, just as the end of the text does.
  EXPECT_TRUE(word.empty());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].Text, "Aborting spell check (Invalid word): \r" + QString(50, 'q'));
  EXPECT_EQ(boxes.Boxes()[0].Type, mtError);
}

TEST(EditBuffer, TheRichEditIsNoMemoSoTheCaretLineIsItsTopEdge) {
  QWidget window;
  window.move(100, 200);
  TRichEdit memo(&window);
  memo.move(0, 30);
  window.show();
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  EXPECT_EQ(buffer.CaretScreenY(), memo.mapToGlobal(QPoint(0, 0)).y());
}

TEST(MemoCaret, CaretPositionIsColumnAndLineOfTheSelectionStart) {
  QPlainTextEdit memo;
  memo.setPlainText("first\nsecond line");
  QTextCursor cursor = memo.textCursor();
  cursor.setPosition(9);
  memo.setTextCursor(cursor);
  EXPECT_EQ(MemoCaretPos(&memo), QPoint(3, 1));
}

}  // namespace
