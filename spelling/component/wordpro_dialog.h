#pragma once

#include "spell_dialog.h"

class QFrame;

// The WordPro 96 style: a borderless strip with a black "Spell Check" badge,
// a short suggestion list and two rows of buttons. The word in question is
// seen in edtWord; leaving edtWord re-checks what was typed there.
class TW96SpellDlg : public TAbsSpellDialog {
  Q_OBJECT

 public:
  TW96SpellDlg(QWidget* owner, const TServices& services,
               const std::optional<QFont>& formFont = std::nullopt);

  void SetBadWord(const QString&) override {}
  void ApplyLabels() override;
  void ShowAccentIcons(TAccentSet accents) override;
  void edtWordExit();

  QFrame* Panel1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QLabel* lblSpellChk = nullptr;
  QPushButton* btnReplaceAll = nullptr;

 protected:
  void NameControls() override;
};
