// The editor as a client of a Wayland compositor (tests/support/
// with_wayland_compositor): the spell check in each dialog style, a close
// while it waits, and what the close stores of a place the program cannot know.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"
#include "messages.h"
#include "rich_edit.h"
#include "spell_checker.h"
#include "spell_dialog_of.h"
#include "spelling_engine.h"

namespace {

using OnWayland = TMainWindowTest;

TEST_F(OnWayland, RunsUnderTheCompositor) {
  EXPECT_TRUE(QGuiApplication::platformName().startsWith("wayland"))
      << QGuiApplication::platformName().toStdString();
}

TEST_F(OnWayland, EachDialogStyleReplacesSkipsAndEnds) {
  for (const char* style : {"0", "1", "2"}) {
    WriteSettings(QString("\"Autoload\"=\"0\"\n\"SpellDialogStyle\"=\"%1\"").arg(style));
    TMainKelvo98& w = Start();
    w.Memo().SetText("the txet here zork the texx is heer");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TSpellDlg* spell = &w.SpellCommands().SpellDlg();
    QStringList presented;
    QObject::connect(spell, &TSpellDlg::WaitingForUser, spell, [&] {
      TAbsSpellDialog* d = &DialogOf(*spell);
      presented << w.Memo().textCursor().selectedText();
      EXPECT_TRUE(d->isVisible()) << style;
      // Each answer comes from the event loop, as a click does.
      QTimer::singleShot(0, d, [d, &presented] {
        if (presented.last() == "txet") {
          d->edtWord->setText("text");
          d->btnReplaceClick();
        } else {
          d->btnSkipClick();
        }
      });
    });
    w.SpellCommands().mnuSpellCheckClick();
    EXPECT_EQ(presented, QStringList({"txet", "zork", "texx", "heer"})) << style;
    EXPECT_EQ(w.Memo().GetTextBuf(), "the text here zork the texx is heer") << style;
    EXPECT_EQ(Boxes.Texts(), QStringList{"Spell checking complete."}) << style;
    EXPECT_TRUE(DialogOf(*spell).isHidden()) << style;
    Boxes.Clear();
    Window.reset();
    SpellDictionary.reset();
  }
}

TEST_F(OnWayland, TheEndMessageIsARealBoxThatTheUserCloses) {
  TQtMessageBoxes boxes("Kelvo98");
  Services.Boxes = &boxes;
  TMainKelvo98& w = StartUntitledWith("the text is here");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QString shown;
  // The box is pressed OK once it is on the compositor's screen; should it
  // never come, the check would hang: the timer ends every wait.
  QTimer press;
  QObject::connect(&press, &QTimer::timeout, &w, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
    shown = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  press.start(50);
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_EQ(shown, "No errors found. Spell checking complete...");
  EXPECT_TRUE(DialogOf(w.SpellCommands().SpellDlg()).isHidden());
}

TEST_F(OnWayland, ClosingTheWindowWhileTheCheckWaitsEndsTheCheck) {
  TMainKelvo98& w = StartUntitledWith("the txet is here txet");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  int presented = 0;
  bool closed = false;
  TSpellDlg* spell = &w.SpellCommands().SpellDlg();
  QObject::connect(spell, &TSpellDlg::WaitingForUser, spell, [&] {
    if (++presented == 1) QTimer::singleShot(0, &w, [&] { closed = w.close(); });
  });
  // Should the wait outlive the close, Close on the dialog ends it.
  QTimer rescue;
  QObject::connect(&rescue, &QTimer::timeout, &w, [&] { DialogOf(*spell).btnClose->click(); });
  rescue.start(5000);
  w.SpellCommands().mnuSpellCheckClick();
  EXPECT_TRUE(closed);
  EXPECT_EQ(presented, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(spell->Checking());
}

TEST_F(OnWayland, TheCloseKeepsTheStoredPlaceAndStoresTheSize) {
  const struct {
    const char* Stored;
    const char* Top;
    const char* Left;
  } cases[] = {{"\"Top\"=\"120\"\n\"Left\"=\"140\"\n", "120", "140"},
               {"", "<missing>", "<missing>"}};
  for (const auto& c : cases) {
    // The size read is the size stored, as on X11.
    WriteSettings(
        QString("\"Autoload\"=\"0\"\n\"Width\"=\"640\"\n\"Height\"=\"400\"\n%1").arg(c.Stored));
    TMainKelvo98& w = Start();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredValue("Top"), c.Top);
    EXPECT_EQ(StoredValue("Left"), c.Left);
    EXPECT_EQ(StoredValue("Width"), "640");
    EXPECT_EQ(StoredValue("Height"), "400");
    Window.reset();
  }
}

}  // namespace
