#include "spell_commands.h"

#include <QAction>
#include <QFont>
#include <algorithm>
#include <exception>
#include <iterator>

#include "messages.h"
#include "program_files.h"
#include "rich_edit.h"
#include "spell_checker.h"

namespace {

struct TDictionaryRow {
  const char* DictionaryName;
  const char* UserDictionary;
};

// In menu order; Italian's user word list has two letters after "USERDCT".
constexpr TDictionaryRow kDictionaries[TSpellCommands::DictionaryCount] = {
    {"ENGLISH.DCT", "USERDCTE.DCT"}, {"BRITISH.DCT", "USERDCTB.DCT"},
    {"DUTCH.DCT", "USERDCTD.DCT"},   {"FRENCH.DCT", "USERDCTF.DCT"},
    {"GERMAN.DCT", "USERDCTG.DCT"},  {"ITALIAN.DCT", "USERDCTEI.DCT"},
    {"LEGAL.DCT", "USERDCTL.DCT"},   {"MEDICAL.DCT", "USERDCTM.DCT"},
    {"SPANISH.DCT", "USERDCTS.DCT"},
};
constexpr int kEnglish = 0;

}  // namespace

TSpellCommands::TSpellCommands(const TServices& services, TRichEdit& memo,
                               QAction* const (&dictionaryItems)[DictionaryCount],
                               const TProgramFiles& files, QWidget* window)
    : QObject(window),
      FServices(services),
      FMemo(memo),
      FFiles(files),
      FSpellDlg(new TSpellDlg(window, services)) {
  std::copy(std::begin(dictionaryItems), std::end(dictionaryItems), FDictionaryItems);
  // The editor's values, in the order of the checker's properties.
  FSpellDlg->SetAccentIcons(0);
  FSpellDlg->AutoCorrectList.clear();
  FSpellDlg->AutoShift = false;
  FSpellDlg->AutoSuggest = true;
  FSpellDlg->ConfirmAdd = true;
  FSpellDlg->SetDialogStyle(dtWordPerfect);
  FSpellDlg->DictionaryName = QStringLiteral("English.DCT");
  FSpellDlg->DictionaryPath = QStringLiteral("APPLICATIONPATH");
  FSpellDlg->SetDictionaryType(lgEnglish);
  FSpellDlg->SetExclusionList(QString());
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setBold(true);
  font.setPixelSize(13);
  FSpellDlg->SetFont(font);
  FSpellDlg->ForceModal = false;
  FSpellDlg->SetHelpContext(0);
  FSpellDlg->SetLabelLanguage(lgEnglish);
  FSpellDlg->SetSuggestions(10);
  FSpellDlg->ShowCompletedDialog = true;
  FSpellDlg->ShowGlyphs = false;
  FSpellDlg->SupportHTML = true;
  FSpellDlg->UserDictionary = FFiles.DataFolder + QStringLiteral("USERDCT.TXT");
}

QString TSpellCommands::DictionaryName() const { return FSpellDlg->DictionaryName; }

void TSpellCommands::SetDictionaryName(const QString& name) { FSpellDlg->DictionaryName = name; }

void TSpellCommands::SetDialogStyleAndLanguage(TDialogTypes style, TLanguages language) {
  FSpellDlg->SetDialogStyle(style);
  FSpellDlg->SetLabelLanguage(language);
}

void TSpellCommands::CancelCheck() { FSpellDlg->CancelCheck(); }

void TSpellCommands::SelectDictionary(int index) {
  const TDictionaryRow& row = kDictionaries[index];
  FDictionaryItems[index]->setChecked(true);
  FSpellDlg->DictionaryName = QString::fromLatin1(row.DictionaryName);
  FSpellDlg->UserDictionary = FFiles.DataFolder + QString::fromLatin1(row.UserDictionary);
  if (!FStartingUp)
    FServices.Boxes->MessageDlg(
        QStringLiteral("Exit and restart program to confirm new dictionary."), mtInformation, mbOK);
}

void TSpellCommands::mnuEnglishClick() { SelectDictionary(0); }
void TSpellCommands::mnuBritishClick() { SelectDictionary(1); }
void TSpellCommands::mnuDutchClick() { SelectDictionary(2); }
void TSpellCommands::mnuFrenchClick() { SelectDictionary(3); }
void TSpellCommands::mnuGermanClick() { SelectDictionary(4); }
void TSpellCommands::mnuItalianClick() { SelectDictionary(5); }
void TSpellCommands::mnuLegalClick() { SelectDictionary(6); }
void TSpellCommands::mnuMedicalClick() { SelectDictionary(7); }
void TSpellCommands::mnuSpanishClick() { SelectDictionary(8); }

void TSpellCommands::ShowAvailableDictionaries() {
  for (int i = 0; i < DictionaryCount; ++i)
    if (PathExists(FFiles.ExeFolder + QString::fromLatin1(kDictionaries[i].DictionaryName)))
      FDictionaryItems[i]->setVisible(true);
}

void TSpellCommands::ConfirmStartupDictionary() {
  const QString name = FSpellDlg->DictionaryName;
  if (!PathExists(FFiles.ExeFolder + name)) {
    FServices.Boxes->MessageDlg("Unable to locate specified " + name + ".     ", mtWarning, mbOK);
    if (PathExists(FFiles.ExeFolder +
                   QString::fromLatin1(kDictionaries[kEnglish].DictionaryName))) {
      FServices.Boxes->MessageDlg(QStringLiteral("Defaulting to ENGLISH.DCT.     "), mtInformation,
                                  mbOK);
      mnuEnglishClick();
    } else {
      FServices.Boxes->MessageDlg(QStringLiteral("Spell check unavailable.     "), mtWarning, mbOK);
    }
    return;
  }
  for (int i = 0; i < DictionaryCount; ++i)
    if (name == QLatin1String(kDictionaries[i].DictionaryName)) return SelectDictionary(i);
  mnuEnglishClick();
}

void TSpellCommands::mnuSpellCheckClick() {
  if (!PathExists(FFiles.ExeFolder + FSpellDlg->DictionaryName)) {
    FServices.Boxes->MessageDlg(
        QStringLiteral("Spell check unavailable, check dictionary location."), mtWarning, mbOK);
    return;
  }
  FSpellDlg->SetCaption(QStringLiteral("Kelvo98") + QStringLiteral(" Spell Checker"));
  // Every check ends by writing the user word list. When the folder cannot be
  // made, that write reports why.
  FFiles.MakeDataFolder();
  try {
    FSpellDlg->CheckEdit(&FMemo);
  } catch (const std::exception& e) {
    // A damaged or unreadable dictionary stops the command with its own text.
    FServices.Boxes->MessageDlg(QString::fromStdString(e.what()), mtError, mbOK);
  }
}

void TSpellCommands::SpeedButtonSpellClick() { mnuSpellCheckClick(); }
