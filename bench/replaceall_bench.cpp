// Replace All of "the" by "teh" through the main window's replace dialog,
// against a bare QPlainTextEdit doing QTextDocument::find and
// QTextCursor::insertText inside one edit block on the same text. Prose of
// 10,000, 100,000 and 1,000,000 characters: 96,000 matches in 1,000,000, of
// which 48,000 are whole lower-case words (Match case and Match whole word
// only). Both are painted afterwards.
//
//   build/bench/replaceall_bench        (bench/run-benchmarks runs it on Xvfb too)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include "find_dialogs.h"
#include "find_replace.h"
#include "main_window.h"
#include "ratio_reporter.h"
#include "recovery_copy.h"
#include "rich_edit.h"
#include "test_services.h"

namespace {

QString Prose(int length) {
  const QString sentence = QStringLiteral(
      "The other day the cat sat on the mat, and then the dog came in from there.\n"
      "Rather than the bath, they took the path along the theatre to the sea.\n");
  return sentence.repeated(length / sentence.size() + 1).left(length);
}

// The arguments: the text's length, and whether Match case and Match whole
// word only are on.
TFindOptions Options(const benchmark::State& state) {
  return state.range(1) ? frMatchCase | frWholeWord : 0;
}

QTextDocument::FindFlags FindFlags(const benchmark::State& state) {
  return state.range(1) ? QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords
                        : QTextDocument::FindFlags();
}

// What the bare loop leaves, to check the editor against.
QString BareResult(const QString& text, QTextDocument::FindFlags flags) {
  QTextDocument document(text);
  QTextCursor block(&document);
  block.beginEditBlock();
  for (QTextCursor found(&document); !(found = document.find("the", found, flags)).isNull();)
    found.insertText("teh");
  block.endEditBlock();
  return document.toPlainText();
}

void BM_ReplaceAllInTheEditor(benchmark::State& state) {
  TTestServices doubles;
  TMainKelvo98 window(doubles.Services, TLaunchOptions{}, nullptr);
  window.resize(800, 600);
  window.show();
  const QString text = Prose(state.range(0));
  TReplaceDialog& dialog = *window.FindReplace().ReplaceDialog1();
  dialog.SetFindText("the");
  dialog.SetReplaceText("teh");
  dialog.SetOptions(Options(state));
  for (auto _ : state) {
    state.PauseTiming();
    window.Memo().setPlainText(text);
    window.Memo().SetSelStart(0);
    window.FindReplace().ResetSearches();
    QApplication::processEvents();
    state.ResumeTiming();
    dialog.btnReplaceAll->click();
    QApplication::processEvents();
  }
  if (window.Memo().GetTextBuf() != BareResult(text, FindFlags(state)))
    state.SkipWithError("not the bare loop's result");
  // Left as a close leaves it: no recovery copy for the start-up's benchmark to offer.
  window.Recovery().Remove();
}

void BM_FindInsertInOneEditBlock(benchmark::State& state) {
  QPlainTextEdit edit;
  edit.resize(800, 600);
  edit.show();
  const QString text = Prose(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    edit.setPlainText(text);
    QApplication::processEvents();
    state.ResumeTiming();
    QTextDocument* document = edit.document();
    QTextCursor block(document);
    block.beginEditBlock();
    for (QTextCursor found(document);
         !(found = document->find("the", found, FindFlags(state))).isNull();)
      found.insertText("teh");
    block.endEditBlock();
    QApplication::processEvents();
  }
}

void Arguments(benchmark::internal::Benchmark* b) {
  for (int length : {10000, 100000, 1000000})
    for (int options : {0, 1}) b->Args({length, options});
}

}  // namespace

BENCHMARK(BM_ReplaceAllInTheEditor)->Apply(Arguments)->UseRealTime();
BENCHMARK(BM_FindInsertInOneEditBlock)->Apply(Arguments)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<TRatioReporter::TPair> pairs;
  for (const char* arguments :
       {"10000/0", "10000/1", "100000/0", "100000/1", "1000000/0", "1000000/1"})
    pairs.push_back({std::string("BM_ReplaceAllInTheEditor/") + arguments,
                     std::string("BM_FindInsertInOneEditBlock/") + arguments});
  return RunWithRatios(argc, argv, pairs);
}
