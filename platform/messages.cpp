/*
 * Turns a request in the editor's own flags into a QMessageBox, and the button pressed back into a
 * TModalResult. The three public methods all end in Run, which takes the icon and caption from
 * Appearance and reads the ButtonSpecs table twice: before the box runs to choose its buttons, and
 * afterwards to find the result. Between calls only the title is kept.
 */
#include "messages.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace {

struct TButtonSpec {
  TMsgDlgBtn Flag;
  QMessageBox::StandardButton Qt;
  TModalResult Result;
};

const std::vector<TButtonSpec>& ButtonSpecs() {
  // clang-format off
  static const std::vector<TButtonSpec> specs = {
      {mbYes, QMessageBox::Yes, mrYes},         {mbNo, QMessageBox::No, mrNo},
      {mbOK, QMessageBox::Ok, mrOk},            {mbCancel, QMessageBox::Cancel, mrCancel},
      {mbAbort, QMessageBox::Abort, mrAbort},   {mbRetry, QMessageBox::Retry, mrRetry},
      {mbIgnore, QMessageBox::Ignore, mrIgnore}, {mbAll, QMessageBox::YesToAll, mrAll},
      {mbHelp, QMessageBox::Help, mrNone},
  };
  // clang-format on
  return specs;
}

std::pair<QMessageBox::Icon, QString> Appearance(TMsgDlgType type, const QString& title) {
  // clang-format off
  switch (type) {
    case mtWarning: return {QMessageBox::Warning, QStringLiteral("Warning")};
    case mtError: return {QMessageBox::Critical, QStringLiteral("Error")};
    case mtInformation: return {QMessageBox::Information, QStringLiteral("Information")};
    case mtConfirmation: return {QMessageBox::Question, QStringLiteral("Confirm")};
    // Only mtCustom shows the caller's title, and it has no icon.
    case mtCustom: break;
  }
  // clang-format on
  return {QMessageBox::NoIcon, title};
}

// The editor's messages break their lines with carriage returns, which a
// QMessageBox would run together on one line.
QString WithLineFeeds(QString msg) {
  // Pairs are replaced first: in the other order "a\r\nb" would become "a\n\nb", with an empty
  // line between.
  return msg.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

int Run(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, const QString& title,
        const QPoint* topLeft) {
  const auto [icon, caption] = Appearance(type, title);
  QMessageBox box(icon, caption, WithLineFeeds(msg));
  QMessageBox::StandardButtons standard;
  // For example mbYes | mbNo is 3, which selects the first two rows; pressing No then returns
  // mrNo, 7.
  for (const auto& button : ButtonSpecs())
    if (buttons & button.Flag) standard |= button.Qt;
  box.setStandardButtons(standard);
  // Makes Escape count as Cancel whatever other buttons are shown.
  if (buttons & mbCancel) box.setEscapeButton(QMessageBox::Cancel);
  if (topLeft) box.move(*topLeft);
  box.exec();
  const auto pressed = box.standardButton(box.clickedButton());
  for (const auto& button : ButtonSpecs())
    if (button.Qt == pressed) return button.Result;
  // Reached when the button matches no row, as when none was clicked.
  return (buttons & mbCancel) ? mrCancel : mrNone;
}

}  // namespace

int TQtMessageBoxes::MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                                int /*helpCtx*/) {
  return Run(msg, type, buttons, FTitle, nullptr);
}

int TQtMessageBoxes::MessageDlgPos(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                                   int /*helpCtx*/, int x, int y) {
  const QPoint topLeft(x, y);
  return Run(msg, type, buttons, FTitle, &topLeft);
}

void TQtMessageBoxes::ShowMessage(const QString& msg) { Run(msg, mtCustom, mbOK, FTitle, nullptr); }
