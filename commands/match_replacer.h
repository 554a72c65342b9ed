#pragma once

#include <QString>
#include <QTextCursor>

#include "rich_edit.h"

class QTextDocument;

// Replaces the matches of one search text in a document, all inside one edit
// block: the document is laid out, reported changed and given one undo step
// once, when the replacer ends, and no view's cursor is moved meanwhile.
// Matches are those that QTextDocument::find (the editing control's FindText)
// gives one after another when each search begins right after the text put in
// before: a match never spans a line break; a no-break space matches a blank;
// without stMatchCase letters compare as QString does without case; with
// stWholeWord no letter or digit stands right before or after the match (the
// text put in counts), and a search past a rejected match resumes one character
// after its end. The text never grows past `maxLength` characters.
class TMatchReplacer {
 public:
  TMatchReplacer(QTextDocument& document, const QString& findText, const QString& replaceText,
                 TSearchTypes options, int maxLength);
  ~TMatchReplacer();
  TMatchReplacer(const TMatchReplacer&) = delete;
  TMatchReplacer& operator=(const TMatchReplacer&) = delete;

  // Replaces the search text's length of characters at `start`. False, with
  // nothing changed, when the text would grow past the maximum.
  bool Replace(int start);
  // Replaces every match from position `from` to the end of the text. Returns
  // the position of the first match that did not fit (and was left as it is),
  // or -1 when every match was replaced. Cost: one pass over the text from
  // `from`, plus the replacements.
  int ReplaceFrom(int from);

  int Replaced() const { return FReplaced; }
  // The position right after the last text put in; -1 before the first.
  int End() const { return FEnd; }

 private:
  QTextDocument& FDocument;
  QTextCursor FCursor;
  QString FFindText, FReplaceText;
  TSearchTypes FOptions;
  int FMaxLength;
  int FReplaced = 0;
  int FLastStart = -1;  // where the text put in last begins
  int FEnd = -1;
};
