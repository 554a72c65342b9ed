// The start-up under a real X server with openbox managing the windows: what
// the window manager makes of a minimized start.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include "main_window_fixture.h"
#include "on_screen.h"

namespace {

// The managed top-level window of process `pid`, 0 while it has none.
qulonglong ManagedWindowOf(qint64 pid) {
  const QString clients = XProp({"-root", "_NET_CLIENT_LIST"});
  static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
  for (auto match = id.globalMatch(clients); match.hasNext();) {
    const QString window = match.next().captured();
    if (XProp({"-id", window, "_NET_WM_PID"}).contains(QStringLiteral("= %1\n").arg(pid)))
      return window.toULongLong(nullptr, 16);
  }
  return 0;
}

bool Iconic(qulonglong window) {
  return XProp({"-id", QString::number(window), "WM_STATE"}).contains("window state: Iconic");
}

class WindowManager : public TMainWindowTest {
 protected:
  // Starts the real program with its own settings store and data folder,
  // waits for its window and says whether that window became iconic (where
  // it is then, and where it goes when restored, the tests below look at).
  bool StartsIconic(const QStringList& arguments, const QString& settings) {
    WriteSettings(settings);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", ConfigHome);
    environment.insert("XDG_DATA_HOME", TempPath("data"));
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("KELVO_PROGRAM_DIR") + "/kelvo98", arguments);
    EXPECT_TRUE(program.waitForStarted());
    qulonglong window = 0;
    QElapsedTimer waited;
    waited.start();
    while (!window && waited.elapsed() < 10000) {
      QThread::msleep(50);
      window = ManagedWindowOf(program.processId());
    }
    EXPECT_NE(window, 0u) << "the program showed no window";
    waited.restart();
    while (window && !Iconic(window) && waited.elapsed() < 20000) QThread::msleep(50);
    const bool iconic = window && Iconic(window);
    program.kill();
    program.waitForFinished();
    return iconic;
  }
};

TEST_F(WindowManager, MinimizedStartIsIconicEveryTime) {
  const struct {
    const char* name;
    QStringList arguments;
    QString settings;
  } starts[] = {
      {"option", {"--minimized"}, "\"Autoload\"=\"0\""},
      {"setting", {}, "\"Autoload\"=\"0\"\n\"LaunchMinimized\"=\"1\""},
  };
  for (const auto& start : starts) {
    for (int run = 1; run <= 4; ++run) {
      SCOPED_TRACE(std::string(start.name) + " run " + std::to_string(run));
      EXPECT_TRUE(StartsIconic(start.arguments, start.settings));
    }
  }
}

// Whether any of the window shows on the 1280 x 1024 screen now (xwininfo).
bool ShowsOnScreen(qulonglong window) {
  QProcess info;
  info.start("xwininfo", {"-id", QString::number(window)});
  if (!info.waitForFinished(5000)) return false;
  const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
  const auto number = [&](const char* label) {
    const QRegularExpression pattern(QString::fromLatin1(label) + ":\\s+(-?\\d+)");
    return pattern.match(text).captured(1).toInt();
  };
  const QRect place(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                    number("Width"), number("Height"));
  return text.contains("IsViewable") && place.intersects(QRect(0, 0, 1280, 1024));
}

TEST_F(WindowManager, AMinimizedStartShowsNothingOfTheWindowOnTheScreen) {
  WriteSettings("\"Autoload\"=\"0\"");
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", ConfigHome);
  environment.insert("XDG_DATA_HOME", TempPath("data"));
  program.setProcessEnvironment(environment);
  program.start(qEnvironmentVariable("KELVO_PROGRAM_DIR") + "/kelvo98", {"--minimized"});
  ASSERT_TRUE(program.waitForStarted());
  qulonglong window = 0;
  QElapsedTimer waited;
  waited.start();
  while (!window && waited.elapsed() < 10000) window = ManagedWindowOf(program.processId());
  EXPECT_NE(window, 0u);
  // Looked at as often as xwininfo allows, until minimized and a while after.
  int shown = 0, looks = 0;
  waited.restart();
  while (window && waited.elapsed() < 2000) {
    ++looks;
    if (ShowsOnScreen(window)) ++shown;
  }
  EXPECT_TRUE(window && Iconic(window));
  EXPECT_EQ(shown, 0) << "of " << looks << " looks";
  program.kill();
  program.waitForFinished();
}

TEST_F(WindowManager, AMinimizedStartRestoredIsBackInItsPlace) {
  WriteSettings("\"Top\"=\"40\"\n\"Left\"=\"50\"\n\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start({"--minimized"});
  w.show();
  ASSERT_TRUE(WaitFor([&] { return !w.MinimizeTimer().isActive(); }, 3000));
  EXPECT_TRUE(w.isMinimized());
  w.showNormal();
  EXPECT_TRUE(WaitFor([&] { return w.pos() == QPoint(50, 40); }, 3000))
      << ::testing::PrintToString(w.pos());
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("Top"), "40");
  EXPECT_EQ(StoredValue("Left"), "50");
}

TEST_F(WindowManager, ClosingAnOffscreenStartStoresNoPositionTheWindowManagerMade) {
  WriteSettings("\"Top\"=\"40\"\n\"Left\"=\"50\"\n\"Autoload\"=\"0\"");
  TMainKelvo98& w = Start({"--minimized"});
  w.show();
  // Mapped off-screen; openbox pulls such a window partly back on the screen.
  ASSERT_TRUE(WaitFor([&] { return w.y() != TMainKelvo98::OffscreenTop; }, 20000))
      << "the window manager left the window off-screen";
  SCOPED_TRACE("the window manager left the window at top " + std::to_string(w.y()));
  ASSERT_TRUE(w.MinimizeTimer().isActive());
  ASSERT_TRUE(Close());
  EXPECT_EQ(StoredValue("Top"), "40");
  EXPECT_EQ(StoredValue("Left"), "50");
}

}  // namespace
