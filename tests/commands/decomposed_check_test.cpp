#include <QTimer>

#include "key_presses.h"
#include "main_window_fixture.h"
#include "rich_edit.h"
#include "spell_checker.h"
#include "spell_dialog_of.h"
#include "wordperfect_dialog.h"

// F7 over a document in Unicode's decomposed form (each accent a mark after
// its letter, as some programs and file systems write it): the check sees the
// composed words, and Replace takes the whole decomposed word while the rest
// of the document keeps every character it had.

namespace {

using DecomposedCheck = TMainWindowTest;

TEST_F(DecomposedCheck, F7ReplacesTheWholeDecomposedWordAndNothingElse) {
  InstallDictionary("ENGLISH.DCT", {"la", "pulsaci\u00f3n", "del", "bot\u00f3n", "y"});
  const auto nfd = [](const char* utf8) {
    return QString::fromUtf8(utf8).normalized(QString::NormalizationForm_D);
  };
  ASSERT_FALSE(
      WriteNotesFile(nfd("La pulsaci\u00f3n del bot\u00f3n y palaci\u00f3n.").toUtf8()).isEmpty());
  TMainKelvo98& w = Start();
  ASSERT_EQ(w.Memo().GetTextBuf(), nfd("La pulsaci\u00f3n del bot\u00f3n y palaci\u00f3n."));
  QStringList presented;
  TSpellDlg* spell = &w.SpellCommands().SpellDlg();
  QObject::connect(spell, &TSpellDlg::WaitingForUser, spell, [&] {
    TAbsSpellDialog* d = &DialogOf(*spell);
    presented << static_cast<TWPSpellDlg*>(d)->lblNotFound->text()
              << w.Memo().textCursor().selectedText() << d->GetReplacement();
    QTimer::singleShot(0, d, [d] {
      d->SetReplacement(QString::fromUtf8("pulsaci\u00f3n"));
      d->btnReplaceClick();
    });
  });
  PressKey(w.Memo(), Qt::Key_F7);
  // Shown composed, selected whole in the text as the text has it, and the
  // composed word's suggestion offered first.
  EXPECT_EQ(presented, QStringList({QString::fromUtf8("palaci\u00f3n"), nfd("palaci\u00f3n"),
                                    QString::fromUtf8("pulsaci\u00f3n")}));
  EXPECT_EQ(w.Memo().GetTextBuf(),
            nfd("La pulsaci\u00f3n del bot\u00f3n y ") + QString::fromUtf8("pulsaci\u00f3n."));
  EXPECT_EQ(Boxes.Texts(), QStringList{"Spell checking complete."});
}

}  // namespace
