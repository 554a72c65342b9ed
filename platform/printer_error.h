#pragma once

#include <QString>
#include <stdexcept>

// A failure of the print service: no printer, a job that cannot start, a page
// that cannot be sent. what() is the service's own text.
class TEPrinter : public std::runtime_error {
 public:
  explicit TEPrinter(const QString& message) : std::runtime_error(message.toStdString()) {}
};
