// Test helper: another editor writing the store. Writes <count> values named
// <prefix>0, <prefix>1, ... into section Kelvo98 of key Software\Ostrel, one
// write each. Exit status 3 with the error's text on stderr when a write fails.
#include <cstdio>
#include <cstdlib>

#include "reg_ini_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: regini_writer <prefix> <count>\n");
    return 64;
  }
  const QString prefix = QString::fromLocal8Bit(argv[1]);
  const int count = std::atoi(argv[2]);
  try {
    TRegIniFile store(QStringLiteral("Software\\Ostrel"));
    for (int i = 0; i < count; ++i)
      store.WriteInteger(QStringLiteral("Kelvo98"), prefix + QString::number(i), i);
  } catch (const TERegistryError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 3;
  }
  return 0;
}
