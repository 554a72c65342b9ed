// libFuzzer target for the store file parser. Whatever the input, parsing must
// not crash, and what it keeps must be a fixed point: the rewritten file reads
// back without a problem and rewrites to the same bytes.
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QStringList problems;
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QByteArray once = TRegDocument::Parse(input, &problems).Serialize();

  QStringList again;
  const QByteArray twice = TRegDocument::Parse(once, &again).Serialize();
  if (!again.isEmpty() || twice != once) std::abort();
  return 0;
}
