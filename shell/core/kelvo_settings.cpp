/*
 * Moves the settings struct to and from one section of the settings store. Reading passes the
 * struct's own initial value as the default for most entries, so a missing entry leaves it
 * unchanged; the window's size and position fall back to the caller's placement instead. Writing
 * runs inside a single Update, whether the store is opened here or within one the caller already
 * holds. Some entries, such as PrintButtonSwap, ForceMonoColor and BackupInterval, are read but
 * not written here.
 */
#include "kelvo_settings.h"

#include "reg_ini_file.h"

namespace {

const QString kKey = QStringLiteral("Software\\Ostrel");
const QString kSection = QStringLiteral("Kelvo98");

}  // namespace

TKelvoSettings ReadKelvoSettings(const TWindowPlacement& placement, QStringList* problems) {
  const TRegIniFile store(kKey);
  const auto readBool = [&](const char* ident, bool def) {
    return store.ReadBool(kSection, QString::fromLatin1(ident), def);
  };
  const auto readInt = [&](const char* ident, int def) {
    return store.ReadInteger(kSection, QString::fromLatin1(ident), def);
  };
  const auto readString = [&](const char* ident, const QString& def) {
    return store.ReadString(kSection, QString::fromLatin1(ident), def);
  };

  TKelvoSettings s;
  TWindowPlacement stored;
  stored.Height = readInt("Height", placement.Height);
  stored.Width = readInt("Width", placement.Width);
  // With no section stored yet, Top and Left stay unset, so the caller can tell that there is no
  // saved position. Once the section exists, a missing entry takes the caller's value, or 0 if
  // that is unset too.
  if (store.KeyExists(kSection)) {
    stored.Top = readInt("Top", placement.Top.value_or(0));
    stored.Left = readInt("Left", placement.Left.value_or(0));
  }
  s.Placement = stored;
  s.WordWrap = readBool("WordWrap", s.WordWrap);
  s.Autoload = readBool("Autoload", s.Autoload);
  s.Toolbar = readBool("Toolbar", s.Toolbar);
  s.Statusbar = readBool("Statusbar", s.Statusbar);
  s.HeaderFooter = readBool("HeaderFooter", s.HeaderFooter);
  s.LaunchMinimized = readBool("LaunchMinimized", s.LaunchMinimized);
  s.MaximizedOnExit = readBool("MaximizedOnExit", s.MaximizedOnExit);
  s.OpenAllFiles = readInt("OpenAllFiles", s.OpenAllFiles);
  // Only the low 8 bits are kept: a stored 300 becomes 44, and -1 becomes 255.
  s.Fontstyle = readInt("Fontstyle", s.Fontstyle) & 0xFF;
  s.Backcolor = readInt("Backcolor", s.Backcolor);
  s.Forecolor = readInt("Forecolor", s.Forecolor);
  s.Fontsize = readInt("Fontsize", s.Fontsize);
  s.Fontname = readString("Fontname", s.Fontname);
  s.PrintButtonSwap = readBool("PrintButtonSwap", s.PrintButtonSwap);
  s.ForceMonoColor = readBool("ForceMonoColor", s.ForceMonoColor);
  s.BackupInterval = readInt("BackupInterval", s.BackupInterval) & 0xFF;
  s.MaxMRUFiles = readInt("MaxMRUFiles", s.MaxMRUFiles) & 0xFF;
  s.Dictionary = readString("Dictionary", s.Dictionary);
  s.MyPC = readBool("MyPC", s.MyPC);
  s.Dialer = readString("Dialer", s.Dialer);
  // An index outside 0 to count - 1 falls back to 0 rather than to the nearest end: with a count
  // of 3, a stored 2 stays 2 but 3 gives 0.
  const auto readChoice = [&](const char* ident, int count) {
    const int value = readInt(ident, 0);
    return value >= 0 && value < count ? value : 0;
  };
  s.SpellDialogStyle = readChoice("SpellDialogStyle", TKelvoSettings::SpellDialogStyleCount);
  s.SpellLanguage = readChoice("SpellLanguage", TKelvoSettings::SpellLanguageCount);
  // Asked for after the last read, so that no read above is left out; a null pointer skips it.
  if (problems) *problems = store.Problems();
  return s;
}

namespace {

void WriteValues(TRegIniFile& store, const TKelvoSettings& s) {
  const auto writeBool = [&](const char* ident, bool value) {
    store.WriteBool(kSection, QString::fromLatin1(ident), value);
  };
  const auto writeInt = [&](const char* ident, int value) {
    store.WriteInteger(kSection, QString::fromLatin1(ident), value);
  };
  const auto writeString = [&](const char* ident, const QString& value) {
    store.WriteString(kSection, QString::fromLatin1(ident), value);
  };

  // Without a placement the four window entries are not written, and an unset Top or Left is
  // skipped on its own.
  if (s.Placement) {
    writeInt("Height", s.Placement->Height);
    writeInt("Width", s.Placement->Width);
    if (s.Placement->Top) writeInt("Top", *s.Placement->Top);
    if (s.Placement->Left) writeInt("Left", *s.Placement->Left);
  }
  writeBool("WordWrap", s.WordWrap);
  writeBool("Autoload", s.Autoload);
  writeBool("Toolbar", s.Toolbar);
  writeBool("Statusbar", s.Statusbar);
  writeBool("HeaderFooter", s.HeaderFooter);
  writeBool("LaunchMinimized", s.LaunchMinimized);
  writeBool("MaximizedOnExit", s.MaximizedOnExit);
  writeInt("Backcolor", s.Backcolor);
  writeInt("Forecolor", s.Forecolor);
  writeInt("Fontsize", s.Fontsize);
  writeString("Fontname", s.Fontname);
  writeInt("OpenAllFiles", s.OpenAllFiles);
  writeInt("Fontstyle", s.Fontstyle);
  writeString("Dictionary", s.Dictionary);
}

}  // namespace

void WriteKelvoSettings(const TKelvoSettings& settings) {
  TRegIniFile store(kKey);
  WriteKelvoSettings(store, settings);
}

// The other overload also ends here, passing a store of its own, so both write through the same
// Update.
void WriteKelvoSettings(TRegIniFile& within, const TKelvoSettings& settings) {
  TRegIniFile store(within, kKey);
  store.Update([&] { WriteValues(store, settings); });
}
