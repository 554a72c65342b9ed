#pragma once

#include <QByteArray>
#include <QString>

// How ReplaceFile treats the file it writes.
struct TReplaceOptions {
  enum TLinks {
    rlWriteThrough,  // a document: a symbolic link at its name is written through to its target
    rlReplaceLink,   // the editor's own file: a link at its name is replaced, never followed
  };
  TLinks Links = rlWriteThrough;
  // When the folder takes no new file (Permission denied) but the file exists
  // and may be written, it is rewritten in place: space reserved first, the
  // whole text, synced. A failure part way then leaves it incomplete, and the
  // reason says so.
  bool InPlaceFallback = false;
  // The file a copy is made of: the written file gets none of the permission
  // bits this one lacks. Empty, or missing, restricts nothing.
  QString ModeOf;
};

// Writes `bytes` to `path` (a name in the file system's encoding, file_names.h)
// through a temporary file beside it that is synced and renamed over it only
// when every byte is written; the old file is untouched on failure. An old
// file keeps its mode, owner and group (as far as the user may set them; a
// group that cannot be kept gets no group bits); a new one gets the mode a new
// file gets (less what ModeOf lacks). A name that is not a regular file (a
// folder, a device) is refused, and so is an old file the user may not write.
// Leftovers of earlier writes of this same file that were cut short by a kill
// (temporary names only this writer makes, beside it, that no live writer
// holds) are removed. Empty on success, else the system's reason.
QString ReplaceFile(const QString& path, const QByteArray& bytes,
                    const TReplaceOptions& options = TReplaceOptions());

// Removes the leftovers ReplaceFile removes before it writes `path`, without
// writing it: for a file that will not be written again.
void RemoveLeftoversOf(const QString& path);

// A file the editor writes for itself (a backup, a recovery copy, a word
// list): as ReplaceFile, never through a symbolic link at `path`, which is
// replaced by the file, and with no wider permission bits than `modeOf` (the
// document it copies) when that is given.
inline QString WriteOwnFile(const QString& path, const QByteArray& bytes,
                            const QString& modeOf = QString()) {
  TReplaceOptions options;
  options.Links = TReplaceOptions::rlReplaceLink;
  options.ModeOf = modeOf;
  return ReplaceFile(path, bytes, options);
}
