#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "color_dialog.h"
#include "font_dialog.h"

// A font dialog answered by the test. Each queued answer presses Apply for
// every choice in Applied, in order, then OK with Confirmed, or Cancel when
// Confirmed is empty. With no answer queued the dialog is cancelled.
class TAnsweredFontDialogs : public TFontDialogs {
 public:
  struct TChoice {
    QFont Font;
    QColor Color;
  };
  struct TAnswer {
    std::vector<TChoice> Applied;
    std::optional<TChoice> Confirmed;
  };
  std::deque<TAnswer> Answers;
  std::vector<TChoice> Given;  // what each dialog was opened with

  bool Execute(TFontDialog& dialog) override {
    Given.push_back({dialog.Font, dialog.Color});
    if (Answers.empty()) return false;
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    for (const auto& choice : answer.Applied) {
      dialog.Font = choice.Font;
      dialog.Color = choice.Color;
      if (dialog.OnApply) dialog.OnApply();
    }
    if (!answer.Confirmed) return false;
    dialog.Font = answer.Confirmed->Font;
    dialog.Color = answer.Confirmed->Color;
    return true;
  }
};

// A colour dialog answered by the test: each queued answer is a colour (OK)
// or std::nullopt (Cancel). With no answer queued the dialog is cancelled.
class TAnsweredColorDialogs : public TColorDialogs {
 public:
  std::deque<std::optional<QColor>> Answers;
  std::vector<QColor> Given;

  bool Execute(TColorDialog& dialog) override {
    Given.push_back(dialog.Color);
    if (Answers.empty()) return false;
    const auto answer = Answers.front();
    Answers.pop_front();
    if (!answer) return false;
    dialog.Color = *answer;
    return true;
  }
};
