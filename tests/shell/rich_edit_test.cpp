#include "rich_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {

void Type(QWidget& w, Qt::Key key, const QString& text = {},
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&w, &release);
}

TEST(RichEdit, SelectionOperationsCountLineBreaksAsOneCharacter) {
  TRichEdit edit;
  edit.setPlainText("one\ntwo\nthree");
  EXPECT_EQ(edit.GetTextLen(), 13);
  edit.SetSelStart(4);
  edit.SetSelLength(5);
  EXPECT_EQ(edit.SelText(), "two\nt");
  edit.SetSelText("2");
  EXPECT_EQ(edit.GetTextBuf(), "one\n2hree");
  EXPECT_EQ(edit.SelStart(), 5);
  EXPECT_EQ(edit.SelLength(), 0);
  EXPECT_TRUE(edit.Modified());
  EXPECT_TRUE(edit.CanUndo());
  edit.EmptyUndoBuffer();
  EXPECT_FALSE(edit.CanUndo());
  EXPECT_EQ(edit.Lines().Count(), 2);
  EXPECT_EQ(edit.Lines()[1], "2hree");
  EXPECT_EQ(edit.LineFromChar(5), 1);
  EXPECT_EQ(edit.LineIndex(1), 4);
}

TEST(RichEdit, FindTextHonoursRangeCaseAndWholeWords) {
  TRichEdit edit;
  edit.setPlainText("The cat theme the");
  const struct {
    const char* Name;
    int Start, Length;
    TSearchTypes Options;
    int Expected;
  } cases[] = {
      {"first-any-case", 0, 17, 0, 0},
      {"match-case", 0, 17, stMatchCase, 8},
      {"whole-word-skips-theme", 1, 16, stWholeWord, 14},
      {"match-outside-range", 0, 10, stMatchCase | stWholeWord, -1},
      {"nothing-after-end", 15, 2, 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(edit.FindText("the", c.Start, c.Length, c.Options), c.Expected) << c.Name;
}

TEST(RichEdit, FullControlRefusesTypingAndPastingWithABeep) {
  TRichEdit edit;
  int beeps = 0;
  edit.OnBeep = [&beeps] { ++beeps; };
  edit.setPlainText(QString(TRichEdit::MaxLength - 1, 'x'));
  edit.SetSelStart(0);
  Type(edit, Qt::Key_A, "a");
  EXPECT_EQ(edit.GetTextLen(), TRichEdit::MaxLength);
  Type(edit, Qt::Key_B, "b");
  EXPECT_EQ(edit.GetTextLen(), TRichEdit::MaxLength);
  EXPECT_EQ(beeps, 1);
  QApplication::clipboard()->setText("pasted");
  edit.PasteFromClipboard();
  EXPECT_EQ(edit.GetTextLen(), TRichEdit::MaxLength);
  EXPECT_EQ(beeps, 2);
  // Replacing a selection with text of the same length fits.
  edit.SetSelStart(0);
  edit.SetSelLength(6);
  edit.PasteFromClipboard();
  EXPECT_TRUE(edit.GetTextBuf().startsWith("pasted"));
  EXPECT_EQ(beeps, 2);
}

TEST(RichEdit, InsertKeySwitchesToOverwriting) {
  TRichEdit edit;
  edit.setPlainText("abc");
  edit.SetSelStart(0);
  Type(edit, Qt::Key_Insert);
  Type(edit, Qt::Key_X, "x");
  EXPECT_EQ(edit.GetTextBuf(), "xbc");
  Type(edit, Qt::Key_Insert);
  Type(edit, Qt::Key_Y, "y");
  EXPECT_EQ(edit.GetTextBuf(), "xybc");
}

TEST(RichEdit, TabInsertsNothingItself) {
  TRichEdit edit;
  int keyUps = 0;
  QObject::connect(&edit, &TRichEdit::KeyUp, [&keyUps](QKeyEvent*) { ++keyUps; });
  Type(edit, Qt::Key_Tab, "\t");
  EXPECT_EQ(edit.GetTextBuf(), "");
  EXPECT_EQ(keyUps, 1);
}

TEST(RichEdit, LoadAndSaveKeepTheFilesByteForm) {
  QTemporaryDir dir;
  const QString path = dir.filePath("crlf.txt");
  const QByteArray bytes = "caf\xE9\r\nline two\r\n";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  TRichEdit edit;
  edit.Lines().LoadFromFile(path);
  EXPECT_EQ(edit.GetTextBuf(), QString::fromUtf8("caf\xC3\xA9\nline two\n"));
  edit.Lines().SaveToFile(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), bytes);
}

TEST(RichEdit, UneditedFilesSaveBackByteForByte) {
  QTemporaryDir dir;
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      // clang-format off
      {"cp1252-no-break-space", "a\xA0" "b\r\n"},
      {"utf8-no-break-space", "a\xC2\xA0" "b\n"},
      {"lone-cr-in-crlf-file", "one\rstill one\r\ntwo\r\n"},
      {"mixed-breaks", "lf\ncrlf\r\n"},
      {"nul-and-controls", QByteArray("a\0b\x01\x1F\n", 7)},
      // clang-format on
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(c.Name);
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.Bytes);
    }
    TRichEdit edit;
    edit.Lines().LoadFromFile(path);
    edit.Lines().SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.Bytes) << c.Name;
  }
}

}  // namespace
