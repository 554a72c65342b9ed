#pragma once

#include <QObject>
#include <QString>

#include "program_files.h"
#include "services.h"
#include "spell_texts.h"

class QAction;
class QWidget;
class TRichEdit;
class TSpellDlg;

// The Dictionary menu and the Spell Check command: which of the nine
// dictionaries (with its user word list) the spell checker uses, and the
// check of the editing control's text. The spell checker SpellDlg is made
// now, owned by the window, with the editor's values.
class TSpellCommands : public QObject {
  Q_OBJECT

 public:
  static constexpr int DictionaryCount = 9;

  // The dictionaries are in the program folder of `files`, the user word
  // lists in its data folder.
  TSpellCommands(const TServices& services, TRichEdit& memo, const TProgramFiles& files,
                 QWidget* window);

  TSpellDlg& SpellDlg() const { return *FSpellDlg; }
  QAction* mnuSpellCheck() const { return FSpellCheck; }
  // The Dictionary menu's items by `index` in menu order (English, British,
  // Dutch, French, German, Italian, Legal, Medical, Spanish).
  QAction* DictionaryItem(int index) const { return FDictionaryItems[index]; }
  // The dictionary file the checker uses (DictionaryName), as the store keeps it.
  QString DictionaryName() const;
  void SetDictionaryName(const QString& name);
  // The dialog's style, then the language of its labels and of the checker's
  // messages (written in this order, so that a new dialog is labelled too).
  void SetDialogStyleAndLanguage(TDialogTypes style, TLanguages language);
  // Ends a check that waits for the user, as its Close would (the window is closing).
  void CancelCheck();
  // While starting up, choosing a dictionary asks for no restart.
  void SetStartingUp(bool startingUp) { FStartingUp = startingUp; }

  // Shows the items whose dictionary file is in the program folder.
  void ShowAvailableDictionaries();
  // Takes the stored dictionary if its file is there, else falls back to
  // English with a word, or says spell check is unavailable.
  void ConfirmStartupDictionary();

  void mnuEnglishClick();
  void mnuBritishClick();
  void mnuDutchClick();
  void mnuFrenchClick();
  void mnuGermanClick();
  void mnuItalianClick();
  void mnuLegalClick();
  void mnuMedicalClick();
  void mnuSpanishClick();
  void mnuSpellCheckClick();

 private:
  // Row `index` of the dictionary table: check its item, take its files, and
  // after start-up ask for a restart.
  void SelectDictionary(int index);

  TServices FServices;
  TRichEdit& FMemo;
  TProgramFiles FFiles;
  TSpellDlg* FSpellDlg;
  QAction* FSpellCheck;
  QAction* FDictionaryItems[DictionaryCount] = {};
  bool FStartingUp = false;
};
