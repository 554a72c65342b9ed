#include "file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

// "Text files (*.TXT)|*.txt|All files (*.*)|*.*" -> Qt name filters, one per pair.
// A description is shown as written; the dialogs match names whatever their
// letter case, so its "*.TXT" finds notes.txt as well as NOTES.TXT. "*.*"
// would miss a name without a dot: all files are "*".
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const QString& pattern = parts[i + 1];
    const int bracket = description.indexOf(QLatin1Char('('));
    if (pattern == QLatin1String("*.*")) {
      if (bracket >= 0) description.truncate(bracket);
      filters << description.trimmed() + QStringLiteral(" (*)");
    } else {
      filters << (bracket >= 0 ? description
                               : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
  }
  return filters;
}

// Qt's own dialog matches the filters' patterns case-blind.
void MatchAnyCase(QFileDialog& dialog) { dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive); }

}  // namespace

QString WithDefaultExt(const QString& name, const QString& ext) {
  if (name.isEmpty() || ext.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
  return name + QLatin1Char('.') + ext;
}

bool TQtFileDialogs::Execute(TOpenDialog& d) {
  QFileDialog dialog(nullptr, d.Title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  const QStringList filters = NameFilters(d.Filter);
  MatchAnyCase(dialog);
  dialog.setNameFilters(filters);
  if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[d.FilterIndex - 1]);
  if (!d.FileName.isEmpty()) dialog.selectFile(d.FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  d.FileName = dialog.selectedFiles().first();
  d.FilterIndex = filters.indexOf(dialog.selectedNameFilter()) + 1;
  return true;
}

bool TQtFileDialogs::Execute(TSaveDialog& d) {
  QFileDialog dialog(nullptr, d.Title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList filters = NameFilters(d.Filter);
  MatchAnyCase(dialog);
  dialog.setNameFilters(filters);
  if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[d.FilterIndex - 1]);
  dialog.setDefaultSuffix(d.DefaultExt);
  if (!d.FileName.isEmpty()) dialog.selectFile(d.FileName);
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    // As confirmed: the caller adds DefaultExt where a native dialog left it off.
    const QString chosen = dialog.selectedFiles().first();
    const QFileInfo info(chosen);
    // A read-only file is refused: the dialog opens again.
    if (info.exists() && !info.isWritable()) continue;
    d.FileName = chosen;
    d.FilterIndex = filters.indexOf(dialog.selectedNameFilter()) + 1;
    return true;
  }
}
