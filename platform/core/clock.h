#pragma once

#include <QDateTime>

// The time of day. Tests hand the editor a fixed clock.
class TClock {
 public:
  virtual ~TClock() = default;
  virtual QDateTime Now() const = 0;
};

class TSystemClock : public TClock {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
};
