/*
 * Keeps the choice of dictionary and runs the spell check. One table drives the menu: a row's
 * number is also its item's place in FDictionaryItems and the argument its click handler gives to
 * SelectDictionary, so the three must stay in step. The constructor makes hidden items and sets up
 * the dialog; at start-up ShowAvailableDictionaries reveals the items whose file is there, then
 * ConfirmStartupDictionary settles the name already stored. The checker's own DictionaryName holds
 * the current choice, and the spell check command looks for that file again before it starts.
 */
#include "spell_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QFont>
#include <exception>

#include "command_action.h"
#include "messages.h"
#include "program_files.h"
#include "rich_edit.h"
#include "spell_checker.h"

namespace {

struct TDictionaryRow {
  const char* DictionaryName;
  const char* UserDictionary;
  const char* ItemName;
  const char* Caption;
  const char* Hint;
  // A member pointer lets the constructor connect the items in one loop. The handler must select
  // the row it stands in, because it names that row by a number of its own.
  void (TSpellCommands::*Handler)();
};

// In menu order; Italian's user word list has two letters after "USERDCT".
const TDictionaryRow kDictionaries[TSpellCommands::DictionaryCount] = {
    {"ENGLISH.DCT", "USERDCTE.DCT", "mnuEnglish", "&English", "English language dictionary",
     &TSpellCommands::mnuEnglishClick},
    {"BRITISH.DCT", "USERDCTB.DCT", "mnuBritish", "&British", "British language dictionary",
     &TSpellCommands::mnuBritishClick},
    {"DUTCH.DCT", "USERDCTD.DCT", "mnuDutch", "&Dutch", "Dutch language dictionary",
     &TSpellCommands::mnuDutchClick},
    {"FRENCH.DCT", "USERDCTF.DCT", "mnuFrench", "&French", "French language dictionary",
     &TSpellCommands::mnuFrenchClick},
    {"GERMAN.DCT", "USERDCTG.DCT", "mnuGerman", "&German", "German language dictionary",
     &TSpellCommands::mnuGermanClick},
    {"ITALIAN.DCT", "USERDCTEI.DCT", "mnuItalian", "&Italian", "Italian language dictionary",
     &TSpellCommands::mnuItalianClick},
    {"LEGAL.DCT", "USERDCTL.DCT", "mnuLegal", "&Legal", "Legal dictionary",
     &TSpellCommands::mnuLegalClick},
    {"MEDICAL.DCT", "USERDCTM.DCT", "mnuMedical", "&Medical", "Medical dictionary",
     &TSpellCommands::mnuMedicalClick},
    {"SPANISH.DCT", "USERDCTS.DCT", "mnuSpanish", "&Spanish", "Spanish language dictionary",
     &TSpellCommands::mnuSpanishClick},
};
// The fallback's row. mnuEnglishClick passes the same number as a literal, so moving English in
// the table means changing both.
constexpr int kEnglish = 0;

// Dictionaries are found in any letter case: their names are spelled in
// capitals, while a copy may be in lower case. The checker opens the file found.
bool DictionaryFound(const QString& folder, const QString& name) {
  return !FindFileAnyCase(folder, name).isEmpty();
}

}  // namespace

// The window owns this object and the dialog, so neither is deleted here. The memo is held by
// reference and has to outlive this object, while services and files are kept as copies.
TSpellCommands::TSpellCommands(const TServices& services, TRichEdit& memo,
                               const TProgramFiles& files, QWidget* window)
    : QObject(window),
      FServices(services),
      FMemo(memo),
      FFiles(files),
      FSpellDlg(new TSpellDlg(window, services)),
      FSpellCheck(NewCommand(this, "mnuSpellCheck", QStringLiteral("&Spell Check..."), {Qt::Key_F7},
                             QStringLiteral("Check for spelling errors in text"))) {
  connect(FSpellCheck, &QAction::triggered, this, &TSpellCommands::mnuSpellCheckClick);
  // One dictionary is checked at a time; an item shows once its file is found.
  auto* dictionaries = new QActionGroup(this);
  // Checking one item clears the mark of the one before, which is why SelectDictionary sets a
  // single mark and clears none.
  dictionaries->setExclusive(true);
  for (int i = 0; i < DictionaryCount; ++i) {
    const TDictionaryRow& row = kDictionaries[i];
    QAction* item = NewCheckCommand(dictionaries, row.ItemName, QString::fromLatin1(row.Caption),
                                    false, QString::fromLatin1(row.Hint));
    item->setVisible(false);
    dictionaries->addAction(item);
    // A click emits triggered, but setChecked does not, so SelectDictionary can set the mark
    // without its handler being called again.
    connect(item, &QAction::triggered, this, row.Handler);
    FDictionaryItems[i] = item;
  }
  // The editor's values, in the order of the checker's properties.
  FSpellDlg->SetAccentIcons(0);
  FSpellDlg->AutoCorrectList.clear();
  FSpellDlg->AutoShift = false;
  FSpellDlg->AutoSuggest = true;
  FSpellDlg->ConfirmAdd = true;
  FSpellDlg->SetDialogStyle(dtWordPerfect);
  // This spelling differs from the table's "ENGLISH.DCT". If it is still set at start-up, the file
  // is found in any letter case, no row matches exactly, and ConfirmStartupDictionary reaches
  // English through its last line.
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
  // Stands until SelectDictionary puts a dictionary's own list in its place. The name is joined on
  // without a separator, so DataFolder has to end in one.
  FSpellDlg->UserDictionary = FFiles.DataFolder + QStringLiteral("USERDCT.TXT");
}

QString TSpellCommands::DictionaryName() const { return FSpellDlg->DictionaryName; }

// Changes the checker's name alone: no item is checked and the user word list stays as it was.
// ConfirmStartupDictionary, called afterwards, brings those into line.
void TSpellCommands::SetDictionaryName(const QString& name) { FSpellDlg->DictionaryName = name; }

void TSpellCommands::SetDialogStyleAndLanguage(TDialogTypes style, TLanguages language) {
  FSpellDlg->SetDialogStyle(style);
  FSpellDlg->SetLabelLanguage(language);
}

void TSpellCommands::CancelCheck() { FSpellDlg->CancelCheck(); }

// The index is not checked and must be from 0 to DictionaryCount - 1. For example, 2 checks Dutch
// and takes DUTCH.DCT with USERDCTD.DCT.
void TSpellCommands::SelectDictionary(int index) {
  const TDictionaryRow& row = kDictionaries[index];
  FDictionaryItems[index]->setChecked(true);
  FSpellDlg->DictionaryName = QString::fromLatin1(row.DictionaryName);
  FSpellDlg->UserDictionary = FFiles.DataFolder + QString::fromLatin1(row.UserDictionary);
  if (!FStartingUp)
    FServices.Boxes->MessageDlg(
        QStringLiteral("Exit and restart program to confirm new dictionary."), mtInformation, mbOK);
}

// The numbers in these handlers are rows of kDictionaries; reordering the table without them would
// make an item select another language.
void TSpellCommands::mnuEnglishClick() { SelectDictionary(0); }
void TSpellCommands::mnuBritishClick() { SelectDictionary(1); }
void TSpellCommands::mnuDutchClick() { SelectDictionary(2); }
void TSpellCommands::mnuFrenchClick() { SelectDictionary(3); }
void TSpellCommands::mnuGermanClick() { SelectDictionary(4); }
void TSpellCommands::mnuItalianClick() { SelectDictionary(5); }
void TSpellCommands::mnuLegalClick() { SelectDictionary(6); }
void TSpellCommands::mnuMedicalClick() { SelectDictionary(7); }
void TSpellCommands::mnuSpanishClick() { SelectDictionary(8); }

// Items are only ever revealed here, never hidden again, so this relies on the constructor having
// hidden them.
void TSpellCommands::ShowAvailableDictionaries() {
  for (int i = 0; i < DictionaryCount; ++i)
    if (DictionaryFound(FFiles.ExeFolder, QString::fromLatin1(kDictionaries[i].DictionaryName)))
      FDictionaryItems[i]->setVisible(true);
}

void TSpellCommands::ConfirmStartupDictionary() {
  const QString name = FSpellDlg->DictionaryName;
  if (!DictionaryFound(FFiles.ExeFolder, name)) {
    FServices.Boxes->MessageDlg("Unable to locate specified " + name + ".     ", mtWarning, mbOK);
    if (DictionaryFound(FFiles.ExeFolder,
                        QString::fromLatin1(kDictionaries[kEnglish].DictionaryName))) {
      FServices.Boxes->MessageDlg(QStringLiteral("Defaulting to ENGLISH.DCT.     "), mtInformation,
                                  mbOK);
      mnuEnglishClick();
    } else {
      // The missing name stays set and no item gets a mark, so a later spell check stops at its
      // own test for the file.
      FServices.Boxes->MessageDlg(QStringLiteral("Spell check unavailable.     "), mtWarning, mbOK);
    }
    return;
  }
  // The comparison is exact, letter case included, unlike the search for the file.
  for (int i = 0; i < DictionaryCount; ++i)
    if (name == QLatin1String(kDictionaries[i].DictionaryName)) return SelectDictionary(i);
  // The file is there but its name is not spelled as in any row, so English replaces it.
  mnuEnglishClick();
}

void TSpellCommands::mnuSpellCheckClick() {
  // Tested at each use, since start-up may have left a missing name in place and the file can go
  // away while the program runs.
  if (!DictionaryFound(FFiles.ExeFolder, FSpellDlg->DictionaryName)) {
    FServices.Boxes->MessageDlg(
        QStringLiteral("Spell check unavailable, check dictionary location."), mtWarning, mbOK);
    return;
  }
  FSpellDlg->SetCaption(QStringLiteral("Kelvo98") + QStringLiteral(" Spell Checker"));
  // Every check ends by writing the user word list. When the folder cannot be
  // made, that write reports why.
  FFiles.MakeDataFolder();
  // The handler runs from a Qt signal, and Qt does not support exceptions passing through its
  // event loop, so they have to be caught here.
  try {
    FSpellDlg->CheckEdit(&FMemo);
  } catch (const std::exception& e) {
    // A damaged or unreadable dictionary stops the command with its own text.
    FServices.Boxes->MessageDlg(QString::fromStdString(e.what()), mtError, mbOK);
  }
}
