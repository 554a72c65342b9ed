/*
 * Carries out the display commands on controls it holds by reference and does not own, so they
 * must outlive it. The constructor creates the actions and connects them; a font or colour command
 * fills a dialog from the memo's present state, lets a service run it and writes an accepted
 * result back. The two bar commands set visibility and emit LayoutChanged, leaving the arrangement
 * to whoever listens.
 */
#include "display_settings.h"

#include <QAction>
#include <QPlainTextEdit>

#include "color_dialog.h"
#include "command_action.h"
#include "font_dialog.h"
#include "messages.h"
#include "rich_edit.h"
#include "screen.h"

TDisplaySettings::TDisplaySettings(const TServices& services, TRichEdit& memo,
                                   QPlainTextEdit& switchMemo, QWidget& speedBar,
                                   QWidget& statusBar, QObject* parent)
    : QObject(parent),
      FServices(services),
      FMemo(memo),
      FSwitchMemo(switchMemo),
      FSpeedBar(speedBar),
      FStatusBar(statusBar),
      FFont(NewCommand(this, "mnuFont", QStringLiteral("&Font && Forecolor..."), {},
                       QStringLiteral("Select screen font and color"))),
      FBackcolor(NewCommand(this, "mnuBackcolor", QStringLiteral("&Backcolor..."), {},
                            QStringLiteral("Set background color for text area"))),
      FColorHints(NewCommand(this, "mnuColorHints", QStringLiteral("Back&color Tips"), {},
                             QStringLiteral("Tips on selecting a good backcolor"))),
      FToolbar(NewCheckCommand(this, "mnuToolbar", QStringLiteral("&Toolbar"), true,
                               QStringLiteral("Add or remove toolbar at top of screen"))),
      FStatusbar(NewCheckCommand(this, "mnuStatusbar", QStringLiteral("&Statusbar"), true,
                                 QStringLiteral("Add or remove status bar at bottom of screen"))) {
  connect(FFont, &QAction::triggered, this, &TDisplaySettings::mnuFontClick);
  connect(FBackcolor, &QAction::triggered, this, &TDisplaySettings::mnuBackcolorClick);
  connect(FColorHints, &QAction::triggered, this, &TDisplaySettings::mnuColorHintsClick);
  // The triggered signal comes from a user's choice or a call to trigger(), not from setChecked,
  // so code that changes the mark that way must show or hide the bar itself.
  connect(FToolbar, &QAction::triggered, this, &TDisplaySettings::mnuToolbarClick);
  connect(FStatusbar, &QAction::triggered, this, &TDisplaySettings::mnuStatusbarClick);
}

// Needs no dialog, so a colour from elsewhere can be set here too. Both controls change together,
// or swapping them would show a different background.
void TDisplaySettings::SetBackColor(const QColor& color) {
  FMemo.SetColor(color);
  // SwitchMemo shows in the same place while the editing control is hidden.
  QPalette palette = FSwitchMemo.palette();
  palette.setColor(QPalette::Base, color);
  FSwitchMemo.setPalette(palette);
}

void TDisplaySettings::mnuFontClick() {
  TFontDialog dialog;
  dialog.Font = FMemo.font();
  dialog.Color = FMemo.FontColor();
  // OnApply passes on whatever the dialog holds at that moment; the captured reference is valid
  // until this method returns.
  dialog.OnApply = [this, &dialog] { FontDialog1Apply(dialog.Font, dialog.Color); };
  // Accepting sets the font and colour even if OnApply has just done so; cancelling leaves applied
  // values in place.
  if (FServices.FontDialogs->Execute(dialog)) {
    // Re-laying out a large text is done once, with the control hidden.
    FServices.Screen->SetCursor(Qt::WaitCursor);
    FMemo.hide();
    FMemo.setFont(dialog.Font);
    FMemo.SetFontColor(dialog.Color);
    FMemo.show();
    FMemo.repaint();
    FServices.Screen->SetCursor(Qt::ArrowCursor);
  }
  // Reached after cancelling too, so that typing can go on in the text.
  FMemo.setFocus();
}

void TDisplaySettings::FontDialog1Apply(const QFont& font, const QColor& color) {
  FServices.Screen->SetCursor(Qt::WaitCursor);
  FMemo.hide();
  FMemo.setFont(font);
  FMemo.SetFontColor(color);
  FMemo.show();
  FServices.Screen->SetCursor(Qt::ArrowCursor);
  FMemo.setFocus();
}

void TDisplaySettings::mnuBackcolorClick() {
  TColorDialog dialog;
  dialog.Color = FMemo.Color();
  // The dialog opens on the memo's present colour, and a cancelled one leaves both controls as
  // they were.
  if (FServices.ColorDialogs->Execute(dialog)) SetBackColor(dialog.Color);
}

void TDisplaySettings::mnuColorHintsClick() {
  FServices.Boxes->MessageDlg(QStringLiteral("Text areas may not display all shadings shown in\r"
                                             "color dialog box.  Try various backcolor choices\r"
                                             "and select one that produces a uniform backcolor."),
                              mtInformation, mbOK);
}

void TDisplaySettings::mnuToolbarClick(bool visible) {
  FSpeedBar.setVisible(visible);
  // Emitted after the visibility has changed, so a directly connected listener measures the new
  // state.
  emit LayoutChanged();
}

void TDisplaySettings::mnuStatusbarClick(bool visible) {
  FStatusBar.setVisible(visible);
  emit LayoutChanged();
}
