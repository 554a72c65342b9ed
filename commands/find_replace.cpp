#include "find_replace.h"

#include <QScopeGuard>

#include "application.h"
#include "find_dialogs.h"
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
      FReplaceDialog1(new TReplaceDialog(window)) {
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

  if (found < 0) {
    FMemo.setUpdatesEnabled(true);  // the text shows behind the message
    FServices.Application->Beep();
    FMemo.SetSelLength(0);
    FServices.Application->ProcessMessages();
    FServices.Boxes->MessageDlg(QStringLiteral("End of text search, resetting at top."),
                                mtInformation, mbOK);
    FServices.Application->ProcessMessages();
    state.Position = 0;
    state.LastText.clear();
    return;
  }
  FMemo.SetSelection(found, text.size());
  state.Position = found + text.size();
  state.LastText = text;
}

void TFindReplace::ReplaceDialog1Replace() {
  const QString findText = FReplaceDialog1->FindText();
  const QString replaceText = FReplaceDialog1->ReplaceText();
  const bool replaceAll = FReplaceDialog1->Options() & frReplaceAll;
  // The text area is painted once the replacing is done, not at every match
  // of a Replace All.
  FMemo.setUpdatesEnabled(false);
  const auto paintAgain = qScopeGuard([this] { FMemo.setUpdatesEnabled(true); });
  do {
    // Exactly the search text, letter case included, whatever the match-case option.
    if (FMemo.SelText() != findText) ReplaceDialog1Find();
    if (FMemo.SelLength() == 0) return;
    const int start = FMemo.SelStart();
    FMemo.SetSelText(replaceText);
    // The control refuses a replacement that would take the text past its
    // maximum length and keeps the match selected; going on would replace
    // the same match for ever.
    if (FMemo.SelLength() != 0) return;
    FReplaceState.Position = start + replaceText.size();
  } while (replaceAll);
}
