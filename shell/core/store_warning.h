#pragma once

#include <QString>
#include <QStringList>

// The text of the one warning that the settings store at `storePath` held what
// could not be read. It names the first ten problems and counts the rest, so
// that the box stays on the screen however damaged the file is.
QString DamagedStoreWarning(const QString& storePath, const QStringList& problems);
