#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <vector>

// A CUPS scheduler of the test's own: its configuration, spool, logs and
// socket in a temporary folder, and one queue, Kelvo98PDF, made the server's
// default. The queue has the cups-pdf driver's page sizes and printable areas
// and a file: device in the same folder; the scheduler's pdftopdf filter makes
// the file a PDF. (cups-pdf's own backend writes to the folder its machine-wide
// configuration names, which a test must not touch.)
//
// From construction CUPS_SERVER (and this process's libcups) names the socket,
// so the test and the programs it runs reach this scheduler and no other;
// until Start, and after Stop, no print service answers there. The destructor
// stops the scheduler by its process id.
class TPrivateCups {
 public:
  static inline const QString Queue = QStringLiteral("Kelvo98PDF");

  struct TJob {
    int Id;
    QString Title;
    int State;  // IPP job state: 7 cancelled, 8 aborted, 9 completed
    QString DocumentName;
  };

  TPrivateCups();
  ~TPrivateCups();
  TPrivateCups(const TPrivateCups&) = delete;
  TPrivateCups& operator=(const TPrivateCups&) = delete;

  // Starts the scheduler and adds the queue. Returns why it cannot run here
  // (not root, a package missing): the test skips with that reason. Any other
  // failure to start is a test failure, and the returned text says so too.
  QString Start();
  // Stops the scheduler: the print service is then down.
  void Stop();
  // Adds a second queue `name`, like the first but not the default, its
  // device writing out/NAME.pdf. Empty on success, else why not.
  QString AddQueue(const QString& name);

  // Waits until the queue has no pending job, then lists every job it had,
  // oldest first.
  std::vector<TJob> Jobs(const QString& queue = Queue);
  // Waits until the queue has no pending job, then moves the file its device
  // last wrote to a file of its own and returns that path; empty when nothing
  // was written since the last call.
  QString TakeOutput();
  // The file the queue `queue` that AddQueue made last wrote, once it is idle.
  QString OutputOf(const QString& queue);

 private:
  QString Path(const QString& name) const { return FRoot.filePath(name); }
  bool WaitUntilIdle(const QString& queue = Queue);

  QTemporaryDir FRoot;
  QProcess FCupsd;
  int FTaken = 0;
};
