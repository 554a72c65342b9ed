#include "cups_queue.h"

#include <cups/cups.h>

#include <memory>

#include "printer_error.h"

namespace {

QByteArray QueueName(const QString& queue) { return queue.section(u'/', 0, 0).toLocal8Bit(); }

QString ServiceError() { return QString::fromLocal8Bit(cupsLastErrorString()); }

// A connection of its own for each use: the default one of libcups outlives a
// scheduler that stopped and then fails with a text that tells the user nothing.
class TConnection {
 public:
  TConnection()
      : FHttp(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000,
                           nullptr)) {
    // errno is not kept by libcups here, and its own last error would name a
    // missing printer: the service is plainly not there.
    if (!FHttp)
      throw TEPrinter(QStringLiteral("Cannot reach the print service at %1.")
                          .arg(QString::fromLocal8Bit(cupsServer())));
  }
  ~TConnection() { httpClose(FHttp); }
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;

  http_t* Http() const { return FHttp; }

 private:
  http_t* FHttp;
};

// libcups' option array, freed with it.
class TOptionArray {
 public:
  explicit TOptionArray(const TCupsOptions& options) {
    for (const auto& [name, value] : options)
      FCount = cupsAddOption(name.constData(), value.constData(), FCount, &FOptions);
  }
  ~TOptionArray() { cupsFreeOptions(FCount, FOptions); }
  TOptionArray(const TOptionArray&) = delete;
  TOptionArray& operator=(const TOptionArray&) = delete;

  int Count() const { return FCount; }
  cups_option_t* Options() const { return FOptions; }

 private:
  int FCount = 0;
  cups_option_t* FOptions = nullptr;
};

}  // namespace

void RequireCupsQueue(const QString& queue) {
  const TConnection connection;
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                   "/printers/%s", QueueName(queue).constData());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                kWanted);
  // cupsDoRequest frees the request.
  const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(
      cupsDoRequest(connection.Http(), request, "/"), &ippDelete);
  if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
    throw TEPrinter(
        QStringLiteral("The printer %1 cannot be reached: %2").arg(queue, ServiceError()));
  ipp_attribute_t* accepting =
      ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  if (accepting && !ippGetBoolean(accepting, 0))
    throw TEPrinter(QStringLiteral("The printer %1 is not accepting jobs.").arg(queue));
}

void SubmitCupsJob(const QString& queue, const QString& file, const QString& title,
                   const TCupsOptions& options) {
  const TOptionArray array(options);
  const TConnection connection;
  const int job = cupsPrintFile2(connection.Http(), QueueName(queue).constData(),
                                 file.toLocal8Bit().constData(), title.toUtf8().constData(),
                                 array.Count(), array.Options());
  if (job == 0)
    throw TEPrinter(
        QStringLiteral("The printer %1 did not take the job: %2").arg(queue, ServiceError()));
}
