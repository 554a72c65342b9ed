#pragma once

#include <QMetaObject>
#include <QPoint>
#include <QString>
#include <vector>

#include "text_buffer.h"

class QPlainTextEdit;
class TMessageBoxes;
class TRichEdit;

// A text buffer bound to the editing control. It loads the control's whole
// text, one byte per character: each character's code page 437 byte, '?' for
// a character that code page lacks (so it separates words, like any
// non-word byte). A letter followed by combining accents (text in Unicode's
// decomposed form) is one character, composed (scan_text.h). Words are
// selected and replaced in the control itself, a decomposed word whole.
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
  // The control's character index of buffer position `bufferPosition` (1-based).
  int ControlIndex(int bufferPosition) const;

 private:
  TRichEdit* FControl;
  bool FTextChanged = true;
  int FSourceLength = -1;            // the control's text length at the last load
  int FScanLength = 0;               // the copy's length then, the NUL included
  std::vector<std::size_t> FStarts;  // position - 1 -> control index; empty: the same
  QMetaObject::Connection FChangeWatch;
};

// Caret of a plain memo: X = column of the selection start, Y = its line.
QPoint MemoCaretPos(const QPlainTextEdit* memo);
// Screen Y of the caret's line in a plain memo, from its font height.
int MemoCaretScreenY(const QPlainTextEdit* memo);
