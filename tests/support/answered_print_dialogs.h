#pragma once

#include <deque>
#include <functional>

#include "print_dialogs.h"

// Print dialogs answered by the test: each queued answer is a copy count, or
// 0 for Cancel; with no answer queued the dialog is accepted as it stands.
// OnExecute runs while a dialog is open (a test changes the printer there).
class TAnsweredPrintDialogs : public TPrintDialogs {
 public:
  std::deque<int> Answers;
  int PrintShown = 0;
  int SetupShown = 0;
  bool SetupAnswer = true;
  std::function<void()> OnExecute;

  bool Execute(TPrintDialog& dialog) override {
    ++PrintShown;
    if (OnExecute) OnExecute();
    if (Answers.empty()) return true;
    const int answer = Answers.front();
    Answers.pop_front();
    if (answer == 0) return false;
    dialog.Copies = answer;
    return true;
  }
  bool Execute(TPrinterSetupDialog&) override {
    ++SetupShown;
    if (OnExecute) OnExecute();
    return SetupAnswer;
  }
};
