#pragma once

#include <QObject>

#include "services.h"

class QAction;
class QColor;
class QFont;
class QPlainTextEdit;
class QWidget;
class TRichEdit;

// Display settings: the font with its colour, the background colour, the
// tips on background colours, and showing the toolbar and the status bar;
// the Settings menu's commands for them. The controls belong to the window.
class TDisplaySettings : public QObject {
  Q_OBJECT

 public:
  // `switchMemo` stands behind the editing control and takes its background
  // colour; `speedBar` and `statusBar` are shown and hidden.
  TDisplaySettings(const TServices& services, TRichEdit& memo, QPlainTextEdit& switchMemo,
                   QWidget& speedBar, QWidget& statusBar, QObject* parent = nullptr);

  QAction* mnuFont() const { return FFont; }
  QAction* mnuBackcolor() const { return FBackcolor; }
  QAction* mnuColorHints() const { return FColorHints; }
  QAction* mnuToolbar() const { return FToolbar; }
  QAction* mnuStatusbar() const { return FStatusbar; }

  // The editing control's background, with SwitchMemo's.
  void SetBackColor(const QColor& color);

  void mnuFontClick();
  // The font dialog's Apply, while it is still open.
  void FontDialog1Apply(const QFont& font, const QColor& color);
  void mnuBackcolorClick();
  void mnuColorHintsClick();
  // `visible`: the item's check mark, which has flipped as it was chosen.
  void mnuToolbarClick(bool visible);
  void mnuStatusbarClick(bool visible);

 signals:
  // The toolbar or the status bar came or went: the window lays itself out anew.
  void LayoutChanged();

 private:
  TServices FServices;
  TRichEdit& FMemo;
  QPlainTextEdit& FSwitchMemo;
  QWidget& FSpeedBar;
  QWidget& FStatusBar;
  QAction *FFont, *FBackcolor, *FColorHints, *FToolbar, *FStatusbar;
};
