// Reading a damaged settings store: 1, 3 and 10 MB of lines that are not
// registry syntax, as TRegIniFile reads it (parse and the list of problems),
// side by side with the bare work underneath: decoding the bytes and splitting
// them into trimmed lines.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <random>

#include "ratio_reporter.h"
#include "reg_ini_file.h"

namespace {

// Printable junk in lines of 20 to 130 characters, the same for every run.
QByteArray JunkStore(qsizetype megabytes) {
  std::mt19937 random(15);
  std::uniform_int_distribution<int> length(20, 130), letter(' ', '~');
  QByteArray bytes;
  const qsizetype size = megabytes * 1000 * 1000;
  bytes.reserve(size + 200);
  while (bytes.size() < size) {
    for (int n = length(random); n > 0; --n) bytes += static_cast<char>(letter(random));
    bytes += '\n';
  }
  return bytes;
}

struct TStoreFolder {
  QTemporaryDir Folder;
  TStoreFolder() {
    qputenv("XDG_CONFIG_HOME", Folder.path().toLocal8Bit());
    QDir().mkpath(Folder.path() + QStringLiteral("/kelvo98"));
  }
};

void WriteStore(const QByteArray& bytes) {
  static const TStoreFolder folder;
  QFile file(TRegIniFile::StoreFilePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    qFatal("cannot write the store");
}

void BM_OpenDamagedStore(benchmark::State& state) {
  WriteStore(JunkStore(state.range(0)));
  for (auto _ : state) {
    const TRegIniFile store(QStringLiteral("Software\\Ostrel"));
    benchmark::DoNotOptimize(store.Problems().size());
  }
}

void BM_ReadAndSplitLines(benchmark::State& state) {
  WriteStore(JunkStore(state.range(0)));
  for (auto _ : state) {
    QFile file(TRegIniFile::StoreFilePath());
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read the store");
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (QString& line : lines) line = line.trimmed();
    benchmark::DoNotOptimize(lines.size());
  }
}

}  // namespace

BENCHMARK(BM_OpenDamagedStore)
    ->Arg(1)
    ->Arg(3)
    ->Arg(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndSplitLines)
    ->Arg(1)
    ->Arg(3)
    ->Arg(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_OpenDamagedStore/1", "BM_ReadAndSplitLines/1"},
                        {"BM_OpenDamagedStore/3", "BM_ReadAndSplitLines/3"},
                        {"BM_OpenDamagedStore/10", "BM_ReadAndSplitLines/10"}});
}
