/*
 * Exercises the three spell dialog styles by real key presses, mouse clicks and direct calls, with
 * settings going in through the checker and results read from the dialog's controls. The fixture
 * builds a new checker for each test, in WordPerfect style with English labels, and the test then
 * adjusts it and fetches the dialog with DialogOf. A change of style changes the dialog object, so
 * the dialog is fetched after the style is set. Answers show up in the dialog's Action, which
 * stays saNone until a button's action has been taken. Tests that need suggestions load the
 * dictionary themselves, since the fixture only writes its file.
 */
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "accessible_name.h"
#include "msword_dialog.h"
#include "spell_dialog_of.h"
#include "spell_fixture.h"
#include "wordperfect_dialog.h"
#include "wordpro_dialog.h"

namespace {

using SpellDialog = TSpellTest;

// Gives the texts in row order, so a whole list can be compared with one literal; a list without
// rows gives an empty result.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// The dialog shown and active, as during a check.
TAbsSpellDialog& Shown(TSpellDlg& spell) {
  // Keyboard focus belongs to the active window, and several tests read
  // QApplication::focusWidget() or send keys to it, so this waits until the dialog is active. A
  // wait that fails is recorded with EXPECT, since ASSERT cannot be used in a function that
  // returns a value.
  TAbsSpellDialog& d = DialogOf(spell);
  d.show();
  d.activateWindow();
  QApplication::setActiveWindow(&d);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
  return d;
}

TEST_F(SpellDialog, EditorConfigurationHasTheEnglishWordPerfectLayout) {
  // The cast gives null for a dialog of another style, and the ASSERT stops the test before the
  // fields are read through it.
  auto* d = qobject_cast<TWPSpellDlg*>(Spell->Dialog());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), "Spell Checker");
  EXPECT_EQ(d->size(), QSize(507, 276));
  QStringList captions;
  for (QPushButton* b :
       {d->btnReplace, d->btnAdd, d->btnSkip, d->btnSkipAll, d->btnSuggest, d->btnClose})
    captions << b->text();
  EXPECT_EQ(captions,
            QStringList({"&Replace", "&Add", "Skip &Once", "Skip &Always", "&Suggest", "Close"}));
  EXPECT_EQ(d->btnReplace->geometry(), QRect(374, 30, 120, 32));
  EXPECT_EQ(d->btnClose->geometry(), QRect(374, 226, 120, 32));
  EXPECT_EQ(d->edtWord->geometry(), QRect(146, 32, 218, 24));
  // No accent panel: the list spans from 60 to 221.
  EXPECT_TRUE(d->pnlIcons->isHidden());
  EXPECT_EQ(d->lstSuggest->geometry(), QRect(146, 60, 218, 161));
}

// The checker gives a new dialog its font as the dialog is made: each style
// ends with the fonts it has when the font is given after it is made, and
// its word field and suggestion list follow the font given later.
TEST_F(SpellDialog, TheFormFontReachesTheWordAndTheSuggestionsWhenEverGiven) {
  QFont font("MS Sans Serif");
  font.setPointSize(8);
  font.setBold(true);
  // Only the size differs, 12 against 8, so a control that still has the first font is told apart
  // by its point size.
  QFont later = font;
  later.setPointSize(12);
  // Each function makes one style without a parent, so the caller's unique_ptr is the sole owner.
  // An empty optional makes the dialog without a font.
  const std::function<TAbsSpellDialog*(const std::optional<QFont>&)> styles[] = {
      [&](const auto& f) { return new TWPSpellDlg(nullptr, Services, f); },
      [&](const auto& f) { return new TMSSpellDlg(nullptr, Services, f); },
      [&](const auto& f) { return new TW96SpellDlg(nullptr, Services, f); },
  };
  // The controls that show text.
  const auto texts = [](const TAbsSpellDialog& d) {
    // findChildren searches at every depth and returns the controls in tree order. Two dialogs of
    // one class therefore list matching controls at the same index, which the comparison below
    // relies on.
    QList<const QWidget*> found;
    for (const QWidget* w : d.findChildren<const QWidget*>())
      if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
          qobject_cast<const QLineEdit*>(w) || qobject_cast<const QListWidget*>(w))
        found << w;
    return found;
  };
  for (const auto& make : styles) {
    const std::unique_ptr<TAbsSpellDialog> atMaking(make(font));
    const std::unique_ptr<TAbsSpellDialog> after(make(std::nullopt));
    after->SetFormFont(font);
    const std::string name = atMaking->objectName().toStdString();
    const QList<const QWidget*> made = texts(*atMaking), given = texts(*after);
    // The loop indexes both lists by the length of the first, so unequal lengths have to end the
    // test here.
    ASSERT_EQ(made.size(), given.size()) << name;
    for (qsizetype i = 0; i < made.size(); ++i)
      EXPECT_EQ(made[i]->font(), given[i]->font())
          << name << " " << made[i]->metaObject()->className() << " " << i;
    // A unique_ptr cannot be copied into a braced list, so the list holds references to the two
    // pointers. Both dialogs must follow a later font, whichever way they got their first one.
    for (const std::unique_ptr<TAbsSpellDialog>& d : {std::cref(atMaking), std::cref(after)}) {
      d->SetFormFont(later);
      EXPECT_EQ(d->edtWord->font().pointSize(), 12) << name;
      EXPECT_EQ(d->lstSuggest->font().pointSize(), 12) << name;
    }
  }
}

// Each style has its dialog, and a value that names none gets the first style's
// rather than none at all, which every later use would have met as null.
TEST_F(SpellDialog, EachStyleMakesItsDialogAndAValueNamingNoneTheWordPerfectOne) {
  const struct {
    TDialogTypes Style;
    const char* ClassName;
  } cases[] = {{dtMSWord, "TMSSpellDlg"},
               {dtWordPro96, "TW96SpellDlg"},
               {dtWordPerfect, "TWPSpellDlg"},
               {static_cast<TDialogTypes>(dtWordPro96 + 1), "TWPSpellDlg"}};
  for (const auto& c : cases) {
    // The dialog is asked for again in each round, because the classes differ between styles and a
    // reference kept from an earlier round would be to another object.
    Spell->SetDialogStyle(c.Style);
    EXPECT_STREQ(DialogOf(*Spell).metaObject()->className(), c.ClassName) << c.Style;
  }
}

// The dialog is made at its first use: what was written before shows in it.
TEST_F(SpellDialog, WhatWasWrittenBeforeTheDialogIsMadeShowsInIt) {
  // A second checker is used so that every setting below is written before its first DialogOf
  // call. It is a local object and is gone before TearDown deletes Owner.
  TSpellDlg spell(Owner.get(), Services);
  spell.SetDialogStyle(dtMSWord);
  spell.SetLabelLanguage(lgFrench);
  spell.SetHelpContext(77);
  spell.SetSuggestions(3);
  spell.SetAccentIcons(AccentBit(acSpanish));
  auto* d = qobject_cast<TMSSpellDlg*>(&DialogOf(spell));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->btnSkip->text(), "&Ignorer");
  EXPECT_EQ(d->HelpContext, 77);
  EXPECT_EQ(d->SuggestionCount, 3);
  EXPECT_FALSE(d->pnlIcons->isHidden());
  // A second request must return the same address, otherwise the settings checked above would
  // belong to a dialog that is no longer in use.
  EXPECT_EQ(&DialogOf(spell), d) << "made once";
}

TEST_F(SpellDialog, SpanishAccentsMakeRoomForThePanelOnceHoweverOftenWritten) {
  auto* d = qobject_cast<TWPSpellDlg*>(Spell->Dialog());
  Spell->SetDictionaryType(lgSpanish);
  EXPECT_TRUE(d->pnlIcons->isHidden()) << "the field only, until the accents are written";
  // The panel takes 28 pixels: the list's top goes from 60 to 88 and its height from 161 to 133,
  // so its bottom edge stays at 221, and the label goes from 89 to 117. The second round must give
  // the same numbers; shifting again would put the list at 116.
  for (int i = 0; i < 2; ++i) {
    Spell->SetAccentIcons(AccentBit(acSpanish));
    EXPECT_FALSE(d->pnlIcons->isHidden());
    EXPECT_EQ(d->lstSuggest->geometry(), QRect(146, 88, 218, 133));
    EXPECT_EQ(d->lblSuggestions->y(), 117);
  }
  // Writing no accents gives the room back, so the label returns from 117 to 89.
  Spell->SetAccentIcons(0);
  EXPECT_EQ(d->lblSuggestions->y(), 89);
  EXPECT_EQ(d->btnN->text(), QString::fromUtf8("ñ"));
  EXPECT_EQ(d->btnN2->text(), QString::fromUtf8("Ñ"));
}

TEST_F(SpellDialog, LabelsFollowTheLanguageInEveryStyle) {
  const struct {
    TDialogTypes Style;
    TLanguages Language;
    QString Caption, Skip, SkipAll, Add, Close;
  } cases[] = {
      {dtWordPerfect, lgEnglish, "Kelvo98 Spell Checker", "Skip &Once", "Skip &Always", "&Add",
       "Close"},
      {dtWordPerfect, lgBritish, "Spell Checker", "Skip &Once", "Skip &Always", "&Add", "Close"},
      {dtWordPerfect, lgFrench, "Vérification de l'orthographe", "&Ignorer", "Ignorer toujours",
       "&Ahouter", "Annuler"},
      {dtMSWord, lgEnglish, "Kelvo98 Spell Checker", "&Ignore", "I&gnore All", "&Add", "Cancel"},
      {dtMSWord, lgBritish, "Spell Checker", "Skip &Once", "Skip &Always", "&Add", "Cancel"},
      {dtMSWord, lgFrench, "Vérification de l'orthographe", "&Ignorer", "I&gnorer toujours",
       "&Ajouter", "Annnuler"},
      {dtWordPro96, lgGerman, "Rechtschreibprüfung", "Ü&berspringe", "Immer Übe&rspringe",
       "&Einfügen", "&Schließen"},
  };
  for (const auto& c : cases) {
    Spell->SetDialogStyle(c.Style);
    // The caption is written before the language, and again in each round. The lgEnglish rows keep
    // it, while the British, French and German rows end with a title of their own.
    Spell->SetCaption("Kelvo98 Spell Checker");
    Spell->SetLabelLanguage(c.Language);
    TAbsSpellDialog* d = &DialogOf(*Spell);
    const std::string name = std::to_string(c.Style) + "/" + std::to_string(c.Language);
    EXPECT_EQ(d->windowTitle(), c.Caption) << name;
    EXPECT_EQ(d->btnSkip->text(), c.Skip) << name;
    EXPECT_EQ(d->btnSkipAll->text(), c.SkipAll) << name;
    EXPECT_EQ(d->btnAdd->text(), c.Add) << name;
    EXPECT_EQ(d->btnClose->text(), c.Close) << name;
  }
}

// Lists and edit fields show no caption of their own, so what is checked is the name a screen
// reader would get, and that it changes with the label language.
TEST_F(SpellDialog, ControlsWithoutCaptionsAreNamedInTheLabelLanguage) {
  const struct {
    TDialogTypes Style;
    TLanguages Language;
    QString List, Word;  // the suggestion list; MS Word's field of the word in question
  } cases[] = {
      {dtWordPerfect, lgEnglish, "Suggestions:", ""},
      {dtWordPerfect, lgGerman, "Vorschläge", ""},
      {dtMSWord, lgEnglish, "Suggestions:", "In Dictionary:"},
      {dtMSWord, lgSpanish, "Sugerencias:", "Encontrado:"},
      {dtWordPro96, lgEnglish, "Suggestions:", ""},
      {dtWordPro96, lgGerman, "Vorschläge:", ""},
  };
  for (const auto& c : cases) {
    Spell->SetDialogStyle(c.Style);
    Spell->SetLabelLanguage(c.Language);
    TAbsSpellDialog* d = &DialogOf(*Spell);
    const std::string name = std::to_string(c.Style) + "/" + std::to_string(c.Language);
    EXPECT_EQ(AccessibleName(d->lstSuggest), c.List) << name;
    // Only the MS Word dialog has this field, so the cast is null for the other styles and the
    // empty Word in their rows is never compared.
    if (auto* ms = qobject_cast<TMSSpellDlg*>(d)) {
      EXPECT_EQ(AccessibleName(ms->edtCurWord), c.Word) << name;
      // The field's name must follow its visible label when the status changes. The Spanish row
      // after the English one still expects "Encontrado:", so this text must not carry over.
      ms->SetStatusText("Not found:");
      EXPECT_EQ(AccessibleName(ms->edtCurWord), "Not found:") << name << ": as its label says";
    }
    if (auto* w96 = qobject_cast<TW96SpellDlg*>(d)) {
      EXPECT_EQ(AccessibleName(w96->SpeedButton1),
                c.Language == lgGerman ? "Schlage Vor" : "Suggest")
          << name;
    }
  }
}

TEST_F(SpellDialog, AMnemonicTwoButtonsShareMovesTheFocusBetweenThemPressingNeither) {
  // "&Add" and "Skip &Always" share A: each Alt+A moves the focus to the next
  // of the two, as Qt does for every letter two captions share.
  using TButton = QPushButton* TAbsSpellDialog::*;
  // The buttons are given as pointers to members, because the dialog they are read from does not
  // exist until the loop has set the style.
  const struct {
    TDialogTypes Style;
    TLanguages Language;
    Qt::Key Letter;
    TButton First, Second;
  } cases[] = {
      {dtWordPerfect, lgEnglish, Qt::Key_A, &TAbsSpellDialog::btnAdd, &TAbsSpellDialog::btnSkipAll},
      {dtMSWord, lgBritish, Qt::Key_A, &TAbsSpellDialog::btnAdd, &TAbsSpellDialog::btnSkipAll},
      {dtWordPro96, lgEnglish, Qt::Key_A, &TAbsSpellDialog::btnAdd, &TAbsSpellDialog::btnSkipAll},
      // "E&infügen" and "Überspringe &Immer"; "&Ersetze" and "&Einfügen".
      {dtWordPerfect, lgGerman, Qt::Key_I, &TAbsSpellDialog::btnAdd, &TAbsSpellDialog::btnSkipAll},
      {dtWordPro96, lgGerman, Qt::Key_E, &TAbsSpellDialog::btnReplace, &TAbsSpellDialog::btnAdd},
  };
  for (const auto& c : cases) {
    Spell->SetDialogStyle(c.Style);
    Spell->SetLabelLanguage(c.Language);
    TAbsSpellDialog& d = Shown(*Spell);
    const std::string name = std::to_string(c.Style) + "/" + std::to_string(c.Language);
    // Starting in the word field puts the focus on neither button, so the first key press has to
    // move it to one of them.
    d.edtWord->setFocus();
    QWidget* reached[3] = {};
    // Each key goes to whichever widget has the focus at that moment, since the press before has
    // moved it. For the first row the three stops are btnAdd and btnSkipAll in turn, ending on the
    // one reached first.
    for (QWidget*& widget : reached) {
      QTest::keyClick(QApplication::focusWidget(), c.Letter, Qt::AltModifier);
      widget = QApplication::focusWidget();
    }
    // A set leaves open which button comes first, yet it still proves that the two stops differ:
    // reaching one button twice would give a set of one.
    EXPECT_EQ(QSet<QWidget*>({reached[0], reached[1]}), QSet<QWidget*>({d.*c.First, d.*c.Second}))
        << name;
    EXPECT_EQ(reached[2], reached[0]) << name << ": and back";
    EXPECT_EQ(d.Action, saNone) << name;
    d.hide();
  }
}

TEST_F(SpellDialog, RemoveGlyphsTakesThePicturesOffEveryButton) {
  // The fixture turns glyphs off, so they are turned on before the dialog is asked for.
  Spell->ShowGlyphs = true;
  Spell->SetDialogStyle(dtMSWord);
  TAbsSpellDialog* d = &DialogOf(*Spell);
  // Without a picture to begin with, the loop below would pass even if RemoveGlyphs did nothing.
  EXPECT_FALSE(d->btnReplace->icon().isNull());
  d->RemoveGlyphs();
  for (QPushButton* b : d->findChildren<QPushButton*>()) EXPECT_TRUE(b->icon().isNull());
}

TEST_F(SpellDialog, AccentButtonsReplaceTheSelectionOrInsertAtTheCaret) {
  Spell->SetAccentIcons(AccentBit(acSpanish));
  TAbsSpellDialog& d = Shown(*Spell);
  d.edtWord->setText("manana");
  // Selects the first "n" of "manana", one character from index 2, so the accent takes its place
  // and the length stays at six.
  d.edtWord->setSelection(2, 1);
  QTest::mouseClick(d.btnN, Qt::LeftButton);
  EXPECT_EQ(d.edtWord->text(), QString::fromUtf8("mañana"));
  d.edtWord->setText("manana");
  // Here nothing is selected and the caret stands after "ma", so the accent goes in before the "n"
  // and the word grows to seven letters.
  d.edtWord->setCursorPosition(2);
  QTest::mouseClick(d.btnN, Qt::LeftButton);
  EXPECT_EQ(d.edtWord->text(), QString::fromUtf8("mañnana"));
}

TEST_F(SpellDialog, TypingALetterCompletesTheWordButBackspaceAndShiftDoNot) {
  ASSERT_TRUE(Spell->LoadDictionary());
  TAbsSpellDialog& d = Shown(*Spell);
  d.edtWord->setFocus();
  QTest::keyClicks(d.edtWord, "hel");
  // Of the fixture's words only "hello" and "help" begin with "hel"; "here" does not.
  EXPECT_EQ(Items(d.lstSuggest), QStringList({"hello", "help"}));
  // A marker row shows whether the next keys touch the list: a new completion would replace it, so
  // finding it unchanged means that none ran.
  d.lstSuggest->clear();
  d.lstSuggest->addItem("untouched");
  QTest::keyClick(d.edtWord, Qt::Key_Backspace);
  EXPECT_EQ(Items(d.lstSuggest), QStringList{"untouched"});
  QTest::keyClick(d.edtWord, Qt::Key_L, Qt::ShiftModifier);
  EXPECT_EQ(Items(d.lstSuggest), QStringList{"untouched"});
  d.edtWord->clear();
  QTest::keyClick(d.edtWord, Qt::Key_Right);  // code 0x27, an apostrophe: it qualifies
  // The field is empty and there is nothing to complete, so the key that qualifies leaves an empty
  // list and the marker is gone.
  EXPECT_TRUE(Items(d.lstSuggest).isEmpty());
}

TEST_F(SpellDialog, EnterInTheWordMovesOnAndEnterOnReplaceAfterSuggestReplaces) {
  ASSERT_TRUE(Spell->LoadDictionary());
  TAbsSpellDialog& d = Shown(*Spell);
  d.edtWord->setText("helo");
  d.edtWord->setFocus();
  // Enter in the word field decides nothing: it passes the focus to the list and leaves Action
  // alone.
  QTest::keyClick(d.edtWord, Qt::Key_Return);
  EXPECT_EQ(d.Action, saNone);
  EXPECT_EQ(QApplication::focusWidget(), d.lstSuggest);
  // Called directly instead of through the Suggest button. It puts "hello" in the field in place
  // of "helo" and moves the focus to Replace, so the next Enter accepts it.
  d.ShowSuggestions();
  EXPECT_EQ(QApplication::focusWidget(), d.btnReplace);
  EXPECT_EQ(d.edtWord->text(), "hello");
  QTest::keyClick(d.btnReplace, Qt::Key_Return);
  EXPECT_EQ(d.Action, saReplace);
}

TEST_F(SpellDialog, EscPressesCloseInEveryStyle) {
  for (TDialogTypes style : {dtWordPerfect, dtMSWord, dtWordPro96}) {
    Spell->SetDialogStyle(style);
    TAbsSpellDialog& d = Shown(*Spell);
    d.edtWord->setFocus();
    // The key is sent to the dialog itself and not to the focused field. Each style has its own
    // dialog object, so a saClose left from the round before cannot satisfy the check.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.Action, saClose) << style;
    EXPECT_TRUE(d.isVisible()) << "the checker hides it";
  }
}

TEST_F(SpellDialog, CtrlUpAndCtrlDownChangeTheCaseOfTheReplacement) {
  // The field is tested alone, without a dialog: QTest delivers the key straight to the widget it
  // is given.
  TEnterEdit edit;
  edit.setText("mIxed word");
  QTest::keyClick(&edit, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "MIXED WORD");
  QTest::keyClick(&edit, Qt::Key_Down, Qt::ControlModifier);
  // Down capitalises the first letter of the whole text and not of each word, so "word" stays in
  // lower case.
  EXPECT_EQ(edit.text(), "Mixed word");
  // Empty text has no first letter to capitalise, and the key must leave it empty.
  edit.clear();
  QTest::keyClick(&edit, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "");
}

TEST_F(SpellDialog, ClickingASuggestionCopiesItAndDoubleClickReplaces) {
  TAbsSpellDialog& d = Shown(*Spell);
  d.lstSuggest->addItems({"one", "two"});
  // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the list
  // widget around it.
  const QRect second = d.lstSuggest->visualItemRect(d.lstSuggest->item(1));
  QTest::mouseClick(d.lstSuggest->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(d.edtWord->text(), "two");
  // The row is already selected, so a handler that waited for a change of selection would leave
  // "typed" standing.
  d.edtWord->setText("typed");
  QTest::mouseClick(d.lstSuggest->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(d.edtWord->text(), "two") << "a second click on the selected item fires too";
  EXPECT_EQ(d.Action, saNone);

  // With no rows there is no suggestion under the pointer, so the double click replaces with the
  // field's text as it stands.
  d.lstSuggest->clear();
  d.edtWord->setText("kept");
  QTest::mouseDClick(d.lstSuggest->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(d.Action, saReplace);
  EXPECT_EQ(d.edtWord->text(), "kept");
}

TEST_F(SpellDialog, WordPro96RechecksTheTypedWordWhenLeavingIt) {
  ASSERT_TRUE(Spell->LoadDictionary());
  Spell->SetDialogStyle(dtWordPro96);
  // The cast is unchecked and holds only because the style was set to dtWordPro96 on the line
  // before.
  auto& d = static_cast<TW96SpellDlg&>(Shown(*Spell));
  EXPECT_EQ(d.height(), 89);
  d.edtWord->setText("hello");
  d.edtWord->setFocus();
  // Tab takes the focus out of the word field, and that triggers the new lookup. "hello" is in the
  // dictionary, so the label reports it as found and the focus lands on Replace.
  QTest::keyClick(d.edtWord, Qt::Key_Tab);
  EXPECT_EQ(d.lblFound->text(), "Word Found:");
  EXPECT_EQ(QApplication::focusWidget(), d.btnReplace);
  // "helo" is not in the dictionary, so the same steps must turn the label back from "Word
  // Found:".
  d.edtWord->setText("helo");
  d.edtWord->setFocus();
  QTest::keyClick(d.edtWord, Qt::Key_Tab);
  EXPECT_EQ(d.lblFound->text(), "Word in Question:");
}

}  // namespace
