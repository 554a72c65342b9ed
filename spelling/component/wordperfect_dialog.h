#pragma once

#include <QLabel>

#include "spell_dialog.h"

// The WordPerfect style (the editor's): a bordered dialog captioned
// "Spell Checker" with a column of six buttons.
class TWPSpellDlg : public TAbsSpellDialog {
  Q_OBJECT

 public:
  TWPSpellDlg(QWidget* owner, const TServices& services,
              const std::optional<QFont>& formFont = std::nullopt);

  // lblNotFound is as wide as the word, which it shows whole (up to 50 letters).
  void SetBadWord(const QString& text) override;
  void ApplyLabels() override;
  void ShowAccentIcons(TAccentSet accents) override;

  void lstSuggestClick() { lstSuggestChange(); }
  void lstSuggestEnter() { lstSuggestChange(); }

  QLabel *lblNotFound = nullptr, *lblReplace = nullptr, *lblSuggestions = nullptr;
};
