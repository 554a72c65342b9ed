#pragma once

#include <QObject>

#include "services.h"

class QAction;
class QWidget;
class TAbortPrint98;
class TDocument;
class TRichEdit;

// The File menu's and the toolbar's print commands: they gather the text and
// the options, ask their questions and hand the work to the formatted print,
// the plain prints and the page eject. The printing-in-progress window is
// made now, owned by `window`; the printer's job title is "Kelvo98".
// "Add Title & PgNum" is a check item that the formatted print reads.
class TPrintCommands : public QObject {
  Q_OBJECT

 public:
  TPrintCommands(const TServices& services, TRichEdit& memo, const TDocument& document,
                 QWidget* window);

  TAbortPrint98* AbortPrint98() const { return FAbortPrint98; }
  QAction* mnuPrint() const { return FPrint; }
  QAction* mnuHeaderFooter() const { return FHeaderFooter; }
  QAction* EjectPrinterPage1() const { return FEjectPage; }
  QAction* mnuPrintQuick() const { return FPrintQuick; }
  QAction* mnuPrintSelected() const { return FPrintSelected; }
  QAction* mnuPrintSetup() const { return FPrintSetup; }
  QAction* SpeedButtonPrint() const { return FPrintButton; }
  // The hand-set settings: the toolbar's Print button runs the quick print,
  // and prints are in black whatever the font colour.
  void SetPrintButtonSwap(bool swap) { FPrintButtonSwap = swap; }
  void SetForceMonoColor(bool mono) { FForceMonoColor = mono; }

  // The formatted print; `withDialog` shows the print dialog first (Ctrl+P).
  void mnuPrintClick(bool withDialog);
  void SpeedButtonPrintClick();
  void mnuPrintQuickClick();
  void mnuPrintSelectedClick();
  void EjectPrinterPage1Click();
  void mnuPrintSetupClick();

 private:
  // Tells the printer which document the next job prints.
  void NameTheJob();

  TServices FServices;
  TRichEdit& FMemo;
  const TDocument& FDocument;
  TAbortPrint98* FAbortPrint98;
  QAction *FPrint, *FHeaderFooter, *FEjectPage, *FPrintQuick, *FPrintSelected, *FPrintSetup,
      *FPrintButton;
  bool FPrintButtonSwap = false;
  bool FForceMonoColor = false;
};
