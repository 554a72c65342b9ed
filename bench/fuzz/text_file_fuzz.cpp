// libFuzzer target for the document reader and writer. Whatever bytes a file
// holds, reading it and writing the unedited text back in the format found must
// give the same bytes: an unedited save never changes a document.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "text_file.h"

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One folder per process: parallel fuzzing jobs do not meet.
  static const QString folder = [] {
    const QString path = QDir::tempPath() + QStringLiteral("/kelvo-text-fuzz-%1").arg(getpid());
    QDir().mkpath(path);
    return path;
  }();
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString original = folder + QStringLiteral("/original.txt");
  const QString saved = folder + QStringLiteral("/saved.txt");
  {
    QFile file(original);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
      std::abort();
  }
  TTextFormat format;
  const QString text = ReadTextFile(original, format);
  WriteTextFile(saved, text, format);
  if (ReadBytes(saved) != input) std::abort();
  return 0;
}
