// The warning about a damaged settings store, as a real box on a 1024 x 768
// screen: however much of the file is junk, the box fits the screen and names
// only the first problems. Screenshots are left beside the test as
// damaged-store-*.png.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <random>

#include "main_window_fixture.h"
#include "messages.h"

namespace {

struct TShownBox {
  QRect Frame;
  QRect OkButton;
  QString Text;
};

class TDamagedStoreTest : public TMainWindowTest {
 protected:
  // Starts the window with real message boxes and returns the first box it
  // shows, pressed OK once seen and photographed.
  TShownBox StartAndCatchTheBox(const QString& screenshot) {
    TQtMessageBoxes boxes("Kelvo98");
    Services.Boxes = &boxes;
    TShownBox shown;
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      // The notes file, missing here, is asked about next: no.
      if (!shown.Text.isEmpty()) return box->reject();
      // A few ticks for the box to be painted before it is photographed.
      if (++ticks < 4) return;
      shown.Frame = box->frameGeometry();
      QPushButton* ok = box->findChild<QPushButton*>();
      if (ok) shown.OkButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
      shown.Text = box->text();
      box->screen()->grabWindow(0).save(screenshot);
      box->accept();
    });
    poll.start(50);
    Start();
    Services.Boxes = &Boxes;
    return shown;
  }
};

using DamagedStore = TDamagedStoreTest;

// Lines of letters and blanks only: none can be taken for a key or a comment.
QByteArray JunkLines(qsizetype size) {
  std::mt19937 random(15);
  std::uniform_int_distribution<int> length(20, 130), letter(0, 26);
  QByteArray bytes;
  while (bytes.size() < size) {
    for (int n = length(random); n > 0; --n) {
      const int l = letter(random);
      bytes += l == 26 ? ' ' : static_cast<char>('a' + l);
    }
    bytes += "x\n";
  }
  return bytes;
}

TEST_F(DamagedStore, TheWarningOfTenMegabytesOfJunkNamesTenProblemsAndFitsTheScreen) {
  const QByteArray junk = JunkLines(10 * 1000 * 1000);
  WriteStore(QString::fromLatin1(junk));
  const TShownBox box = StartAndCatchTheBox("damaged-store-junk.png");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1024, 768));
  EXPECT_TRUE(screen.contains(box.Frame)) << testing::PrintToString(box.Frame);
  EXPECT_TRUE(screen.contains(box.OkButton)) << testing::PrintToString(box.OkButton);
  // Line 1 is noted twice (no header, not understood); then every line once.
  const qsizetype problems = junk.count('\n') + 1;
  EXPECT_TRUE(box.Text.contains(QStringLiteral("\n... and %1 more.").arg(problems - 10)))
      << box.Text.toStdString();
  EXPECT_TRUE(box.Text.contains("Line 9 ignored (not understood)")) << box.Text.toStdString();
  EXPECT_FALSE(box.Text.contains("Line 10 ignored")) << box.Text.toStdString();
  // The window comes up behind the box, ready for use.
  EXPECT_FALSE(Window->isHidden() && Window->isMinimized());
}

TEST_F(DamagedStore, TheWarningOfRandomBytesFitsTheScreen) {
  std::mt19937 random(98);
  std::uniform_int_distribution<int> byte(0, 255);
  QByteArray bytes;
  for (int i = 0; i < 20000; ++i) bytes += static_cast<char>(byte(random));
  ASSERT_TRUE(QDir().mkpath(ConfigHome + "/kelvo98"));
  ASSERT_FALSE(WriteFile("config/kelvo98/HKEY_CURRENT_USER.reg", bytes).isEmpty());

  const TShownBox box = StartAndCatchTheBox("damaged-store-random.png");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(box.Frame)) << testing::PrintToString(box.Frame);
  EXPECT_TRUE(screen.contains(box.OkButton)) << testing::PrintToString(box.OkButton);
  EXPECT_TRUE(box.Text.contains("more.")) << box.Text.toStdString();
}

}  // namespace
