/*
 * Checks how a text buffer is cut into words, how its positions move, how it grows for long text
 * and how its words are counted. GetNextWord is called repeatedly until it returns an empty word,
 * which ends the loop both at the end of the text and after an overlong word. The Scan helper
 * therefore records the invalid-word callback separately.
 */
#include "text_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Words and Numbers run in parallel, one entry for each word; text passed to the invalid-word
// callback appears only in Aborted.
struct TScan {
  std::vector<std::string> Words;
  std::vector<bool> Numbers;
  std::vector<std::string> Aborted;
};

TScan Scan(const std::string& text, bool skipTags) {
  TPCharBuffer buffer(text.c_str());
  buffer.SkipTags = skipTags;
  TScan scan;
  buffer.OnInvalidWord = [&scan](const std::string& word) { scan.Aborted.push_back(word); };
  std::string word;
  // IsNumber describes the word just read, so it is stored before the next call overwrites it.
  for (buffer.GetNextWord(word); !word.empty(); buffer.GetNextWord(word)) {
    scan.Words.push_back(word);
    scan.Numbers.push_back(buffer.IsNumber);
  }
  return scan;
}

struct TScanCase {
  const char* Name;
  std::string Text;
  bool SkipTags;
  std::vector<std::string> Words;
};

TEST(WordScanner, SplitsTextIntoWordsAsTheEditorDoes) {
  const std::string a49(49, 'a');
  // Literals are split after escapes such as \xE1 because a hex escape takes in every hex digit
  // that follows, and the "e" would become part of it. With tags skipped, "a < b and c > d" loses
  // everything from "<" to ">" and leaves "a" and "d".
  const TScanCase cases[] = {
      {"empty-text", "", false, {}},
      {"apostrophe-inside-word", "don't stop", false, {"don't", "stop"}},
      {"leading-and-quoting-apostrophes", "'tis 'quoted'", false, {"'tis", "'quoted'"}},
      {"digits-are-word-characters", "2024 abc123 1st", false, {"2024", "abc123", "1st"}},
      {"hyphen-separates", "well-known e-mail", false, {"well", "known", "e", "mail"}},
      {"sharp-s-is-a-letter",
       "Stra\xE1"
       "e",
       false,
       {"Stra\xE1"
        "e"}},
      {"greek-alpha-beside-it-separates",
       "a\xE0"
       "b\xE2"
       "c",
       false,
       {"a", "b", "c"}},
      {"oem-accented-letters-join",
       "ma\xA4"
       "ana",
       false,
       {"ma\xA4"
        "ana"}},
      {"tags-skipped", "<b>bold</b> text", true, {"bold", "text"}},
      {"tags-kept-without-skipping", "<b>bold</b> text", false, {"b", "bold", "b", "text"}},
      {"less-than-opens-a-tag", "a < b and c > d", true, {"a", "d"}},
      {"entities-are-words", "&nbsp;word", true, {"nbsp", "word"}},
      {"unclosed-tag-swallows-the-rest", "end <unclosed tag text", true, {"end"}},
      {"49-letters-is-a-word", a49 + " next", false, {a49, "next"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Scan(c.Text, c.SkipTags).Words, c.Words) << c.Name;
}

TEST(WordScanner, OnlyAllDigitWordsAreNumbers) {
  EXPECT_EQ(Scan("2024 abc123 1st 0", false).Numbers,
            (std::vector<bool>{true, false, false, true}));
}

TEST(WordScanner, FiftyWordCharactersAbortTheScanWithTheirText) {
  const std::string a50(50, 'a');
  // The run has 53 letters, but the callback gets the first 50. Neither the remaining "aaa" nor
  // "later" is read, while "ok" from before the abort is kept.
  const TScan scan = Scan("ok " + a50 + "aaa later", false);
  EXPECT_EQ(scan.Words, std::vector<std::string>{"ok"});
  EXPECT_EQ(scan.Aborted, std::vector<std::string>{a50});
  EXPECT_EQ(InvalidWordMessage("xy"), "Aborting spell check (Invalid word): \rxy");
}

TEST(WordScanner, PositionsAreOneBasedAndTheEndIsTheTerminator) {
  TPCharBuffer buffer("  ab cd");
  // Seven characters and the terminator make 8. The two blanks put "a" at 3 and "b" at 4, so
  // WordEnd, at 5, is the position just after the word.
  EXPECT_EQ(buffer.TextLength, 8);
  EXPECT_EQ(buffer.Capacity(), 32767);
  std::string word;
  buffer.GetNextWord(word);
  EXPECT_EQ(word, "ab");
  EXPECT_EQ(buffer.WordStart, 3);
  EXPECT_EQ(buffer.WordEnd, 5);
  EXPECT_EQ(buffer.Position, 5);
  EXPECT_EQ(*buffer.CurrentChar(), ' ');
}

TEST(WordScanner, BackToWordStartRereadsTheWholeWordUnderThePosition) {
  // Positions 1 to 3 are the letters of "abc", which has no blank before it, so going back must
  // also stop at the start of the text.
  for (const int position : {1, 2, 3}) {
    TPCharBuffer buffer("abc def");
    buffer.Position = position;
    buffer.BackToWordStart();
    std::string word;
    buffer.GetNextWord(word);
    EXPECT_EQ(word, "abc") << position;
  }
  TPCharBuffer buffer("abc def");
  // Position 6 is the "e" of "def".
  buffer.Position = 6;
  buffer.BackToWordStart();
  EXPECT_EQ(buffer.Position, 4) << "stops on the blank before the word";
}

TEST(WordScanner, TextBufferGrowsBeyondItsFixedSize) {
  std::string text;
  while (text.size() < 100000) text += "word ";
  // Twenty thousand copies of the five-character "word " make exactly 100000 characters, far above
  // the 32767 a short text gets. The capacity must also hold the terminator.
  TPCharBuffer buffer(text.c_str());
  EXPECT_GE(buffer.Capacity(), static_cast<int>(text.size()) + 1);
  EXPECT_EQ(buffer.Text(), text);
  int count = 0;
  std::string word;
  for (buffer.GetNextWord(word); !word.empty(); buffer.GetNextWord(word)) ++count;
  EXPECT_EQ(count, 20000);
}

class TCountingForm : public TWordCountProgress {
 public:
  // Updates is raised before it is compared, so it is at least 1 and the default of -1 never stops
  // the count.
  int StopAfter = -1;
  int Starts = 0, Updates = 0;
  void Start() override { ++Starts; }
  bool Update(int, int) override { return ++Updates != StopAfter; }
};

TEST(WordCount, CountsWordsAndUniqueWordsIgnoringAsciiCase) {
  TPCharBuffer buffer("The cat and THE Cat sat");
  TCountingForm form;
  // Starting from -1 shows that CountWords wrote both results, even where the result is 0.
  int words = -1, unique = -1;
  buffer.CountWords(words, unique, form);
  EXPECT_EQ(words, 6);
  // "The", "THE" and "the" would be one word, as are "cat" and "Cat", which leaves the, cat, and,
  // sat.
  EXPECT_EQ(unique, 4);
  EXPECT_EQ(form.Starts, 1);
  EXPECT_EQ(form.Updates, 6);
}

TEST(WordCount, ClosingTheFormStopsWithNothingCounted) {
  TPCharBuffer buffer("one two three");
  TCountingForm form;
  // The second Update returns false, which stops the count; both results are then 0 and not the
  // part counted so far.
  form.StopAfter = 2;
  int words = -1, unique = -1;
  buffer.CountWords(words, unique, form);
  EXPECT_EQ(words, 0);
  EXPECT_EQ(unique, 0);
}

}  // namespace
