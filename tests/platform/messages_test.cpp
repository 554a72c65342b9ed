/*
 * Opens real message boxes and answers them from within their own modal loop. Each test queues a
 * zero-delay timer and then makes the blocking call; the loop of that call fires the timer, which
 * finds the open box as the active modal widget and clicks one of its buttons, so that the call
 * returns. The timer has to be queued first, because nothing after the call runs until the box is
 * closed.
 */
#include "messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// Presses `button` of the message box that is about to open.
void PressWhenShown(QMessageBox::StandardButton button) {
  QTimer::singleShot(0, [button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->button(button)->click();
  });
}

TEST(QtMessageBoxes, ReturnsTheModalResultOfThePressedButton) {
  TQtMessageBoxes boxes("Kelvo98");
  const struct {
    TMsgDlgButtons Offered;
    QMessageBox::StandardButton Pressed;
    int Expected;
  } cases[] = {
      {mbOK | mbCancel, QMessageBox::Cancel, mrCancel},
      {mbOK | mbCancel, QMessageBox::Ok, mrOk},
      {mbYes | mbNo | mbCancel, QMessageBox::No, mrNo},
      {mbYes | mbNo | mbCancel, QMessageBox::Yes, mrYes},
  };
  for (const auto& c : cases) {
    PressWhenShown(c.Pressed);
    EXPECT_EQ(boxes.MessageDlg("Save changes?", mtConfirmation, c.Offered), c.Expected);
  }
}

// Looks at the message box that is about to open, then presses its OK button.
void InspectWhenShown(std::function<void(const QMessageBox&)> inspect) {
  QTimer::singleShot(0, [inspect = std::move(inspect)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    inspect(*box);
    box->button(QMessageBox::Ok)->click();
  });
}

TEST(QtMessageBoxes, PositionedBoxStandsAtTheGivenCorner) {
  TQtMessageBoxes boxes("Kelvo98");
  QPoint seen;
  // Capturing `seen` by reference works because the call below does not return before the box has
  // been inspected and closed.
  InspectWhenShown([&seen](const QMessageBox& box) { seen = box.pos(); });
  boxes.MessageDlgPos("Only one dropped file permitted.", mtWarning, mbOK, 0, 0, 0);
  EXPECT_EQ(seen, QPoint(0, 0));
}

TEST(QtMessageBoxes, CarriageReturnsBreakTheLines) {
  TQtMessageBoxes boxes("Kelvo98");
  QString shown;
  InspectWhenShown([&shown](const QMessageBox& box) { shown = box.text(); });
  // A lone carriage return and the pair \r\n each become one newline, so the pair must not leave
  // an empty line.
  boxes.MessageDlg("first\rsecond\r\nthird", mtInformation, mbOK);
  EXPECT_EQ(shown, "first\nsecond\nthird");
}

}  // namespace
