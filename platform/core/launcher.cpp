#include "launcher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <vector>

#include "file_names.h"

namespace {

constexpr int kStarted = 42;
constexpr int kFileNotFound = 2;

// QProcess passes arguments and the folder through UTF-8 and would change a
// file name that is not valid UTF-8; this passes every byte as it is. The
// program runs detached (its parent, a short-lived child, is reaped here).
bool StartDetachedRaw(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) {
  std::vector<QByteArray> bytes{EncodeFileName(program)};
  bytes.reserve(arguments.size() + 1);
  for (const QString& argument : arguments) bytes.push_back(EncodeFileName(argument));
  std::vector<char*> argv;
  argv.reserve(bytes.size() + 1);
  for (QByteArray& each : bytes) argv.push_back(each.data());
  argv.push_back(nullptr);
  const QByteArray folder = EncodeFileName(workingFolder);

  // The grandchild writes errno to the pipe when chdir or exec fails; an
  // exec that works closes the pipe unwritten.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild > 0) ::_exit(0);
    if (grandchild == 0 && (folder.isEmpty() || ::chdir(folder.constData()) == 0))
      ::execv(argv[0], argv.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  int error = 0;
  ssize_t got = 0;
  do got = ::read(report[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  ::close(report[0]);
  return child > 0 && got == 0;
}

}  // namespace

int TProcessLauncher::ShellExecute(const QString& program, const QStringList& arguments,
                                   const QString& workingFolder) {
  bool raw = NeedsRawFileName(program) || NeedsRawFileName(workingFolder);
  for (const QString& argument : arguments) raw = raw || NeedsRawFileName(argument);
  const bool started = raw ? StartDetachedRaw(program, arguments, workingFolder)
                           : QProcess::startDetached(program, arguments, workingFolder);
  return started ? kStarted : kFileNotFound;
}

QString TProcessLauncher::FindProgram(const QString& name) const {
  return QStandardPaths::findExecutable(name);
}
