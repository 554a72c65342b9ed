/*
 * Checks how the editor's settings travel to and from a store file in registry text format. The
 * store is filled through TRegIniFile, by WriteKelvoSettings() or as raw lines, and the reading
 * tests pass ReadKelvoSettings() a default placement and, where it matters, a list for lines that
 * could not be read. Besides plain round trips, the cases pin down what happens to missing,
 * malformed and out-of-range values, and which values the editor reads but never writes.
 */
#include "kelvo_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "reg_ini_file.h"
#include "temporary_config.h"

namespace {

// The section below "Software\\Ostrel"; together they form the key that WriteStoreFile() spells
// out in full.
const QString kSection = QStringLiteral("Kelvo98");

// Four different numbers, so a mix-up between two fields shows in the tests.
TWindowPlacement Defaults() {
  TWindowPlacement placement;
  placement.Height = 512;
  placement.Width = 682;
  placement.Left = 171;
  placement.Top = 128;
  return placement;
}

// The store file, written whole: the editor's section holding `lines`.
void WriteStoreFile(const QByteArray& lines) {
  const QString path = TRegIniFile::StoreFilePath();
  // Opening a file for writing does not create its folder, so the folder comes first.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98]\n" +
      lines);
}

}  // namespace

TEST(KelvoSettings, AnEmptyStoreGivesTheDefaultsAndNoPlace) {
  TTemporaryConfig config;
  // The old entry proves that reading empties the list before it reports anything.
  QStringList problems{"stale"};
  const TKelvoSettings s = ReadKelvoSettings(Defaults(), &problems);
  // Stops before the lines below read through an empty optional.
  ASSERT_TRUE(s.Placement.has_value());
  EXPECT_EQ(s.Placement->Height, 512);
  EXPECT_EQ(s.Placement->Width, 682);
  // Without the editor's section the window is centred, not placed.
  EXPECT_FALSE(s.Placement->Left.has_value());
  EXPECT_FALSE(s.Placement->Top.has_value());
  EXPECT_FALSE(s.WordWrap);
  EXPECT_TRUE(s.Autoload);
  EXPECT_EQ(s.Backcolor, 0xFFFFFF);
  EXPECT_EQ(s.Fontname, "Arial");
  EXPECT_EQ(s.Dictionary, "ENGLISH.DCT");
  EXPECT_EQ(s.BackupInterval, 10);
  EXPECT_TRUE(problems.isEmpty());
}

TEST(KelvoSettings, WrittenValuesReadBackAndHandSetValuesStayAsTheyWere) {
  TTemporaryConfig config;
  {
    // The block ends this store object before WriteKelvoSettings() works on the same file, so the
    // hand-set values are already there and have to survive.
    TRegIniFile store("Software\\Ostrel");
    store.WriteString(kSection, "BackupInterval", "300");  // only its low 8 bits count
    store.WriteString(kSection, "Dialer", "/usr/bin/dialer");
  }
  TKelvoSettings written;
  // The fields run height, width, left, top. Leaving out the top shows that one missing value
  // falls back without disturbing the other three.
  written.Placement = TWindowPlacement{400, 600, 20, std::nullopt};  // Top left unwritten
  written.WordWrap = true;
  written.Fontstyle = 3;
  written.Forecolor = 0x0000FF;
  written.Fontname = "DejaVu Sans Mono";
  written.Dictionary = "GERMAN.DCT";
  written.BackupInterval = 1;  // hand-set values are never written
  WriteKelvoSettings(written);

  const TKelvoSettings read = ReadKelvoSettings(Defaults(), nullptr);
  EXPECT_EQ(read.Placement->Height, 400);
  EXPECT_EQ(read.Placement->Width, 600);
  EXPECT_EQ(read.Placement->Left, 20);
  EXPECT_EQ(read.Placement->Top, 128);  // the section exists: the default place
  EXPECT_TRUE(read.WordWrap);
  EXPECT_EQ(read.Fontstyle, 3);
  EXPECT_EQ(read.Forecolor, 0x0000FF);
  EXPECT_EQ(read.Fontname, "DejaVu Sans Mono");
  EXPECT_EQ(read.Dictionary, "GERMAN.DCT");
  // 300 is 0x12C, and its low eight bits are 0x2C, so 44 is read. Had the 1 above been written, it
  // would show here.
  EXPECT_EQ(read.BackupInterval, 300 & 0xFF);
  EXPECT_EQ(read.Dialer, "/usr/bin/dialer");
}

TEST(KelvoSettings, AWindowThatIsNotNormalWritesNoPlacement) {
  TTemporaryConfig config;
  // No placement is set, so the four values must be absent from the store and not written as
  // zeros, while the maximized state is still recorded.
  TKelvoSettings maximized;
  maximized.MaximizedOnExit = true;
  WriteKelvoSettings(maximized);
  const TRegIniFile store("Software\\Ostrel");
  for (const char* ident : {"Height", "Width", "Left", "Top"})
    EXPECT_FALSE(store.ValueExists(kSection, ident)) << ident;
  EXPECT_TRUE(store.ReadBool(kSection, "MaximizedOnExit", false));
}

TEST(KelvoSettings, UnreadableLinesAreReportedAndTheirValuesDefault) {
  TTemporaryConfig config;
  // Two bad lines: a font size stored as a number, where a string is expected, and one that is no
  // value at all. The dword is 12, so a result of 10 shows that it was ignored and the default
  // used.
  WriteStoreFile("\"Fontsize\"=dword:0000000c\nthis line is junk\n");
  QStringList problems;
  const TKelvoSettings s = ReadKelvoSettings(Defaults(), &problems);
  EXPECT_EQ(s.Fontsize, 10);
  EXPECT_GE(problems.size(), 2);
}

// Styles run from 0 to 2 and languages from 0 to 6. A value outside falls back to 0 and is not
// pulled to the nearest end: "3" gives 0, not 2. Decimal and 0x notation are both read, but only
// from a string.
TEST(KelvoSettings, SpellDialogStyleAndLanguageReadOnlyTheirOwnRanges) {
  const struct {
    // These hold the value as it stands in the file, quotes included, so that a dword can be tried
    // too. Null leaves the line out.
    const char *Name, *Style, *Language;
    int ExpectedStyle, ExpectedLanguage;
  } cases[] = {
      {"absent", nullptr, nullptr, 0, 0},
      {"ms-word-german", "\"1\"", "\"5\"", 1, 5},
      {"word96-dutch-hex", "\"0x2\"", "\"0x6\"", 2, 6},
      {"one-past-the-end", "\"3\"", "\"7\"", 0, 0},
      {"negative", "\"-1\"", "\"-2\"", 0, 0},
      {"not-a-number", "\"Word\"", "\"German\"", 0, 0},
      {"not-a-string", "dword:00000001", "dword:00000005", 0, 0},
  };
  for (const auto& c : cases) {
    TTemporaryConfig config;
    QByteArray lines;
    if (c.Style) lines += QByteArray("\"SpellDialogStyle\"=") + c.Style + "\n";
    if (c.Language) lines += QByteArray("\"SpellLanguage\"=") + c.Language + "\n";
    WriteStoreFile(lines);
    const TKelvoSettings s = ReadKelvoSettings(Defaults(), nullptr);
    EXPECT_EQ(s.SpellDialogStyle, c.ExpectedStyle) << c.Name;
    EXPECT_EQ(s.SpellLanguage, c.ExpectedLanguage) << c.Name;
  }
}

TEST(KelvoSettings, SpellDialogStyleAndLanguageAreNeverWritten) {
  TTemporaryConfig config;
  TKelvoSettings settings;
  // Both values differ from the default 0, so skipping them cannot be put down to their being
  // unset.
  settings.SpellDialogStyle = 2;
  settings.SpellLanguage = 4;
  WriteKelvoSettings(settings);
  const TRegIniFile store("Software\\Ostrel");
  // Asks whether the value exists, as reading it would give 0 both for a missing value and for a
  // stored 0.
  EXPECT_FALSE(store.ValueExists(kSection, "SpellDialogStyle"));
  EXPECT_FALSE(store.ValueExists(kSection, "SpellLanguage"));
}
