#pragma once

#include <QMetaObject>
#include <QPoint>
#include <QString>

#include "text_buffer.h"

class QPlainTextEdit;
class TMessageBoxes;
class TRichEdit;

// A text buffer bound to the editing control. It loads the control's whole
// text, one byte per character: each character's code page 437 byte, '?' for
// a character that code page lacks (so it separates words, like any
// non-word byte). Words are selected and replaced in the control itself.
//
// Reloading is free while the control's text is unchanged since the last
// load: the copy is only rebuilt after the document reports a change.
// A run of 50 word characters shows the abort message as an error box. A
// replacement the control refuses for want of room leaves the word as it was,
// and so does a replacement whose word no longer stands where it was read.
class TCEBuffer : public TPCharBuffer {
 public:
  TCEBuffer(TRichEdit* edit, TMessageBoxes& boxes);
  ~TCEBuffer() override;

  bool GetModified() const override;
  // Writes back the control's own flag: the control's modified state is never
  // cleared through the buffer.
  void SetModified(bool value) override;
  // The control is a rich edit, not a plain memo: its top edge on the screen.
  int CaretScreenY() override;
  int GetBufferSize() const override;
  void LoadText() override;
  bool Stale() const override { return FTextChanged; }
  void SelectWord() override;
  void ReplaceWord(const std::string& newWord) override;
  void ReplaceWord(const QString& newWord);

  TRichEdit* Control() const { return FControl; }

 private:
  TRichEdit* FControl;
  bool FTextChanged = true;
  QMetaObject::Connection FChangeWatch;
};

// Caret of a plain memo: X = column of the selection start, Y = its line.
QPoint MemoCaretPos(const QPlainTextEdit* memo);
// Screen Y of the caret's line in a plain memo, from its font height.
int MemoCaretScreenY(const QPlainTextEdit* memo);
