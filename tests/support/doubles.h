#pragma once

#include <QDateTime>
#include <QStringList>
#include <vector>

#include "application.h"
#include "clock.h"
#include "launcher.h"
#include "screen.h"

// A clock that says what the test sets.
class TFixedClock : public TClock {
 public:
  QDateTime Time = QDateTime(QDate(1998, 3, 7), QTime(14, 5));
  QDateTime Now() const override { return Time; }
};

// A screen of a fixed size, 1024 x 768 unless the test says otherwise.
class TFixedScreen : public TScreen {
 public:
  int ScreenWidth = 1024;
  int ScreenHeight = 768;
  QPoint Pointer;
  std::vector<Qt::CursorShape> CursorHistory;

  int Width() const override { return ScreenWidth; }
  int Height() const override { return ScreenHeight; }
  QPoint CursorPos() const override { return Pointer; }
  void SetCursorPos(const QPoint& p) override { Pointer = p; }
  void SetCursor(Qt::CursorShape shape) override { CursorHistory.push_back(shape); }
  Qt::CursorShape Cursor() const override {
    return CursorHistory.empty() ? Qt::ArrowCursor : CursorHistory.back();
  }
};

// Records program launches instead of starting anything.
class TRecordedLauncher : public TLauncher {
 public:
  struct TLaunch {
    QString Program;
    QStringList Arguments;
    QString WorkingFolder;
  };
  std::vector<TLaunch> Launches;
  int Result = 42;             // what ShellExecute answers
  QStringList ProgramsOnPath;  // names FindProgram finds, as "/usr/bin/<name>"

  int ShellExecute(const QString& program, const QStringList& arguments,
                   const QString& workingFolder) override {
    Launches.push_back({program, arguments, workingFolder});
    return Result;
  }
  QString FindProgram(const QString& name) const override {
    return ProgramsOnPath.contains(name) ? "/usr/bin/" + name : QString();
  }
};

// The real application object, with the beep and minimize recorded.
class TTestApplication : public TApplication {
 public:
  int Beeps = 0;
  int Minimizes = 0;
  void Beep() override { ++Beeps; }
  void Minimize() override {
    ++Minimizes;
    TApplication::Minimize();
  }
};
