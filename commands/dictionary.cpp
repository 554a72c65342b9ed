// The Dictionary menu and the Spell Check command.
#include <QAction>
#include <QToolButton>
#include <exception>

#include "Spell32.h"
#include "application.h"
#include "kelvo98u1.h"
#include "messages.h"
#include "richedit.h"

namespace {

// One dictionary choice: a menu item and the two file names it stands for. Item is a pointer to a
// member, so the table can be constant and meets a window only in this->*row.Item. A row's index
// is also the number its click handler passes to SelectDictionary, so adding or moving a row means
// changing the handlers too.
struct TDictionaryRow {
  QAction* TMainKelvo98::*Item;
  const char* DictionaryName;
  const char* UserDictionary;
};

// In menu order; Italian's user word list has two letters after "USERDCT".
const TDictionaryRow kDictionaries[] = {
    {&TMainKelvo98::mnuEnglish, "ENGLISH.DCT", "USERDCTE.DCT"},
    {&TMainKelvo98::mnuBritish, "BRITISH.DCT", "USERDCTB.DCT"},
    {&TMainKelvo98::mnuDutch, "DUTCH.DCT", "USERDCTD.DCT"},
    {&TMainKelvo98::mnuFrench, "FRENCH.DCT", "USERDCTF.DCT"},
    {&TMainKelvo98::mnuGerman, "GERMAN.DCT", "USERDCTG.DCT"},
    {&TMainKelvo98::mnuItalian, "ITALIAN.DCT", "USERDCTEI.DCT"},
    {&TMainKelvo98::mnuLegal, "LEGAL.DCT", "USERDCTL.DCT"},
    {&TMainKelvo98::mnuMedical, "MEDICAL.DCT", "USERDCTM.DCT"},
    {&TMainKelvo98::mnuSpanish, "SPANISH.DCT", "USERDCTS.DCT"},
};

}  // namespace

// Creates the checker with its starting properties, then wires the menu. It must run before the
// other methods here that use SpellDlg, as they do not test the pointer.
void TMainKelvo98::SetupDictionaryMenu() {
  SpellDlg = new TSpellDlg(this, FServices);
  // The editor's values, in the order of the checker's property table.
  SpellDlg->SetAccentIcons(0);
  SpellDlg->AutoCorrectList.clear();
  SpellDlg->AutoShift = false;
  SpellDlg->AutoSuggest = true;
  SpellDlg->ConfirmAdd = true;
  SpellDlg->SetDialogStyle(dtWordPerfect);
  // A start value: SelectDictionary replaces this name and the user word list set below.
  SpellDlg->DictionaryName = QStringLiteral("English.DCT");
  SpellDlg->DictionaryPath = QStringLiteral("APPLICATIONPATH");
  SpellDlg->SetDictionaryType(lgEnglish);
  SpellDlg->SetExclusionList(QString());
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setBold(true);
  font.setPixelSize(13);
  SpellDlg->SetFont(font);
  SpellDlg->ForceModal = false;
  SpellDlg->SetHelpContext(0);
  SpellDlg->SetLabelLanguage(lgEnglish);
  SpellDlg->SetSuggestions(10);
  SpellDlg->ShowCompletedDialog = true;
  SpellDlg->ShowGlyphs = false;
  SpellDlg->SupportHTML = true;
  SpellDlg->UserDictionary = QStringLiteral("USERDCT.TXT");

  void (TMainKelvo98::*const handlers[])() = {
      &TMainKelvo98::mnuEnglishClick, &TMainKelvo98::mnuBritishClick,
      &TMainKelvo98::mnuDutchClick,   &TMainKelvo98::mnuFrenchClick,
      &TMainKelvo98::mnuGermanClick,  &TMainKelvo98::mnuItalianClick,
      &TMainKelvo98::mnuLegalClick,   &TMainKelvo98::mnuMedicalClick,
      &TMainKelvo98::mnuSpanishClick};
  // Row i of kDictionaries is paired with handlers[i], so both lists keep one order and 9 entries.
  for (int i = 0; i < 9; ++i)
    connect(this->*kDictionaries[i].Item, &QAction::triggered, this, handlers[i]);
  connect(mnuSpellCheck, &QAction::triggered, this, &TMainKelvo98::mnuSpellCheckClick);
  connect(SpeedButtonSpell, &QToolButton::clicked, this, &TMainKelvo98::SpeedButtonSpellClick);
}

// The index is a row of kDictionaries, 0 to 8, and is not checked. Marking the item emits toggled,
// not the triggered signal that the handlers listen to, so this does not call itself again.
void TMainKelvo98::SelectDictionary(int index) {
  const TDictionaryRow& row = kDictionaries[index];
  (this->*row.Item)->setChecked(true);
  SpellDlg->DictionaryName = QString::fromLatin1(row.DictionaryName);
  SpellDlg->UserDictionary = QString::fromLatin1(row.UserDictionary);
  // A choice made while StartingUp is set shows no restart message.
  if (!StartingUp)
    FServices.Boxes->MessageDlg(
        QStringLiteral("Exit and restart program to confirm new dictionary."), mtInformation, mbOK);
}

void TMainKelvo98::mnuEnglishClick() { SelectDictionary(0); }
void TMainKelvo98::mnuBritishClick() { SelectDictionary(1); }
void TMainKelvo98::mnuDutchClick() { SelectDictionary(2); }
void TMainKelvo98::mnuFrenchClick() { SelectDictionary(3); }
void TMainKelvo98::mnuGermanClick() { SelectDictionary(4); }
void TMainKelvo98::mnuItalianClick() { SelectDictionary(5); }
void TMainKelvo98::mnuLegalClick() { SelectDictionary(6); }
void TMainKelvo98::mnuMedicalClick() { SelectDictionary(7); }
void TMainKelvo98::mnuSpanishClick() { SelectDictionary(8); }

// Shows the items whose dictionary file is in ExeFolder. It hides none: an item without a file
// keeps the visibility it had.
void TMainKelvo98::ShowAvailableDictionaries() {
  for (const TDictionaryRow& row : kDictionaries)
    if (PathExists(ExeFolder + QString::fromLatin1(row.DictionaryName)))
      (this->*row.Item)->setVisible(true);
}

// Settles the dictionary named in SpellDlg. If its file is missing, English is taken when
// ENGLISH.DCT exists; otherwise the names stay as they are, and mnuSpellCheckClick tests for the
// file again.
void TMainKelvo98::ConfirmStartupDictionary() {
  const QString name = SpellDlg->DictionaryName;
  if (!PathExists(ExeFolder + name)) {
    FServices.Boxes->MessageDlg("Unable to locate specified " + name + ".     ", mtWarning, mbOK);
    if (PathExists(ExeFolder + QStringLiteral("ENGLISH.DCT"))) {
      FServices.Boxes->MessageDlg(QStringLiteral("Defaulting to ENGLISH.DCT.     "), mtInformation,
                                  mbOK);
      mnuEnglishClick();
    } else {
      FServices.Boxes->MessageDlg(QStringLiteral("Spell check unavailable.     "), mtWarning, mbOK);
    }
    return;
  }
  // The comparison minds case: "English.DCT", the name from SetupDictionaryMenu, matches no row
  // and falls through to mnuEnglishClick, which sets "ENGLISH.DCT".
  for (int i = 0; i < 9; ++i)
    if (name == QLatin1String(kDictionaries[i].DictionaryName)) return SelectDictionary(i);
  mnuEnglishClick();
}

void TMainKelvo98::mnuSpellCheckClick() {
  if (!PathExists(ExeFolder + SpellDlg->DictionaryName)) {
    FServices.Boxes->MessageDlg(
        QStringLiteral("Spell check unavailable, check dictionary location."), mtWarning, mbOK);
    return;
  }
  SpellDlg->SetCaption(QStringLiteral("Kelvo98") + QStringLiteral(" Spell Checker"));
  // Qt does not support exceptions that leave a slot, so one from the check has to end here.
  try {
    SpellDlg->CheckEdit(MainMemo);
  } catch (const std::exception& e) {
    // A damaged or unreadable dictionary stops the command with its own text.
    FServices.Boxes->MessageDlg(QString::fromStdString(e.what()), mtError, mbOK);
  }
}

void TMainKelvo98::SpeedButtonSpellClick() { mnuSpellCheckClick(); }
