#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a shutdown, a closed terminal, Ctrl+C): the
// handler only notes the signal; the event loop then runs `beforeEnd` and
// the signal ends the process as it would have without this object. There
// is no question to answer: nobody may be there.
class TTerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TTerminationSignals(std::function<void()> beforeEnd, QObject* parent = nullptr);
  ~TTerminationSignals() override;
  TTerminationSignals(const TTerminationSignals&) = delete;
  TTerminationSignals& operator=(const TTerminationSignals&) = delete;

 private:
  void SignalArrived();

  std::function<void()> FBeforeEnd;
  QSocketNotifier* FNotifier = nullptr;
};
