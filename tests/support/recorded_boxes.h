#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "messages.h"

// Message boxes that record what would be shown and answer from a queue.
// A box with no queued answer is answered with its first offered button of
// OK, Yes, Cancel, No, in that order.
class TRecordedBoxes : public TMessageBoxes {
 public:
  struct TBox {
    QString Text;
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
    bool Positioned;
    int X, Y;
  };

  void Answer(int modalResult) { FAnswers.push_back(modalResult); }

  int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int = 0) override {
    return Record({msg, type, buttons, false, 0, 0});
  }
  int MessageDlgPos(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int, int x,
                    int y) override {
    return Record({msg, type, buttons, true, x, y});
  }
  void ShowMessage(const QString& msg) override { Record({msg, mtCustom, mbOK, false, 0, 0}); }

  const std::vector<TBox>& Boxes() const { return FBoxes; }
  QStringList Texts() const {
    QStringList texts;
    for (const auto& box : FBoxes) texts << box.Text;
    return texts;
  }
  void Clear() { FBoxes.clear(); }
  bool AllAnswersUsed() const { return FAnswers.empty(); }

 private:
  int Record(const TBox& box) {
    FBoxes.push_back(box);
    if (!FAnswers.empty()) {
      const int answer = FAnswers.front();
      FAnswers.pop_front();
      return answer;
    }
    if (box.Buttons & mbOK) return mrOk;
    if (box.Buttons & mbYes) return mrYes;
    if (box.Buttons & mbCancel) return mrCancel;
    if (box.Buttons & mbNo) return mrNo;
    return mrNone;
  }

  std::vector<TBox> FBoxes;
  std::deque<int> FAnswers;
};
