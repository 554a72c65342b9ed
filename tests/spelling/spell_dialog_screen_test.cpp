// The spell-check dialogs on a real display (an X server of its own for each
// test, with a window manager): what a check puts on the screen, read back
// from it, and every text measured in the fonts the display draws it with.
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>

#include "msword_dialog.h"
#include "on_screen.h"
#include "spell_dialog_of.h"
#include "spell_fixture.h"
#include "wordpro_dialog.h"

namespace {

using SpellDialogScreen = TSpellTest;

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
        TAbsSpellDialog& d = DialogOf(*Spell);
        const QString selected = Memo->textCursor().selectedText();
        const std::string name =
            QString("style %1, word %2 (%3)").arg(style).arg(presented).arg(selected).toStdString();
        if (style != dtWordPro96) {
          EXPECT_EQ(ShownWord(d), selected) << name;
        }
        EXPECT_GT(d.lstSuggest->count(), 0) << name;
        const QImage screen = OnScreen(d), own = Rendered(d);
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

// The face a font is drawn in here, with its size and weight.
std::string Face(const QFont& font) {
  const QFontInfo face(font);
  return face.family().toStdString() + " " + std::to_string(face.pixelSize()) +
         (face.bold() ? " bold" : "");
}

// The rectangle of `control` in the coordinates of its form.
QRect InForm(const QWidget* control) {
  return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// Where `control` draws its text, as its style lays it out.
QRect TextRoom(const QWidget* control) {
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  return static_cast<const QLabel*>(control)->contentsRect();
}

// What a label or button's text needs, in its own font, where it draws it.
QRect TextNeeds(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  const QString text = label ? label->text() : static_cast<const QPushButton*>(control)->text();
  const QFontMetrics metrics(control->font());
  if (label && label->wordWrap())
    return metrics.boundingRect(QRect(0, 0, TextRoom(control).width(), 0xFFFF),
                                Qt::TextWordWrap | Qt::TextShowMnemonic, text);
  return QRect(QPoint(0, 0), metrics.size(Qt::TextShowMnemonic, text));
}

// Every label and button of `d` shows its whole text, in a face of MS Sans
// Serif's width (or its narrow form) no smaller than 6 pixels.
void ExpectEveryTextWhole(TAbsSpellDialog& d, const std::string& name) {
  QList<QWidget*> controls;
  for (QLabel* label : d.findChildren<QLabel*>()) controls << label;
  for (QPushButton* button : d.findChildren<QPushButton*>()) controls << button;
  for (QWidget* control : controls) {
    const QRect room = TextRoom(control), needs = TextNeeds(control);
    const std::string what =
        name + " " + control->objectName().toStdString() + " \"" +
        (qobject_cast<QLabel*>(control) ? static_cast<QLabel*>(control)->text()
                                        : static_cast<QPushButton*>(control)->text())
            .toStdString() +
        "\"";
    EXPECT_LE(needs.width(), room.width()) << what;
    EXPECT_LE(needs.height(), qMax(room.height(), QFontMetrics(control->font()).height())) << what;
    const QFontInfo face(control->font());
    EXPECT_TRUE(face.family() == "Liberation Sans" || face.family() == "Liberation Sans Narrow")
        << what << " in " << face.family().toStdString();
    EXPECT_GE(face.pixelSize(), 6) << what;
  }
}

TEST_F(SpellDialogScreen, EveryLabelAndButtonShowsItsWholeTextInAllLanguagesAtTheDesignedPlaces) {
  // The checker's font as the editor sets it, a face this system lacks.
  QFont font("MS Sans Serif");
  font.setBold(true);
  font.setPixelSize(13);
  Spell->SetFont(font);
  for (TDialogTypes style : {dtWordPerfect, dtMSWord, dtWordPro96}) {
    Spell->SetDialogStyle(style);
    TAbsSpellDialog& d = DialogOf(*Spell);
    const QRect replace = d.btnReplace->geometry();
    for (int l = 0; l < LanguageCount; ++l) {
      Spell->SetLabelLanguage(TLanguages(l));
      Spell->ShowDialog();
      const std::string name = std::to_string(style) + "/" + std::to_string(l);
      ExpectEveryTextWhole(d, name + " labels");
      // The status texts the checker and the Word 96 style's own check show.
      for (const TLanguageTexts* status :
           {&NotFoundLabels, &WordFoundLabels, &W96Labels.lblFound, &W96Labels.lblNotFound}) {
        d.SetStatusText(QString::fromUtf8((*status)[l]));
        ExpectEveryTextWhole(d, name + " status");
      }
      EXPECT_EQ(d.btnReplace->geometry(), replace) << name;
    }
    d.hide();
  }
}

TEST_F(SpellDialogScreen, WhereTheDesignedFontFitsItIsKept) {
  auto* d = static_cast<TWPSpellDlg*>(&DialogOf(*Spell));
  for (QPushButton* b : {d->btnReplace, d->btnSkipAll, d->btnClose})
    EXPECT_EQ(Face(b->font()), Face(SpellFormFont(13))) << b->text().toStdString();
  EXPECT_EQ(Face(d->lblNotFound->font()), Face(SpellFormFont(15)));
  Spell->SetDialogStyle(dtMSWord);
  Spell->SetLabelLanguage(lgGerman);
  EXPECT_EQ(Face(DialogOf(*Spell).btnAdd->font()), Face(SpellFormFont(11)));
}

TEST_F(SpellDialogScreen, TheWordInQuestionShowsWholeUpToFiftyLettersBesideItsLabel) {
  auto* d = static_cast<TWPSpellDlg*>(&DialogOf(*Spell));
  Spell->ShowDialog();
  const QStringList words = {
      "misspelings", "Antidisestablishmentarianism",
      "Pneumonoultramicroscopicsilicovolcanoconiosisishly",  // 50
      QString(50, 'W'), QString::fromUtf8("Überschallgeschwindigkeitsflugzeugträgerverbänden")};
  for (const QString& word : words) {
    d->SetBadWord(word);
    const std::string name = word.toStdString();
    EXPECT_LE(TextNeeds(d->lblNotFound).width(), d->lblNotFound->width()) << name;
    for (QWidget* other : d->findChildren<QWidget*>()) {
      if (other == d->lblNotFound || !other->isVisible() || other->parentWidget() != d) continue;
      EXPECT_FALSE(InForm(other).intersects(InForm(d->lblNotFound)))
          << name << " covers " << other->objectName().toStdString();
    }
    EXPECT_TRUE(d->rect().contains(InForm(d->lblNotFound))) << name;
  }
  d->SetBadWord("misspelings");
  EXPECT_EQ(Face(d->lblNotFound->font()), Face(SpellFormFont(15)))
      << "a short word is back at the designed size";
  EXPECT_GT(d->lblNotFound->width(), 66);
}

// The Word 96 style's list rows are designed 13 pixels high for a 12-pixel
// face: every row still shows its whole word, the accent over a capital too.
TEST_F(SpellDialogScreen, EverySuggestionRowShowsTheAccentsOfCapitals) {
  for (TDialogTypes style : {dtWordPerfect, dtMSWord, dtWordPro96}) {
    Spell->SetDialogStyle(style);
    Spell->ShowDialog();
    TAbsSpellDialog& d = DialogOf(*Spell);
    d.lstSuggest->clear();
    d.lstSuggest->addItems({QString::fromUtf8("FEN\u00caTRE"), "FENETRE"});
    d.lstSuggest->setCurrentItem(nullptr);  // no focus frame over either row
    ASSERT_TRUE(WaitFor([&] { return d.isVisible() && d.lstSuggest->isVisible(); }));
    QWidget* view = d.lstSuggest->viewport();
    const QRect accented = d.lstSuggest->visualItemRect(d.lstSuggest->item(0));
    const QRect plain =
        d.lstSuggest->visualItemRect(d.lstSuggest->item(1)).intersected(view->rect());
    ASSERT_EQ(accented.size(), plain.size()) << "style " << style;
    // What the display shows of both rows, once it shows the list as drawn.
    QImage a, b;
    ASSERT_TRUE(WaitFor([&] {
      a = OnScreen(*view, accented);
      b = OnScreen(*view, plain);
      return OnScreen(*view, view->rect()) == Rendered(*view);
    }));
    const QString stem = QString("%1/rows-%2").arg(QDir::currentPath()).arg(style);
    a.save(stem + "-accented.png");
    b.save(stem + "-plain.png");
    // The first line of ink of each row: the circumflex stands above the E.
    // The row's background is its most frequent colour; a line of it all
    // across holds no ink.
    const auto inkTop = [](const QImage& image) {
      QHash<QRgb, int> counts;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
      QRgb background = 0;
      for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background)) background = it.key();
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixel(x, y) != background) return y;
      return image.height();
    };
    const QRect differs = Difference(a, b);
    EXPECT_FALSE(differs.isEmpty()) << "style " << style << ": see " << stem.toStdString();
    EXPECT_LT(inkTop(a), inkTop(b)) << "style " << style << ": the accent is cut";
    EXPECT_GT(inkTop(a), 0) << "style " << style << ": the accent touches the row's top";
    EXPECT_GE(accented.height(), 13);
    Spell->HideDialog();
  }
}

}  // namespace
