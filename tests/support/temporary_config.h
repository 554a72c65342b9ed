#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// Points XDG_CONFIG_HOME, and so the settings store, at a fresh temporary folder
// for its lifetime; restores the old value and removes the folder afterwards.
class TTemporaryConfig {
 public:
  TTemporaryConfig() : FOld(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", FDir.path().toLocal8Bit());
  }
  ~TTemporaryConfig() { qputenv("XDG_CONFIG_HOME", FOld); }
  TTemporaryConfig(const TTemporaryConfig&) = delete;
  TTemporaryConfig& operator=(const TTemporaryConfig&) = delete;

  bool IsValid() const { return FDir.isValid(); }
  QString Path() const { return FDir.path(); }

 private:
  QTemporaryDir FDir;
  QByteArray FOld;
};
