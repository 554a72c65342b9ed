// The settings as the window shows them: applied to the controls and the
// collaborators at start-up, gathered from them at close.
#include <QAction>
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
#include "timed_backup.h"
#include "tools_and_help.h"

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
  resize(s.Placement->Width, s.Placement->Height);
  if (s.Placement->Left && s.Placement->Top) {
    const QPoint stored(*s.Placement->Left, *s.Placement->Top);
    // A window whose title bar is on no monitor could not be moved back.
    move(TitleBarOnScreen(QRect(stored, size())) ? stored : QPoint(FDefaultLeft, FDefaultTop));
  } else {
    // Centred on the screen when first shown.
    move((FServices.Screen->Width() - width()) / 2, (FServices.Screen->Height() - height()) / 2);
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
  FDisplaySettings->SetBackColor(ColorFromStored(s.Backcolor));
  MainMemo->SetFontColor(ColorFromStored(s.Forecolor));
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
    TWindowPlacement placement;
    placement.Height = height();
    placement.Width = width();
    // A minimized start closed while still off-screen: Top is not written,
    // and Left is where the window was placed, whatever the window manager
    // made of either.
    // Under Wayland the window is where the compositor put it, which the
    // program cannot know: the stored place stays as it was.
    if (ProgramPlacesWindows()) {
      placement.Left = FOffscreen ? FSavedLeft : x();
      if (!FOffscreen) placement.Top = y();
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
  s.Backcolor = StoredColor(MainMemo->Color());
  s.Forecolor = StoredColor(MainMemo->FontColor());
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
