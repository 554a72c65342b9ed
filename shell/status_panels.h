#pragma once

#include <QObject>
#include <QTimer>

#include "services.h"

class QLabel;
class TRichEdit;

// The status bar's three panels: the clock (refreshed by ClockTimer every 30
// seconds from creation), the character count and the current long hint.
// The labels belong to the window's status bar.
class TStatusPanels : public QObject {
  Q_OBJECT

 public:
  TStatusPanels(const TServices& services, const TRichEdit& memo, QLabel* clock, QLabel* characters,
                QLabel* hint, QObject* parent = nullptr);

  // Panel 0: "M/D/YY    H:MM AM/PM" of the services' clock.
  void ClockTimerTimer();
  // Panel 1: the text length + " Characters".
  void ShowCharacterCount();
  // Panel 2: the application's current hint.
  void DisplayHint();

  const QTimer& ClockTimer() const { return FClockTimer; }

  // The clock and count panels are at least 130 pixels wide, and wide enough
  // for the longest text each can show in the labels' font. Run at creation
  // and whenever that font or the style changes.
  void FitPanels();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TServices FServices;
  const TRichEdit& FMemo;
  QLabel* FClock;
  QLabel* FCharacters;
  QLabel* FHint;
  QTimer FClockTimer;
};
