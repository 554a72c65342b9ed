#pragma once

#include <QString>

// The path the timed backup of the document at `documentPath` is written to.
// Without a "." in the file-name part, ".~bk" is appended (README -> README.~bk);
// otherwise the last three characters become "~bk" whatever the extension's length
// (NOTES.TXT -> NOTES.~bk, PAGE.HTML -> PAGE.H~bk, A.C -> ~bk).
// Two cases differ from that rule so that a backup never lands where it must not:
// - the cut never reaches past the file name into its folder (/d/.c -> /d/~bk,
//   not /d~bk beside the folder);
// - a document whose backup name would be its own path (an opened backup such as
//   NOTES.~bk) gets its path + ".~bk" (NOTES.~bk.~bk), so a backup never overwrites
//   the document.
// Paths use "/" between folders. An empty path gives an empty result.
QString BackupFilePath(const QString& documentPath);
