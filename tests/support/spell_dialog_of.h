#pragma once

#include <stdexcept>

#include "spell_checker.h"

// The dialog of `spell`, which the component holds weakly: a test whose dialog is
// gone fails here, on a thrown exception, instead of crashing on a null pointer.
inline TAbsSpellDialog& DialogOf(TSpellDlg& spell) {
  TAbsSpellDialog* const dialog = spell.Dialog();
  if (!dialog) throw std::logic_error("the spell checker has no dialog");
  return *dialog;
}
