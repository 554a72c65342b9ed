/*
 * Strips mnemonic marks in one pass: "A&&B" gives "A&B", and a trailing '&' gives nothing.
 */
#include "accessible_names.h"

QString SpokenCaption(const QString& caption) {
  QString spoken;
  spoken.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
    spoken += caption[i];
  }
  return spoken;
}
