#pragma once

#include <QObject>

#include "file_stamp.h"

class TDocument;
class TRichEdit;
struct TServices;

// Tells the user, when the window becomes active, that another program changed
// the open file: an unmodified text is offered for reloading; a modified one
// is left alone with word that Save will ask before overwriting. Each change
// on disk is told once.
class TChangedFileNotice : public QObject {
  Q_OBJECT

 public:
  TChangedFileNotice(const TServices& services, TDocument& document, TRichEdit& memo,
                     QObject* parent = nullptr);

  void WindowActivated();

 private:
  const TServices& FServices;
  TDocument& FDocument;
  TRichEdit& FMemo;
  // The stamp of the last change told; the box itself activates the window again.
  TFileStamp FToldStamp;
  bool FTelling = false;
};
