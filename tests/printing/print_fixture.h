/*
 * Points one TServices at members of the same fixture, so whatever printing code does through
 * those pointers lands in objects the test can prepare and inspect, and which live as long as the
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "abort_print_form.h"
#include "answered_print_dialogs.h"
#include "doubles.h"
#include "recorded_boxes.h"
#include "recording_printer.h"
#include "services.h"

// The services a print uses, answered and recorded, with the real progress window.
class TPrintFixture : public testing::Test {
 protected:
  TPrintFixture() {
    Services.Application = &Application;
    Services.Boxes = &Boxes;
    Services.Clock = &Clock;
    Services.Screen = &Screen;
    Services.Printer = &Printer;
    Services.PrintDialogs = &Dialogs;
  }

  static QStringList NumberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("line %1").arg(i);
    return lines;
  }

  TTestApplication Application;
  TRecordedBoxes Boxes;
  TFixedClock Clock;
  TFixedScreen Screen;
  TRecordingPrinter Printer;
  TAnsweredPrintDialogs Dialogs;
  TServices Services;
  // Declared after Printer and Application because its initializer names them: members are built
  // in this order and destroyed in reverse.
  TAbortPrint98 AbortPrint98{Printer, Application, QStringLiteral("Kelvo98")};
};
