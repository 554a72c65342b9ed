#include "color_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The basic colours, row by row.
constexpr QRgb kBasicColors[TColorDialogForm::Rows][TColorDialogForm::Columns] = {
    {0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF},
    {0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF},
    {0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080},
    {0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF},
    {0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080},
    {0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x404040, 0xFFFFFF},
};

}  // namespace

TColorDialogForm::TColorDialogForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Color"));
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Columns; ++c) {
      auto* swatch = new QToolButton(this);
      const QColor color(kBasicColors[r][c]);
      swatch->setCheckable(true);
      swatch->setAutoExclusive(true);
      swatch->setFixedSize(22, 18);
      swatch->setToolTip(color.name().toUpper());
      // The keyboard focus shows as a dashed frame in black or white,
      // whichever stands out from the colour.
      const QString focus =
          color.lightness() > 128 ? QStringLiteral("black") : QStringLiteral("white");
      swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid gray; }"
                                           "QToolButton:checked { border: 2px solid black; }"
                                           "QToolButton:focus { border: 2px dashed %2; }"
                                           "QToolButton:checked:focus { border: 3px dashed %2; }")
                                .arg(color.name(), focus));
      swatch->setProperty("color", color);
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
  lblBasicColors->setBuddy(Swatches[0][0]);
  layout->addWidget(lblBasicColors);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  setFixedSize(sizeHint());
}

void TColorDialogForm::SetColor(const QColor& color) {
  FColor = QColor(color.rgb());
  for (auto& row : Swatches)
    for (auto* swatch : row)
      if (swatch->property("color").value<QColor>() == FColor) swatch->setChecked(true);
}

void TColorDialogForm::Pick(QToolButton* swatch) {
  FColor = swatch->property("color").value<QColor>();
}

bool TQtColorDialogs::Execute(TColorDialog& dialog) {
  TColorDialogForm form;
  form.SetColor(dialog.Color);
  if (form.exec() != QDialog::Accepted) return false;
  dialog.Color = form.Color();
  return true;
}
