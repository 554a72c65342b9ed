#include "termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// The pipe from the handler to the event loop; one set of handlers per process.
int gPipe[2] = {-1, -1};

extern "C" void NoteSignal(int signalNumber) {
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  // Async-signal-safe; a full pipe already holds a signal to act on.
  const ssize_t ignored = ::write(gPipe[1], &byte, 1);
  static_cast<void>(ignored);
}

}  // namespace

TTerminationSignals::TTerminationSignals(std::function<void()> beforeEnd, QObject* parent)
    : QObject(parent), FBeforeEnd(std::move(beforeEnd)) {
  if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  FNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, &TTerminationSignals::SignalArrived);
  struct sigaction action = {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int each : kSignals) sigaction(each, &action, nullptr);
}

TTerminationSignals::~TTerminationSignals() {
  for (const int each : kSignals) std::signal(each, SIG_DFL);
  if (gPipe[0] >= 0) {
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
  }
}

void TTerminationSignals::SignalArrived() {
  unsigned char byte = 0;
  if (::read(gPipe[0], &byte, 1) != 1) return;
  FNotifier->setEnabled(false);
  FBeforeEnd();
  // The signal's own ending: the same exit status as without a handler.
  std::signal(byte, SIG_DFL);
  std::raise(byte);
}
