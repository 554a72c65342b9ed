#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class TRegIniFile;

// The window's size and place as the store keeps them.
struct TWindowPlacement {
  int Height = 0;
  int Width = 0;
  // Read only where the editor's section exists (absent: the window is
  // centred); at close, Top is not written while the window stands off-screen.
  std::optional<int> Left, Top;
};

// Every value the editor keeps under Software\Ostrel\Kelvo98, with its
// default: the store's names and defaults live here and nowhere else.
// Colours are stored 00BBGGRR; the three codes marked "low 8 bits" keep only
// those, as the editor always read them.
struct TKelvoSettings {
  std::optional<TWindowPlacement> Placement;  // at close: absent unless the window is normal
  bool WordWrap = false;
  bool Autoload = true;
  bool Toolbar = true;
  bool Statusbar = true;
  bool HeaderFooter = true;
  bool LaunchMinimized = false;
  bool MaximizedOnExit = false;
  int OpenAllFiles = 1;  // the open dialog's filter index; 2 shows all files
  int Fontstyle = 1;     // low 8 bits; font_style.h
  int Backcolor = 0xFFFFFF;
  int Forecolor = 0;
  int Fontsize = 10;
  QString Fontname = QStringLiteral("Arial");
  QString Dictionary = QStringLiteral("ENGLISH.DCT");
  // Set only by hand in the store file: read, never written.
  bool PrintButtonSwap = false;
  bool ForceMonoColor = false;
  int BackupInterval = 10;  // minutes, low 8 bits
  int MaxMRUFiles = 9;      // low 8 bits
  bool MyPC = false;
  QString Dialer;
  // The spell-check dialog's style (0 WordPerfect, 1 MS Word, 2 Word 96) and
  // the language of its labels and messages (0 English, 1 Spanish, 2 British,
  // 3 Italian, 4 French, 5 German, 6 Dutch); a value out of range reads as 0.
  static constexpr int SpellDialogStyleCount = 3;
  static constexpr int SpellLanguageCount = 7;
  int SpellDialogStyle = 0;
  int SpellLanguage = 0;
};

// The settings in the store, each missing or unreadable value at its default.
// `placement` gives the size when none is stored, and the place when the
// editor's section exists but holds none. `problems` receives what the store
// file held that could not be read (TRegIniFile::Problems), in its order.
TKelvoSettings ReadKelvoSettings(const TWindowPlacement& placement, QStringList* problems);

// Writes the values the editor keeps at close in a fixed order (the hand-set
// values are left as they are), as one update of the store: a second editor
// writing at the same time comes wholly before or after. Throws
// TERegistryError, and then nothing is written.
void WriteKelvoSettings(const TKelvoSettings& settings);
// The same, as part of the update of `store` (opened on any key) under way.
void WriteKelvoSettings(TRegIniFile& store, const TKelvoSettings& settings);
