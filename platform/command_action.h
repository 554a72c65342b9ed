#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QObject;

// A command of the window: one QAction that the menu, the popup menu, the
// toolbar and the keys share, owned by `owner` (the collaborator with the
// handler). `name` is its object name. A hint "short|long" gives the tooltip
// (short, what the toolbar shows) and the status tip (long, what the status
// bar shows for the menu item); a hint without "|" is the status tip alone.
// The first of `shortcuts` is the one the menu shows; the others are keys of
// the same command.
QAction* NewCommand(QObject* owner, const char* name, const QString& caption,
                    const QList<QKeySequence>& shortcuts = {}, const QString& hint = {});
// The parts of a hint "short|long": a hint without "|" is both.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

// A command with a check mark, which Qt flips before the command runs.
QAction* NewCheckCommand(QObject* owner, const char* name, const QString& caption, bool checked,
                         const QString& hint, const QList<QKeySequence>& shortcuts = {});
