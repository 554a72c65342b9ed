#pragma once

#include <QLabel>

#include "spell_dialog.h"

// The MS Word style: a bordered dialog captioned "Spelling" with a read-only
// field for the word in question, Change All, and a row of extra buttons of
// which only Help acts.
class TMSSpellDlg : public TAbsSpellDialog {
  Q_OBJECT

 public:
  TMSSpellDlg(QWidget* owner, const TServices& services,
              const std::optional<QFont>& formFont = std::nullopt);

  void SetBadWord(const QString& text) override { edtCurWord->setText(text); }
  void ApplyLabels() override;
  void ShowAccentIcons(TAccentSet accents) override;
  void btnHelpClick();

  TEnterEdit* edtCurWord = nullptr;
  QLabel *lblReplace = nullptr, *lblSuggestions = nullptr;
  QPushButton *btnReplaceAll = nullptr, *btnAutoCorrect = nullptr, *btnOptions = nullptr,
              *btnUndo = nullptr, *btnHelp = nullptr;
};
