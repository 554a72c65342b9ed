#include "command_action.h"

#include <QAction>

QAction* NewCommand(QObject* owner, const char* name, const QString& caption,
                    const QList<QKeySequence>& shortcuts, const QString& hint) {
  auto* action = new QAction(caption, owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(shortcuts);
  const int bar = hint.indexOf(QLatin1Char('|'));
  if (bar >= 0) action->setToolTip(hint.left(bar));
  action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
  return action;
}

QAction* NewCheckCommand(QObject* owner, const char* name, const QString& caption, bool checked,
                         const QString& hint, const QList<QKeySequence>& shortcuts) {
  QAction* action = NewCommand(owner, name, caption, shortcuts, hint);
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}
