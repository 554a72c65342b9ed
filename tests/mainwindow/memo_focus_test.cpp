// The memo takes the focus after every change of its text, and that move of
// the focus may itself change the text: an input method commits its pending
// text into the memo when the focus moves (Wayland's text input does), before
// the move is done.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include "main_window_fixture.h"

namespace {

// An input method holding pending text: each time the focus is about to leave
// a control it commits that text into the memo, and forgets it only once the
// commit has been delivered, as Wayland's text input does. Nested commits are
// counted (bounded, so that a loop fails the test instead of the process).
class TCommittingInputMethod : public QObject {
 public:
  explicit TCommittingInputMethod(QWidget& memo) : FMemo(memo) {}
  int Commits = 0;
  int Deepest = 0;
  QString Pending = QStringLiteral("x");

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusAboutToChange && !Pending.isEmpty() && FDepth < 20) {
      ++FDepth;
      ++Commits;
      Deepest = std::max(Deepest, FDepth);
      QInputMethodEvent commit;
      commit.setCommitString(Pending);
      QCoreApplication::sendEvent(&FMemo, &commit);
      Pending.clear();
      --FDepth;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& FMemo;
  int FDepth = 0;
};

using MemoFocus = TMainWindowTest;

TEST_F(MemoFocus, ATextChangeThatTakesTheFocusCommitsTheInputMethodOnce) {
  TMainKelvo98& w = StartUntitledWith("");
  // Another control of the window holds the focus when the text changes.
  auto* other = new QLineEdit(&w);
  w.statusBar()->addWidget(other);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  other->setFocus();
  ASSERT_TRUE(other->hasFocus());
  TCommittingInputMethod inputMethod(w.Memo());
  qApp->installEventFilter(&inputMethod);

  w.Memo().SetSelText("word");

  qApp->removeEventFilter(&inputMethod);
  EXPECT_EQ(inputMethod.Commits, 1);
  EXPECT_EQ(inputMethod.Deepest, 1);
  EXPECT_EQ(w.Memo().toPlainText(), "wordx");
  EXPECT_TRUE(w.Memo().hasFocus());
  EXPECT_EQ(Panel(w, 1)->text(), "5 Characters");
}

}  // namespace
