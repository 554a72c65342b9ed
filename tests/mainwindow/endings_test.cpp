// The real editor ended as a session ends it: killed, sent SIGTERM or
// SIGHUP, or its X server stopped under it. Each editor runs on a private X
// server with openbox, started and stopped here, and is typed into through
// that server (xdotool); the next start, in this process with its boxes
// answered, finds the unsaved text in the same data folder.
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "main_window_fixture.h"
#include "recovery_folder.h"
#include "recovery_record.h"

namespace {

// Runs `program` to its end (at most 20 s) and gives what it printed.
QString RunTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, int timeoutMs = 20000) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStandardPaths::findExecutable(program), arguments);
  process.waitForFinished(timeoutMs);
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A private X server (Xvfb, which picks a free display) with openbox.
class TPrivateDisplay {
 public:
  TPrivateDisplay() {
    FServer.start(QStandardPaths::findExecutable("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    QElapsedTimer waited;
    waited.start();
    while (!FServer.canReadLine() && waited.elapsed() < 10000) FServer.waitForReadyRead(100);
    FDisplay = ":" + QString::fromLatin1(FServer.readLine()).trimmed();
    Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert("DISPLAY", FDisplay);
    Environment.insert("QT_QPA_PLATFORM", "xcb");
    Environment.remove("WAYLAND_DISPLAY");
    FManager.setProcessEnvironment(Environment);
    FManager.start(QStandardPaths::findExecutable("openbox"), {"--sm-disable"});
    // The window manager is ready once it has named itself on the root window.
    waited.restart();
    while (!RunTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, Environment)
                .contains("window id") &&
           waited.elapsed() < 10000)
      QThread::msleep(50);
  }
  ~TPrivateDisplay() {
    Stop();
    FManager.kill();
    FManager.waitForFinished();
  }
  bool Running() const { return FDisplay.size() > 1; }
  void Stop() {
    if (FServer.state() == QProcess::NotRunning) return;
    FServer.terminate();
    FServer.waitForFinished(10000);
  }

  QProcessEnvironment Environment;

 private:
  QProcess FServer, FManager;
  QString FDisplay;
};

enum TEnding { eKill, eTerm, eHangUp, eDisplayGone };

}  // namespace

class Endings : public TMainWindowTest {
 protected:
  QString CopyText() const {
    const QStringList copies = QDir(DataFolder + "recovery/").entryList({"*.copy"}, QDir::Files);
    if (copies.size() != 1) return {};
    QFile file(DataFolder + "recovery/" + copies[0]);
    if (!file.open(QIODevice::ReadOnly)) return {};
    try {
      return TRecoveryRecord::Parse(file.readAll()).Text;
    } catch (const TERecoveryDamaged&) {
      return {};
    }
  }
  bool WaitForCopy(const QString& text) const {
    QElapsedTimer waited;
    waited.start();
    while (CopyText() != text && waited.elapsed() < 10000) QThread::msleep(20);
    return CopyText() == text;
  }
  QString Keys(const TPrivateDisplay& display, const QStringList& arguments,
               int timeoutMs = 20000) {
    return RunTool("xdotool", arguments, display.Environment, timeoutMs);
  }

  // Starts the real editor on `display` with this test's settings store and
  // data folder, and activates its window once it shows; `shown` gets the
  // window's id.
  void StartEditor(QProcess& editor, const TPrivateDisplay& display, const QStringList& arguments,
                   QString* shown = nullptr) {
    QProcessEnvironment environment = display.Environment;
    environment.insert("XDG_CONFIG_HOME", ConfigHome);
    environment.insert("XDG_DATA_HOME", DataHome);
    editor.setProcessEnvironment(environment);
    editor.start(qEnvironmentVariable("KELVO_PROGRAM_DIR") + "/kelvo98", arguments);
    ASSERT_TRUE(editor.waitForStarted());
    const QString window =
        Keys(display, {"search", "--sync", "--onlyvisible", "--pid",
                       QString::number(editor.processId()), "--name", "^Kelvo98 - "});
    ASSERT_FALSE(window.isEmpty()) << "the editor showed no window";
    Keys(display, {"windowactivate", "--sync", window.section('\n', 0, 0)});
    if (shown) *shown = window.section('\n', 0, 0);
  }

  // Starts the real editor on `display` with `arguments`, types `first`, waits
  // for its copy, types `second`, waits until a box of its own stands (so the
  // keys before it were handled) and ends it by `ending`. Returns how it ended.
  QProcess::ExitStatus TypeAndEnd(TPrivateDisplay& display, const QStringList& arguments,
                                  const QString& first, const QString& second, TEnding ending) {
    QProcess editor;
    QString window;
    StartEditor(editor, display, arguments, &window);
    Keys(display, {"key", "ctrl+End"});
    Keys(display, {"type", "--delay", "5", first});
    EXPECT_TRUE(WaitForCopy(FExpected + first)) << CopyText().toStdString();
    Keys(display, {"type", "--delay", "5", second});
    // The Find dialog comes after the keys before it: they are in the text.
    // On a loaded machine the shortcut was seen lost in a few of many runs,
    // three presses in a row once: the window is activated again and the
    // shortcut pressed again then (the text typed before it is checked on
    // its own).
    bool found = false;
    for (int attempt = 0; attempt < 3 && !found; ++attempt) {
      if (attempt > 0) Keys(display, {"windowactivate", "--sync", window});
      Keys(display, {"key", "ctrl+f"});
      found = !Keys(display, {"search", "--sync", "--onlyvisible", "--name", "^Find$"}, 10000)
                   .isEmpty();
    }
    EXPECT_TRUE(found) << "the Find dialog never showed";
    switch (ending) {
      case eKill:
        ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
        break;
      case eTerm:
        ::kill(static_cast<pid_t>(editor.processId()), SIGTERM);
        break;
      case eHangUp:
        ::kill(static_cast<pid_t>(editor.processId()), SIGHUP);
        break;
      case eDisplayGone:
        display.Stop();
        break;
    }
    EXPECT_TRUE(editor.waitForFinished(10000));
    return editor.exitStatus();
  }

  QString FExpected;  // the document's text before the typing
};

// Every ending leaves the text typed until the copy was written; a signal or
// a lost display also what came after. The next start asks, and Yes gives
// the text back under its document's name, No keeps it aside.
TEST_F(Endings, TheNextStartGivesBackTheUnsavedText) {
  const struct {
    const char* name;
    TEnding ending;
    bool named;
    int answer;
  } cases[] = {
      {"SIGKILL, named, Yes", eKill, true, mrYes},
      {"SIGKILL, untitled, No", eKill, false, mrNo},
      {"SIGTERM, untitled, Yes", eTerm, false, mrYes},
      {"SIGTERM, named, No", eTerm, true, mrNo},
      {"SIGHUP, named, Yes", eHangUp, true, mrYes},
      {"SIGHUP, untitled, No", eHangUp, false, mrNo},
      {"X server stopped, untitled, Yes", eDisplayGone, false, mrYes},
      {"X server stopped, named, No", eDisplayGone, true, mrNo},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    QDir(DataFolder + "recovery/").removeRecursively();
    WriteSettings("\"Autoload\"=\"0\"");
    const QString plan = WriteFile("plan.txt", "Plan\r\n");
    FExpected = each.named ? "Plan\n" : "";
    const QString first = " first", second = " second";
    TPrivateDisplay display;
    ASSERT_TRUE(display.Running());
    const QProcess::ExitStatus status = TypeAndEnd(
        display, each.named ? QStringList{plan} : QStringList{}, first, second, each.ending);
    // A signal ends the editor as it would have without the copy.
    EXPECT_EQ(status, each.ending == eDisplayGone ? QProcess::NormalExit : QProcess::CrashExit);
    // SIGKILL takes what came after the last copy; nothing else does.
    const QString kept = FExpected + first + (each.ending == eKill ? "" : second);
    if (each.ending == eKill)
      EXPECT_TRUE(CopyText() == kept || CopyText() == kept + second) << CopyText().toStdString();
    else
      EXPECT_EQ(CopyText(), kept);
    const QString given = CopyText();

    Boxes.Clear();
    Boxes.Answer(each.answer);
    TMainKelvo98& w = Start();
    ASSERT_EQ(Boxes.Texts().size(), 1);
    EXPECT_TRUE(Boxes.Texts()[0].startsWith("Kelvo98 closed without saving " +
                                            QString(each.named ? "PLAN.TXT" : "an untitled text")))
        << Boxes.Texts()[0].toStdString();
    if (each.answer == mrYes) {
      EXPECT_EQ(w.Memo().GetTextBuf(), given);
      EXPECT_TRUE(w.Memo().Modified());
      EXPECT_EQ(w.windowTitle(), each.named ? "Kelvo98 - PLAN.TXT" : "Kelvo98 - Untitled");
    } else {
      EXPECT_EQ(w.Memo().GetTextBuf(), "");
      EXPECT_EQ(QDir(DataFolder + "recovery/kept/").entryList({"*.copy"}, QDir::Files).size(), 1);
    }
    Window.reset();
  }
}

// Two editors at once: the second never takes the first one's copy while the
// first runs; once the first is killed, the next start offers it.
TEST_F(Endings, ARunningEditorKeepsItsCopy) {
  WriteSettings("\"Autoload\"=\"0\"");
  TPrivateDisplay display;
  ASSERT_TRUE(display.Running());
  QProcess editor;
  StartEditor(editor, display, {});
  Keys(display, {"type", "--delay", "5", "mine"});
  ASSERT_TRUE(WaitForCopy("mine"));

  Start();
  EXPECT_TRUE(Boxes.Texts().isEmpty()) << Boxes.Texts().join('|').toStdString();
  Window.reset();

  editor.kill();
  editor.waitForFinished();
  Boxes.Answer(mrYes);
  TMainKelvo98& w = Start();
  EXPECT_EQ(Boxes.Texts().size(), 1);
  EXPECT_EQ(w.Memo().GetTextBuf(), "mine");
}
