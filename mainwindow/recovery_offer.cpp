// The start-up's offer of the texts that editors ended without saving.

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "application.h"
#include "document.h"
#include "file_names.h"
#include "launcher.h"
#include "main_window.h"
#include "messages.h"
#include "recovery_copy.h"
#include "recovery_folder.h"
#include "recovery_record.h"

namespace {

struct TFoundCopy {
  TOrphanCopy Orphan;
  TRecoveryRecord Record;
};

QString RecoveryQuestion(const TRecoveryRecord& record, bool inNewWindow) {
  const QString name =
      record.DisplayName.isEmpty() ? QStringLiteral("an untitled text") : record.DisplayName;
  const QString when = QLocale(QLocale::English, QLocale::UnitedStates)
                           .toString(record.SavedAt.toLocalTime(), "MMM d, yyyy h:mm AP");
  return QStringLiteral("Kelvo98 closed without saving %1 (%2). Recover the unsaved text%3?")
      .arg(name, when, inNewWindow ? QStringLiteral(" in a new Kelvo98 window") : QString());
}

}  // namespace

bool TMainKelvo98::OfferRecoveredTexts() {
  const TRecoveryFolder folder(FFiles.DataFolder);
  std::vector<TOrphanCopy> orphans;
  // An editor started for one copy takes that copy alone, already answered.
  if (!FLaunch.RecoverCopy.isEmpty()) {
    TOrphanCopy orphan = folder.TakeOrphan(FLaunch.RecoverCopy);
    if (orphan.Lock.IsHeld()) orphans.push_back(std::move(orphan));
  } else {
    orphans = folder.TakeOrphans();
  }

  std::vector<TFoundCopy> found;
  for (TOrphanCopy& orphan : orphans) {
    QFile file;
    try {
      // Read as every file of the editor is: something else at the name is
      // refused, never waited on.
      if (!OpenForReading(file, orphan.CopyPath).isEmpty()) throw TERecoveryDamaged("unreadable");
      TRecoveryRecord record = TRecoveryRecord::Parse(file.readAll());
      if (!record.SavedAt.isValid()) record.SavedAt = QFileInfo(file).lastModified();
      found.push_back({std::move(orphan), record});
    } catch (const TERecoveryDamaged&) {
      // Never taken for the document, never lost either.
      const QString kept = folder.KeepAside(orphan.CopyPath);
      FServices.Boxes->MessageDlg(
          QStringLiteral("A recovery copy of unsaved text is damaged and cannot be given "
                         "back. It was kept as %1.")
              .arg(kept.isEmpty() ? orphan.CopyPath : kept),
          mtWarning, mbOK);
      orphan.Lock.Release();
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const TFoundCopy& a, const TFoundCopy& b) {
    return a.Record.SavedAt > b.Record.SavedAt;
  });

  const bool answered = !FLaunch.RecoverCopy.isEmpty();
  bool recovered = false;
  for (TFoundCopy& each : found) {
    if (!answered && FServices.Boxes->MessageDlg(RecoveryQuestion(each.Record, recovered),
                                                 mtConfirmation, mbYes | mbNo) != mrYes) {
      // Kept aside, so that a wrong answer can still be mended by hand.
      folder.KeepAside(each.Orphan.CopyPath);
      each.Orphan.Lock.Release();
      continue;
    }
    if (recovered) {
      // This window holds a text already: the next one gets an editor of its own,
      // which takes the copy once this one lets its lock go.
      each.Orphan.Lock.Release();
      FServices.Launcher->ShellExecute(FServices.Application->ExeName(),
                                       {QStringLiteral("--recover=") + each.Orphan.Name}, {});
      continue;
    }
    FDocument->Recover(each.Record);
    // The old copy goes only once this editor's own copy stands; one that
    // cannot be written (a full disk) leaves the old one kept aside.
    FRecovery->WriteNow();
    if (QFileInfo::exists(FRecovery->CopyPath()))
      QFile::remove(each.Orphan.CopyPath);
    else
      folder.KeepAside(each.Orphan.CopyPath);
    each.Orphan.Lock.Release();
    recovered = true;
  }
  return recovered;
}
