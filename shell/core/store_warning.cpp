/*
 * Builds a warning's text from a list of any length: 12 problems give ten lines and "... and 2
 * more."
 */
#include "store_warning.h"

namespace {
constexpr qsizetype kProblemsNamed = 10;
}

QString DamagedStoreWarning(const QString& storePath, const QStringList& problems) {
  QString named = problems.mid(0, kProblemsNamed).join(QLatin1Char('\n'));
  if (problems.size() > kProblemsNamed)
    named += QStringLiteral("\n... and %1 more.").arg(problems.size() - kProblemsNamed);
  // Both strings go in at once, so a "%2" in the path stays.
  return QStringLiteral(
             "Some settings in %1 could not be read; their defaults are used:\n\n%2\n\n"
             "The file is written anew when Kelvo98 closes.")
      .arg(storePath, named);
}
