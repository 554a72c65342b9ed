// Typing, word wrap, loading and saving in the main window's editing control with
// a document of about 1,000,000 characters, side by side with a bare
// QPlainTextEdit doing the same work.
//
//   build-bench/bench/bench_editing
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "edit_commands.h"
#include "key_presses.h"
#include "main_window.h"
#include "ratio_reporter.h"
#include "rich_edit.h"
#include "test_services.h"
#include "text_file.h"

namespace {

constexpr int kTyped = 1000;
// Room is left for the typed characters: the control holds at most 1,000,000.
constexpr int kDocumentLength = TRichEdit::MaxLength - kTyped;

// Lines of words, 60 to 90 characters long.
QString DocumentText(int length) {
  const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog and on ");
  QString text;
  text.reserve(length);
  for (int i = 0; text.size() < length; ++i) {
    text += words.left(30 + i % 31).repeated(2);
    text += QLatin1Char('\n');
  }
  text.truncate(length);
  return text;
}

const QString& Text() {
  static const QString text = DocumentText(kDocumentLength);
  return text;
}

// The main window, shown, holding the document with the caret in its middle.
struct TEditor {
  TTestServices Doubles;
  TMainKelvo98 Window{Doubles.Services, TLaunchOptions{}, nullptr};
  QString Document;
  explicit TEditor(const QString& document = Text()) : Document(document) {
    Window.resize(800, 600);
    // As the first start leaves it: no word wrap, the 6-point indent.
    Window.Memo().SetWordWrap(false);
    Window.EditCommands().SetTextIndent(6);
    Window.show();
    Reset();
  }
  void Reset() {
    Window.Memo().setPlainText(Document);
    Window.Memo().SetSelStart(Document.size() / 2);
    QApplication::processEvents();
  }
};

struct TBareEditor {
  QPlainTextEdit Edit;
  QString Document;
  explicit TBareEditor(const QString& document = Text()) : Document(document) {
    Edit.resize(800, 600);
    Edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    Edit.show();
    Reset();
  }
  void Reset() {
    Edit.setPlainText(Document);
    QTextCursor cursor = Edit.textCursor();
    cursor.setPosition(Document.size() / 2);
    Edit.setTextCursor(cursor);
    QApplication::processEvents();
  }
};

// Every key goes through the whole road a real key takes, and the window
// handles its pending events (painting included) after each.
void TypeThousandKeys(QWidget& target) {
  for (int i = 0; i < kTyped; ++i) {
    PressKey(target, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::processEvents();
  }
}

// The argument is the document's length: a key costs the same in a short text.
void BM_TypingInTheEditor(benchmark::State& state) {
  TEditor editor(DocumentText(state.range(0)));
  for (auto _ : state) {
    TypeThousandKeys(editor.Window.Memo());
    state.PauseTiming();
    if (editor.Window.Memo().GetTextLen() != state.range(0) + kTyped)
      state.SkipWithError("the keys were not typed");
    editor.Reset();
    state.ResumeTiming();
  }
}

void BM_TypingInABareEdit(benchmark::State& state) {
  TBareEditor bare(DocumentText(state.range(0)));
  for (auto _ : state) {
    TypeThousandKeys(bare.Edit);
    state.PauseTiming();
    bare.Reset();
    state.ResumeTiming();
  }
}

// Word wrap on, then off, each shown once.
void BM_WordWrapInTheEditor(benchmark::State& state) {
  TEditor editor;
  QAction* wordWrap = editor.Window.findChild<QAction*>(QStringLiteral("mnuWordWrap"));
  for (auto _ : state) {
    wordWrap->trigger();
    QApplication::processEvents();
    wordWrap->trigger();
    QApplication::processEvents();
  }
}

void BM_WordWrapInABareEdit(benchmark::State& state) {
  TBareEditor bare;
  for (auto _ : state) {
    bare.Edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QApplication::processEvents();
    bare.Edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    QApplication::processEvents();
  }
}

struct TFiles {
  QTemporaryDir Folder;
  QString Document = Folder.filePath(QStringLiteral("document.txt"));
  TFiles() { WriteTextFile(Document, Text(), TTextFormat()); }
};

const TFiles& Files() {
  static const TFiles files;
  return files;
}

void BM_LoadIntoTheEditor(benchmark::State& state) {
  TEditor editor;
  for (auto _ : state) {
    editor.Window.Memo().Lines().LoadFromFile(Files().Document);
    QApplication::processEvents();
  }
}

// The least a load costs: the file's bytes, their decoding, the control's setPlainText.
void BM_LoadIntoABareEdit(benchmark::State& state) {
  TBareEditor bare;
  for (auto _ : state) {
    QFile in(Files().Document);
    if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    bare.Edit.setPlainText(QString::fromUtf8(in.readAll()));
    QApplication::processEvents();
  }
}

void BM_SaveFromTheEditor(benchmark::State& state) {
  TEditor editor;
  const QString path = Files().Document + ".saved";
  for (auto _ : state) editor.Window.Memo().Lines().SaveToFile(path);
}

void BM_FileCopy(benchmark::State& state) {
  const QString path = Files().Document + ".copied";
  for (auto _ : state) {
    QFile::remove(path);  // QFile::copy does not overwrite
    if (!QFile::copy(Files().Document, path)) state.SkipWithError("cannot copy");
  }
}

}  // namespace

BENCHMARK(BM_TypingInTheEditor)
    ->Arg(kDocumentLength)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TypingInABareEdit)
    ->Arg(kDocumentLength)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WordWrapInTheEditor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WordWrapInABareEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadIntoTheEditor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadIntoABareEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveFromTheEditor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FileCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunWithRatios(argc, argv,
                       {{"BM_TypingInTheEditor/999000", "BM_TypingInABareEdit/999000"},
                        {"BM_TypingInTheEditor/1000", "BM_TypingInABareEdit/1000"},
                        {"BM_TypingInTheEditor/999000", "BM_TypingInTheEditor/1000"},
                        {"BM_WordWrapInTheEditor", "BM_WordWrapInABareEdit"},
                        {"BM_LoadIntoTheEditor", "BM_LoadIntoABareEdit"},
                        {"BM_SaveFromTheEditor", "BM_FileCopy"}});
}
