/*
 * Checks the print progress window on its own, with a recording printer and a test application
 * behind it: first its fixed look, then that Cancel hides it whether or not a job is running.
 */
#include "abort_print_form.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "doubles.h"
#include "recording_printer.h"

namespace {

TEST(AbortPrint98, HasItsCaptionAndACentredDefaultCancelButton) {
  TRecordingPrinter printer;
  TTestApplication application;
  TAbortPrint98 form(printer, application, QStringLiteral("Kelvo98"));
  EXPECT_EQ(form.windowTitle(), "Kelvo98  Printing...");
  EXPECT_EQ(form.size(), QSize(246, 59));
  EXPECT_EQ(form.CancelBtn->text(), "&Cancel");
  // Whole-number halves of the space left over: x = 151 / 2 = 75, y = 31 / 2 = 15.
  EXPECT_EQ(form.CancelBtn->geometry(), QRect((246 - 95) / 2, (59 - 28) / 2, 95, 28));
  EXPECT_TRUE(form.CancelBtn->isDefault());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(form.isModal());
}

TEST(AbortPrint98, CancelHidesTheWindowWithOrWithoutAJob) {
  TRecordingPrinter printer;
  TTestApplication application;
  TAbortPrint98 form(printer, application, QStringLiteral("Kelvo98"));
  for (const bool printing : {true, false}) {
    if (printing) printer.BeginDoc();
    form.show();
    form.CancelBtn->click();
    EXPECT_FALSE(form.isVisible());
    printer.Abort();
  }
}

}  // namespace
