// Starts a program on the X display and reports how long it took until its
// window was mapped, and its resident memory a moment later:
//
//   startup_probe TITLE-PREFIX SETTLE-MS PROGRAM [ARGUMENT...]
//
// prints "<milliseconds to the mapped window> <resident KiB>" and ends the
// program (by its id). The window is the first top-level window mapped whose
// name begins with TITLE-PREFIX; run it without a window manager, where
// top-level windows are children of the root window.
#include <X11/Xlib.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

bool NameBegins(Display* display, Window window, const char* prefix) {
  char* name = nullptr;
  if (!XFetchName(display, window, &name) || !name) return false;
  const bool match = std::strncmp(name, prefix, std::strlen(prefix)) == 0;
  XFree(name);
  return match;
}

void End(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_probe TITLE-PREFIX SETTLE-MS PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const char* prefix = argv[1];
  const int settleMs = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup_probe: no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const TClock::time_point start = TClock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
    std::fprintf(stderr, "startup_probe: cannot start %s\n", argv[3]);
    return 2;
  }
  const int connection = ConnectionNumber(display);
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || !NameBegins(display, event.xmap.window, prefix)) continue;
      const double ms = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
      std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
      std::printf("%.1f %ld\n", ms, ResidentKiB(pid));
      End(pid);
      return 0;
    }
    if (TClock::now() - start > std::chrono::seconds(30) || waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "startup_probe: no window named %s...\n", prefix);
      End(pid);
      return 1;
    }
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(connection, &readable);
    timeval wait{0, 5000};
    select(connection + 1, &readable, nullptr, nullptr, &wait);
  }
}
