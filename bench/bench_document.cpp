// Reading and writing a 1,000,000-character document, side by side with the bare
// file operations underneath: QFile::readAll for a read, QFile::copy for a save.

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

// Prose-like lines of varying length with some characters beyond ASCII that
// Windows-1252 also holds, so one text serves both encodings.
QString DocumentText() {
  const QStringList words =
      u"The quick caf\u00E9 brown na\u00EFve fox jumps \u201Cover\u201D the \u20AC100 lazy dog, "
      u"\u00DCbergr\u00F6\u00DFe and so on."_qs.split(u' ');
  QString text;
  text.reserve(kDocumentLength + 64);
  for (int i = 0; text.size() < kDocumentLength; ++i) {
    text += words[i % words.size()];
    text += (i % 13 == 12 || i % 29 == 28) ? u'\n' : u' ';
  }
  text.truncate(kDocumentLength);
  return text;
}

struct TDocumentFiles {
  QTemporaryDir Folder;  // in TMPDIR: choose the file system there
  QString Text = DocumentText();
  QString PathOf(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }

  TDocumentFiles() {
    WriteTextFile(PathOf("utf8_crlf"), Text, kUtf8Crlf);
    WriteTextFile(PathOf("cp1252_crlf"), Text, kCp1252Crlf);
  }
};

const TDocumentFiles& Files() {
  static const TDocumentFiles files;
  return files;
}

void BM_ReadTextFile(benchmark::State& state, const char* file) {
  const QString path = Files().PathOf(file);
  for (auto _ : state) {
    TTextFormat format;
    QString text = ReadTextFile(path, format);
    benchmark::DoNotOptimize(text);
  }
}

void BM_QFileReadAll(benchmark::State& state, const char* file) {
  const QString path = Files().PathOf(file);
  for (auto _ : state) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    QByteArray bytes = in.readAll();
    benchmark::DoNotOptimize(bytes);
  }
}

// The least a UTF-8 read costs: the bytes and their decoding, nothing more.
void BM_QFileReadAllFromUtf8(benchmark::State& state, const char* file) {
  const QString path = Files().PathOf(file);
  for (auto _ : state) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    QString text = QString::fromUtf8(in.readAll());
    benchmark::DoNotOptimize(text);
  }
}

void BM_WriteTextFile(benchmark::State& state, const char* file, TTextFormat format) {
  const QString path = Files().PathOf(file) + ".saved";
  for (auto _ : state) WriteTextFile(path, Files().Text, format);
}

void BM_QFileCopy(benchmark::State& state, const char* file) {
  const QString source = Files().PathOf(file);
  const QString path = source + ".copied";
  for (auto _ : state) {
    QFile::remove(path);  // QFile::copy does not overwrite
    if (!QFile::copy(source, path)) state.SkipWithError("cannot copy");
  }
}

// File operations wait for the disk: compare wall-clock times.
#define FILE_BENCHMARK(...) BENCHMARK_CAPTURE(__VA_ARGS__)->UseRealTime()

FILE_BENCHMARK(BM_ReadTextFile, utf8_crlf, "utf8_crlf");
FILE_BENCHMARK(BM_QFileReadAll, utf8_crlf, "utf8_crlf");
FILE_BENCHMARK(BM_QFileReadAllFromUtf8, utf8_crlf, "utf8_crlf");
FILE_BENCHMARK(BM_ReadTextFile, cp1252_crlf, "cp1252_crlf");
FILE_BENCHMARK(BM_QFileReadAll, cp1252_crlf, "cp1252_crlf");
FILE_BENCHMARK(BM_WriteTextFile, utf8_crlf, "utf8_crlf", kUtf8Crlf);
FILE_BENCHMARK(BM_QFileCopy, utf8_crlf, "utf8_crlf");
FILE_BENCHMARK(BM_WriteTextFile, cp1252_crlf, "cp1252_crlf", kCp1252Crlf);
FILE_BENCHMARK(BM_QFileCopy, cp1252_crlf, "cp1252_crlf");

}  // namespace

int main(int argc, char** argv) {
  // Widgets need an application; headless unless the caller chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunWithRatios(argc, argv,
                       {{"BM_ReadTextFile/utf8_crlf", "BM_QFileReadAll/utf8_crlf"},
                        {"BM_ReadTextFile/utf8_crlf", "BM_QFileReadAllFromUtf8/utf8_crlf"},
                        {"BM_ReadTextFile/cp1252_crlf", "BM_QFileReadAll/cp1252_crlf"},
                        {"BM_WriteTextFile/utf8_crlf", "BM_QFileCopy/utf8_crlf"},
                        {"BM_WriteTextFile/cp1252_crlf", "BM_QFileCopy/cp1252_crlf"}});
}
