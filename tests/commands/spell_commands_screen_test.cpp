// The spell check run from the editor's window on a real display with a
// window manager, in the dialog style and language the settings store names:
// what the dialog shows is read back from the screen.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"
#include "msword_dialog.h"
#include "on_screen.h"
#include "rich_edit.h"
#include "spell_checker.h"
#include "spell_dialog_of.h"
#include "spelling_engine.h"
#include "wordperfect_dialog.h"
#include "wordpro_dialog.h"

namespace {

using SpellCheckScreen = TMainWindowTest;

TEST_F(SpellCheckScreen, EachStyleFromTheStoreShowsEveryWordItAsksAboutOnTheScreen) {
  QApplication::setCursorFlashTime(0);  // a blinking caret would differ by itself
  const struct {
    const char* Style;
    const char* ClassName;
  } cases[] = {{"0", "TWPSpellDlg"}, {"1", "TMSSpellDlg"}, {"2", "TW96SpellDlg"}};
  for (const auto& c : cases) {
    WriteSettings(
        QString("\"Autoload\"=\"0\"\n\"SpellDialogStyle\"=\"%1\"\n\"SpellLanguage\"=\"5\"")
            .arg(c.Style));
    TMainKelvo98& w = Start();
    w.Memo().SetText("the txet here zork the texx is heer");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TSpellDlg* spell = &w.SpellCommands().SpellDlg();
    EXPECT_STREQ(DialogOf(*spell).metaObject()->className(), c.ClassName);
    QStringList presented;
    QObject::connect(spell, &TSpellDlg::WaitingForUser, spell, [&] {
      TAbsSpellDialog* d = &DialogOf(*spell);
      presented << w.Memo().textCursor().selectedText();
      EXPECT_TRUE(OnScreen(*d) == Rendered(*d))
          << c.Style << ": " << presented.join(' ').toStdString();
      QTimer::singleShot(0, d, [d] { d->btnSkipClick(); });
    });
    w.SpellCommands().mnuSpellCheckClick();
    EXPECT_EQ(presented, QStringList({"txet", "zork", "texx", "heer"})) << c.Style;
    EXPECT_EQ(
        Boxes.Texts(),
        QStringList{QString::fromUtf8("Keine Fehler gefunden. Rechtschreibprüfung vollständig.")})
        << c.Style;
    Boxes.Clear();
    Window.reset();
    SpellDictionary.reset();
  }
}

}  // namespace
