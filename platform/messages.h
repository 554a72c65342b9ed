#pragma once

#include <QString>

// Modal message boxes with a type (icon and title) and a fixed button set.
// The editor reaches them only through TMessageBoxes, so tests can record
// every box and answer it.

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
  mbAll = 1u << 7,
  mbHelp = 1u << 8,
};
using TMsgDlgButtons = unsigned;

enum TModalResult {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
};

class TMessageBoxes {
 public:
  virtual ~TMessageBoxes() = default;
  // Shows the box centred on the screen; returns the TModalResult of the button pressed
  // (mrCancel when the box is closed without a button, if Cancel is offered).
  virtual int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                         int helpCtx = 0) = 0;
  // As MessageDlg, with the box's top-left corner at screen point (x, y).
  virtual int MessageDlgPos(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                            int helpCtx, int x, int y) = 0;
  // An OK box whose title is the application title.
  virtual void ShowMessage(const QString& msg) = 0;
};

// The real boxes, on QMessageBox.
class TQtMessageBoxes : public TMessageBoxes {
 public:
  explicit TQtMessageBoxes(const QString& applicationTitle) : FTitle(applicationTitle) {}
  int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                 int helpCtx = 0) override;
  int MessageDlgPos(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx,
                    int x, int y) override;
  void ShowMessage(const QString& msg) override;
  void SetTitle(const QString& title) { FTitle = title; }

 private:
  QString FTitle;
};
