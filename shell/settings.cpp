// The settings of the main window: read at start-up, written at close.
#include <QStatusBar>

#include "fontstyle.h"
#include "MRUList.h"
#include "kelvo98u1.h"
#include "messages.h"
#include "regini.h"
#include "richedit.h"
#include "screen.h"
#include "Spell32.h"
#include "application.h"

namespace {

// Both methods build their store from this key and section. A change to either makes earlier
// settings unfindable, so the next start takes the defaults.
const QString kKey = QStringLiteral("Software\\Ostrel");
const QString kSection = QStringLiteral("Kelvo98");

}  // namespace

// Order matters here: the menu items take their stored state first, and the toolbar, status bar
// and word wrap then follow those items. The memo's font is built up in a local copy and set once.
void TMainKelvo98::ReadSettings() {
  const TRegIniFile store(kKey);
  const auto readBool = [&](const char* ident, bool def) {
    return store.ReadBool(kSection, QString::fromLatin1(ident), def);
  };
  const auto readInt = [&](const char* ident, int def) {
    return store.ReadInteger(kSection, QString::fromLatin1(ident), def);
  };

  // 8.1, 8.2
  const int storedHeight = readInt("Height", DefaultHeight);
  const int storedWidth = readInt("Width", DefaultWidth);
  // Sized before it is placed, because the centring below uses width() and height(): on a screen
  // 1920 wide, a window 800 wide gets left 560.
  resize(storedWidth, storedHeight);
  if (store.KeyExists(kSection)) {
    const int top = readInt("Top", DefaultTop);
    const int left = readInt("Left", DefaultLeft);
    move(left, top);
  } else {
    // Centred on the screen when first shown.
    move((FServices.Screen->Width() - width()) / 2, (FServices.Screen->Height() - height()) / 2);
  }

  // 8.3
  mnuWordWrap->setChecked(readBool("WordWrap", false));
  mnuAutoloadNotes->setChecked(readBool("Autoload", true));
  mnuToolbar->setChecked(readBool("Toolbar", true));
  mnuStatusbar->setChecked(readBool("Statusbar", true));
  mnuHeaderFooter->setChecked(readBool("HeaderFooter", true));
  mnuLaunchMinimized->setChecked(readBool("LaunchMinimized", false));
  MaximizedOnExitFlag = readBool("MaximizedOnExit", false);

  // 8.4
  OpenDialog1FilterIndex = readInt("OpenAllFiles", 1);
  // The mask keeps the low byte, so the code stays within 0 to 255: a stored 257 becomes 1, and -1
  // becomes 255.
  FFontStyleCode = readInt("Fontstyle", 1) & 0xFF;

  // 8.5, 8.6
  pnlSpeedBar->setVisible(mnuToolbar->isChecked());
  StatusBar1->setVisible(mnuStatusbar->isChecked());
  mnuOpenAllFiles->setChecked(OpenDialog1FilterIndex == 2);

  // 8.7
  QFont font = MainMemo->font();
  ApplyFontStyleCode(font, FFontStyleCode);

  // 8.8
  if (mnuWordWrap->isChecked()) {
    SetTextIndent(0);
    MainMemo->SetWordWrap(true);
    // Lines wrapped at the widget's width need no sideways scrolling, so the horizontal bar is
    // switched off; unwrapped text gets it when needed.
    MainMemo->SetScrollBars(TRichEdit::ssVertical);
  } else {
    SetTextIndent(6);
    MainMemo->SetWordWrap(false);
    MainMemo->SetScrollBars(TRichEdit::ssBoth);
  }

  // 8.9
  MainMemo->SetColor(ColorFromStored(readInt("Backcolor", 0xFFFFFF)));
  MainMemo->SetFontColor(ColorFromStored(readInt("Forecolor", 0)));
  // QFont refuses a size of 0 or less, so such a stored value leaves the size copied from
  // MainMemo.
  font.setPointSize(readInt("Fontsize", 10));
  font.setFamily(store.ReadString(kSection, QStringLiteral("Fontname"), QStringLiteral("Arial")));
  MainMemo->setFont(font);

  // 8.10
  FPrintButtonSwap = readBool("PrintButtonSwap", false);
  FForceMonoColor = readBool("ForceMonoColor", false);
  FBackupInterval = readInt("BackupInterval", 10) & 0xFF;

  // 8.11
  QPalette switchPalette = SwitchMemo->palette();
  // Must follow MainMemo->SetColor above, since it copies the background now in force.
  switchPalette.setColor(QPalette::Base, MainMemo->Color());
  SwitchMemo->setPalette(switchPalette);

  // 8.12
  FMaxMRUFiles = readInt("MaxMRUFiles", 9) & 0xFF;
  MRUFileList->SetMaximum(FMaxMRUFiles);

  // 8.13
  SpellDlg->DictionaryName =
      store.ReadString(kSection, QStringLiteral("Dictionary"), QStringLiteral("ENGLISH.DCT"));

  // 8.14 The fixed notes file lives beside the executable too.
  FMyPC = readBool("MyPC", false);
  if (FMyPC) {
    KelvoFilePath = ExeFolder + QStringLiteral("ToDoList.txt");
    KelvoFileDisplayName = QStringLiteral("ToDoList").toUpper() + QStringLiteral(".TXT");
  }

  // 8.15 The dialer: found only where the Dialer setting names it.
  FDialerSetting = store.ReadString(kSection, QStringLiteral("Dialer"), QString());
  SearchDialer();

  // A damaged store file: what was ignored is told once; the defaults stand in.
  const QStringList problems = store.Problems();
  // Asked last, when each setting above already has its stored or default value; an empty list
  // shows no box.
  if (!problems.isEmpty()) {
    FServices.Boxes->MessageDlg(
        QStringLiteral("Some settings in %1 could not be read; their defaults are used:\n\n%2\n\n"
                       "The file is written anew when Kelvo98 closes.")
            .arg(TRegIniFile::StoreFilePath(), problems.join(QLatin1Char('\n'))),
        mtWarning, mbOK);
  }
}

// Most values come from the live controls, so these must still exist when this runs.
// BackupInterval, MaxMRUFiles, MyPC, Dialer, PrintButtonSwap and ForceMonoColor are read by
// ReadSettings but not written here.
void TMainKelvo98::WriteSettings() {
  TRegIniFile store(kKey);
  const auto writeBool = [&](const char* ident, bool value) {
    store.WriteBool(kSection, QString::fromLatin1(ident), value);
  };
  const auto writeInt = [&](const char* ident, int value) {
    store.WriteInteger(kSection, QString::fromLatin1(ident), value);
  };

  // 3.
  const Qt::WindowStates state = windowState();
  // Only a normal window's geometry is recorded; a maximized one would otherwise store the
  // screen-filling size as its normal size.
  if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    writeInt("Height", height());
    writeInt("Width", width());
    if (y() != OffscreenTop) writeInt("Top", y());
    writeInt("Left", x());
  }

  // 4., 5.
  MaximizedOnExitFlag = (state & Qt::WindowMaximized) != 0;
  writeBool("WordWrap", mnuWordWrap->isChecked());
  writeBool("Autoload", mnuAutoloadNotes->isChecked());
  writeBool("Toolbar", mnuToolbar->isChecked());
  writeBool("Statusbar", mnuStatusbar->isChecked());
  writeBool("HeaderFooter", mnuHeaderFooter->isChecked());
  FServices.Application->ProcessMessages();
  writeBool("LaunchMinimized", mnuLaunchMinimized->isChecked());
  writeBool("MaximizedOnExit", MaximizedOnExitFlag);

  // 6.
  writeInt("Backcolor", StoredColor(MainMemo->Color()));
  writeInt("Forecolor", StoredColor(MainMemo->FontColor()));
  writeInt("Fontsize", MainMemo->font().pointSize());
  store.WriteString(kSection, QStringLiteral("Fontname"), MainMemo->font().family());

  // 7., 8.
  writeInt("OpenAllFiles", mnuOpenAllFiles->isChecked() ? 2 : OpenDialog1FilterIndex);
  // Taken from the memo's font itself, not from FFontStyleCode, so it records the style actually
  // shown.
  writeInt("Fontstyle", FontStyleCode(MainMemo->font()));

  // 9.
  store.WriteString(kSection, QStringLiteral("Dictionary"), SpellDlg->DictionaryName);
}
