#include "rich_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

#include "held_characters.h"

namespace {

bool IsTyping(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = event->text();
  if (text.isEmpty()) return false;
  return text.at(0).isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Files dragged from a file manager come with their names as plain text too.
bool HoldsLocalFiles(const QMimeData* source) {
  const QList<QUrl> urls = source->urls();
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

}  // namespace

void TRichEditLines::LoadFromFile(const QString& path) {
  TTextFormat format;
  const QString text = ReadTextFile(path, format);
  FEdit.SetText(text);
  FEdit.SetFileFormat(format);
}

void TRichEditLines::SaveToFile(const QString& path) {
  WriteTextFile(path, FEdit.GetTextBuf(), FEdit.FileFormat());
}

int TRichEditLines::Count() const {
  return FEdit.GetTextLen() == 0 ? 0 : FEdit.document()->blockCount();
}

QString TRichEditLines::operator[](int index) const {
  return FEdit.document()->findBlockByNumber(index).text();
}

TRichEdit::TRichEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(false);
  viewport()->setMouseTracking(true);
  setMouseTracking(true);
  OnBeep = [] { QApplication::beep(); };
  ApplySelectionPalette();
}

void TRichEdit::Clear() {
  clear();
  FFileFormat = TTextFormat();
}

int TRichEdit::GetTextLen() const { return document()->characterCount() - 1; }

// The raw text keeps no-break spaces, which toPlainText would turn into blanks.
QString TRichEdit::GetTextBuf() const { return ReleasedText(document()->toRawText()); }

void TRichEdit::SetText(const QString& text) { setPlainText(HeldText(text)); }

int TRichEdit::SelStart() const { return textCursor().selectionStart(); }

void TRichEdit::SetSelStart(int pos) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(qBound(0, pos, GetTextLen()));
  setTextCursor(cursor);
}

int TRichEdit::SelLength() const {
  const QTextCursor cursor = textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TRichEdit::SetSelLength(int length) {
  QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart();
  cursor.setPosition(start);
  cursor.setPosition(qBound(0, start + length, GetTextLen()), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TRichEdit::SetSelection(int start, int length) {
  const int end = GetTextLen();
  QTextCursor cursor(document());
  cursor.setPosition(qBound(0, start, end));
  cursor.setPosition(qBound(0, start + length, end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

QString TRichEdit::SelText() const { return ReleasedText(textCursor().selectedText()); }

void TRichEdit::SetSelText(const QString& text) {
  if (!Fits(text.size())) return Refuse();
  QTextCursor cursor = textCursor();
  cursor.insertText(HeldText(text));
  setTextCursor(cursor);
}

void TRichEdit::ClearSelection() {
  QTextCursor cursor = textCursor();
  cursor.removeSelectedText();
  setTextCursor(cursor);
}

void TRichEdit::CutToClipboard() { cut(); }

void TRichEdit::CopyToClipboard() { copy(); }

void TRichEdit::PasteFromClipboard() { paste(); }

bool TRichEdit::CanUndo() const { return document()->isUndoAvailable(); }

void TRichEdit::Undo() { undo(); }

void TRichEdit::EmptyUndoBuffer() { document()->clearUndoRedoStacks(); }

bool TRichEdit::Modified() const { return document()->isModified(); }

void TRichEdit::SetModified(bool modified) { document()->setModified(modified); }

void TRichEdit::SetHideSelection(bool hide) {
  FHideSelection = hide;
  ApplySelectionPalette();
}

bool TRichEdit::WordWrap() const { return lineWrapMode() == QPlainTextEdit::WidgetWidth; }

void TRichEdit::SetWordWrap(bool wrap) {
  setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TRichEdit::SetScrollBars(TScrollStyle bars) {
  FScrollBars = bars;
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(bars == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QColor TRichEdit::Color() const { return palette().color(QPalette::Base); }

void TRichEdit::SetColor(const QColor& color) {
  QPalette p = palette();
  // The indent margin lies outside the viewport and shows the Window colour.
  for (auto role : {QPalette::Base, QPalette::Window}) {
    p.setColor(QPalette::Active, role, color);
    p.setColor(QPalette::Inactive, role, color);
  }
  setPalette(p);
}

QColor TRichEdit::FontColor() const { return palette().color(QPalette::Text); }

void TRichEdit::SetFontColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Active, QPalette::Text, color);
  p.setColor(QPalette::Inactive, QPalette::Text, color);
  setPalette(p);
}

void TRichEdit::SetParagraphFirstIndent(double points) {
  FFirstIndent = points;
  ApplyIndent();
}

void TRichEdit::SetParagraphLeftIndent(double points) {
  FLeftIndent = points;
  ApplyIndent();
}

void TRichEdit::SetWordWrapAndIndent(bool wrap, double points) {
  FFirstIndent = points;
  FLeftIndent = points;
  if (wrap == WordWrap()) return ApplyIndent();
  {
    // The new wrap mode lays the text out for the viewport's new width and
    // sets the scroll bars; the margin's resize would do both once before.
    const QScopedValueRollback<bool> wrapFollows(FWrapFollows, true);
    ApplyIndent();
  }
  SetWordWrap(wrap);
}

void TRichEdit::ApplyIndent() {
  const int pixels = qRound(FLeftIndent * logicalDpiX() / 72.0);
  setAutoFillBackground(true);
  // A new margin resizes the viewport, which lays the text out again.
  if (viewportMargins().left() != pixels) setViewportMargins(pixels, 0, 0, 0);
}

void TRichEdit::ApplySelectionPalette() {
  QPalette p = palette();
  const QPalette base = QApplication::palette(this);
  if (FHideSelection) {
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Inactive, QPalette::Text));
  } else {
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               base.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               base.color(QPalette::Active, QPalette::HighlightedText));
  }
  setPalette(p);
}

int TRichEdit::FindText(const QString& text, int start, int length, TSearchTypes options) const {
  if (text.isEmpty() || start < 0 || length <= 0) return -1;
  QTextDocument::FindFlags flags;
  if (options & stMatchCase) flags |= QTextDocument::FindCaseSensitively;
  if (options & stWholeWord) flags |= QTextDocument::FindWholeWords;
  QTextCursor from(document());
  from.setPosition(qMin(start, GetTextLen()));
  const QTextCursor match = document()->find(HeldText(text), from, flags);
  if (match.isNull() || match.selectionEnd() > start + length) return -1;
  return match.selectionStart();
}

int TRichEdit::LineFromChar(int pos) const { return document()->findBlock(pos).blockNumber(); }

int TRichEdit::LineIndex(int line) const {
  const QTextBlock block = document()->findBlockByNumber(line);
  return block.isValid() ? block.position() : -1;
}

int TRichEdit::FirstVisibleLine() const { return firstVisibleBlock().blockNumber(); }

bool TRichEdit::Fits(int incoming) const {
  return GetTextLen() - SelLength() + incoming <= MaxLength;
}

void TRichEdit::Refuse() {
  if (OnBeep) OnBeep();
}

void TRichEdit::resizeEvent(QResizeEvent* event) {
  // A wrap change follows and lays the text out for this width itself.
  if (FWrapFollows) return;
  QPlainTextEdit::resizeEvent(event);
}

void TRichEdit::SetCommandKeys(const QList<QKeySequence>& keys) {
  FCommandKeys.clear();
  for (const QKeySequence& key : keys)
    if (key.count() == 1) FCommandKeys.insert(key[0].toCombined());
}

bool TRichEdit::IsCommandKey(const QKeyEvent* event) const {
  // A key of the keypad is the same command key, as Qt's shortcuts take it.
  const QKeyCombination key(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
  return FCommandKeys.contains(key.toCombined());
}

bool TRichEdit::event(QEvent* event) {
  // Not claimed here, the key goes to the window's shortcut, if enabled.
  if (event->type() == QEvent::ShortcutOverride && IsCommandKey(static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QPlainTextEdit::event(event);
}

void TRichEdit::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(event);
  // A command's key whose command is disabled does nothing.
  if (IsCommandKey(event)) {
    event->accept();
    return;
  }
  // The control takes no tab characters; the key's work is done on release.
  if (event->key() == Qt::Key_Tab &&
      !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
    event->accept();
    return;
  }
  // The Insert key switches between inserting and overwriting, as editors do.
  if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
    setOverwriteMode(!overwriteMode());
    event->accept();
    return;
  }
  if (IsTyping(event) && !Fits(event->text().size())) {
    event->accept();
    return Refuse();
  }
  // A character typed (a compose sequence's U+2029) goes in as itself; Enter's
  // "\r" is the line break. The control would take the held form for no input.
  if (IsTyping(event) && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter &&
      NeedsHolding(event->text())) {
    QTextCursor cursor = textCursor();
    if (overwriteMode() && !cursor.hasSelection() && !cursor.atBlockEnd()) cursor.deleteChar();
    cursor.insertText(HeldText(event->text()));
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TRichEdit::inputMethodEvent(QInputMethodEvent* event) {
  // What an input method commits (a letter made with a dead key, a composed
  // word) is typed text too: refused whole when it does not fit. The text
  // still being composed is not in the text and goes on.
  const int incoming = event->commitString().size() - event->replacementLength();
  if (!event->commitString().isEmpty() && !Fits(incoming)) {
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&composing);
    event->accept();
    return Refuse();
  }
  if (!NeedsHolding(event->commitString())) return QPlainTextEdit::inputMethodEvent(event);
  QInputMethodEvent held(event->preeditString(), event->attributes());
  held.setCommitString(HeldText(event->commitString()), event->replacementStart(),
                       event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&held);
  event->setAccepted(held.isAccepted());
}

void TRichEdit::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  emit KeyUp(event);
}

void TRichEdit::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  emit Enter();
}

// A file dragged onto the text is not text to insert: the drag goes on to the
// window, which opens the file.
void TRichEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (HoldsLocalFiles(event->mimeData())) return event->ignore();
  QPlainTextEdit::dragEnterEvent(event);
}

void TRichEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (HoldsLocalFiles(event->mimeData())) return event->ignore();
  QPlainTextEdit::dragMoveEvent(event);
}

void TRichEdit::dropEvent(QDropEvent* event) {
  if (HoldsLocalFiles(event->mimeData())) return event->ignore();
  QPlainTextEdit::dropEvent(event);
}

bool TRichEdit::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

// The clipboard gets the text's own characters: held ones as themselves, and
// no-break spaces, which the document's fragment would turn into blanks.
QMimeData* TRichEdit::createMimeDataFromSelection() const {
  auto* selection = new QMimeData;
  selection->setText(SelText());
  return selection;
}

void TRichEdit::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  QString text = source->text();
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  if (!Fits(text.size())) return Refuse();
  textCursor().insertText(HeldText(text));
  ensureCursorVisible();
}
