/*
 * Builds a fixed-size spelling dialog and supplies its texts in the chosen language. The
 * constructor lays out the controls with English texts, and ApplyLabels later replaces those from
 * MSLabels. Most working buttons run click handlers of TAbsSpellDialog, which also holds the
 * action that the checker's loop waits on. Help is handled here and leaves as a signal.
 */
#include "msword_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TMSSpellDlg::TMSSpellDlg(QWidget* owner, const TServices& services,
                         const std::optional<QFont>& formFont)
    : TAbsSpellDialog(owner, services, formFont) {
  setObjectName("MSSpellDlg");
  setWindowTitle("Spelling");
  SetDesignFont(SpellFormFont(11));
  // Only a starting place: TSpellDlg::ShowDialog keeps y at first but centres x, so a screen 1920
  // wide gives 960 - 256 = 704.
  move(196, 235);
  // The right-hand controls end at x = 502 (119 + 383 and 408 + 94), which leaves a margin of 10.
  setFixedSize(512, 242);

  lblFound = MakeLabel(this, "Not in Dictionary:", {5, 10, 100, 13});
  // Plain text keeps a label text that looks like markup from being rendered as rich text.
  lblFound->setTextFormat(Qt::PlainText);
  edtCurWord = new TEnterEdit(this);
  edtCurWord->setGeometry(119, 8, 383, 20);
  edtCurWord->setReadOnly(true);
  // A placeholder until SetBadWord puts the current word here.
  edtCurWord->setText("BadWord");
  // The word's field is read out with its label, whatever the label says.
  lblFound->setBuddy(edtCurWord);
  lblReplace = MakeLabel(this, "Change &To:", {5, 37, 92, 28}, Qt::AlignLeft | Qt::AlignTop);
  // The rectangles stack without overlap: the first ends at y = 54, the third spans 56 to 79, and
  // the second starts at 81.
  MakeWordControls(this, {119, 34, 177, 20}, {119, 81, 177, 113}, 13, {120, 56, 177, 23},
                   {2, 23, 44, 65, 86, 133, 154}, {20, 19});
  edtWord->setText("edtWord");
  lblReplace->setBuddy(edtWord);
  lblSuggestions = MakeLabel(this, "Suggestio&ns:", {5, 72, 100, 33}, Qt::AlignLeft | Qt::AlignTop);
  lblSuggestions->setBuddy(lstSuggest);

  btnSkip = MakeButton(this, "&Ignore", {304, 56, 94, 26}, &TAbsSpellDialog::btnSkipClick,
                       QStyle::SP_ArrowRight);
  btnSkipAll = MakeButton(this, "I&gnore All", {408, 56, 94, 26}, &TAbsSpellDialog::btnSkipAllClick,
                          QStyle::SP_MediaSeekForward);
  btnReplace = MakeButton(this, "&Change", {304, 96, 94, 26}, &TAbsSpellDialog::btnReplaceClick,
                          QStyle::SP_DialogApplyButton);
  btnReplaceAll = MakeButton(this, "&Change All", {408, 96, 94, 26},
                             &TAbsSpellDialog::btnReplaceAllClick, QStyle::SP_DialogYesButton);
  btnAdd = MakeButton(this, "&Add", {304, 136, 94, 26}, &TAbsSpellDialog::btnAddClick,
                      QStyle::SP_FileDialogNewFolder);
  btnSuggest = MakeButton(this, "&Suggest", {408, 136, 94, 26}, &TAbsSpellDialog::btnSuggestClick,
                          QStyle::SP_MessageBoxQuestion);
  btnAutoCorrect =
      MakeButton(this, "AutoCorrect", {8, 208, 97, 26}, nullptr, QStyle::SP_BrowserReload);
  btnOptions = MakeButton(this, "&Options...", {112, 208, 89, 26}, nullptr,
                          QStyle::SP_FileDialogDetailedView);
  btnUndo = MakeButton(this, "Undo Last", {208, 208, 89, 26}, nullptr, QStyle::SP_ArrowBack);
  // These three have no click handler, so they stay disabled.
  for (QPushButton* button : {btnAutoCorrect, btnOptions, btnUndo}) button->setEnabled(false);
  btnClose = MakeButton(this, "Cancel", {304, 208, 94, 25}, &TAbsSpellDialog::btnCloseClick,
                        QStyle::SP_DialogCancelButton);
  // No handler is passed because btnHelpClick belongs to this class, and a pointer to a derived
  // class's member does not convert to one of TAbsSpellDialog. It is connected separately below.
  btnHelp = MakeButton(this, "Help", {408, 208, 94, 26}, nullptr, QStyle::SP_DialogHelpButton);
  connect(btnHelp, &QPushButton::clicked, this, &TMSSpellDlg::btnHelpClick);
  // Labels and buttons keep the form's designed font whatever font the form
  // is given later; the two labels two lines high may use both.
  for (QLabel* label : findChildren<QLabel*>()) label->setFont(SpellFormFont(11));
  // findChildren sees only controls that already exist, so a button created after this loop would
  // miss the font.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setFont(SpellFormFont(11));
  lblReplace->setWordWrap(true);
  lblSuggestions->setWordWrap(true);
  // Comes after the fonts and word wrap are set, and is repeated in ApplyLabels once the texts
  // change.
  FitTexts();
  NameControls();
}

void TMSSpellDlg::btnHelpClick() {
  // A context of 0 means no help topic, and the click then does nothing.
  if (HelpContext != 0) emit HelpRequested(HelpContext);
}

void TMSSpellDlg::ApplyLabels() {
  // The base runs first, so the texts set below win wherever both set the same control.
  TAbsSpellDialog::ApplyLabels();
  const int l = Language;
  // Each row holds one UTF-8 text per language, so Language must be a valid index into it.
  const auto text = [l](const TLanguageTexts& row) { return QString::fromUtf8(row[l]); };
  lblFound->setText(text(MSLabels.lblFound));
  lblReplace->setText(text(MSLabels.lblReplace));
  lblSuggestions->setText(text(MSLabels.lblSuggestions));
  btnReplace->setText(text(MSLabels.btnReplace));
  btnReplaceAll->setText(text(MSLabels.btnReplaceAll));
  btnAdd->setText(text(MSLabels.btnAdd));
  btnSkip->setText(text(MSLabels.btnSkip));
  btnSkipAll->setText(text(MSLabels.btnSkipAll));
  btnSuggest->setText(text(MSLabels.btnSuggest));
  btnClose->setText(text(MSLabels.btnClose));
  btnAutoCorrect->setText(text(MSLabels.btnAutoCorrect));
  btnOptions->setText(text(MSLabels.btnOptions));
  btnUndo->setText(text(MSLabels.btnUndo));
  btnHelp->setText(text(MSLabels.btnHelp));
  FitTexts();
}

void TMSSpellDlg::ShowAccentIcons(TAccentSet accents) {
  // The 72 matches the top that the constructor gives lblSuggestions.
  PlaceListBelowPanel(accents, lblSuggestions, 137, 72);
}
