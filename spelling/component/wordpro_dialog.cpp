/*
 * Lays out a low strip whose controls sit on one raised panel, with the base class's handlers
 * behind its buttons. The edit holds the word, so lblFound tells its state: edtWordExit looks the
 * typed text up when the edit is left and switches the caption between the in-question and
 * not-found texts. ApplyLabels and ShowAccentIcons adapt the finished strip to a language and its
 * accents.
 */
#include "wordpro_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "accessible_names.h"
#include "dictionary_access.h"

TW96SpellDlg::TW96SpellDlg(QWidget* owner, const TServices& services,
                           const std::optional<QFont>& formFont)
    : TAbsSpellDialog(owner, services, formFont) {
  setObjectName("W96SpellDlg");
  // setWindowFlags replaces the whole set, so Qt::Dialog is given again to keep this a window of
  // its own; the frameless flag takes away the title bar.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle("Spelling");
  SetDesignFont(SpellFormFont(12, false));
  move(52, 109);
  setFixedSize(627, 89);

  Panel1 = new QFrame(this);
  Panel1->setGeometry(0, 0, 627, 89);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  // Stands in for btnSuggest, which this constructor does not make, and runs the same handler.
  SpeedButton1 = new QToolButton(Panel1);
  SpeedButton1->setGeometry(5, 8, 25, 25);
  SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  connect(SpeedButton1, &QToolButton::clicked, this, &TAbsSpellDialog::btnSuggestClick);
  // Siblings made later are drawn on top, so the black badge must come before lblSpellChk, whose
  // transparent background lets it show through.
  auto* Shape1 = new QFrame(Panel1);
  Shape1->setGeometry(29, 8, 73, 25);
  Shape1->setStyleSheet("background: black; border: 1px solid white;");
  lblSpellChk = MakeLabel(Panel1, "Spell Check", {28, 14, 73, 13}, Qt::AlignCenter);
  lblSpellChk->setStyleSheet("color: white; background: transparent;");
  lblFound = MakeLabel(Panel1, "&Word in Question:", {6, 40, 85, 13});
  MakeWordControls(Panel1, {6, 58, 118, 23}, {127, 9, 177, 48}, 13, {127, 58, 177, 23},
                   {2, 23, 44, 65, 86, 133, 154}, {20, 19});
  lblFound->setBuddy(edtWord);
  edtWord->setText("edtWord");
  connect(edtWord, &TEnterEdit::Exit, this, &TW96SpellDlg::edtWordExit);

  // Both frames are made before the four buttons that stand on them; made later, they would cover
  // the buttons and take their clicks.
  auto* Shape2 = new QFrame(Panel1);
  Shape2->setGeometry(309, 11, 192, 64);
  Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* Panel2 = new QFrame(Panel1);
  Panel2->setGeometry(310, 12, 191, 63);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  btnReplaceAll = MakeButton(Panel1, "Replace All", {314, 16, 89, 26},
                             &TAbsSpellDialog::btnReplaceAllClick, QStyle::SP_DialogYesButton);
  btnReplace = MakeButton(Panel1, "&Replace", {407, 16, 89, 26}, &TAbsSpellDialog::btnReplaceClick,
                          QStyle::SP_DialogApplyButton);
  btnAdd = MakeButton(Panel1, "&Add", {509, 16, 113, 26}, &TAbsSpellDialog::btnAddClick,
                      QStyle::SP_FileDialogNewFolder);
  btnSkipAll = MakeButton(Panel1, "S&kip All", {314, 45, 89, 26}, &TAbsSpellDialog::btnSkipAllClick,
                          QStyle::SP_MediaSeekForward);
  btnSkip = MakeButton(Panel1, "Skip &Once", {407, 45, 89, 26}, &TAbsSpellDialog::btnSkipClick,
                       QStyle::SP_ArrowRight);
  btnClose = MakeButton(Panel1, "Close", {509, 45, 113, 26}, &TAbsSpellDialog::btnCloseClick,
                        QStyle::SP_DialogCloseButton);
  // Labels and buttons keep the form's designed font whatever font the form
  // is given later.
  for (QLabel* label : findChildren<QLabel*>()) label->setFont(SpellFormFont(12, false));
  // findChildren searches at every depth and so reaches the buttons inside Panel1. Tool buttons
  // are not QPushButtons and are left out.
  for (QPushButton* button : findChildren<QPushButton*>())
    button->setFont(SpellFormFont(12, false));
  FitTexts();
  NameControls();
}

void TW96SpellDlg::ApplyLabels() {
  TAbsSpellDialog::ApplyLabels();
  const int l = Language;
  const auto text = [l](const TLanguageTexts& row) { return QString::fromUtf8(row[l]); };
  lblSpellChk->setText(text(W96Labels.lblSpellChk));
  // Puts the in-question caption back even where edtWordExit had set the not-found one.
  lblFound->setText(text(W96Labels.lblFound));
  btnReplace->setText(text(W96Labels.btnReplace));
  btnReplaceAll->setText(text(W96Labels.btnReplaceAll));
  btnAdd->setText(text(W96Labels.btnAdd));
  btnSkip->setText(text(W96Labels.btnSkip));
  btnSkipAll->setText(text(W96Labels.btnSkipAll));
  btnClose->setText(text(W96Labels.btnClose));
  FitTexts();
}

void TW96SpellDlg::NameControls() {
  // Neither shows a caption here: they take the MS Word style's words for the
  // same controls.
  lstSuggest->setAccessibleName(
      SpokenCaption(QString::fromUtf8(MSLabels.lblSuggestions[Language])));
  SpeedButton1->setAccessibleName(SpokenCaption(QString::fromUtf8(MSLabels.btnSuggest[Language])));
}

void TW96SpellDlg::ShowAccentIcons(TAccentSet accents) {
  lstSuggest->setGeometry(lstSuggest->x(), lstSuggest->y(), lstSuggest->width(), 48);
  pnlIcons->hide();
  // Only the Spanish bit brings up the accent panel. Other sets give its room to the list: 48 + 23
  // = 71 pixels from y = 9 end at 80, about where the panel (58 + 23) would.
  if (accents & AccentBit(acSpanish))
    pnlIcons->show();
  else
    lstSuggest->setGeometry(lstSuggest->x(), lstSuggest->y(), lstSuggest->width(),
                            48 + pnlIcons->height());
}

void TW96SpellDlg::edtWordExit() {
  // Focus that went to a push button means the user has already chosen; going on could move it to
  // btnReplace. With a tool button, or with no focus widget at all, the cast gives null and the
  // check runs.
  if (qobject_cast<QPushButton*>(QApplication::focusWidget())) return;
  // Stays false when the lookup throws, since Guarded reports the error and returns; the caption
  // then says not found.
  bool valid = false;
  Guarded([this, &valid] { valid = DictionaryIsValidText(edtWord->text()); });
  if (valid) {
    lblFound->setText(QString::fromUtf8(W96Labels.lblFound[Language]));
    // An accepted word leads on to Replace; otherwise the focus stays where the user took it.
    btnReplace->setFocus();
  } else {
    lblFound->setText(QString::fromUtf8(W96Labels.lblNotFound[Language]));
  }
  // The two captions differ in length and share one place, 85 pixels wide as designed.
  FitText(lblFound);
}
