/*
 * Drives the edit control as its callers and a user would, through selection calls, key events,
 * input method commits, the clipboard, and loading and saving. Positions and lengths are checked
 * with a line break counted as one character, and the length limit is checked along with its beep.
 * The file tests write raw bytes, load them, save them again and compare bytes, so a change in
 * encoding or line breaks shows up. The last test compares two controls brought to the same
 * settings by different calls.
 */
#include "rich_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace {

// Sends the press and the release straight to the widget. sendEvent returns after the event is
// handled, so a test can check the result on the next line, and the widget needs neither focus nor
// to be on screen. `text` is what the key would insert; the key code alone types nothing.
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
  // 3 + 1 + 3 + 1 + 5: the two line breaks count once each.
  EXPECT_EQ(edit.GetTextLen(), 13);
  // Offset 4 is the `t` of `two`, and five characters from there cross the second line break.
  // Putting the single character `2` in their place leaves the caret at 4 + 1 = 5 with nothing
  // selected.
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
  // `the` stands at 0 (as `The`), at 8 inside `theme` and at 14. Matching case skips 0 and gives
  // 8; whole words from 1 skip 8 and give 14. A range of 10 from 0 ends before 14, and the two
  // characters from 15 are too few to match, so both give -1.
  for (const auto& c : cases)
    EXPECT_EQ(edit.FindText("the", c.Start, c.Length, c.Options), c.Expected) << c.Name;
}

TEST(RichEdit, FullControlRefusesTypingAndPastingWithABeep) {
  TRichEdit edit;
  int beeps = 0;
  edit.OnBeep = [&beeps] { ++beeps; };
  // One character short of the limit, so the first key still fits and the second is the first to
  // be refused.
  edit.setPlainText(QString(TRichEdit::MaxLength - 1, 'x'));
  edit.SetSelStart(0);
  Type(edit, Qt::Key_A, "a");
  EXPECT_EQ(edit.GetTextLen(), TRichEdit::MaxLength);
  Type(edit, Qt::Key_B, "b");
  EXPECT_EQ(edit.GetTextLen(), TRichEdit::MaxLength);
  EXPECT_EQ(beeps, 1);
  QApplication::clipboard()->setText("pasted");
  // Six characters do not fit into a full control, and the paste is refused as a whole: no part of
  // it is inserted.
  edit.PasteFromClipboard();
  EXPECT_EQ(edit.GetTextLen(), TRichEdit::MaxLength);
  EXPECT_EQ(beeps, 2);
  // Replacing a selection with text of the same length fits.
  edit.SetSelStart(0);
  // Six characters go and six come, so the length stays at the limit and there is no further beep.
  edit.SetSelLength(6);
  edit.PasteFromClipboard();
  EXPECT_TRUE(edit.GetTextBuf().startsWith("pasted"));
  EXPECT_EQ(beeps, 2);
}

// A letter made with a dead key comes as an input method's commit; one that
// replaces the letter before the caret takes that letter's room.
TEST(RichEdit, FullControlRefusesAnInputMethodsCommitButGoesOnComposing) {
  TRichEdit edit;
  int beeps = 0;
  edit.OnBeep = [&beeps] { ++beeps; };
  edit.setPlainText(QString(TRichEdit::MaxLength - 1, 'x'));
  edit.SetSelStart(TRichEdit::MaxLength - 1);
  // `replaceFrom` counts from the caret, so -1 with a length of 1 means the letter just before it.
  // The defaults replace nothing and simply insert.
  const auto commit = [&edit](const QString& text, int replaceFrom = 0, int replaceLength = 0) {
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QApplication::sendEvent(&edit, &event);
  };
  // Fills the last free place; the same commit sent again finds the control full.
  commit(u"\u00E9"_qs);
  EXPECT_EQ(edit.GetTextLen(), TRichEdit::MaxLength);
  commit(u"\u00E9"_qs);
  EXPECT_EQ(edit.GetTextLen(), TRichEdit::MaxLength);
  EXPECT_EQ(beeps, 1);
  // Takes out the letter before the caret and puts one in, so the length does not grow. The limit
  // has to be judged after the replaced letter is taken off.
  commit(u"\u00EA"_qs, -1, 1);
  EXPECT_TRUE(edit.GetTextBuf().endsWith(u"x\u00EA"_qs));
  EXPECT_EQ(beeps, 1);

  // What is being composed is shown, not yet in the text, and goes on even
  // when the commit that comes with it is refused.
  QInputMethodEvent composing(u"\u00B4"_qs, {});
  QApplication::sendEvent(&edit, &composing);
  EXPECT_EQ(edit.textCursor().block().layout()->preeditAreaText(), u"\u00B4"_qs);
  QInputMethodEvent both(u"\u00B4"_qs, {});
  // Two characters for a full control: the commit is refused with a beep, but the composing text
  // in the same event must still be shown. Dropping the whole event would break off the
  // composition.
  both.setCommitString("ab");
  QApplication::sendEvent(&edit, &both);
  EXPECT_EQ(edit.GetTextLen(), TRichEdit::MaxLength);
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(edit.textCursor().block().layout()->preeditAreaText(), u"\u00B4"_qs);
}

TEST(RichEdit, InsertKeySwitchesToOverwriting) {
  TRichEdit edit;
  edit.setPlainText("abc");
  edit.SetSelStart(0);
  // The key works as a switch: `x` overwrites `a`, and after a second press `y` is inserted before
  // `b`.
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
  // Counts releases to show that Tab still reaches those listening to the control, although it
  // leaves the text empty.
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
    // The inner scope closes the file, which flushes the buffered bytes to disk before the control
    // reads it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  TRichEdit edit;
  // E9 followed by a carriage return is not valid UTF-8, so it is read as Windows-1252 and becomes
  // é. The text holds plain `\n` breaks, so the control has to remember both the encoding and the
  // CRLF form for the save.
  edit.Lines().LoadFromFile(path);
  EXPECT_EQ(edit.GetTextBuf(), QString::fromUtf8("caf\xC3\xA9\nline two\n"));
  edit.Lines().SaveToFile(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), bytes);
}

TEST(RichEdit, UneditedFilesSaveBackByteForByte) {
  QTemporaryDir dir;
  QByteArray everyByte;  // not UTF-8, so read as Windows-1252
  for (int b = 0; b < 256; ++b) everyByte += char(b);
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
      {"paragraph-separator", "a\xE2\x80\xA9" "b\n"},
      {"private-use-e00d", "a\xEE\x80\x8D" "b\r\n"},
      {"e00d-beside-lone-cr", "\xEE\x80\x8D\r\xEE\x80\x8D\r\n"},
      {"frame-noncharacters", "\xEF\xB7\x90" "a\xEF\xB7\x91\n"},
      {"astral-ending-in-dc0d", "\xF0\x9F\x90\x8D\r\xF0\x9F\x90\x8D\r\n"},
      {"cr-file-with-separators", "a\r\xE2\x80\xA9\r\xE2\x80\xA8"},
      {"every-cp1252-byte", everyByte},
      // clang-format on
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(c.Name);
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.Bytes);
    }
    // A fresh control for each row, so that no encoding or line break form remembered from the row
    // before can affect this one.
    TRichEdit edit;
    edit.Lines().LoadFromFile(path);
    edit.Lines().SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.Bytes) << c.Name;
  }
}

// Every Unicode scalar value, in one file: what the control holds saves back
// as the same bytes.
TEST(RichEdit, EveryCharacterOfAFileSavesBackAsItself) {
  QTemporaryDir dir;
  const QString path = dir.filePath("every.txt");
  QString text;
  for (char32_t c = 0; c < 0x110000; ++c) {
    // Surrogates are not characters in their own right and have no UTF-8 form, so they cannot
    // stand in the file.
    if (c >= 0xD800 && c < 0xE000) continue;
    text += QString::fromUcs4(&c, 1);
    if (c % 64 == 63) text += '\n';  // short blocks keep the control quick
  }
  const QByteArray bytes = text.toUtf8();
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  TRichEdit edit;
  edit.Lines().LoadFromFile(path);
  edit.Lines().SaveToFile(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  // The sizes must match before the next check: std::mismatch walks the length of `saved` and
  // would run past the end of `bytes` if that were shorter.
  ASSERT_EQ(saved.size(), bytes.size());
  // Compared inside EXPECT_TRUE so that a failure prints one offset and not two texts of several
  // megabytes.
  EXPECT_TRUE(saved == bytes) << "first difference at byte "
                              << std::mismatch(saved.begin(), saved.end(), bytes.begin()).first -
                                     saved.begin();
}

// A text is searched for the characters the control holds in blocks of many
// characters: one is found wherever it stands in a long text.
TEST(RichEdit, SetTextKeepsAHeldCharacterAnywhereInALongText) {
  const char16_t held[] = {u'\r', 0x2029, 0xFDD0, 0xFDD1};
  TRichEdit edit;
  for (const char16_t c : held) {
    // The first and last places of the 202 characters, and those on either side of multiples of
    // 64, where a search by blocks is most likely to miss one.
    for (const qsizetype at : {0, 62, 63, 64, 127, 128, 200, 201}) {
      QString text(202, QLatin1Char('x'));
      text[at] = QChar(c);
      edit.SetText(text);
      EXPECT_EQ(edit.GetTextBuf(), text) << "U+" << std::hex << int(c) << " at " << std::dec << at;
    }
  }
}

// The characters the control holds in its own way, put in as a user puts them:
// typed, committed by an input method, pasted, set, and copied from the control
// itself. Each is given back as itself, and a save writes its own bytes.
TEST(RichEdit, TypedPastedAndCopiedCharactersStayThemselves) {
  const struct {
    const char* Name;
    QString Character;
    bool Typed;  // Enter types "\r"; Qt takes no key's noncharacter
  } cases[] = {
      {"private-use-e00d", QString(QChar(0xE00D)), true},
      {"paragraph-separator", QString(QChar::ParagraphSeparator), true},
      {"carriage-return", "\r", false},
      {"frame-noncharacter", QString(QChar(0xFDD0)), false},
      {"no-break-space", QString(QChar::Nbsp), true},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString x = c.Character;
    TRichEdit edit;
    if (c.Typed) Type(edit, Qt::Key_unknown, x);
    QInputMethodEvent commit;
    commit.setCommitString(x);
    QApplication::sendEvent(&edit, &commit);
    QApplication::clipboard()->setText(x);
    edit.PasteFromClipboard();
    edit.SetSelText(x);
    // Commit, paste and SetSelText put the character in once each, which makes three; typing,
    // where a key can carry it, makes four.
    const QString once = x.repeated(c.Typed ? 4 : 3);
    ASSERT_EQ(edit.GetTextBuf(), once);
    EXPECT_EQ(edit.GetTextLen(), once.size()) << "one position for one character";

    edit.SelectAll();
    edit.CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), once);
    // The whole text is still selected, so the caret is moved to the end first. Otherwise the
    // paste would replace the text and not double it.
    edit.SetSelStart(edit.GetTextLen());
    edit.PasteFromClipboard();
    EXPECT_EQ(edit.GetTextBuf(), once + once);
    // Start 1 and length 1: the second character by itself, which must come back as itself from a
    // selection too.
    edit.SetSelection(1, 1);
    EXPECT_EQ(edit.SelText(), x);
    // (The document's own search takes a no-break space for a blank.)
    if (x != QChar::Nbsp) {
      EXPECT_EQ(edit.FindText(x + x, 0, edit.GetTextLen(), 0), 0);
    }

    const QString path = dir.filePath(c.Name);
    edit.Lines().SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // No file was loaded into this control, so there is no older encoding to keep and the save
    // writes UTF-8.
    EXPECT_EQ(file.readAll(), (once + once).toUtf8());
  }
}

// Wrap and indent changed together end as the two changed one after the other:
// the margin, the text laid out for the viewport's width, the scroll bars.
TEST(RichEdit, WordWrapAndIndentTogetherLayOutAsChangedApart) {
  const QString text = QString("word ").repeated(200) + QString("\nline").repeated(100);
  TRichEdit together;
  TRichEdit apart;
  // Both controls start with the same text and size and are shown, so that their viewports and
  // scroll bars can be compared.
  for (TRichEdit* edit : {&together, &apart}) {
    edit->setPlainText(text);
    edit->resize(300, 200);
    edit->show();
  }
  const struct {
    const char* Name;
    bool Wrap;
    double Points;
  } steps[] = {
      {"indent-only", false, 6}, {"wrap-on", true, 0},       {"wrap-on-indented", true, 6},
      {"wrap-off", false, 6},    {"wrap-on-again", true, 0},
  };
  for (const auto& step : steps) {
    together.SetWordWrapAndIndent(step.Wrap, step.Points);
    // The first-line and left indents are set separately here, and wrapping last; the single call
    // above has to end in the same state.
    apart.SetParagraphFirstIndent(step.Points);
    apart.SetParagraphLeftIndent(step.Points);
    apart.SetWordWrap(step.Wrap);
    // Lets layout work still waiting in the event queue finish before the two are compared.
    QApplication::processEvents();
    const QTextLayout* layout = together.document()->firstBlock().layout();
    const QTextLayout* reference = apart.document()->firstBlock().layout();
    EXPECT_EQ(together.WordWrap(), step.Wrap) << step.Name;
    EXPECT_EQ(together.ParagraphLeftIndent(), step.Points) << step.Name;
    EXPECT_EQ(together.viewport()->geometry(), apart.viewport()->geometry()) << step.Name;
    // Stops here when nothing has been laid out, as lineAt(0) below needs a line to exist.
    ASSERT_GT(layout->lineCount(), 0) << step.Name;
    EXPECT_EQ(layout->lineCount(), reference->lineCount()) << step.Name;
    // The line spans the viewport less the document margin on both sides. This checks the width
    // itself, which two controls laid out wrongly in the same way would not reveal.
    EXPECT_EQ(layout->lineAt(0).width(),
              together.viewport()->width() - 2 * together.document()->documentMargin())
        << step.Name;
    EXPECT_EQ(together.verticalScrollBar()->maximum(), apart.verticalScrollBar()->maximum())
        << step.Name;
    EXPECT_EQ(together.horizontalScrollBar()->maximum(), apart.horizontalScrollBar()->maximum())
        << step.Name;
  }
  // The first block is 1000 characters long and the last step turns wrapping on, so more than
  // three lines in a control 300 pixels wide shows that the text really wrapped.
  EXPECT_GT(together.document()->firstBlock().layout()->lineCount(), 3);
}

}  // namespace
