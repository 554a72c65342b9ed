// What the spell-check dialogs put on a real display: each test runs on an X
// server of its own with a window manager, and what it checks is read back
// from the screen, not from the widgets.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>

#include "msword_dialog.h"
#include "spell_fixture.h"
#include "wordpro_dialog.h"

namespace {

using SpellDialogScreen = TSpellTest;

// The screen's pixels where `w` stands: what the X server shows, whatever the
// widget or its backing store hold.
QImage OnScreen(QWidget* w) {
  const QPoint at = w->mapToGlobal(QPoint(0, 0));
  return w->screen()
      ->grabWindow(0, at.x(), at.y(), w->width(), w->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The widget drawn afresh from what its controls hold now.
QImage Rendered(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Where two images of one size differ; empty when they are equal.
QRect Difference(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// The word in question as the style shows it; WordPro 96 shows it only in
// edtWord, which the first suggestion has replaced by now.
QString ShownWord(TAbsSpellDialog& d) {
  if (auto* wp = qobject_cast<TWPSpellDlg*>(&d)) return wp->lblNotFound->text();
  if (auto* ms = qobject_cast<TMSSpellDlg*>(&d)) return ms->edtCurWord->text();
  return QString();
}

// Misspellings of the fixture's words, each with suggestions, of different
// lengths, so that the previous word on the screen never passes for this one.
const QStringList kMisspelled = {"helo",  "txet", "wrods", "helpe", "knwon",  "boldd", "teh",
                                 "wel",   "heer", "helpp", "wordd", "txt",    "bolld", "knowen",
                                 "heelo", "wlel", "texxt", "worrd", "hellop", "knoww"};

TEST_F(SpellDialogScreen, EveryStyleShowsTheWordItAsksAboutBeforeWaitingOverManySkips) {
  QApplication::setCursorFlashTime(0);  // a blinking caret would differ by itself
  for (TDialogTypes style : {dtWordPerfect, dtMSWord, dtWordPro96}) {
    Spell->SetDialogStyle(style);
    // Known words between the misspellings pass as progress in the dialog
    // right before the next word is presented.
    const QString text = kMisspelled.join(" the text and a word ");
    int presented = 0;
    // Two checks: the second one shows the dialog again after the first hid it.
    for (int check = 0; check < 2; ++check) {
      QObject::disconnect(Spell, &TSpellDlg::WaitingForUser, nullptr, nullptr);
      QObject::connect(Spell, &TSpellDlg::WaitingForUser, Spell, [&] {
        TAbsSpellDialog& d = *Spell->Dialog();
        const QString selected = Memo->textCursor().selectedText();
        const std::string name =
            QString("style %1, word %2 (%3)").arg(style).arg(presented).arg(selected).toStdString();
        if (style != dtWordPro96) {
          EXPECT_EQ(ShownWord(d), selected) << name;
        }
        EXPECT_GT(d.lstSuggest->count(), 0) << name;
        const QImage screen = OnScreen(&d), own = Rendered(&d);
        const QRect differs = Difference(screen, own);
        if (!differs.isEmpty()) {
          const QString stem =
              QString("%1/screen-%2-%3").arg(QDir::currentPath()).arg(style).arg(presented);
          screen.save(stem + "-shown.png");
          own.save(stem + "-expected.png");
          ADD_FAILURE() << name << ": the screen differs in " << testing::PrintToString(differs)
                        << "; see " << stem.toStdString() << "-*.png";
        }
        ++presented;
        QTimer::singleShot(0, &d, [&d] { d.btnSkipClick(); });
      });
      Memo->setPlainText(text);
      EXPECT_EQ(Spell->CheckEdit(Memo), crNoCorrection);
    }
    EXPECT_EQ(presented, 2 * kMisspelled.size()) << style;
  }
}

}  // namespace
