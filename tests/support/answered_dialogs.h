#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "file_dialogs.h"

// Open and save dialogs answered by the test: each queued answer is a file
// name, or std::nullopt for Cancel. With no answer queued a dialog is cancelled.
class TAnsweredFileDialogs : public TFileDialogs {
 public:
  std::deque<std::optional<QString>> Answers;
  std::vector<TOpenDialog> OpenShown;
  std::vector<TSaveDialog> SaveShown;

  bool Execute(TOpenDialog& dialog) override {
    OpenShown.push_back(dialog);
    return Answer(dialog.FileName);
  }
  bool Execute(TSaveDialog& dialog) override {
    SaveShown.push_back(dialog);
    return Answer(dialog.FileName);
  }

 private:
  bool Answer(QString& fileName) {
    if (Answers.empty()) return false;
    const auto answer = Answers.front();
    Answers.pop_front();
    if (!answer) return false;
    fileName = *answer;
    return true;
  }
};
