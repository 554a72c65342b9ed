#pragma once

#include "answered_dialogs.h"
#include "answered_print_dialogs.h"
#include "answered_style_dialogs.h"
#include "doubles.h"
#include "recorded_boxes.h"
#include "recorded_help.h"
#include "recording_printer.h"
#include "services.h"

// Every platform service as a test double, and the TServices that hands them
// to a window. Boxes and dialogs are answered by the test; the clock, screen,
// launcher, printer and help engine record what they are asked.
struct TTestServices {
  TTestApplication Application;
  TRecordedBoxes Boxes;
  TFixedClock Clock;
  TFixedScreen Screen;
  TRecordedLauncher Launcher;
  TAnsweredFileDialogs FileDialogs;
  TRecordingPrinter Printer;
  TAnsweredPrintDialogs PrintDialogs;
  TAnsweredFontDialogs FontDialogs;
  TAnsweredColorDialogs ColorDialogs;
  TRecordedHelp Help;
  TServices Services;

  TTestServices() {
    Application.SetTitle("Kelvo98");
    Services.Application = &Application;
    Services.Boxes = &Boxes;
    Services.Clock = &Clock;
    Services.Screen = &Screen;
    Services.Launcher = &Launcher;
    Services.FileDialogs = &FileDialogs;
    Services.Printer = &Printer;
    Services.PrintDialogs = &PrintDialogs;
    Services.FontDialogs = &FontDialogs;
    Services.ColorDialogs = &ColorDialogs;
    Services.Help = &Help;
  }
  TTestServices(const TTestServices&) = delete;
  TTestServices& operator=(const TTestServices&) = delete;
};
