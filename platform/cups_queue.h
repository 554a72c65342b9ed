#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// A CUPS print queue, reached through libcups on the server the environment
// names (CUPS_SERVER, client.conf, else the local scheduler). `queue` is a
// destination name as Qt lists it, "name" or "name/instance". Failures are
// TEPrinter: a service that does not answer names the server; a queue that
// is not there or refuses the job carries the service's own text.

// Job options as name and value, in the service's syntax ("media", "A4").
using TCupsOptions = std::vector<std::pair<QByteArray, QByteArray>>;

// Throws unless the service answers and `queue` exists and accepts jobs.
void RequireCupsQueue(const QString& queue);

// Hands the print file `file` to `queue` as one job named `title`, holding one
// document named `documentName`. Nothing reaches the queue before this call.
void SubmitCupsJob(const QString& queue, const QString& file, const QString& title,
                   const QString& documentName, const TCupsOptions& options);
