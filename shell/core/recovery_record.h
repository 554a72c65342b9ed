#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <stdexcept>

#include "file_stamp.h"
#include "text_file.h"

// Raised when the bytes of a recovery copy are not a whole, unchanged record.
class TERecoveryDamaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a recovery copy holds: enough to give an unsaved text back as it was,
// under its document's name, in its document's byte form, and with the stamp
// of the document's file as the editor last saw it (so a later save still
// notices a file changed by another program).
struct TRecoveryRecord {
  QString Path;         // the document's file; empty for an untitled text
  QString DisplayName;  // the caption's name; empty for an untitled text
  TTextFormat Format;
  TFileStamp DiskStamp;
  QDateTime SavedAt;  // when the copy was taken; invalid when that is not known
  QString Text;       // "\n" line breaks, as the control gives it

  // A header of "key=value" lines, an empty line, then the text as UTF-8. The
  // header carries the text's length and checksum, so a cut or altered copy
  // is told from a whole one.
  QByteArray Serialize() const;
  // Throws TERecoveryDamaged for anything Serialize did not write whole.
  static TRecoveryRecord Parse(const QByteArray& bytes);
};
