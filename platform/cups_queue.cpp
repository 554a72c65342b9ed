#include "cups_queue.h"

#include <cups/cups.h>

#include <memory>

#include "printer.h"

namespace {

QByteArray QueueName(const QString& queue) { return queue.section(u'/', 0, 0).toLocal8Bit(); }

QString ServiceError() { return QString::fromLocal8Bit(cupsLastErrorString()); }

struct TDestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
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
  const QByteArray name = QueueName(queue);
  const QByteArray instance = queue.section(u'/', 1).toLocal8Bit();
  const std::unique_ptr<cups_dest_t, TDestFree> dest(cupsGetNamedDest(
      CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
  if (!dest)
    throw TEPrinter(
        QStringLiteral("The printer %1 cannot be reached: %2").arg(queue, ServiceError()));
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  if (accepting && qstrcmp(accepting, "false") == 0)
    throw TEPrinter(QStringLiteral("The printer %1 is not accepting jobs.").arg(queue));
}

int SubmitCupsJob(const QString& queue, const QString& file, const QString& title,
                  const TCupsOptions& options) {
  const TOptionArray array(options);
  const int job =
      cupsPrintFile2(CUPS_HTTP_DEFAULT, QueueName(queue).constData(), file.toLocal8Bit().constData(),
                     title.toUtf8().constData(), array.Count(), array.Options());
  if (job == 0)
    throw TEPrinter(
        QStringLiteral("The printer %1 did not take the job: %2").arg(queue, ServiceError()));
  return job;
}
