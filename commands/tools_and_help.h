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
  // `dialerItem` is shown only while a dialer is found. The about box is made
  // now, owned by `window`.
  TToolsAndHelp(const TServices& services, TRichEdit& memo, QAction& dialerItem, QWidget* window);

  // Looks for the dialer: only `dialerSetting` (the Dialer setting) can name
  // one, there being no Windows folder on this platform.
  void SearchDialer(const QString& dialerSetting);
  // Empty unless SearchDialer found a dialer.
  const QString& DialerPath() const { return FDialerPath; }
  TAbtKelvo98* AbtKelvo98() const { return FAbtKelvo98; }

  void mnuDialerClick();
  void mnuExplorerClick();
  void mnuContentsClick();
  void Help1Click();
  void SearchforHelpOn1Click();
  void HowtouseHelp1Click();
  void mnuAboutClick();

 private:
  TServices FServices;
  TRichEdit& FMemo;
  QAction& FDialerItem;
  TAbtKelvo98* FAbtKelvo98;
  QString FDialerPath;
  QString FWindowsFolder;  // there is none on this platform: empty
};
