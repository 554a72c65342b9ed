#pragma once

#include <QObject>
#include <QString>

#include "services.h"

class QAction;
class QWidget;
class TAbtKelvo98;
class TRichEdit;

// External tools, help and the about box. The dialer and the desktop's file
// manager are started with an argument vector, never through a shell; help
// goes to the help engine with the application's help file.
class TToolsAndHelp : public QObject {
  Q_OBJECT

 public:
  // The about box is made now, owned by `window`.
  TToolsAndHelp(const TServices& services, TRichEdit& memo, QWidget* window);

  // The Dialer item shows only while a dialer is found. Contents is also the
  // popup menu's Help and the toolbar's Help.
  QAction* mnuDialer() const { return FDialer; }
  QAction* mnuExplorer() const { return FExplorer; }
  QAction* mnuContents() const { return FContents; }
  QAction* SearchforHelpOn1() const { return FSearchforHelpOn; }
  QAction* HowtouseHelp1() const { return FHowtouseHelp; }
  QAction* mnuAbout() const { return FAbout; }

  // Looks for the dialer: only `dialerSetting` (the Dialer setting) can name
  // one, there being no Windows folder on this platform.
  void SearchDialer(const QString& dialerSetting);
  // Empty unless SearchDialer found a dialer.
  const QString& DialerPath() const { return FDialerPath; }
  TAbtKelvo98* AbtKelvo98() const { return FAbtKelvo98; }

  void mnuDialerClick();
  void mnuExplorerClick();
  void mnuContentsClick();
  void SearchforHelpOn1Click();
  void HowtouseHelp1Click();
  void mnuAboutClick();

 private:
  TServices FServices;
  TRichEdit& FMemo;
  TAbtKelvo98* FAbtKelvo98;
  QAction *FDialer, *FExplorer, *FContents, *FSearchforHelpOn, *FHowtouseHelp, *FAbout;
  QString FDialerPath;
  QString FWindowsFolder;  // there is none on this platform: empty
};
