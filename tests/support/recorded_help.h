#pragma once

#include <QString>
#include <vector>

#include "help_engine.h"

// Records the help commands instead of showing a help window.
class TRecordedHelp : public THelpEngine {
 public:
  struct TCall {
    QString HelpFile;
    int Command;
    int Data;
  };
  std::vector<TCall> Calls;

  bool HelpCommand(const QString& helpFile, int command, int data) override {
    Calls.push_back({helpFile, command, data});
    return true;
  }
};
