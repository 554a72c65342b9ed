#pragma once

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <QSet>
#include <QString>
#include <functional>

#include "text_file.h"

class TRichEdit;

// Line access of the control, as the editor uses it: the text line by line
// and the file it was read from or is written to.
class TRichEditLines {
 public:
  explicit TRichEditLines(TRichEdit& edit) : FEdit(edit) {}
  // Replaces the text with the file's; remembers the file's byte form for the
  // next save. Throws TEFileError when the file cannot be read.
  void LoadFromFile(const QString& path);
  // Writes the whole text atomically in the byte form it was loaded with (UTF-8
  // and LF for a new text). Throws TEFileError; the old file is then untouched.
  void SaveToFile(const QString& path);
  // Number of lines; 0 for an empty text.
  int Count() const;
  QString operator[](int index) const;

 private:
  TRichEdit& FEdit;
};

// Search options of FindText.
enum TSearchType : unsigned { stWholeWord = 1u << 0, stMatchCase = 1u << 1 };
using TSearchTypes = unsigned;

// The editing control: a plain-text editor over QPlainTextEdit that exposes
// the operations the editor relies on, under their familiar names.
// Positions are 0-based character offsets; a line break is one character.
// At most MaxLength characters: typing, pasting or an input method's commit
// that does not fit is refused whole with a beep (OnBeep), never cut.
class TRichEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int MaxLength = 1000000;

  explicit TRichEdit(QWidget* parent = nullptr);

  TRichEditLines Lines() { return TRichEditLines(*this); }
  const TRichEditLines Lines() const { return TRichEditLines(const_cast<TRichEdit&>(*this)); }

  // The byte form the next SaveToFile writes.
  const TTextFormat& FileFormat() const { return FFileFormat; }
  void SetFileFormat(const TTextFormat& format) { FFileFormat = format; }

  void Clear();
  int GetTextLen() const;  // constant time
  // The whole text, "\n" between lines, every other character as it was set.
  QString GetTextBuf() const;
  // Replaces the whole text; a "\r" stays a character of the text, and so does
  // every other character, as GetTextBuf, SelText, the clipboard and a save give it.
  void SetText(const QString& text);

  int SelStart() const;
  void SetSelStart(int pos);  // leaves an empty selection at pos
  int SelLength() const;
  void SetSelLength(int length);  // selects from SelStart
  // Selects [start, start + length) in one move, which brings it into view once:
  // SetSelStart then SetSelLength would scroll twice.
  void SetSelection(int start, int length);
  QString SelText() const;
  void SetSelText(const QString& text);  // replaces the selection, or inserts at the caret
  QString GetSelTextBuf() const { return SelText(); }
  void SelectAll() { selectAll(); }
  void ClearSelection();

  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();

  bool CanUndo() const;
  void Undo();
  void EmptyUndoBuffer();

  bool Modified() const;
  void SetModified(bool modified);

  // With HideSelection false the selection stays visible while another window
  // (a dialog) has the focus.
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool hide);

  bool WordWrap() const;
  void SetWordWrap(bool wrap);
  enum TScrollStyle { ssVertical, ssBoth };
  void SetScrollBars(TScrollStyle bars);
  TScrollStyle ScrollBars() const { return FScrollBars; }

  // Background colour and font, with the font's colour.
  QColor Color() const;
  void SetColor(const QColor& color);
  QColor FontColor() const;
  void SetFontColor(const QColor& color);

  // Paragraph indents in points. The control indents the whole text alike, so
  // the paragraph at the selection always carries the control's indents.
  double ParagraphFirstIndent() const { return FFirstIndent; }
  void SetParagraphFirstIndent(double points);
  double ParagraphLeftIndent() const { return FLeftIndent; }
  void SetParagraphLeftIndent(double points);
  // Both indents and the word wrap at once: the text is laid out once for the
  // new width, as a wrap change alone lays it out.
  void SetWordWrapAndIndent(bool wrap, double points);

  // Position of the first match of `text` wholly inside [start, start + length),
  // or -1.
  int FindText(const QString& text, int start, int length, TSearchTypes options) const;

  int LineFromChar(int pos) const;  // line (paragraph) of a position
  int LineIndex(int line) const;    // position of a line's first character
  int FirstVisibleLine() const;

  // The keys of the window's commands. The control leaves them to the
  // window's shortcuts and never acts on them itself, so that such a key does
  // nothing while its command is disabled: Ctrl+Del deletes no word then.
  void SetCommandKeys(const QList<QKeySequence>& keys);

  // Called when typed or pasted text is refused for want of room.
  std::function<void()> OnBeep;

 signals:
  void KeyDown(QKeyEvent* event);
  void KeyUp(QKeyEvent* event);
  void Enter();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  bool IsCommandKey(const QKeyEvent* event) const;
  bool Fits(int incoming) const;
  void Refuse();
  void ApplyIndent();
  void ApplySelectionPalette();

  TTextFormat FFileFormat;
  bool FHideSelection = false;
  TScrollStyle FScrollBars = ssBoth;
  double FFirstIndent = 0;
  double FLeftIndent = 0;
  QSet<int> FCommandKeys;  // QKeyCombination::toCombined()
  bool FWrapFollows = false;
};
