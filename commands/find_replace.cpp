#include "find_replace.h"

#include <QAction>
#include <QScopeGuard>

#include "application.h"
#include "command_action.h"
#include "find_dialogs.h"
#include "held_characters.h"
#include "match_replacer.h"
#include "messages.h"
#include "rich_edit.h"
#include "screen.h"

namespace {

TSearchTypes SearchTypes(TFindOptions options) {
  TSearchTypes types = 0;
  if (options & frMatchCase) types |= stMatchCase;
  if (options & frWholeWord) types |= stWholeWord;
  return types;
}

}  // namespace

TFindReplace::TFindReplace(const TServices& services, TRichEdit& memo, QWidget* window)
    : QObject(window),
      FServices(services),
      FMemo(memo),
      FFindDialog1(new TFindDialog(window)),
      FReplaceDialog1(new TReplaceDialog(window)),
      // Ctrl+F and Ctrl+H are the keys Linux editors use; the menu shows F3 and F4.
      FFind(NewCommand(this, "mnuFind", QStringLiteral("&Find..."),
                       {Qt::Key_F3, Qt::CTRL | Qt::Key_F},
                       QStringLiteral("Find text string in window"))),
      FReplace(NewCommand(this, "mnuReplace", QStringLiteral("&Replace..."),
                          {Qt::Key_F4, Qt::CTRL | Qt::Key_H},
                          QStringLiteral("Replace text string with another string"))) {
  connect(FFind, &QAction::triggered, this, &TFindReplace::mnuFindClick);
  connect(FReplace, &QAction::triggered, this, &TFindReplace::mnuReplaceClick);
  FFindDialog1->setObjectName(QStringLiteral("FindDialog1"));
  FFindDialog1->OnFind = [this] { FindDialog1Find(); };
  FReplaceDialog1->setObjectName(QStringLiteral("ReplaceDialog1"));
  FReplaceDialog1->OnFind = [this] { ReplaceDialog1Find(); };
  FReplaceDialog1->OnReplace = [this] { ReplaceDialog1Replace(); };
}

void TFindReplace::ResetSearches() { FFindState = FReplaceState = {}; }

void TFindReplace::mnuFindClick() { FFindDialog1->Execute(); }

void TFindReplace::mnuReplaceClick() { FReplaceDialog1->Execute(); }

void TFindReplace::FindDialog1Find() {
  SearchMemo(FFindDialog1->FindText(), FFindDialog1->Options(), FFindState);
}

void TFindReplace::ReplaceDialog1Find() {
  SearchMemo(FReplaceDialog1->FindText(), FReplaceDialog1->Options(), FReplaceState);
}

void TFindReplace::SearchMemo(const QString& text, unsigned options, TSearchState& state) {
  if (text != state.LastText) state.Position = 0;

  // The range is as long as the whole text: the search ends at the end of the
  // text and never wraps to the top.
  FServices.Screen->SetCursor(Qt::WaitCursor);
  const int found = FMemo.FindText(text, state.Position, FMemo.GetTextLen(), SearchTypes(options));
  FServices.Screen->SetCursor(Qt::ArrowCursor);

  if (found < 0) return EndOfSearch(state);
  FMemo.SetSelection(found, text.size());
  state.Position = found + text.size();
  state.LastText = text;
}

void TFindReplace::EndOfSearch(TSearchState& state) {
  FMemo.setUpdatesEnabled(true);  // the text shows behind the message
  FServices.Application->Beep();
  FMemo.SetSelLength(0);
  FServices.Application->ProcessMessages();
  FServices.Boxes->MessageDlg(QStringLiteral("End of text search, resetting at top."),
                              mtInformation, mbOK);
  FServices.Application->ProcessMessages();
  state.Position = 0;
  state.LastText.clear();
}

void TFindReplace::ReplaceDialog1Replace() {
  const QString findText = FReplaceDialog1->FindText();
  const QString replaceText = FReplaceDialog1->ReplaceText();
  if (FReplaceDialog1->Options() & frReplaceAll)
    return ReplaceAll(findText, replaceText, SearchTypes(FReplaceDialog1->Options()));
  // Exactly the search text, letter case included, whatever the match-case option.
  if (FMemo.SelText() != findText) ReplaceDialog1Find();
  if (FMemo.SelLength() == 0) return;
  const int start = FMemo.SelStart();
  FMemo.SetSelText(replaceText);
  // Refused for want of room: the match stays selected.
  if (FMemo.SelLength() == 0) FReplaceState.Position = start + replaceText.size();
}

// Replace, then find the next match and replace it, until the search reaches
// the end: done in one pass inside one edit block, so that the text is laid
// out and reported changed once, the caret does not move per match and one
// Undo takes the whole Replace All back.
void TFindReplace::ReplaceAll(const QString& findText, const QString& replaceText,
                              unsigned searchTypes) {
  TSearchState& state = FReplaceState;
  // An empty search text matches nothing; with nothing selected it equals the
  // selection, and there is nothing to do.
  if (findText.isEmpty()) {
    if (FMemo.SelLength() != 0) EndOfSearch(state);
    return;
  }
  FMemo.setUpdatesEnabled(false);
  FServices.Screen->SetCursor(Qt::WaitCursor);
  const auto restore = qScopeGuard([this] {
    FServices.Screen->SetCursor(Qt::ArrowCursor);
    FMemo.setUpdatesEnabled(true);
  });

  int refused = -1;
  int end = -1;
  {
    // The replacer works on the document, which holds some characters its own way.
    TMatchReplacer replacer(*FMemo.document(), HeldText(findText), HeldText(replaceText),
                            searchTypes, TRichEdit::MaxLength);
    // A selection that is exactly the search text is replaced first, wherever it is.
    if (FMemo.SelText() == findText) {
      if (!replacer.Replace(FMemo.SelStart())) return FMemo.SetSelText(replaceText);  // beeps
      state.Position = replacer.End();
    }
    if (findText != state.LastText) state.Position = 0;
    refused = replacer.ReplaceFrom(state.Position);
    end = replacer.End();
  }  // the edit block ends here

  if (refused >= 0) {
    // The match that does not fit is found and refused as a single Replace would be.
    state.Position = refused + findText.size();
    state.LastText = findText;
    FMemo.SetSelection(refused, findText.size());
    return FMemo.SetSelText(replaceText);  // beeps
  }
  if (end >= 0) FMemo.SetSelStart(end);
  FServices.Screen->SetCursor(Qt::ArrowCursor);
  EndOfSearch(state);
}
