/*
 * Builds the find dialog and, from the same constructor with a flag, the replace dialog. A click
 * on an action button goes through Press, which notes the button in FButton and then calls the
 * owner's callback; the owner reads the texts and Options() back from the dialog while it stays
 * open. UpdateButtons keeps the action buttons disabled as long as the search text is empty.
 */
#include "find_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFindDialog::TFindDialog(QWidget* parent) : TFindDialog(parent, false) {}

// Without `withReplace` the three replace controls stay null, so code shared by both dialogs has
// to test them before use.
TFindDialog::TFindDialog(QWidget* parent, bool withReplace) : QDialog(parent) {
  setWindowTitle(withReplace ? tr("Replace") : tr("Find"));
  setModal(false);
  setSizeGripEnabled(false);

  auto* fields = new QGridLayout;
  edtFindWhat = new QLineEdit(this);
  auto* findLabel = new QLabel(tr("Fi&nd what:"), this);
  findLabel->setBuddy(edtFindWhat);
  fields->addWidget(findLabel, 0, 0);
  fields->addWidget(edtFindWhat, 0, 1);
  if (withReplace) {
    edtReplaceWith = new QLineEdit(this);
    auto* replaceLabel = new QLabel(tr("Re&place with:"), this);
    replaceLabel->setBuddy(edtReplaceWith);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(edtReplaceWith, 1, 1);
  }
  chkWholeWord = new QCheckBox(tr("Match &whole word only"), this);
  chkMatchCase = new QCheckBox(tr("Match &case"), this);

  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addSpacing(8);
  left->addWidget(chkWholeWord);
  left->addWidget(chkMatchCase);
  left->addStretch();

  btnFindNext = new QPushButton(tr("&Find Next"), this);
  btnFindNext->setDefault(true);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnFindNext);
  if (withReplace) {
    btnReplace = new QPushButton(tr("&Replace"), this);
    btnReplaceAll = new QPushButton(tr("Replace &All"), this);
    buttons->addWidget(btnReplace);
    buttons->addWidget(btnReplaceAll);
  }
  btnCancel = new QPushButton(tr("Cancel"), this);
  buttons->addWidget(btnCancel);
  buttons->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  // textChanged also fires for text set by code, so SetFindText updates the buttons too;
  // textEdited would report typing only.
  connect(edtFindWhat, &QLineEdit::textChanged, this, &TFindDialog::UpdateButtons);
  connect(btnFindNext, &QPushButton::clicked, this, [this] { Press(frFindNext); });
  if (withReplace) {
    connect(btnReplace, &QPushButton::clicked, this, [this] { Press(frReplace); });
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { Press(frReplaceAll); });
  }
  connect(btnCancel, &QPushButton::clicked, this, &TFindDialog::CloseDialog);
  // The field starts empty and has sent no signal yet, so the buttons are disabled by hand.
  UpdateButtons();
}

QString TFindDialog::FindText() const { return edtFindWhat->text(); }

void TFindDialog::SetFindText(const QString& text) { edtFindWhat->setText(text); }

void TFindDialog::SetOptions(TFindOptions options) {
  chkMatchCase->setChecked(options & frMatchCase);
  chkWholeWord->setChecked(options & frWholeWord);
}

// Joins the last button with the boxes as they stand now: Replace All with Match case checked
// gives 16 | 1 = 17. Before the first press the button part is frFindNext.
TFindOptions TFindDialog::Options() const {
  TFindOptions options = FButton;
  if (chkMatchCase->isChecked()) options |= frMatchCase;
  if (chkWholeWord->isChecked()) options |= frWholeWord;
  return options;
}

// Also serves a dialog that is already open behind other windows. With the old text selected,
// typing replaces it.
void TFindDialog::Execute() {
  show();
  raise();
  activateWindow();
  edtFindWhat->setFocus();
  edtFindWhat->selectAll();
}

// FButton is set before the callback, because the owner calls Options() from inside it. An empty
// search text raises nothing, whatever state the buttons are in.
void TFindDialog::Press(TFindOption button) {
  if (FindText().isEmpty()) return;
  FButton = button;
  // OnReplace belongs to the derived class; in a plain find dialog the cast gives null and nothing
  // is raised.
  if (button == frFindNext) {
    if (OnFind) OnFind();
  } else if (auto* replace = qobject_cast<TReplaceDialog*>(this); replace && replace->OnReplace) {
    replace->OnReplace();
  }
}

void TFindDialog::UpdateButtons() {
  const bool hasText = !FindText().isEmpty();
  for (auto* button : {btnFindNext, btnReplace, btnReplaceAll})
    if (button) button->setEnabled(hasText);
}

TReplaceDialog::TReplaceDialog(QWidget* parent) : TFindDialog(parent, true) {}

// edtReplaceWith is not null here, since the constructor above passes true.
QString TReplaceDialog::ReplaceText() const { return edtReplaceWith->text(); }

void TReplaceDialog::SetReplaceText(const QString& text) { edtReplaceWith->setText(text); }
