// The spell check of a 1,000,000-character English text with no unknown word,
// side by side with hunspell -l over the same text; and kelvo98-spell -l, the
// same scan without the editor, against aspell list.
//
// The dictionary is built by the project's builder from the system word list
// (/usr/share/dict/american-english, Debian package wamerican).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCursor>
#include <fstream>
#include <string>
#include <vector>

#include "application.h"
#include "dct_builder.h"
#include "memo_buffer.h"
#include "ratio_reporter.h"
#include "recorded_boxes.h"
#include "rich_edit.h"
#include "screen.h"
#include "spell_checker.h"
#include "spelling_engine.h"

namespace {

// An upper limit: EnglishText cuts at this length and then drops trailing letters, so the text can
// end a few characters short.
constexpr int kTextLength = 1000000;
const char* const kWordList = "/usr/share/dict/american-english";

// Common words that every English dictionary here holds.
const char* const kVocabulary[] = {
    "the",      "of",        "and",     "to",     "in",     "is",      "was",     "that",
    "for",      "it",        "with",    "as",     "his",    "on",      "be",      "at",
    "by",       "had",       "are",     "but",    "from",   "or",      "have",    "not",
    "they",     "which",     "one",     "you",    "were",   "her",     "all",     "she",
    "there",    "would",     "their",   "we",     "him",    "been",    "has",     "when",
    "who",      "will",      "more",    "no",     "if",     "out",     "so",      "said",
    "what",     "up",        "its",     "about",  "into",   "than",    "them",    "can",
    "only",     "other",     "new",     "some",   "could",  "time",    "these",   "two",
    "may",      "then",      "do",      "first",  "any",    "my",      "now",     "such",
    "like",     "our",       "over",    "man",    "me",     "even",    "most",    "made",
    "after",    "also",      "did",     "many",   "before", "must",    "through", "back",
    "years",    "where",     "much",    "your",   "way",    "well",    "down",    "should",
    "because",  "each",      "just",    "those",  "people", "how",     "too",     "little",
    "state",    "good",      "very",    "make",   "world",  "still",   "own",     "see",
    "men",      "work",      "long",    "get",    "here",   "between", "both",    "life",
    "being",    "under",     "never",   "day",    "same",   "another", "know",    "while",
    "last",     "might",     "great",   "old",    "year",   "off",     "come",    "since",
    "against",  "go",        "came",    "right",  "used",   "take",    "three",   "small",
    "house",    "water",     "morning", "garden", "window", "letter",  "river",   "evening",
    "question", "government"};

// Walks the vocabulary in strides of 7919. The table has 154 words and shares no factor with 7919,
// so each run of 154 steps uses every word once. The stride amounts to 65 places: indexes 0, 65,
// 130, 41 and 106 open the text with "the then great will very, ".
QString EnglishText() {
  QString text;
  // The last word and its separator overshoot by at most 11 characters (10 letters of "government"
  // and two more, from 999,999), so the text never regrows.
  text.reserve(kTextLength + 32);
  const int count = static_cast<int>(std::size(kVocabulary));
  for (int i = 0; text.size() < kTextLength; ++i) {
    // At about 5.2 characters a step, i ends near 191,500 and the product near 1.5 billion, which
    // fits an int. A text much beyond 1.4 million characters would overflow it.
    text += QString::fromLatin1(kVocabulary[(i * 7919) % count]);
    // The full stop is tested first and wins where both rules match, as at i = 84 (84 % 17 = 16,
    // 84 % 5 = 4).
    text += i % 17 == 16 ? QStringLiteral(".\n")
            : i % 5 == 4 ? QStringLiteral(", ")
                         : QStringLiteral(" ");
  }
  text.truncate(kTextLength);
  while (text.back().isLetter()) text.chop(1);  // no word cut in half at the end
  return text;
}

// Text is filled by its initializer, before the constructor body touches any file, so it is usable
// even when Error is set. A non-empty Error means that the files can't be relied on.
struct TSpellFiles {
  QTemporaryDir Folder;
  QString Text = EnglishText();
  QString TextFile, Dictionary;
  std::string Error;

  TSpellFiles() {
    TextFile = Folder.filePath("english.txt");
    QFile out(TextFile);
    if (!out.open(QIODevice::WriteOnly)) Error = "cannot write the text";
    out.write(Text.toUtf8());
    out.close();
    std::ifstream list(kWordList);
    if (!list) {
      Error = std::string("no word list ") + kWordList;
      return;
    }
    std::vector<std::string> words;
    for (std::string word; std::getline(list, word);) words.push_back(word);
    Dictionary = Folder.filePath("ENGLISH.DCT");
    WriteFileBytes(Dictionary.toStdString(), BuildDictionary(words));
  }
};

// Built on the first call and shared by all benchmarks. Callers reach it before their timed loop,
// so building the dictionary is not measured.
const TSpellFiles& Files() {
  static const TSpellFiles files;
  return files;
}

// The editor's check: the dialog shown, every word passing as progress, the
// document modified before the check so the buffer reloads on every pass.
void BM_EditorSpellCheck(benchmark::State& state) {
  if (!Files().Error.empty()) return state.SkipWithError(Files().Error.c_str());
  // The services hold plain pointers to these locals, so they are declared before the dialog and
  // destroyed after it.
  TApplication application;
  // Puts the program in the folder where ENGLISH.DCT was built; the dictionary names set below
  // carry no path.
  application.SetExeName(Files().Folder.filePath("kelvo98"));
  TRecordedBoxes boxes;
  TQtScreen screen;
  TServices services;
  services.Application = &application;
  services.Boxes = &boxes;
  services.Screen = &screen;
  QWidget owner;
  TRichEdit memo(&owner);
  memo.setPlainText(Files().Text);
  TSpellDlg spell(&owner, services);
  spell.DictionaryName = "ENGLISH.DCT";
  spell.UserDictionary = "USERDCTE.DCT";
  spell.ShowGlyphs = false;
  spell.SupportHTML = true;
  owner.show();
  for (auto _ : state) {
    memo.SetModified(true);
    // The comparison below expects exactly one message, so those of the previous pass must go
    // first.
    boxes.Clear();
    const TCheckResult result = spell.CheckEdit(&memo);
    if (result != crNoCorrection ||
        boxes.Texts() != QStringList{"No errors found. Spell checking complete..."})
      return state.SkipWithError("the text has unknown words");
  }
  // The dictionary is not a local of this function; without the reset it would stay set after the
  // benchmark ends.
  SpellDictionary.reset();
}

// One pass's reload of the 1,000,000-character text into the check's buffer,
// with the text unchanged since the last load and after an edit.
void BM_BufferReload(benchmark::State& state, bool edited) {
  TRichEdit memo;
  memo.setPlainText(Files().Text);
  TRecordedBoxes boxes;
  TCEBuffer buffer(&memo, boxes);
  QTextCursor cursor(memo.document());
  for (auto _ : state) {
    // The text ends up as it was, but the document has been changed twice. Both edits are part of
    // the measured time.
    if (edited) {
      cursor.insertText("x");
      cursor.deletePreviousChar();
    }
    buffer.LoadText();
    benchmark::DoNotOptimize(buffer.TextLength);
  }
}
BENCHMARK_CAPTURE(BM_BufferReload, unchanged, false)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_BufferReload, edited, true)->Unit(benchmark::kMillisecond);

// A program over the text file on standard input, its output discarded.
void RunProgram(benchmark::State& state, const QString& program, const QStringList& arguments) {
  // Each pass starts a new process, so the time includes program start and dictionary loading as
  // well as the scan.
  if (!Files().Error.empty()) return state.SkipWithError(Files().Error.c_str());
  if (program.isEmpty()) return state.SkipWithError("program not installed");
  for (auto _ : state) {
    QProcess process;
    process.setStandardInputFile(Files().TextFile);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // -1 waits without a limit instead of QProcess's default 30 seconds. A program that fails to
    // start also ends up here.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
      return state.SkipWithError("the program failed");
  }
}

void BM_HunspellList(benchmark::State& state) {
  // findExecutable returns an empty string when nothing is found on the PATH, which RunProgram
  // reports as not installed.
  RunProgram(state, QStandardPaths::findExecutable("hunspell"), {"-d", "en_US", "-l"});
}

void BM_KelvoSpellList(benchmark::State& state) {
  // The path is fixed at build time, not searched for, and the dictionary is the one the editor's
  // check uses.
  RunProgram(state, QStringLiteral(KELVO_SPELL_EXE), {"-l", "-d", Files().Dictionary});
}

void BM_AspellList(benchmark::State& state) {
  RunProgram(state, QStandardPaths::findExecutable("aspell"), {"list", "--lang=en"});
}

// Wall-clock time matters here: the work of a child process does not count in this process's CPU
// time.
BENCHMARK(BM_EditorSpellCheck)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HunspellList)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KelvoSpellList)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AspellList)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform plugin when constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunWithRatios(
      argc, argv,
      {{"BM_EditorSpellCheck", "BM_HunspellList"}, {"BM_KelvoSpellList", "BM_AspellList"}});
}
