/*
 * Checks the open file once per window activation and, when it has changed on disk, shows either a
 * notice or a reload question. The change's stamp is recorded before the box opens, so answering
 * No settles that change, while a later change with another stamp is told again. The document
 * compares the stamps and does the reload; this class only remembers what it has told.
 */
#include "changed_file_notice.h"

#include <QApplication>
#include <QScopedValueRollback>

#include "document.h"
#include "messages.h"
#include "rich_edit.h"

TChangedFileNotice::TChangedFileNotice(const TServices& services, TDocument& document,
                                       TRichEdit& memo, QObject* parent)
    : QObject(parent), FServices(services), FDocument(document), FMemo(memo) {}

void TChangedFileNotice::WindowActivated() {
  // Never from inside a box, a dialog or a load: the question waits for the
  // next activation after them.
  if (FTelling || FDocument.Loading() || QApplication::activeModalWidget() != nullptr ||
      QApplication::activePopupWidget() != nullptr)
    return;
  const QString path = FDocument.CurrentFilePath();
  if (path.isEmpty()) return;
  TFileStamp now;
  if (!FDocument.ChangedOnDisk(now) || now == FToldStamp) return;
  FToldStamp = now;
  // Stays set through the box and the reload; every return below resets it.
  const QScopedValueRollback<bool> telling(FTelling, true);
  const QString name = FDocument.CurrentDisplayName();
  if (FMemo.Modified()) {
    FServices.Boxes->MessageDlg(
        QStringLiteral("%1 has been changed by another program. Your changes are not saved; "
                       "Save will ask before it overwrites the file.")
            .arg(name),
        mtInformation, mbOK);
    return;
  }
  const int answer = FServices.Boxes->MessageDlg(
      QStringLiteral("%1 has been changed by another program. Reload it?").arg(name),
      mtConfirmation, mbYes | mbNo);
  // The text may have been changed while the question waited.
  if (answer != mrYes || FMemo.Modified()) return;
  // A failed load is not adopted.
  if (!FDocument.LoadDocument(path).Failed) FDocument.Adopt(path);
}
