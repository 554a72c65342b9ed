/*
 * Builds QActions from a command's description, splitting its hint at the first '|' into tooltip
 * and status tip.
 */
#include "command_action.h"

#include <QAction>

QString ShortHint(const QString& hint) { return hint.section(QLatin1Char('|'), 0, 0); }

QString LongHint(const QString& hint) {
  // Only the first bar splits: "a|b|c" has the short part "a" and the long part "b|c".
  const int bar = hint.indexOf(QLatin1Char('|'));
  return bar < 0 ? hint : hint.mid(bar + 1);
}

QAction* NewCommand(QObject* owner, const char* name, const QString& caption,
                    const QList<QKeySequence>& shortcuts, const QString& hint) {
  auto* action = new QAction(caption, owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(shortcuts);
  // With no tooltip set, Qt derives one from the caption.
  if (hint.contains(QLatin1Char('|'))) action->setToolTip(ShortHint(hint));
  action->setStatusTip(LongHint(hint));
  return action;
}

QAction* NewCheckCommand(QObject* owner, const char* name, const QString& caption, bool checked,
                         const QString& hint, const QList<QKeySequence>& shortcuts) {
  QAction* action = NewCommand(owner, name, caption, shortcuts, hint);
  action->setCheckable(true);
  // Set before the action is returned, so a handler the caller connects does not hear this first
  // change.
  action->setChecked(checked);
  return action;
}
