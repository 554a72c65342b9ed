/*
 * Builds the WordPerfect layout from the base class's factories and binds the buttons to the
 * base's handlers, which record the choice in Action or ask for suggestions. Construction runs in
 * a fixed order: design font, controls, their own fonts, then fitting and naming. Later calls
 * change texts in place, and each change of text is followed by a new fit.
 */
#include "wordperfect_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TWPSpellDlg::TWPSpellDlg(QWidget* owner, const TServices& services,
                         const std::optional<QFont>& formFont)
    : TAbsSpellDialog(owner, services, formFont) {
  setObjectName("WPSpellDlg");
  setWindowTitle("Spell Checker");
  SetDesignFont(SpellFormFont(14));
  move(194, 234);
  setFixedSize(507, 276);

  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  // The right-aligned labels keep their right edges but reach to the dialog's
  // left edge, where nothing else stands: this platform's faces are wider than
  // the ones the places were measured with, and a label cuts what overruns it.
  const auto toLeftEdge = [](const QRect& place) {
    // QRect::right() is x + width - 1, so the 1 is added back to get a width counted from 0: {69,
    // 10, 60, 16} has right() 128 and becomes 129 wide, ending on the same pixel.
    return QRect(0, place.y(), place.right() + 1, place.height());
  };
  lblFound = MakeLabel(this, "Not found:", toLeftEdge({69, 10, 60, 16}), right);
  lblFound->setTextFormat(Qt::PlainText);
  lblNotFound = MakeLabel(this, "BadWord", {146, 10, 66, 16});
  // The word comes from the text being checked; left to itself, a QLabel would take something that
  // looks like markup for rich text and not show it as written.
  lblNotFound->setTextFormat(Qt::PlainText);
  lblNotFound->setFont(SpellFormFont(15));
  lblReplace = MakeLabel(this, "Replace &With:", toLeftEdge({45, 39, 84, 16}), right);
  MakeWordControls(this, {146, 32, 218, 24}, {146, 89, 218, 168}, 16, {148, 59, 218, 28},
                   {2, 28, 54, 80, 106, 164, 190}, {25, 24});
  // A buddy gets the focus when the label's Alt letter is pressed, so it can be set once
  // MakeWordControls has made the edit.
  lblReplace->setBuddy(edtWord);
  lblSuggestions = MakeLabel(this, "Sugg&estions:", toLeftEdge({45, 89, 78, 16}), right);
  lblSuggestions->setBuddy(lstSuggest);
  connect(lstSuggest, &TNewListBox::Click, this, &TWPSpellDlg::lstSuggestClick);
  connect(lstSuggest, &TNewListBox::Enter, this, &TWPSpellDlg::lstSuggestEnter);

  btnReplace = MakeButton(this, "&Replace", {374, 30, 120, 32}, &TAbsSpellDialog::btnReplaceClick,
                          QStyle::SP_DialogApplyButton);
  btnAdd = MakeButton(this, "&Add", {374, 69, 120, 32}, &TAbsSpellDialog::btnAddClick,
                      QStyle::SP_FileDialogNewFolder);
  btnSkip = MakeButton(this, "Skip &Once", {374, 108, 120, 32}, &TAbsSpellDialog::btnSkipClick,
                       QStyle::SP_ArrowRight);
  btnSkipAll = MakeButton(this, "Skip A&lways", {374, 148, 120, 32},
                          &TAbsSpellDialog::btnSkipAllClick, QStyle::SP_MediaSeekForward);
  btnSuggest = MakeButton(this, "&Suggest", {374, 187, 120, 32}, &TAbsSpellDialog::btnSuggestClick,
                          QStyle::SP_MessageBoxQuestion);
  btnClose = MakeButton(this, "Close", {374, 226, 120, 32}, &TAbsSpellDialog::btnCloseClick,
                        QStyle::SP_DialogCloseButton);
  // These fonts must be set before the first fit, which takes the font it finds as the designed
  // one. Being set on the controls themselves, they also stay when the form's font changes.
  for (QLabel* label : {lblFound, lblReplace, lblSuggestions}) label->setFont(SpellFormFont(13));
  for (QPushButton* button : {btnReplace, btnAdd, btnSkip, btnSkipAll, btnSuggest, btnClose})
    button->setFont(SpellFormFont(13));
  setTabOrder(edtWord, lstSuggest);
  setTabOrder(lstSuggest, btnReplace);
  // The word in question has its row to itself, up to the buttons' right edge.
  SizeToText(lblNotFound, btnReplace->geometry().right() + 1);
  FitTexts();
  NameControls();
}

void TWPSpellDlg::SetBadWord(const QString& text) {
  lblNotFound->setText(text);
  // The constructor lets this label reach x = 494, the right edge of btnReplace (374 + 120). From
  // its left edge at 146 that leaves 348 pixels, and a wider word is fitted into them.
  FitText(lblNotFound);
}

void TWPSpellDlg::ApplyLabels() {
  TAbsSpellDialog::ApplyLabels();
  const int l = Language;
  // Each row holds one caption in UTF-8 per language, indexed by the Language value.
  const auto text = [l](const TLanguageTexts& row) { return QString::fromUtf8(row[l]); };
  lblFound->setText(text(WPLabels.lblFound));
  lblReplace->setText(text(WPLabels.lblReplace));
  lblSuggestions->setText(text(WPLabels.lblSuggestions));
  btnReplace->setText(text(WPLabels.btnReplace));
  btnAdd->setText(text(WPLabels.btnAdd));
  btnSkip->setText(text(WPLabels.btnSkip));
  btnSkipAll->setText(text(WPLabels.btnSkipAll));
  btnSuggest->setText(text(WPLabels.btnSuggest));
  btnClose->setText(text(WPLabels.btnClose));
  // Translations differ in length, so the fit made for the previous captions no longer holds.
  FitTexts();
}

void TWPSpellDlg::ShowAccentIcons(TAccentSet accents) {
  // 89 is the top that lblSuggestions was made with and has to follow it if the constructor's
  // layout changes; 161 is the list height for this placement, not the 168 the list was made with.
  PlaceListBelowPanel(accents, lblSuggestions, 161, 89);
}
