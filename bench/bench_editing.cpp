// Typing, word wrap, loading and saving in the main window's editing control,
// side by side with a bare QPlainTextEdit of the same font doing the same work.
// Two texts of 999,000 characters (room is left for the typed keys): prose in
// lines of 60 to 90 characters, and 999 long lines of 1,000 characters.
//
//   build/bench/bench_editing          (bench/run-benchmarks runs it on Xvfb too)
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "edit_commands.h"
#include "key_presses.h"
#include "main_window.h"
#include "ratio_reporter.h"
#include "recovery_copy.h"
#include "rich_edit.h"
#include "test_services.h"
#include "text_file.h"

namespace {

constexpr int kTyped = 1000;
// Room is left for the typed characters: the control holds at most 1,000,000.
constexpr int kDocumentLength = TRichEdit::MaxLength - kTyped;
enum TText { txProse, txLongLines };

// Lines of words, 60 to 90 characters long.
QString ProseText(int length) {
  const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog and on ");
  QString text;
  text.reserve(length + 200);
  for (int i = 0; text.size() < length; ++i) {
    text += words.left(30 + i % 31).repeated(2);
    text += QLatin1Char('\n');
  }
  text.truncate(length);
  return text;
}

// Lines of 1,000 characters with their line break.
QString LongLinesText(int length) {
  const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog and on ");
  const QString line = words.repeated(20).left(999) + QLatin1Char('\n');
  return line.repeated(length / line.size() + 1).left(length);
}

QString Text(int which, int length = kDocumentLength) {
  return which == txLongLines ? LongLinesText(length) : ProseText(length);
}

// The font of the editor's first start (the Fontname and Fontsize defaults).
QFont EditorFont() { return QFont(QStringLiteral("Arial"), 10); }

// The main window, shown, holding the document with the caret in its middle.
struct TEditor {
  TTestServices Doubles;
  TMainKelvo98 Window{Doubles.Services, TLaunchOptions{}, nullptr};
  QString Document;
  explicit TEditor(const QString& document) : Document(document) {
    Window.resize(800, 600);
    // As the first start leaves it: no word wrap, the 6-point indent.
    Window.Memo().setFont(EditorFont());
    Window.Memo().SetWordWrap(false);
    Window.EditCommands().SetTextIndent(6);
    Window.show();
    Reset();
  }
  // Left as a close leaves it: no recovery copy for the start-up's benchmark to offer.
  ~TEditor() { Window.Recovery().Remove(); }
  TEditor(const TEditor&) = delete;
  TEditor& operator=(const TEditor&) = delete;
  void Reset() {
    Window.Memo().setPlainText(Document);
    Window.Memo().SetSelStart(Document.size() / 2);
    QApplication::processEvents();
  }
};

struct TBareEditor {
  QPlainTextEdit Edit;
  QString Document;
  explicit TBareEditor(const QString& document) : Document(document) {
    Edit.resize(800, 600);
    Edit.setFont(EditorFont());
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
// handles its pending events (painting included) after each. Never inlined:
// callgrind counts it alone with --toggle-collect='*TypeThousandKeys*'.
Q_NEVER_INLINE void TypeThousandKeys(QWidget& target) {
  for (int i = 0; i < kTyped; ++i) {
    PressKey(target, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::processEvents();
  }
}

// Arguments: the text, and its length (a key costs the same in a short text).
void BM_TypingInTheEditor(benchmark::State& state) {
  TEditor editor(Text(state.range(0), state.range(1)));
  for (auto _ : state) {
    TypeThousandKeys(editor.Window.Memo());
    state.PauseTiming();
    if (editor.Window.Memo().GetTextLen() != state.range(1) + kTyped)
      state.SkipWithError("the keys were not typed");
    editor.Reset();
    state.ResumeTiming();
  }
}

void BM_TypingInABareEdit(benchmark::State& state) {
  TBareEditor bare(Text(state.range(0), state.range(1)));
  for (auto _ : state) {
    TypeThousandKeys(bare.Edit);
    state.PauseTiming();
    bare.Reset();
    state.ResumeTiming();
  }
}

// Word wrap on, then off, each painted once. Never inlined, so that callgrind
// can count it alone (--toggle-collect='*WrapOnAndOff*', bench/README.md).
Q_NEVER_INLINE void WrapOnAndOff(QAction& wordWrap) {
  wordWrap.trigger();
  QApplication::processEvents();
  wordWrap.trigger();
  QApplication::processEvents();
}

Q_NEVER_INLINE void BareWrapOnAndOff(QPlainTextEdit& edit) {
  edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QApplication::processEvents();
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  QApplication::processEvents();
}

void BM_WordWrapInTheEditor(benchmark::State& state) {
  TEditor editor(Text(state.range(0)));
  QAction* wordWrap = editor.Window.findChild<QAction*>(QStringLiteral("mnuWordWrap"));
  for (auto _ : state) WrapOnAndOff(*wordWrap);
}

void BM_WordWrapInABareEdit(benchmark::State& state) {
  TBareEditor bare(Text(state.range(0)));
  for (auto _ : state) BareWrapOnAndOff(bare.Edit);
}

// Prose documents of 10,000, 100,000 and 1,000,000 characters, UTF-8 with LF.
struct TFiles {
  QTemporaryDir Folder;
  QString PathOf(int length) const { return Folder.filePath(QString::number(length) + ".txt"); }
  TFiles() {
    for (int length : {10000, 100000, 1000000})
      WriteTextFile(PathOf(length), ProseText(length), TTextFormat());
  }
};

const TFiles& Files() {
  static const TFiles files;
  return files;
}

// Argument: the document's length.
void BM_LoadIntoTheEditor(benchmark::State& state) {
  TEditor editor(QString{});
  const QString path = Files().PathOf(state.range(0));
  for (auto _ : state) {
    editor.Window.Memo().Lines().LoadFromFile(path);
    QApplication::processEvents();
  }
  if (editor.Window.Memo().GetTextLen() != state.range(0)) state.SkipWithError("not loaded");
}

// The least a load costs: the file's bytes, their decoding, the control's setPlainText.
void BM_LoadIntoABareEdit(benchmark::State& state) {
  TBareEditor bare(QString{});
  const QString path = Files().PathOf(state.range(0));
  for (auto _ : state) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    bare.Edit.setPlainText(QString::fromUtf8(in.readAll()));
    QApplication::processEvents();
  }
}

void BM_SaveFromTheEditor(benchmark::State& state) {
  TEditor editor(Text(txProse));
  const QString path = Files().PathOf(1000000) + ".saved";
  for (auto _ : state) editor.Window.Memo().Lines().SaveToFile(path);
}

void BM_FileCopy(benchmark::State& state) {
  const QString path = Files().PathOf(1000000) + ".copied";
  for (auto _ : state) {
    QFile::remove(path);  // QFile::copy does not overwrite
    if (!QFile::copy(Files().PathOf(1000000), path)) state.SkipWithError("cannot copy");
  }
}

// The recovery copy of a modified 1,000,000-character text, taken and written
// whole (synced) at once, as a signal has it written; the typing only ever
// waits for the taking (the text read out of the control), measured alone
// against a bare control's toPlainText.
void BM_RecoveryCopyFromTheEditor(benchmark::State& state) {
  TEditor editor(Text(txProse));
  editor.Window.Memo().SetModified(true);
  for (auto _ : state) editor.Window.Recovery().WriteNow();
  state.counters["bytes"] =
      static_cast<double>(QFileInfo(editor.Window.Recovery().CopyPath()).size());
}

void BM_TextOfTheEditor(benchmark::State& state) {
  TEditor editor(Text(txProse));
  for (auto _ : state) benchmark::DoNotOptimize(editor.Window.Memo().GetTextBuf());
}

void BM_TextOfABareEdit(benchmark::State& state) {
  TBareEditor bare(Text(txProse));
  for (auto _ : state) benchmark::DoNotOptimize(bare.Edit.toPlainText());
}

void TypingArguments(benchmark::internal::Benchmark* b) {
  b->Args({txProse, kDocumentLength})->Args({txLongLines, kDocumentLength})->Args({txProse, 1000});
}

}  // namespace

BENCHMARK(BM_TypingInTheEditor)->Apply(TypingArguments)->UseRealTime();
BENCHMARK(BM_TypingInABareEdit)->Apply(TypingArguments)->UseRealTime();
BENCHMARK(BM_WordWrapInTheEditor)->Arg(txProse)->Arg(txLongLines)->UseRealTime();
BENCHMARK(BM_WordWrapInABareEdit)->Arg(txProse)->Arg(txLongLines)->UseRealTime();
BENCHMARK(BM_LoadIntoTheEditor)->Arg(10000)->Arg(100000)->Arg(1000000)->UseRealTime();
BENCHMARK(BM_LoadIntoABareEdit)->Arg(10000)->Arg(100000)->Arg(1000000)->UseRealTime();
BENCHMARK(BM_SaveFromTheEditor)->UseRealTime();
BENCHMARK(BM_FileCopy)->UseRealTime();
BENCHMARK(BM_RecoveryCopyFromTheEditor)->UseRealTime();
BENCHMARK(BM_TextOfTheEditor)->UseRealTime();
BENCHMARK(BM_TextOfABareEdit)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunWithRatios(argc, argv,
                       {{"BM_TypingInTheEditor/0/999000", "BM_TypingInABareEdit/0/999000"},
                        {"BM_TypingInTheEditor/1/999000", "BM_TypingInABareEdit/1/999000"},
                        {"BM_TypingInTheEditor/0/1000", "BM_TypingInABareEdit/0/1000"},
                        {"BM_WordWrapInTheEditor/0", "BM_WordWrapInABareEdit/0"},
                        {"BM_WordWrapInTheEditor/1", "BM_WordWrapInABareEdit/1"},
                        {"BM_LoadIntoTheEditor/10000", "BM_LoadIntoABareEdit/10000"},
                        {"BM_LoadIntoTheEditor/100000", "BM_LoadIntoABareEdit/100000"},
                        {"BM_LoadIntoTheEditor/1000000", "BM_LoadIntoABareEdit/1000000"},
                        {"BM_SaveFromTheEditor", "BM_FileCopy"},
                        {"BM_RecoveryCopyFromTheEditor", "BM_FileCopy"},
                        {"BM_TextOfTheEditor", "BM_TextOfABareEdit"}});
}
