/*
 * Checks a CUPS queue and sends it a print file as one job, through a libcups opened at run time.
 * Both entry points call the library through the table that Cups() returns, hold a connection of
 * their own for the length of the call and turn failures into TEPrinter. RequireCupsQueue only
 * asks about the queue and makes no job. SubmitCupsJob makes the job, streams the document into it
 * and cancels the job when the transfer fails. The service's text comes from libcups' last error,
 * so it has to be read before another request replaces it.
 */
#include "cups_queue.h"

#include <cups/cups.h>

#include <QFile>
#include <QLibrary>
#include <memory>

#include "printer_error.h"

namespace {

// libcups, opened at the first use. Linked to the editor, it and the twenty
// libraries it needs would be loaded at every start, and every symbol the
// start-up binds would be looked for in them too.
struct TCupsLibrary {
  // decltype takes the pointer types from the CUPS header without referring to the functions
  // themselves, so the linker needs no libcups. A function added here also needs its Resolve line
  // in Cups(), or its pointer stays null.
  decltype(&::cupsAddOption) cupsAddOption = nullptr;
  decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
  decltype(&::cupsCreateJob) cupsCreateJob = nullptr;
  decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
  decltype(&::cupsEncryption) cupsEncryption = nullptr;
  decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
  decltype(&::cupsFreeOptions) cupsFreeOptions = nullptr;
  decltype(&::cupsLastError) cupsLastError = nullptr;
  decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
  decltype(&::cupsServer) cupsServer = nullptr;
  decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
  decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
  decltype(&::httpAssembleURI) httpAssembleURI = nullptr;
  decltype(&::httpClose) httpClose = nullptr;
  decltype(&::httpConnect2) httpConnect2 = nullptr;
  decltype(&::ippAddString) ippAddString = nullptr;
  decltype(&::ippAddStrings) ippAddStrings = nullptr;
  decltype(&::ippDelete) ippDelete = nullptr;
  decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
  decltype(&::ippGetBoolean) ippGetBoolean = nullptr;
  decltype(&::ippNewRequest) ippNewRequest = nullptr;
  decltype(&::ippPort) ippPort = nullptr;
};

// The pointer type is deduced from the table's member, but the name is a plain string the compiler
// cannot check: a misspelt one shows only when Cups() first runs, as the exception below.
template <typename TFunction>
void Resolve(QLibrary& library, TFunction& function, const char* name) {
  function = reinterpret_cast<TFunction>(library.resolve(name));
  if (!function)
    throw TEPrinter(
        QStringLiteral("The print service's library lacks %1.").arg(QLatin1String(name)));
}

// The table is filled once, by the first caller. If the lambda throws, the static stays
// uninitialised, so the next call tries to load the library again instead of returning a
// half-filled table.
const TCupsLibrary& Cups() {
  static const TCupsLibrary cups = [] {
    // The version number makes QLibrary look for libcups.so.2 rather than the bare libcups.so,
    // which is usually installed only with the development files. The QLibrary object may go out
    // of scope afterwards: its destructor does not unload the library, so the resolved pointers
    // stay valid.
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load())
      throw TEPrinter(QStringLiteral("The print service's library cannot be loaded: %1")
                          .arg(library.errorString()));
    TCupsLibrary loaded;
    Resolve(library, loaded.cupsAddOption, "cupsAddOption");
    Resolve(library, loaded.cupsCancelJob2, "cupsCancelJob2");
    Resolve(library, loaded.cupsCreateJob, "cupsCreateJob");
    Resolve(library, loaded.cupsDoRequest, "cupsDoRequest");
    Resolve(library, loaded.cupsEncryption, "cupsEncryption");
    Resolve(library, loaded.cupsFinishDocument, "cupsFinishDocument");
    Resolve(library, loaded.cupsFreeOptions, "cupsFreeOptions");
    Resolve(library, loaded.cupsLastError, "cupsLastError");
    Resolve(library, loaded.cupsLastErrorString, "cupsLastErrorString");
    Resolve(library, loaded.cupsServer, "cupsServer");
    Resolve(library, loaded.cupsStartDocument, "cupsStartDocument");
    Resolve(library, loaded.cupsWriteRequestData, "cupsWriteRequestData");
    Resolve(library, loaded.httpAssembleURI, "httpAssembleURI");
    Resolve(library, loaded.httpClose, "httpClose");
    Resolve(library, loaded.httpConnect2, "httpConnect2");
    Resolve(library, loaded.ippAddString, "ippAddString");
    Resolve(library, loaded.ippAddStrings, "ippAddStrings");
    Resolve(library, loaded.ippDelete, "ippDelete");
    Resolve(library, loaded.ippFindAttribute, "ippFindAttribute");
    Resolve(library, loaded.ippGetBoolean, "ippGetBoolean");
    Resolve(library, loaded.ippNewRequest, "ippNewRequest");
    Resolve(library, loaded.ippPort, "ippPort");
    return loaded;
  }();
  return cups;
}

// The part before the first slash: "office/draft" gives "office", and a name without a slash comes
// back whole. Instances are sets of options kept on the client; the service knows only the queue.
QByteArray QueueName(const QString& queue) { return queue.section(u'/', 0, 0).toLocal8Bit(); }

QString ServiceError() { return QString::fromLocal8Bit(Cups().cupsLastErrorString()); }

// A connection of its own for each use: the default one of libcups outlives a
// scheduler that stopped and then fails with a text that tells the user nothing.
class TConnection {
 public:
  // The null address list leaves the host lookup to libcups, AF_UNSPEC admits IPv4 and IPv6, 1
  // asks for a blocking connection, and 30000 is the time limit for connecting in milliseconds.
  TConnection()
      : FHttp(Cups().httpConnect2(Cups().cupsServer(), Cups().ippPort(), nullptr, AF_UNSPEC,
                                  Cups().cupsEncryption(), 1, 30000, nullptr)) {
    // errno is not kept by libcups here, and its own last error would name a
    // missing printer: the service is plainly not there.
    if (!FHttp)
      throw TEPrinter(QStringLiteral("Cannot reach the print service at %1.")
                          .arg(QString::fromLocal8Bit(Cups().cupsServer())));
  }
  // Runs only for an object whose constructor finished, so FHttp is not null here. Copying is
  // deleted because two copies would close the same connection twice.
  ~TConnection() { Cups().httpClose(FHttp); }
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;

  // Lent, not given: the pointer is valid while this object lives, and callers must not close it.
  http_t* Http() const { return FHttp; }

 private:
  http_t* FHttp;
};

// libcups' option array, freed with it.
class TOptionArray {
 public:
  // cupsAddOption may move the array as it grows, and returns the new count, so both are fed back
  // in at each step. A name given twice keeps its last value. With no options the count stays 0
  // and the array null.
  explicit TOptionArray(const TCupsOptions& options) {
    for (const auto& [name, value] : options)
      FCount = Cups().cupsAddOption(name.constData(), value.constData(), FCount, &FOptions);
  }
  ~TOptionArray() { Cups().cupsFreeOptions(FCount, FOptions); }
  TOptionArray(const TOptionArray&) = delete;
  TOptionArray& operator=(const TOptionArray&) = delete;

  int Count() const { return FCount; }
  cups_option_t* Options() const { return FOptions; }

 private:
  int FCount = 0;
  cups_option_t* FOptions = nullptr;
};

}  // namespace

// The connection is opened first, so that a service that is not there is reported as such and not
// as a fault of the printer.
void RequireCupsQueue(const QString& queue) {
  const TConnection connection;
  char uri[HTTP_MAX_URI];
  const QByteArray resource = "/printers/" + QueueName(queue);
  Cups().httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                         resource.constData());
  ipp_t* request = Cups().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-is-accepting-jobs"};
  Cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1,
                       nullptr, kWanted);
  // cupsDoRequest frees the request.
  const std::unique_ptr<ipp_t, decltype(Cups().ippDelete)> response(
      Cups().cupsDoRequest(connection.Http(), request, "/"), Cups().ippDelete);
  // IPP's success codes run from 0 to IPP_STATUS_OK_EVENTS_COMPLETE (7), and errors lie above: a
  // queue that does not exist answers 0x0406. A null response means that no answer came at all.
  if (!response || Cups().cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
    throw TEPrinter(
        QStringLiteral("The printer %1 cannot be reached: %2").arg(queue, ServiceError()));
  ipp_attribute_t* accepting =
      Cups().ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  // Only a plain "false" refuses the queue; an answer without the attribute passes.
  if (accepting && !Cups().ippGetBoolean(accepting, 0))
    throw TEPrinter(QStringLiteral("The printer %1 is not accepting jobs.").arg(queue));
}

void SubmitCupsJob(const QString& queue, const QString& file, const QString& title,
                   const QString& documentName, const TCupsOptions& options) {
  // Opened before the service is contacted, so an unreadable file fails without leaving a job
  // behind.
  QFile print(file);
  if (!print.open(QIODevice::ReadOnly))
    throw TEPrinter(QStringLiteral("Cannot read the print file: %1").arg(print.errorString()));
  const TOptionArray array(options);
  const TConnection connection;
  const QByteArray name = QueueName(queue);
  // Builds the exception without throwing it, and reads the service's text at the moment it is
  // called. Call it straight after the step that failed.
  const auto refused = [&] {
    return TEPrinter(
        QStringLiteral("The printer %1 did not take the job: %2").arg(queue, ServiceError()));
  };
  // Made and sent in steps, as cupsPrintFile2 would, for the document to carry
  // its own name rather than the print file's.
  const int job = Cups().cupsCreateJob(connection.Http(), name.constData(),
                                       title.toUtf8().constData(), array.Count(), array.Options());
  // Job number 0 means none was created, so there is nothing to cancel.
  if (job == 0) throw refused();
  // CUPS_FORMAT_AUTO leaves it to the service to detect the file's type. The final 1 marks this as
  // the job's last document, so the job does not wait for more. HTTP_STATUS_CONTINUE is the answer
  // that allows data to follow.
  bool sent = Cups().cupsStartDocument(connection.Http(), name.constData(), job,
                                       documentName.toUtf8().constData(), CUPS_FORMAT_AUTO,
                                       1) == HTTP_STATUS_CONTINUE;
  // Sends the file in pieces of 64 KiB, so it is not held in memory whole: 150000 bytes go out as
  // 65536, 65536 and 18928. An empty piece before the end of the file is a read error; it clears
  // `sent`, which ends the loop and leads to the cancelling below.
  while (sent && !print.atEnd()) {
    const QByteArray chunk = print.read(64 * 1024);
    sent = !chunk.isEmpty() &&
           Cups().cupsWriteRequestData(connection.Http(), chunk.constData(),
                                       static_cast<size_t>(chunk.size())) == HTTP_STATUS_CONTINUE;
  }
  // The document is finished in any case: the request must end before the
  // job can be cancelled on the same connection.
  const bool finished =
      Cups().cupsFinishDocument(connection.Http(), name.constData()) == IPP_STATUS_OK;
  // Both are needed: a file cut short by a read error may still be finished without complaint, and
  // a fully sent one may be refused at the end.
  if (sent && finished) return;
  // Taken before the cancelling, which is a request of its own and would replace the last error.
  // The result of the cancelling is ignored, so the caller hears of the first failure. The closing
  // 0 cancels the job without purging it.
  const TEPrinter failure = refused();
  Cups().cupsCancelJob2(connection.Http(), name.constData(), job, 0);
  throw failure;
}
