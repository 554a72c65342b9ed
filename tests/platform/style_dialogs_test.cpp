/*
 * Drives the font and colour dialogs both as bare forms, whose fields are set and read directly,
 * and through the Execute calls that show them modally. For a modal run WhenShown queues a step
 * before Execute blocks; the dialog's event loop then runs the step, which fills in fields and has
 * to close the form so that Execute can return. The tests then look at the dialog object, where a
 * choice arrives through Apply or OK and is left alone by Cancel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include "accessible_name.h"
#include "color_dialog.h"
#include "font_dialog.h"

namespace {

// Runs `step` on the modal dialog that is about to open.
template <typename TForm, typename TStep>
void WhenShown(TStep step) {
  QTimer::singleShot(0, [step] {
    auto* form = qobject_cast<TForm*>(QApplication::activeModalWidget());
    // The cast also gives null for a modal widget of another class, so a step is not run on the
    // wrong form.
    ASSERT_NE(form, nullptr);
    step(*form);
  });
}

QFont Font(const QString& family, int size, bool bold, bool italic) {
  QFont font(family);
  font.setPointSize(size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace

TEST(FontDialog, OffersOnlyFontsCoveringWindows1252) {
  const QStringList& families = Windows1252FontFamilies();
  EXPECT_TRUE(families.contains("Liberation Sans"));
  for (const auto& family : families)
    EXPECT_TRUE(CoversWindows1252(family)) << family.toStdString();
  // A name without a font must not count as covered through the font that would be substituted for
  // it.
  EXPECT_FALSE(CoversWindows1252("No Such Font At All"));
  TFontDialogForm form;
  EXPECT_EQ(form.lstFont->count(), families.size());
}

TEST(FontDialog, ChoiceComesBackWithStyleEffectsAndColour) {
  TFontDialogForm form;
  QFont given = Font("Liberation Serif", 14, true, true);
  given.setUnderline(true);
  given.setStrikeOut(true);
  // Half-intensity red is one of the sixteen named colours, so the box can show it as "Maroon".
  form.SetChoice(given, QColor(0x80, 0, 0));
  const QFont chosen = form.ChosenFont();
  EXPECT_EQ(chosen.family(), "Liberation Serif");
  EXPECT_EQ(chosen.pointSize(), 14);
  EXPECT_TRUE(chosen.bold() && chosen.italic() && chosen.underline() && chosen.strikeOut());
  EXPECT_EQ(form.cmbColor->currentText(), "Maroon");

  // A colour outside the sixteen stays the choice.
  form.SetChoice(given, QColor(1, 2, 3));
  EXPECT_EQ(form.ChosenColor(), QColor(1, 2, 3));
}

TEST(FontDialog, TypedNamesThatDoNotExistAreRefused) {
  TFontDialogForm form;
  form.SetChoice(Font("Liberation Sans", 10, false, false), Qt::black);
  // Shown without a modal loop, so that isVisible can tell at the end whether OK closed the form.
  form.show();
  // The cases run in order on one form and build on each other. Each field's refused texts are
  // followed by an accepted one, so that a leftover error does not spoil the next field's cases;
  // the accepted texts add up to the choice checked after the loop.
  const struct {
    QLineEdit* Field;
    const char* Typed;
    bool Accepted;
  } cases[] = {
      {form.edtFont, "No Such Font", false},
      {form.edtFont, "liberation mono", true},  // letter case does not matter
      {form.edtStyle, "Heavy", false},
      {form.edtStyle, "bold italic", true},
      {form.edtSize, "0", false},
      {form.edtSize, "1639", false},
      {form.edtSize, "200", true},  // no limit below the platform's own
  };
  for (const auto& c : cases) {
    c.Field->setText(c.Typed);
    EXPECT_EQ(form.ValidateChoice(), c.Accepted) << c.Typed;
    // isHidden looks at the label's own state: the message has to appear with a refusal and go
    // away again with the next accepted text.
    EXPECT_EQ(form.lblProblem->isHidden(), c.Accepted) << c.Typed;
  }
  EXPECT_EQ(form.ChosenFont().family(), "Liberation Mono");
  EXPECT_EQ(form.ChosenFont().pointSize(), 200);

  form.edtFont->setText("No Such Font");
  form.btnOK->click();
  EXPECT_TRUE(form.isVisible());  // OK refused, the dialog stays
  EXPECT_TRUE(form.lblProblem->text().startsWith("There is no font with that name."));
}

TEST(FontDialog, ApplyHandsOverTheChoiceAndCancelKeepsIt) {
  TQtFontDialogs dialogs;
  TFontDialog dialog;
  dialog.Font = Font("Liberation Sans", 10, false, false);
  QStringList applied;
  // Reads the family from `dialog` and not from the form, so the choice has to be stored there
  // before the handler is called.
  dialog.OnApply = [&] { applied << dialog.Font.family(); };
  WhenShown<TFontDialogForm>([](TFontDialogForm& form) {
    form.edtFont->setText("DejaVu Sans");
    form.chkUnderline->setChecked(true);
    form.btnApply->click();
    // Typed after Apply and then cancelled, so it must not replace the "DejaVu Sans" already
    // handed over.
    form.edtFont->setText("Liberation Mono");
    form.btnCancel->click();
  });
  EXPECT_FALSE(dialogs.Execute(dialog));
  EXPECT_EQ(applied, QStringList{"DejaVu Sans"});
  EXPECT_EQ(dialog.Font.family(), "DejaVu Sans");
  EXPECT_TRUE(dialog.Font.underline());

  WhenShown<TFontDialogForm>([](TFontDialogForm& form) {
    form.cmbColor->setCurrentText("Blue");
    form.btnOK->click();
  });
  EXPECT_TRUE(dialogs.Execute(dialog));
  EXPECT_EQ(dialog.Color, QColor(Qt::blue));
  // Still the one call from Apply: confirming with OK does not run the handler.
  EXPECT_EQ(applied.size(), 1);
}

// Arial, the editor's default font, is not installed on Debian; fontconfig
// draws it with Liberation Sans (fonts-liberation).
TEST(FontDialog, SubstitutedFamilyIsShownAsTheFamilyDrawnAndAccepted) {
  TQtFontDialogs dialogs;
  TFontDialog dialog;
  dialog.Font = Font("Arial", 10, false, false);
  QString shown;
  WhenShown<TFontDialogForm>([&shown](TFontDialogForm& form) {
    shown = form.edtFont->text();
    form.cmbColor->setCurrentText("Navy");  // only the colour changes
    form.btnApply->click();
    EXPECT_TRUE(form.lblProblem->isHidden()) << form.lblProblem->text().toStdString();
    form.btnOK->click();
    if (form.isVisible()) form.reject();  // OK refused: the test goes on
  });
  ASSERT_TRUE(dialogs.Execute(dialog));
  EXPECT_EQ(shown, "Liberation Sans");
  EXPECT_EQ(dialog.Font.family(), "Liberation Sans");
  EXPECT_EQ(dialog.Color, QColor(0x000080));

  TFontDialogForm form;
  form.SetChoice(Font("Liberation Serif", 10, false, false), Qt::black);
  // None of these names has to be in the list; they are accepted because fontconfig has a family
  // to draw them with, and the choice then names that family.
  for (const char* typed : {"Arial", "Times New Roman", "Courier New"}) {
    form.edtFont->setText(typed);
    EXPECT_TRUE(form.ValidateChoice()) << typed;
  }
  form.edtFont->setText("Courier New");
  EXPECT_EQ(form.ChosenFont().family(), "Liberation Mono");
}

TEST(FontDialog, ListsAndFieldsAreNamedAfterTheirColumnsLabels) {
  TFontDialogForm form;
  const struct {
    // Both widgets of a column share one label, so a screen reader announces the same name for the
    // field and its list.
    QWidget *Edit, *List;
    QString Name;
  } columns[] = {{form.edtFont, form.lstFont, "Font:"},
                 {form.edtStyle, form.lstStyle, "Font style:"},
                 {form.edtSize, form.lstSize, "Size:"}};
  for (const auto& c : columns) {
    EXPECT_EQ(AccessibleName(c.Edit), c.Name);
    EXPECT_EQ(AccessibleName(c.List), c.Name);
  }
}

TEST(ColorDialog, ReturnsThePickedBasicColourOnlyWhenConfirmed) {
  TQtColorDialogs dialogs;
  TColorDialog dialog;
  dialog.Color = QColor(10, 20, 30);

  WhenShown<TColorDialogForm>([](TColorDialogForm& form) {
    form.Swatches[1][0]->click();
    form.btnCancel->click();
  });
  EXPECT_FALSE(dialogs.Execute(dialog));
  EXPECT_EQ(dialog.Color, QColor(10, 20, 30));

  // Confirms without picking anything. The red swatch clicked in the cancelled run must not show
  // up here, so the old colour has to come back.
  WhenShown<TColorDialogForm>([](TColorDialogForm& form) { form.btnOK->click(); });
  EXPECT_TRUE(dialogs.Execute(dialog));
  EXPECT_EQ(dialog.Color, QColor(10, 20, 30));  // not a basic colour, but kept

  WhenShown<TColorDialogForm>([](TColorDialogForm& form) {
    form.Swatches[1][0]->click();
    form.btnOK->click();
  });
  EXPECT_TRUE(dialogs.Execute(dialog));
  EXPECT_EQ(dialog.Color, QColor(255, 0, 0));
}

TEST(ColorDialog, OpensOnTheCurrentBasicColour) {
  TColorDialogForm form;
  form.SetColor(QColor(0xFF, 0xFF, 0xFF));
  // Swatches are indexed by row, then column.
  EXPECT_TRUE(form.Swatches[5][7]->isChecked());
  EXPECT_EQ(form.Color(), QColor(Qt::white));
}

TEST(ColorDialog, EverySwatchIsNamedAfterItsColourAndKeepsItsCodeAsTip) {
  TColorDialogForm form;
  QSet<QString> names;
  for (const auto& row : form.Swatches)
    for (QToolButton* swatch : row) {
      names.insert(AccessibleName(swatch));
      // The tip is the colour's code in capitals, so pure red reads "#FF0000".
      EXPECT_EQ(swatch->toolTip(), swatch->property("color").value<QColor>().name().toUpper());
    }
  EXPECT_FALSE(names.contains(QString()));
  // A set keeps equal names once, so two swatches sharing a name would make it smaller than rows
  // times columns.
  EXPECT_EQ(names.size(), TColorDialogForm::Rows * TColorDialogForm::Columns)
      << "each colour a name of its own";
  const struct {
    int Row, Column;
    QString Name;
  } samples[] = {{1, 0, "Red"},    {0, 2, "Light green"}, {3, 4, "Blue"}, {3, 5, "Dark blue"},
                 {3, 1, "Orange"}, {5, 0, "Black"},       {5, 3, "Gray"}, {5, 7, "White"}};
  for (const auto& s : samples) EXPECT_EQ(AccessibleName(form.Swatches[s.Row][s.Column]), s.Name);
}
