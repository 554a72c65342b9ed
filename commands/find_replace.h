#pragma once

#include <QObject>
#include <QString>

#include "services.h"

class QAction;
class QWidget;
class TFindDialog;
class TReplaceDialog;
class TRichEdit;

// Find and replace: the two modeless dialogs and where each one's next search
// begins. A search runs forward from there to the end of the text and never
// wraps to the top.
class TFindReplace : public QObject {
  Q_OBJECT

 public:
  // The dialogs are made now, owned by `window`.
  TFindReplace(const TServices& services, TRichEdit& memo, QWidget* window);

  TFindDialog* FindDialog1() const { return FFindDialog1; }
  TReplaceDialog* ReplaceDialog1() const { return FReplaceDialog1; }
  QAction* mnuFind() const { return FFind; }
  QAction* mnuReplace() const { return FReplace; }
  // The next search of both dialogs begins at the top.
  void ResetSearches();

  void mnuFindClick();
  void mnuReplaceClick();
  void FindDialog1Find();
  void ReplaceDialog1Find();
  void ReplaceDialog1Replace();

 private:
  // Where the next search of a dialog begins, and the text of its last
  // successful search (empty after a search that reached the end).
  struct TSearchState {
    int Position = 0;
    QString LastText;
  };

  // One forward search from state.Position; `options` are the dialog's.
  void SearchMemo(const QString& text, unsigned options, TSearchState& state);
  // The search reached the end: beep, no selection, the message, and the
  // next search of `state` begins at the top.
  void EndOfSearch(TSearchState& state);
  // `searchTypes`: the control's TSearchTypes.
  void ReplaceAll(const QString& findText, const QString& replaceText, unsigned searchTypes);

  TServices FServices;
  TRichEdit& FMemo;
  TFindDialog* FFindDialog1;
  TReplaceDialog* FReplaceDialog1;
  QAction *FFind, *FReplace;
  TSearchState FFindState, FReplaceState;
};
