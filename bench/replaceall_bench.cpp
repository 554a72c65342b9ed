// Replace All through the main window against a bare find-and-insert loop on
// the same text: 10,000 matches of a word in 1,000,000 characters.
//
//   cmake -S . -B build -DKELVO_BUILD_BENCH=ON && cmake --build build -j4
//   build/bench/replaceall_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include "find_dialogs.h"
#include "find_replace.h"
#include "main_window.h"
#include "rich_edit.h"
#include "test_services.h"

namespace {

constexpr int kLines = 10000;
constexpr int kLineLength = 100;  // with its line break

// 10,000 lines of 100 characters, each holding the word "needle" once.
QString Haystack() {
  const QString line = QString("hay ").repeated(5) + "needle" +
                       QString("x").repeated(kLineLength - 1 - 20 - 6) + "\n";
  return line.repeated(kLines);
}

void ReplaceAllInTheEditor(benchmark::State& state) {
  TTestServices doubles;
  TMainKelvo98 window(doubles.Services, TLaunchOptions{}, nullptr);
  window.resize(800, 600);
  window.show();
  const QString text = Haystack();
  window.FindReplace().ReplaceDialog1()->SetFindText("needle");
  window.FindReplace().ReplaceDialog1()->SetReplaceText("pin");
  for (auto _ : state) {
    state.PauseTiming();
    window.Memo().setPlainText(text);
    window.Memo().SetSelStart(0);
    window.FindReplace().ResetSearches();
    state.ResumeTiming();
    window.FindReplace().ReplaceDialog1()->btnReplaceAll->click();
  }
  if (window.Memo().GetTextBuf().count("pin") != kLines) state.SkipWithError("wrong result");
}

// The same work done directly on the editor's document, with no handler around it.
void BareFindInsertLoop(benchmark::State& state) {
  TRichEdit edit;
  edit.resize(800, 600);
  edit.show();
  const QString text = Haystack();
  for (auto _ : state) {
    state.PauseTiming();
    edit.setPlainText(text);
    state.ResumeTiming();
    QTextDocument* document = edit.document();
    QTextCursor found(document);
    while (!(found = document->find("needle", found)).isNull()) found.insertText("pin");
  }
  if (edit.toPlainText().count("pin") != kLines) state.SkipWithError("wrong result");
}

// The bare loop on a document with no editor showing it.
void BareLoopOnAFreeDocument(benchmark::State& state) {
  const QString text = Haystack();
  for (auto _ : state) {
    state.PauseTiming();
    QTextDocument document(text);
    state.ResumeTiming();
    QTextCursor found(&document);
    while (!(found = document.find("needle", found)).isNull()) found.insertText("pin");
  }
}

}  // namespace

BENCHMARK(ReplaceAllInTheEditor)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BareFindInsertLoop)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BareLoopOnAFreeDocument)->Unit(benchmark::kMillisecond)->MinTime(3);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
