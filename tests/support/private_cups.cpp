/*
 * Runs a cupsd inside a temporary folder and reports what was printed through it. Construction
 * points libcups and child processes at a socket in that folder; Start writes the configuration,
 * launches the daemon, waits for it to answer and adds the default queue. Administration goes
 * through the command-line tools, job queries through libcups. Jobs, TakeOutput and OutputOf first
 * wait until the queue has no active job. Start has to succeed before queues are added or jobs are
 * read.
 */
#include "private_cups.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <utility>

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kCupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");
// Start checks that this filter exists but never runs it; the scheduler does.
const QString kPdfToPdf = QStringLiteral("/usr/lib/cups/filter/pdftopdf");
constexpr int kStartMs = 15000;
constexpr int kJobsMs = 60000;

// ExitCode is -1 when the program crashed or did not finish, so a test for 0 covers those cases
// too.
struct TRun {
  int ExitCode;
  QString Output;
};

// Standard error is merged into Output, so a failing tool's message can go straight into the
// reason Start or AddQueue returns. A program that cannot be started also ends in the "did not
// finish" branch.
TRun Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {-1, program + QStringLiteral(" did not finish")};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAll())};
}

bool WriteText(const QString& path, const QString& text) {
  QFile file(path);
  // The count is compared in UTF-8 bytes, not characters: a path with one "é" in it is a byte
  // longer than its QString.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(text.toUtf8()) == text.toUtf8().size();
}

// The cups-pdf driver as it stands, told that the queue takes PDF, which the
// scheduler's pdftopdf makes from what it is sent.
bool WritePpd(const QString& path) {
  QFile source(kCupsPdfPpd);
  if (!source.open(QIODevice::ReadOnly)) return false;
  QByteArray ppd = source.readAll();
  // The position just after the *ModelName line, so the new entry is inserted as a whole line of
  // its own.
  const qsizetype end = ppd.indexOf('\n', ppd.indexOf("*ModelName:")) + 1;
  ppd.insert(end, "*cupsFilter2: \"application/vnd.cups-pdf application/pdf 0 -\"\n");
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(ppd) == ppd.size();
}

}  // namespace

TPrivateCups::TPrivateCups() {
  // The same path goes into the Listen line in Start. The environment variable reaches the tools
  // that Run starts; cupsSetServer covers the libcups calls made in this process.
  const QByteArray socket = Path("run/cups.sock").toLocal8Bit();
  qputenv("CUPS_SERVER", socket);
  cupsSetServer(socket.constData());
}

TPrivateCups::~TPrivateCups() {
  // The scheduler has to end while its folder still exists: FRoot removes it only after this body,
  // when the members are destroyed.
  Stop();
  qunsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
}

// An empty result means success. The returns above `fail` give a plain reason and record no
// failure, so the test can skip; those through `fail` also record a test failure.
QString TPrivateCups::Start() {
  if (geteuid() != 0) return QStringLiteral("a private cupsd needs root here");
  const std::pair<QString, const char*> needed[] = {{kCupsd, "cups-daemon"},
                                                    {kCupsPdfPpd, "printer-driver-cups-pdf"},
                                                    {kPdfToPdf, "cups-filters"}};
  for (const auto& [file, package] : needed)
    if (!QFileInfo::exists(file))
      return QStringLiteral("%1 is missing (package %2)").arg(file, QLatin1String(package));
  // Looked up on the PATH, since Run starts the tool by its bare name.
  if (QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty())
    return QStringLiteral("lpadmin is missing (package cups-client)");

  const auto fail = [](const QString& why) {
    ADD_FAILURE() << "private cupsd: " << why.toStdString();
    return QStringLiteral("private cupsd: ") + why;
  };
  if (!FRoot.isValid()) return fail(QStringLiteral("no temporary folder"));
  // The scheduler's filters run as lp and must reach the spool inside.
  QFile::setPermissions(FRoot.path(), QFileDevice::Permissions::fromInt(0x7755));
  for (const char* folder : {"conf", "run", "spool", "spool/tmp", "cache", "state", "log", "out"}) {
    QDir().mkpath(Path(folder));
    // Set separately because the umask cuts down the mode mkpath gives. The digits are
    // hexadecimal, one each for owner, user, group and other, so 0x7777 lets everyone write and
    // 0x7755 above lets group and others read and enter.
    QFile::setPermissions(Path(folder), QFileDevice::Permissions::fromInt(0x7777));
  }
  const QString socket = Path("run/cups.sock");
  // The chain stops at the first file that cannot be written. FileDevice Yes is what permits the
  // queues' file: devices, and AddQueue uses the PPD again later.
  const bool written =
      WriteText(Path("conf/cupsd.conf"),
                QStringLiteral("Listen %1\n"
                               "Browsing No\nWebInterface No\nDefaultAuthType None\n"
                               "LogLevel warn\nMaxJobs 0\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                               "    Allow all\n  </Limit>\n</Policy>\n")
                    .arg(socket)) &&
      WriteText(Path("conf/cups-files.conf"),
                QStringLiteral("FileDevice Yes\nServerRoot %1\nRequestRoot %2\nTempDir %3\n"
                               "CacheDir %4\nStateDir %5\nAccessLog %6/access_log\n"
                               "ErrorLog %6/error_log\nPageLog %6/page_log\n"
                               "User lp\nGroup lp\nSandboxing Relaxed\n")
                    .arg(Path("conf"), Path("spool"), Path("spool/tmp"), Path("cache"),
                         Path("state"), Path("log"))) &&
      WritePpd(Path("Kelvo98PDF.ppd"));
  if (!written) return fail(QStringLiteral("cannot write its configuration"));

  FCupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // -f keeps cupsd in the foreground, so FCupsd is the scheduler itself and Stop can signal it
  // directly.
  FCupsd.start(kCupsd, {"-f", "-c", Path("conf/cupsd.conf"), "-s", Path("conf/cups-files.conf")});
  if (!FCupsd.waitForStarted()) return fail(FCupsd.errorString());
  const QDeadlineTimer deadline(kStartMs);
  // A started process does not yet listen on its socket, so lpstat is asked again every 50 ms or
  // so until the scheduler answers or 15 seconds are up.
  while (Run("lpstat", {"-r"}).Output.trimmed() != QStringLiteral("scheduler is running")) {
    if (deadline.hasExpired() || FCupsd.state() != QProcess::Running)
      return fail(QStringLiteral("the scheduler did not start; see ") + Path("log/error_log"));
    QThread::msleep(50);
  }
  // -E has to follow -p: there it enables the queue and makes it accept jobs, while before it the
  // option asks for encryption.
  const TRun added = Run("lpadmin", {"-p", Queue, "-E", "-v", "file:" + Path("out/queue.pdf"), "-P",
                                     Path("Kelvo98PDF.ppd")});
  const TRun defaulted = Run("lpadmin", {"-d", Queue});
  if (added.ExitCode != 0 || defaulted.ExitCode != 0)
    return fail(QStringLiteral("lpadmin: ") + added.Output + defaulted.Output);
  // The tools reach this scheduler and its queue, not the machine's.
  const TRun server = Run("lpstat", {"-H"});
  const TRun device = Run("lpstat", {"-v", Queue});
  if (server.Output.trimmed() != socket || !device.Output.contains(Path("out/queue.pdf")))
    return fail(QStringLiteral("lpstat reaches another server: ") + server.Output + device.Output);
  return {};
}

QString TPrivateCups::AddQueue(const QString& name) {
  // The device path follows from the name, and OutputOf builds the same one: a queue "Second"
  // writes out/Second.pdf. A failure is only returned, not recorded as a test failure.
  const TRun added = Run("lpadmin", {"-p", name, "-E", "-v", "file:" + Path("out/" + name + ".pdf"),
                                     "-P", Path("Kelvo98PDF.ppd")});
  return added.ExitCode == 0 ? QString() : QStringLiteral("lpadmin: ") + added.Output;
}

void TPrivateCups::Stop() {
  // Lets the destructor call this again after a test has stopped the scheduler itself.
  if (FCupsd.state() == QProcess::NotRunning) return;
  FCupsd.terminate();  // SIGTERM to this scheduler's own process id
  if (!FCupsd.waitForFinished(10000)) {
    FCupsd.kill();
    FCupsd.waitForFinished();
  }
}

bool TPrivateCups::WaitUntilIdle(const QString& name) {
  const QByteArray queue = name.toLocal8Bit();
  const QDeadlineTimer deadline(kJobsMs);
  for (;;) {
    cups_job_t* jobs = nullptr;
    // The 0 asks for every user's jobs. On an error the count is -1, not 0, so a scheduler that
    // does not answer is retried until the deadline and is never taken for idle.
    const int pending =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(pending, jobs);
    if (pending == 0) return true;
    if (deadline.hasExpired()) {
      ADD_FAILURE() << "the private queue still has " << pending << " jobs pending";
      return false;
    }
    QThread::msleep(50);
  }
}

namespace {

// The name job `id`'s document was sent under, as the scheduler kept it.
QString DocumentNameOf(int id) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d",
                   id);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  static const char* const kWanted[] = {"document-name-supplied"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                kWanted);
  // cupsDoRequest frees the request.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  // IPP_TAG_ZERO accepts the attribute with any value type. After a failed request the response is
  // null, which libcups takes here and in ippDelete, and the name comes back empty.
  ipp_attribute_t* name = ippFindAttribute(response, "document-name-supplied", IPP_TAG_ZERO);
  const QString text = name ? QString::fromUtf8(ippGetString(name, 0, nullptr)) : QString();
  ippDelete(response);
  return text;
}

}  // namespace

std::vector<TPrivateCups::TJob> TPrivateCups::Jobs(const QString& queue) {
  std::vector<TJob> list;
  if (!WaitUntilIdle(queue)) return list;
  cups_job_t* jobs = nullptr;
  // Asks for finished jobs as well, since after the wait none is active. An empty list can also
  // mean that the wait timed out, which has then been recorded as a failure.
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toLocal8Bit().constData(), 0,
                                 CUPS_WHICHJOBS_ALL);
  for (int i = 0; i < count; ++i)
    list.push_back({jobs[i].id, QString::fromUtf8(jobs[i].title), static_cast<int>(jobs[i].state),
                    DocumentNameOf(jobs[i].id)});
  cupsFreeJobs(count, jobs);
  // The scheduler numbers jobs upwards, so ascending ids put the oldest first.
  std::sort(list.begin(), list.end(), [](const TJob& a, const TJob& b) { return a.Id < b.Id; });
  return list;
}

QString TPrivateCups::TakeOutput() {
  if (!WaitUntilIdle()) return {};
  const QString written = Path("out/queue.pdf");
  if (!QFileInfo::exists(written)) return {};
  // Moving the file away is what lets the next call tell new output from old. The counter rises
  // before use, so the first file taken is job-1.pdf.
  const QString taken = Path(QStringLiteral("out/job-%1.pdf").arg(++FTaken));
  return QFile::rename(written, taken) ? taken : QString();
}

QString TPrivateCups::OutputOf(const QString& queue) {
  // Unlike TakeOutput, this leaves the file in place and does not check that it exists; the result
  // is empty only when the wait times out.
  return WaitUntilIdle(queue) ? Path("out/" + queue + ".pdf") : QString();
}
