// The settings as the window shows them: applied to the controls and the
// collaborators at start-up, gathered from them at close.
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "application.h"
#include "display_settings.h"
#include "document.h"
#include "edit_commands.h"
#include "font_style.h"
#include "kelvo_settings.h"
#include "main_window.h"
#include "messages.h"
#include "print_commands.h"
#include "recent_files_list.h"
#include "reg_ini_file.h"
#include "rich_edit.h"
#include "screen.h"
#include "spell_commands.h"
#include "store_warning.h"
#include "stored_color.h"
#include "timed_backup.h"
#include "tools_and_help.h"

namespace {

// A stored colour as shown: a system colour is the application palette's,
// one the palette lacks is the setting's default.
QColor ShownColor(int stored, int byDefault) {
  const QPalette palette = QApplication::palette();
  return ColorFromStored(stored, palette, ColorFromStored(byDefault, palette, {}));
}

// What the close stores for the colour `shown`, the start-up having read `read`.
int ColorToStore(const QColor& shown, int read, int byDefault) {
  const QPalette palette = QApplication::palette();
  return StoredColor(shown, read, palette, ColorFromStored(byDefault, palette, {}));
}

}  // namespace

void TMainKelvo98::ReadSettings() {
  TWindowPlacement defaults;
  defaults.Height = FDefaultHeight;
  defaults.Width = FDefaultWidth;
  defaults.Left = FDefaultLeft;
  defaults.Top = FDefaultTop;
  QStringList problems;
  ApplySettings(ReadKelvoSettings(defaults, &problems));

  // A damaged store file: what was ignored is told once; the defaults stand in.
  if (!problems.isEmpty()) {
    FServices.Boxes->MessageDlg(DamagedStoreWarning(TRegIniFile::StoreFilePath(), problems),
                                mtWarning, mbOK);
  }
}

void TMainKelvo98::ApplySettings(const TKelvoSettings& s) {
  // The stored values are the window's bounds, frame included, as the close
  // writes them. The window takes any size it is given: what its bars would
  // need must not make it wider than stored. Until the window manager has
  // framed it, the frame is not known: the client area takes the whole size
  // and gives the frame its share once it is there (FitFrameToStoredSize).
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  FStoredFrameSize = QSize(s.Placement->Width, s.Placement->Height);
  resize(FStoredFrameSize);
  if (s.Placement->Left && s.Placement->Top) {
    const QPoint stored(*s.Placement->Left, *s.Placement->Top);
    // A window whose title bar is on no monitor could not be moved back.
    move(TitleBarOnScreen(QRect(stored, FStoredFrameSize)) ? stored
                                                           : QPoint(FDefaultLeft, FDefaultTop));
  } else {
    // Centred on the screen when first shown.
    move((FServices.Screen->Width() - FStoredFrameSize.width()) / 2,
         (FServices.Screen->Height() - FStoredFrameSize.height()) / 2);
  }

  FEditCommands->mnuWordWrap()->setChecked(s.WordWrap);
  mnuAutoloadNotes->setChecked(s.Autoload);
  FDisplaySettings->mnuToolbar()->setChecked(s.Toolbar);
  FDisplaySettings->mnuStatusbar()->setChecked(s.Statusbar);
  FPrintCommands->mnuHeaderFooter()->setChecked(s.HeaderFooter);
  mnuLaunchMinimized->setChecked(s.LaunchMinimized);
  FMaximizedOnExitFlag = s.MaximizedOnExit;
  FDocument->SetOpenDialogFilterIndex(s.OpenAllFiles);
  pnlSpeedBar->setVisible(s.Toolbar);
  StatusBar1->setVisible(s.Statusbar);
  FDocument->mnuOpenAllFiles()->setChecked(s.OpenAllFiles == 2);

  // The layout of word wrap, then the colours and the font.
  QFont font = MainMemo->font();
  ApplyFontStyleCode(font, s.Fontstyle);
  FEditCommands->SetTextIndent(s.WordWrap ? TEditCommands::WrappedIndent
                                          : TEditCommands::UnwrappedIndent);
  MainMemo->SetWordWrap(s.WordWrap);
  MainMemo->SetScrollBars(s.WordWrap ? TRichEdit::ssVertical : TRichEdit::ssBoth);
  FReadBackcolor = s.Backcolor;
  FReadForecolor = s.Forecolor;
  FDisplaySettings->SetBackColor(ShownColor(s.Backcolor, TKelvoSettings().Backcolor));
  MainMemo->SetFontColor(ShownColor(s.Forecolor, TKelvoSettings().Forecolor));
  font.setPointSize(s.Fontsize);
  font.setFamily(s.Fontname);
  MainMemo->setFont(font);

  FPrintCommands->SetPrintButtonSwap(s.PrintButtonSwap);
  FPrintCommands->SetForceMonoColor(s.ForceMonoColor);
  FBackup->SetInterval(s.BackupInterval);
  MRUFileList->SetMaximum(s.MaxMRUFiles);
  FSpellCommands->SetDictionaryName(s.Dictionary);
  static_assert(TKelvoSettings::SpellDialogStyleCount == dtWordPro96 + 1);
  static_assert(TKelvoSettings::SpellLanguageCount == LanguageCount);
  FSpellCommands->SetDialogStyleAndLanguage(static_cast<TDialogTypes>(s.SpellDialogStyle),
                                            static_cast<TLanguages>(s.SpellLanguage));
  // The fixed notes file is in the data folder too.
  if (s.MyPC) {
    FFiles.UseToDoList();
    FDocument->SetNotesFile(FFiles.KelvoFilePath);
  }
  FToolsAndHelp->SearchDialer(s.Dialer);
}

void TMainKelvo98::FitFrameToStoredSize() {
  if (FStoredFrameSize.isEmpty() || !isVisible() ||
      (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.isNull()) return;  // not framed yet, or by no window manager
  const QSize client = FStoredFrameSize - frame;
  FStoredFrameSize = QSize();
  resize(client);
}

bool TMainKelvo98::TitleBarOnScreen(const QRect& frame) const {
  // The strip a title bar takes: enough of it must lie on one monitor to be
  // grabbed with the mouse.
  constexpr int kTitleHeight = 20, kMinGrabWidth = 40, kMinGrabHeight = 10;
  const QRect titleBar(frame.left(), frame.top(), frame.width(), kTitleHeight);
  for (const QRect& monitor : FServices.Screen->MonitorRects()) {
    const QRect visible = titleBar.intersected(monitor);
    if (visible.width() >= std::min(kMinGrabWidth, frame.width()) &&
        visible.height() >= kMinGrabHeight)
      return true;
  }
  return false;
}

TKelvoSettings TMainKelvo98::CurrentSettings() const {
  TKelvoSettings s;
  const Qt::WindowStates state = windowState();
  if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    // The window's bounds, frame included, as the start-up reads them.
    const QRect bounds = frameGeometry();
    TWindowPlacement placement;
    placement.Height = bounds.height();
    placement.Width = bounds.width();
    // A minimized start closed while still off-screen: Top is not written,
    // and Left is where the window was placed, whatever the window manager
    // made of either.
    // Under Wayland the window is where the compositor put it, which the
    // program cannot know: the stored place stays as it was.
    if (ProgramPlacesWindows()) {
      placement.Left = FOffscreen ? FSavedLeft : bounds.x();
      if (!FOffscreen) placement.Top = bounds.y();
    }
    s.Placement = placement;
  }
  s.MaximizedOnExit = (state & Qt::WindowMaximized) != 0;
  s.WordWrap = FEditCommands->mnuWordWrap()->isChecked();
  s.Autoload = mnuAutoloadNotes->isChecked();
  s.Toolbar = FDisplaySettings->mnuToolbar()->isChecked();
  s.Statusbar = FDisplaySettings->mnuStatusbar()->isChecked();
  s.HeaderFooter = FPrintCommands->mnuHeaderFooter()->isChecked();
  s.LaunchMinimized = mnuLaunchMinimized->isChecked();
  s.Backcolor = ColorToStore(MainMemo->Color(), FReadBackcolor, TKelvoSettings().Backcolor);
  s.Forecolor = ColorToStore(MainMemo->FontColor(), FReadForecolor, TKelvoSettings().Forecolor);
  s.Fontsize = MainMemo->font().pointSize();
  s.Fontname = MainMemo->font().family();
  s.OpenAllFiles =
      FDocument->mnuOpenAllFiles()->isChecked() ? 2 : FDocument->OpenDialogFilterIndex();
  s.Fontstyle = FontStyleCode(MainMemo->font());
  s.Dictionary = FSpellCommands->DictionaryName();
  return s;
}

void TMainKelvo98::WriteSettings() {
  const TKelvoSettings settings = CurrentSettings();
  FMaximizedOnExitFlag = settings.MaximizedOnExit;
  // Pending messages are handled before the store is locked, not while other
  // editors wait for it.
  FServices.Application->ProcessMessages();
  // One update: with another editor closing at the same time, the store ends
  // with the settings of one of them whole and the recent files of both.
  TRegIniFile store(MRUFileList->AutoSaveName());
  store.Update([&] {
    WriteKelvoSettings(store, settings);
    MRUFileList->SaveList(store);
  });
}
