// Find and replace: the two modeless dialogs and their search states.
#include <QAction>
#include <QScopeGuard>
#include <QToolButton>

#include "application.h"
#include "finddialogs.h"
#include "kelvo98u1.h"
#include "messages.h"
#include "richedit.h"
#include "screen.h"

namespace {

TSearchTypes SearchTypes(TFindOptions options) {
  TSearchTypes types = 0;
  if (options & frMatchCase) types |= stMatchCase;
  if (options & frWholeWord) types |= stWholeWord;
  return types;
}

}  // namespace

void TMainKelvo98::SetupFindReplace() {
  FindDialog1 = new TFindDialog(this);
  FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
  FindDialog1->OnFind = [this] { FindDialog1Find(); };
  ReplaceDialog1 = new TReplaceDialog(this);
  ReplaceDialog1->setObjectName(QStringLiteral("ReplaceDialog1"));
  ReplaceDialog1->OnFind = [this] { ReplaceDialog1Find(); };
  ReplaceDialog1->OnReplace = [this] { ReplaceDialog1Replace(); };

  connect(mnuFind, &QAction::triggered, this, &TMainKelvo98::mnuFindClick);
  connect(SpeedButtonFind, &QToolButton::clicked, this, &TMainKelvo98::mnuFindClick);
  connect(mnuReplace, &QAction::triggered, this, &TMainKelvo98::mnuReplaceClick);
}

void TMainKelvo98::mnuFindClick() { FindDialog1->Execute(); }

void TMainKelvo98::mnuReplaceClick() { ReplaceDialog1->Execute(); }

void TMainKelvo98::FindDialog1Find() {
  SearchMemo(FindDialog1->FindText(), FindDialog1->Options(), FindState);
}

void TMainKelvo98::ReplaceDialog1Find() {
  SearchMemo(ReplaceDialog1->FindText(), ReplaceDialog1->Options(), ReplaceState);
}

void TMainKelvo98::SearchMemo(const QString& text, unsigned options, TSearchState& state) {
  if (text != state.LastText) state.Position = 0;

  // The range is as long as the whole text: the search ends at the end of the
  // text and never wraps to the top.
  FServices.Screen->SetCursor(Qt::WaitCursor);
  const int found =
      MainMemo->FindText(text, state.Position, MainMemo->GetTextLen(), SearchTypes(options));
  FServices.Screen->SetCursor(Qt::ArrowCursor);

  if (found < 0) {
    MainMemo->setUpdatesEnabled(true);  // the text shows behind the message
    FServices.Application->Beep();
    MainMemo->SetSelLength(0);
    FServices.Application->ProcessMessages();
    FServices.Boxes->MessageDlg(QStringLiteral("End of text search, resetting at top."),
                                mtInformation, mbOK);
    FServices.Application->ProcessMessages();
    state.Position = 0;
    state.LastText.clear();
    return;
  }
  MainMemo->SetSelection(found, text.size());
  state.Position = found + text.size();
  state.LastText = text;
}

void TMainKelvo98::ReplaceDialog1Replace() {
  const QString findText = ReplaceDialog1->FindText();
  const QString replaceText = ReplaceDialog1->ReplaceText();
  const bool replaceAll = ReplaceDialog1->Options() & frReplaceAll;
  // The text area is painted once the replacing is done, not at every match
  // of a Replace All.
  MainMemo->setUpdatesEnabled(false);
  const auto paintAgain = qScopeGuard([this] { MainMemo->setUpdatesEnabled(true); });
  do {
    // Exactly the search text, letter case included, whatever the match-case option.
    if (MainMemo->SelText() != findText) ReplaceDialog1Find();
    if (MainMemo->SelLength() == 0) return;
    const int start = MainMemo->SelStart();
    MainMemo->SetSelText(replaceText);
    // The control refuses a replacement that would take the text past its
    // maximum length and keeps the match selected; going on would replace
    // the same match for ever.
    if (MainMemo->SelLength() != 0) return;
    ReplaceState.Position = start + replaceText.size();
  } while (replaceAll);
}
