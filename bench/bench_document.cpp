// Reading documents of 10,000, 100,000 and 1,000,000 characters and writing one
// of 1,000,000, side by side with the bare file operations underneath:
// QFile::readAll + QString::fromUtf8 for a read, QFile::copy for a save.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "ratio_reporter.h"
#include "text_file.h"

namespace {

constexpr qsizetype kDocumentLength = 1000000;
const TTextFormat kUtf8Crlf{TTextFormat::teUtf8, false, "\r\n"};
const TTextFormat kCp1252Crlf{TTextFormat::teWindows1252, false, "\r\n"};
enum TEncoding { enUtf8, enCp1252 };
const qsizetype kLengths[] = {10000, 100000, kDocumentLength};

// Prose-like lines of varying length with some characters beyond ASCII that
// Windows-1252 also holds, so one text serves both encodings.
QString DocumentText(qsizetype length) {
  const QStringList words =
      u"The quick caf\u00E9 brown na\u00EFve fox jumps \u201Cover\u201D the \u20AC100 lazy dog, "
      u"\u00DCbergr\u00F6\u00DFe and so on."_qs.split(u' ');
  QString text;
  text.reserve(length + 64);
  for (int i = 0; text.size() < length; ++i) {
    text += words[i % words.size()];
    text += (i % 13 == 12 || i % 29 == 28) ? u'\n' : u' ';
  }
  text.truncate(length);
  return text;
}

// The text at each length, in each encoding with CRLF line breaks.
struct TDocumentFiles {
  QTemporaryDir Folder;  // in TMPDIR: choose the file system there
  QString Text = DocumentText(kDocumentLength);
  QString PathOf(int encoding, qsizetype length) const {
    return Folder.filePath(
        QStringLiteral("%1_crlf_%2").arg(encoding == enCp1252 ? "cp1252" : "utf8").arg(length));
  }

  TDocumentFiles() {
    for (const qsizetype length : kLengths) {
      const QString text = DocumentText(length);
      WriteTextFile(PathOf(enUtf8, length), text, kUtf8Crlf);
      WriteTextFile(PathOf(enCp1252, length), text, kCp1252Crlf);
    }
  }
};

const TDocumentFiles& Files() {
  static const TDocumentFiles files;
  return files;
}

// Arguments: the encoding and the text's length.
void BM_ReadTextFile(benchmark::State& state) {
  const QString path = Files().PathOf(state.range(0), state.range(1));
  for (auto _ : state) {
    TTextFormat format;
    QString text = ReadTextFile(path, format);
    benchmark::DoNotOptimize(text);
  }
}

void BM_QFileReadAll(benchmark::State& state) {
  const QString path = Files().PathOf(state.range(0), state.range(1));
  for (auto _ : state) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    QByteArray bytes = in.readAll();
    benchmark::DoNotOptimize(bytes);
  }
}

// The least a read costs: the bytes of the UTF-8 file of the same text and
// their decoding, nothing more. The floor of both encodings.
void BM_QFileReadAllFromUtf8(benchmark::State& state) {
  const QString path = Files().PathOf(enUtf8, state.range(0));
  for (auto _ : state) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    QString text = QString::fromUtf8(in.readAll());
    benchmark::DoNotOptimize(text);
  }
}

void BM_WriteTextFile(benchmark::State& state) {
  const QString path = Files().PathOf(state.range(0), kDocumentLength) + ".saved";
  const TTextFormat& format = state.range(0) == enCp1252 ? kCp1252Crlf : kUtf8Crlf;
  for (auto _ : state) WriteTextFile(path, Files().Text, format);
}

void BM_QFileCopy(benchmark::State& state) {
  const QString source = Files().PathOf(state.range(0), kDocumentLength);
  const QString path = source + ".copied";
  for (auto _ : state) {
    QFile::remove(path);  // QFile::copy does not overwrite
    if (!QFile::copy(source, path)) state.SkipWithError("cannot copy");
  }
}

void EncodingsAndLengths(benchmark::internal::Benchmark* b) {
  for (int encoding : {enUtf8, enCp1252})
    for (const qsizetype length : kLengths) b->Args({encoding, length});
}

// File operations wait for the disk: compare wall-clock times.
BENCHMARK(BM_ReadTextFile)->Apply(EncodingsAndLengths)->UseRealTime();
BENCHMARK(BM_QFileReadAll)->Args({enUtf8, kDocumentLength})->UseRealTime();
BENCHMARK(BM_QFileReadAllFromUtf8)->Arg(10000)->Arg(100000)->Arg(kDocumentLength)->UseRealTime();
BENCHMARK(BM_WriteTextFile)->Arg(enUtf8)->Arg(enCp1252)->UseRealTime();
BENCHMARK(BM_QFileCopy)->Arg(enUtf8)->Arg(enCp1252)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Widgets need an application; headless unless the caller chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<TRatioReporter::TPair> pairs;
  for (const char* encoding : {"0", "1"})
    for (const char* length : {"10000", "100000", "1000000"})
      pairs.push_back({std::string("BM_ReadTextFile/") + encoding + "/" + length,
                       std::string("BM_QFileReadAllFromUtf8/") + length});
  pairs.push_back({"BM_WriteTextFile/0", "BM_QFileCopy/0"});
  pairs.push_back({"BM_WriteTextFile/1", "BM_QFileCopy/1"});
  return RunWithRatios(argc, argv, pairs);
}
