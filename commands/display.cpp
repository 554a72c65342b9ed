// Display settings: the font with its colour, the background colour, the
// tips on background colours, and showing the toolbar and the status bar.
#include <QAction>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolButton>

#include "colordialog.h"
#include "fontdialog.h"
#include "kelvo98u1.h"
#include "messages.h"
#include "richedit.h"
#include "screen.h"

// Connects the menu items and speed buttons; an item and its button end in the same code, so both
// act alike. The toolbar and status bar handlers take no argument and read the check mark from
// their item.
void TMainKelvo98::SetupDisplay() {
  connect(mnuFont, &QAction::triggered, this, &TMainKelvo98::mnuFontClick);
  connect(SpeedButtonFont, &QToolButton::clicked, this, &TMainKelvo98::mnuFontClick);
  connect(mnuBackcolor, &QAction::triggered, this, &TMainKelvo98::mnuBackcolorClick);
  connect(SpeedButtonColor, &QToolButton::clicked, this, &TMainKelvo98::SpeedButtonColorClick);
  connect(mnuColorHints, &QAction::triggered, this, &TMainKelvo98::mnuColorHintsClick);
  connect(mnuToolbar, &QAction::triggered, this, &TMainKelvo98::mnuToolbarClick);
  connect(mnuStatusbar, &QAction::triggered, this, &TMainKelvo98::mnuStatusbarClick);
}

void TMainKelvo98::mnuFontClick() {
  TFontDialog dialog;
  dialog.Font = MainMemo->font();
  dialog.Color = MainMemo->FontColor();
  // The callback holds a reference to the local dialog and reads its values at the time of the
  // call, so it must not be called after this method returns.
  dialog.OnApply = [this, &dialog] { FontDialog1Apply(dialog.Font, dialog.Color); };
  // A false result undoes nothing: what OnApply has already set stays.
  if (FServices.FontDialogs->Execute(dialog)) {
    // Re-laying out a large text is done once, with the control hidden.
    FServices.Screen->SetCursor(Qt::WaitCursor);
    MainMemo->hide();
    MainMemo->setFont(dialog.Font);
    MainMemo->SetFontColor(dialog.Color);
    MainMemo->show();
    // Paints at once, while the wait cursor is still set.
    MainMemo->repaint();
    FServices.Screen->SetCursor(Qt::ArrowCursor);
  }
  MainMemo->setFocus();
}

// Runs from OnApply, so the dialog in mnuFontClick still exists and may apply again with other
// values.
void TMainKelvo98::FontDialog1Apply(const QFont& font, const QColor& color) {
  FServices.Screen->SetCursor(Qt::WaitCursor);
  MainMemo->hide();
  MainMemo->setFont(font);
  MainMemo->SetFontColor(color);
  MainMemo->show();
  FServices.Screen->SetCursor(Qt::ArrowCursor);
  MainMemo->setFocus();
}

void TMainKelvo98::mnuBackcolorClick() {
  TColorDialog dialog;
  dialog.Color = MainMemo->Color();
  if (!FServices.ColorDialogs->Execute(dialog)) return;
  MainMemo->SetColor(dialog.Color);
  // SwitchMemo shows in the same place while MainMemo is hidden.
  QPalette palette = SwitchMemo->palette();
  // Changing a copy of the palette keeps SwitchMemo's other colours; Base is the background of its
  // text.
  palette.setColor(QPalette::Base, dialog.Color);
  SwitchMemo->setPalette(palette);
}

void TMainKelvo98::SpeedButtonColorClick() { mnuBackcolorClick(); }

void TMainKelvo98::mnuColorHintsClick() {
  FServices.Boxes->MessageDlg(QStringLiteral("Text areas may not display all shadings shown in\r"
                                             "color dialog box.  Try various backcolor choices\r"
                                             "and select one that produces a uniform backcolor."),
                              mtInformation, mbOK);
}

void TMainKelvo98::mnuToolbarClick() {
  // The bar is shown or hidden first, so that FormResize works with its new state.
  pnlSpeedBar->setVisible(mnuToolbar->isChecked());
  FormResize();
}

void TMainKelvo98::mnuStatusbarClick() {
  StatusBar1->setVisible(mnuStatusbar->isChecked());
  FormResize();
}
