#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include "main_window_fixture.h"

namespace {

using ClipboardOnADisplay = TMainWindowTest;

// True once `done` holds, events handled meanwhile; false after five seconds.
template <typename F>
bool Eventually(F done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 5000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Another program copies text on the same display: the editor learns of it
// from the clipboard's change signal, and Paste is enabled without a menu
// opening; when that program ends, the text is gone and Paste is disabled.
TEST_F(ClipboardOnADisplay, PasteFollowsCopiesOfOtherPrograms) {
  const QString xclip = QStandardPaths::findExecutable("xclip");
  ASSERT_FALSE(xclip.isEmpty()) << "xclip is not installed";
  TMainKelvo98& w = StartUntitledWith("text");
  w.show();
  QToolButton* paste = Button(w, "SpeedButtonPaste");
  ASSERT_FALSE(paste->isEnabled());

  QProcess other;  // -quiet: stays in the foreground, owning the clipboard until it ends
  other.start(xclip, {"-selection", "clipboard", "-quiet"});
  ASSERT_TRUE(other.waitForStarted());
  other.write("copied elsewhere");
  other.closeWriteChannel();
  EXPECT_TRUE(Eventually([&] { return paste->isEnabled(); }));
  w.Memo().SetSelStart(4);
  Button(w, "SpeedButtonPaste")->click();
  EXPECT_EQ(w.Memo().GetTextBuf(), "textcopied elsewhere");

  other.kill();
  other.waitForFinished();
  EXPECT_TRUE(Eventually([&] { return !paste->isEnabled(); }));
}

}  // namespace
