#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "services.h"
#include "spell_dialog.h"
#include "spell_texts.h"

class TAbsBuffer;
class TWordForm;

// The spell checker: checks an edit control's text word by word against the
// process-wide SpellDictionary, showing each unknown word in a dialog of the
// chosen style and acting on the user's choice.
//
// Ownership: the dialog is owned by `owner` (the component's owner) and
// replaced when DialogStyle is written; the component creates SpellDictionary
// on the first check and releases it on a dictionary failure, CloseAll or its
// own destruction. The Skip All and Replace All lists live as long as the
// component.
//
// A check waits for the user inside the event loop, blocked until an event
// arrives. One check at a time: CheckEdit during a check returns crStopped at once.
// Errors of the dictionary engine (a corrupt dictionary, an unreadable file)
// leave CheckEdit as exceptions, after the dialog is hidden and the control's
// selection restored.
// What a check came to.
enum TCheckResult {
  crNoCorrection = 0,  // the text was checked to its end and nothing was changed
  crCorrected = 1,     // checked to its end with at least one correction chosen
  crStopped = 2,       // closed by the user, or the dictionary could not be used
};

class TSpellDlg : public QObject {
  Q_OBJECT

 public:
  TSpellDlg(QWidget* owner, const TServices& services);
  ~TSpellDlg() override;

  // Properties written only by storing them.
  QString AutoCorrectList;
  bool AutoShift = false;
  bool AutoSuggest = true;
  bool ConfirmAdd = true;
  QString DictionaryName;
  // "APPLICATIONPATH" (any letter case) is the executable's folder; replaced
  // by the resolved folder at the first check.
  QString DictionaryPath = "APPLICATIONPATH";
  bool ForceModal = false;
  bool ShowCompletedDialog = true;
  bool ShowGlyphs = true;
  bool SupportHTML = false;
  QString UserDictionary = "CUSTOM.DIC";

  // Properties with writers that reach the dialog.
  TAccentSet AccentIcons() const { return FAccentIcons; }
  void SetAccentIcons(TAccentSet value);
  TDialogTypes DialogStyle() const { return FDialogStyle; }
  void SetDialogStyle(TDialogTypes value);
  TLanguages DictionaryType() const { return FDictionaryType; }
  void SetDictionaryType(TLanguages value);
  const QString& ExclusionList() const { return FExclusionList; }
  void SetExclusionList(const QString& value);
  const QFont& Font() const { return FFont; }
  void SetFont(const QFont& value) { FFont = value; }
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int value);
  TLanguages LabelLanguage() const { return FLabelLanguage; }
  void SetLabelLanguage(TLanguages value);
  int Suggestions() const { return FSuggestions; }
  void SetSuggestions(int value);

  // Checks one edit control (a TRichEdit).
  TCheckResult CheckEdit(QWidget* control);
  TCheckResult CheckBuffer(TAbsBuffer& buffer);
  void SetCaption(const QString& text);
  // Every edit control owned by `owner`, without a message per control.
  TCheckResult CheckAllEdits(QWidget* owner, bool showMessage);
  void CountEditWords(QWidget* control, int& words, int& unique);
  // For a key handler: on Enter (13) or blank (32), the word before the caret
  // is auto-corrected (with autoCorrect) or, unknown, passed to WordTyped.
  void CheckTypedWord(QWidget* control, bool autoCorrect, int key);
  virtual void WordTyped(const QString&) {}

  bool IsKnownWord(const std::string& oemWord);
  bool PrepareDictionary();
  bool LoadDictionary();
  void LoadAutoCorrectList();
  void CloseAll();
  void FreeDictionary();
  void ShowDialog();
  void ShiftDialog(int y);
  void HideDialog();
  void RevealControl(QWidget* control);

  // The dialog of the style, made now if it is not yet.
  TAbsSpellDialog* Dialog();
  bool Checking() const { return FChecking; }
  // Ends the running check as Close would: a wait for the user ends at once,
  // and a scan stops before its next word. Does nothing when no check runs.
  // For an owner that goes away while the check waits inside the event loop.
  void CancelCheck();

  QStringList IgnoreAllList;
  QStringList ChangeFromList;
  QStringList ChangeToList;
  bool ReportEachCheck = true;

 signals:
  // An unknown word is presented and the check now waits for the dialog's Action.
  void WaitingForUser();

 private:
  void ProcessMessages();
  void SetCursor(Qt::CursorShape shape);
  QString ExeFolder() const;
  void ActOn(int action, TAbsBuffer& buffer, const std::string& word, bool& changed,
             bool& noCorrections);
  // Writes the user words; when the list cannot be written, says why and keeps
  // the words added meanwhile for the checks to come.
  void SaveUserWords();

  QWidget* FOwner;
  TServices FServices;
  QPointer<TAbsSpellDialog> FDialog;
  QPointer<TWordForm> FWordForm;
  TAccentSet FAccentIcons = 0;
  TDialogTypes FDialogStyle = dtWordPerfect;
  TLanguages FDictionaryType = lgEnglish;
  QString FExclusionList;
  QFont FFont;
  int FHelpContext = 0;
  TLanguages FLabelLanguage = lgEnglish;
  int FSuggestions = 10;
  bool FDisabledWindows = false;
  bool FChecking = false;
  bool FCancelled = false;
  // Words (OEM) added since the user list was last written, and that list's
  // file: a later check reads the list again and adds them back, so a list
  // that could not be written loses no word for the session.
  std::vector<std::string> FUnsavedWords;
  std::string FUnsavedFile;
};

// Index of `word` in `list`, ignoring letter case, or -1.
int IndexOfText(const QStringList& list, const QString& word);
// The file `name` in `folder`; when none has that exact name, the first entry
// whose name differs only in letter case. Empty when there is neither.
QString FindFileAnyCase(const QString& folder, const QString& name);
