#pragma once

#include <QString>

// Prepares `target`, about to be written afresh (QSaveFile keeps the mode of
// the file it replaces) with what `reference` holds, so that no one can read
// the copy who cannot read `reference`: an existing target loses the
// permission bits `reference` lacks, a missing one is created empty with
// `reference`'s bits less the umask (`created` then true). A missing
// `reference` restricts nothing. False when the target's mode cannot be made
// so; it must then not be written.
bool LimitModeToThatOf(const QString& target, const QString& reference, bool& created);
