#include "match_replacer.h"

#include <QTextBlock>
#include <QTextDocument>

TMatchReplacer::TMatchReplacer(QTextDocument& document, const QString& findText,
                               const QString& replaceText, TSearchTypes options, int maxLength)
    : FDocument(document),
      FCursor(&document),
      FFindText(findText),
      FReplaceText(replaceText),
      FOptions(options),
      FMaxLength(maxLength) {
  FCursor.beginEditBlock();
}

TMatchReplacer::~TMatchReplacer() {
  // Qt merges a key typed right after an edit block into the block's last
  // insertion, and one Undo would then take the key and the whole block back.
  // A last step of another kind keeps them apart: the text put in last is
  // given its own format again.
  if (FEnd > FLastStart) {
    FCursor.setPosition(FLastStart);
    FCursor.setPosition(FEnd, QTextCursor::KeepAnchor);
    FCursor.setCharFormat(FCursor.charFormat());
  }
  FCursor.endEditBlock();
}

bool TMatchReplacer::Replace(int start) {
  const int length = FDocument.characterCount() - 1;
  if (length - FFindText.size() + FReplaceText.size() > FMaxLength) return false;
  FCursor.setPosition(start);
  FCursor.setPosition(start + FFindText.size(), QTextCursor::KeepAnchor);
  FCursor.insertText(FReplaceText);
  FLastStart = start;
  FEnd = FCursor.position();
  ++FReplaced;
  return true;
}

int TMatchReplacer::ReplaceFrom(int from) {
  const Qt::CaseSensitivity sensitivity =
      (FOptions & stMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const bool wholeWords = FOptions & stWholeWord;
  const int start = qBound(0, from, FDocument.characterCount() - 1);
  QTextBlock block = FDocument.findBlock(start);
  int offset = start - block.position();
  while (block.isValid()) {
    // Each line is read once, before its own replacements; positions after a
    // replacement are then the line's plus `shift`.
    const int lineStart = block.position();
    QString line = block.text();
    line.replace(QChar::Nbsp, u' ');
    int shift = 0;
    // The character before line[seamAt] in the changed text, where that is
    // the end of a replaced match; a null QChar at the start of the line.
    int seamAt = -1;
    QChar seamBefore;
    while (offset <= line.size()) {
      const int at = line.indexOf(FFindText, offset, sensitivity);
      if (at < 0) break;
      const int end = at + FFindText.size();
      const QChar before = at == seamAt ? seamBefore : at > 0 ? line.at(at - 1) : QChar();
      if (wholeWords &&
          (before.isLetterOrNumber() || (end < line.size() && line.at(end).isLetterOrNumber()))) {
        offset = end + 1;
        continue;
      }
      const int lengthBefore = FDocument.characterCount();
      if (!Replace(lineStart + shift + at)) return lineStart + shift + at;
      shift += FDocument.characterCount() - lengthBefore;
      seamAt = end;
      seamBefore = FReplaceText.isEmpty() ? before : FReplaceText.back();
      offset = end;
    }
    // The next line begins after this one's end, wherever the replacements put it.
    const int next = lineStart + line.size() + shift + 1;
    if (next >= FDocument.characterCount()) break;
    block = FDocument.findBlock(next);
    offset = 0;
  }
  return -1;
}
