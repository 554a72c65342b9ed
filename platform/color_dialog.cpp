/*
 * Builds a fixed-size grid of checkable colour swatches from a table and runs it as a modal
 * dialog. A swatch carries its colour in the dynamic property "color", which SetColor and Pick
 * both read, so the table is needed only while the window is built. The choice itself lives in
 * FColor: SetColor fills it before the dialog is shown, a click replaces it, and Execute copies it
 * back only when the dialog is accepted.
 */
#include "color_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TBasicColor {
  // Written as 0xRRGGBB without alpha bits; the QColor constructor that takes a QRgb ignores alpha
  // and makes the colour opaque.
  QRgb Rgb;
  const char* Name;  // what a screen reader says for its swatch
};

// The basic colours, row by row.
constexpr TBasicColor kBasicColors[TColorDialogForm::Rows][TColorDialogForm::Columns] = {
    {{0xFF8080, "Light red"},
     {0xFFFF80, "Light yellow"},
     {0x80FF80, "Light green"},
     {0x00FF80, "Spring green"},
     {0x80FFFF, "Light cyan"},
     {0x0080FF, "Sky blue"},
     {0xFF80C0, "Pink"},
     {0xFF80FF, "Light magenta"}},
    {{0xFF0000, "Red"},
     {0xFFFF00, "Yellow"},
     {0x80FF00, "Chartreuse"},
     {0x00FF40, "Bright green"},
     {0x00FFFF, "Cyan"},
     {0x0080C0, "Cerulean"},
     {0x8080C0, "Grayish blue"},
     {0xFF00FF, "Magenta"}},
    {{0x804040, "Reddish brown"},
     {0xFF8040, "Coral"},
     {0x00FF00, "Green"},
     {0x008080, "Teal"},
     {0x004080, "Dark sky blue"},
     {0x8080FF, "Light blue"},
     {0x800040, "Burgundy"},
     {0xFF0080, "Rose"}},
    {{0x800000, "Maroon"},
     {0xFF8000, "Orange"},
     {0x008000, "Dark green"},
     {0x008040, "Sea green"},
     {0x0000FF, "Blue"},
     {0x0000A0, "Dark blue"},
     {0x800080, "Purple"},
     {0x8000FF, "Violet"}},
    {{0x400000, "Dark maroon"},
     {0x804000, "Brown"},
     {0x004000, "Very dark green"},
     {0x004040, "Dark teal"},
     {0x000080, "Navy"},
     {0x000040, "Midnight blue"},
     {0x400040, "Dark purple"},
     {0x400080, "Indigo"}},
    {{0x000000, "Black"},
     {0x808000, "Olive"},
     {0x808040, "Olive green"},
     {0x808080, "Gray"},
     {0x408080, "Grayish teal"},
     {0xC0C0C0, "Silver"},
     {0x404040, "Dark gray"},
     {0xFFFFFF, "White"}},
};

}  // namespace

TColorDialogForm::TColorDialogForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Color"));
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Columns; ++c) {
      auto* swatch = new QToolButton(this);
      const QColor color(kBasicColors[r][c].Rgb);
      swatch->setCheckable(true);
      // Auto-exclusive buttons with the same parent form one group, so checking a swatch unchecks
      // the previous one.
      swatch->setAutoExclusive(true);
      swatch->setFixedSize(22, 18);
      swatch->setToolTip(color.name().toUpper());
      swatch->setAccessibleName(tr(kBasicColors[r][c].Name));
      // The keyboard focus shows as a dashed frame in black or white,
      // whichever stands out from the colour.
      const QString focus =
          color.lightness() > 128 ? QStringLiteral("black") : QStringLiteral("white");
      // Silver, with lightness 192, gets a black focus frame; dark blue, with lightness 80, gets a
      // white one. The rule for checked and focused together is the most specific, so it wins over
      // the two single ones.
      swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid gray; }"
                                           "QToolButton:checked { border: 2px solid black; }"
                                           "QToolButton:focus { border: 2px dashed %2; }"
                                           "QToolButton:checked:focus { border: 3px dashed %2; }")
                                .arg(color.name(), focus));
      swatch->setProperty("color", color);
      // The clicked signal comes from the user and not from setChecked, so SetColor can check a
      // swatch without calling Pick.
      connect(swatch, &QToolButton::clicked, this, [this, swatch] { Pick(swatch); });
      grid->addWidget(swatch, r, c);
      Swatches[r][c] = swatch;
    }
  }
  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(QDialogButtonBox::Ok);
  btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &TColorDialogForm::accept);
  connect(btnCancel, &QPushButton::clicked, this, &TColorDialogForm::reject);

  auto* layout = new QVBoxLayout(this);
  // With a buddy the label shows B underlined, and Alt+B goes to the colours.
  auto* lblBasicColors = new QLabel(tr("&Basic colors:"), this);
  lblBasicColors->setObjectName(QStringLiteral("lblBasicColors"));
  // The buddy must exist already, so this has to come after the loop that fills Swatches.
  lblBasicColors->setBuddy(Swatches[0][0]);
  layout->addWidget(lblBasicColors);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  // Comes last because sizeHint measures the finished layout; a widget added later would not be
  // counted in the fixed size.
  setFixedSize(sizeHint());
}

void TColorDialogForm::SetColor(const QColor& color) {
  // rgb() drops the alpha and yields a plain RGB colour. QColor's comparison also looks at the
  // colour model, so an equal colour given as HSV would otherwise match no swatch.
  FColor = QColor(color.rgb());
  for (auto& row : Swatches)
    for (auto* swatch : row)
      if (swatch->property("color").value<QColor>() == FColor) swatch->setChecked(true);
}

// The click has already moved the check mark, so only FColor is left to update.
void TColorDialogForm::Pick(QToolButton* swatch) {
  FColor = swatch->property("color").value<QColor>();
}

bool TQtColorDialogs::Execute(TColorDialog& dialog) {
  TColorDialogForm form;
  form.SetColor(dialog.Color);
  // exec blocks until accept or reject; on reject the caller's colour is left untouched.
  if (form.exec() != QDialog::Accepted) return false;
  dialog.Color = form.Color();
  return true;
}
