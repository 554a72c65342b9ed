/*
 * Converts a recovery record to the bytes of a copy and back. Serialize writes the header fields
 * and then the text; Parse splits the header into a map, checks that no field is missing and that
 * the text matches its length and checksum, and only then fills a record. The small helpers come
 * in pairs, one for each direction, and those that read throw TERecoveryDamaged, so a caller gets
 * a complete record or none. A change to a field has to be made in both methods.
 */
#include "recovery_record.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QMap>

namespace {

// Parse compares this whole line, so changing it makes every copy written before unreadable.
const QByteArray kMagic = QByteArrayLiteral("KELVO98-RECOVERY 1");

QByteArray EncodingName(TTextFormat::TEncoding encoding) {
  switch (encoding) {
    case TTextFormat::teUtf8:
      return QByteArrayLiteral("utf-8");
    case TTextFormat::teWindows1252:
      return QByteArrayLiteral("windows-1252");
    case TTextFormat::teUtf16LE:
      return QByteArrayLiteral("utf-16le");
    case TTextFormat::teUtf16BE:
      return QByteArrayLiteral("utf-16be");
  }
  // Reached only by a value outside the enum; the empty name is one that EncodingNamed refuses.
  return {};
}

TTextFormat::TEncoding EncodingNamed(const QByteArray& name) {
  // Searches by EncodingName so that the names are spelt once; a new encoding needs a case there
  // and an entry in this list.
  for (const auto encoding : {TTextFormat::teUtf8, TTextFormat::teWindows1252,
                              TTextFormat::teUtf16LE, TTextFormat::teUtf16BE})
    if (EncodingName(encoding) == name) return encoding;
  throw TERecoveryDamaged("unknown encoding");
}

QByteArray LineBreakName(const QString& lineBreak) {
  if (lineBreak == QLatin1String("\r\n")) return QByteArrayLiteral("crlf");
  if (lineBreak == QLatin1String("\r")) return QByteArrayLiteral("cr");
  // Anything but CRLF and CR is written as "lf", so the name is one that LineBreakNamed knows.
  return QByteArrayLiteral("lf");
}

QString LineBreakNamed(const QByteArray& name) {
  if (name == "crlf") return QStringLiteral("\r\n");
  if (name == "cr") return QStringLiteral("\r");
  if (name == "lf") return QStringLiteral("\n");
  throw TERecoveryDamaged("unknown line break");
}

QByteArray Checksum(const QByteArray& body) {
  return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
}

qint64 Number(const QByteArray& value) {
  bool ok = false;
  const qint64 number = value.toLongLong(&ok);
  if (!ok) throw TERecoveryDamaged("not a number");
  return number;
}

// Device and inode numbers are written unsigned and may exceed what Number's signed 64 bits can
// hold.
std::uint64_t UnsignedNumber(const QByteArray& value) {
  bool ok = false;
  const qulonglong number = value.toULongLong(&ok);
  if (!ok) throw TERecoveryDamaged("not a number");
  return number;
}

}  // namespace

QByteArray TRecoveryRecord::Serialize() const {
  const QByteArray body = Text.toUtf8();
  // A path is bytes and may hold a line break: percent-encoded, like the name.
  QByteArray header = kMagic + '\n';
  // A line break in the path becomes "%0A", so it can neither split this line nor form the empty
  // line that ends the header.
  header += "path=" + QFile::encodeName(Path).toPercentEncoding() + '\n';
  header += "name=" + DisplayName.toUtf8().toPercentEncoding() + '\n';
  header += "encoding=" + EncodingName(Format.Encoding) + '\n';
  header += "bom=" + QByteArray(Format.Bom ? "1" : "0") + '\n';
  header += "linebreak=" + LineBreakName(Format.LineBreak) + '\n';
  header += "saved=" + SavedAt.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
  // Six numbers told apart by position alone; Parse reads them in this same order.
  header += "stamp=" + QByteArray::number(DiskStamp.Exists ? 1 : 0) + ' ' +
            QByteArray::number(static_cast<qulonglong>(DiskStamp.Device)) + ' ' +
            QByteArray::number(static_cast<qulonglong>(DiskStamp.Inode)) + ' ' +
            QByteArray::number(static_cast<qlonglong>(DiskStamp.Size)) + ' ' +
            QByteArray::number(static_cast<qlonglong>(DiskStamp.ModifiedSeconds)) + ' ' +
            QByteArray::number(static_cast<qlonglong>(DiskStamp.ModifiedNanoseconds)) + '\n';
  // Counted in UTF-8 bytes, not characters: "é" adds 2.
  header += "length=" + QByteArray::number(body.size()) + '\n';
  header += "checksum=" + Checksum(body) + '\n';
  return header + '\n' + body;
}

TRecoveryRecord TRecoveryRecord::Parse(const QByteArray& bytes) {
  // The first empty line ends the header, so empty lines within the text do no harm.
  const qsizetype end = bytes.indexOf("\n\n");
  if (end < 0 || !bytes.startsWith(kMagic + '\n')) throw TERecoveryDamaged("no header");
  QMap<QByteArray, QByteArray> fields;
  for (const QByteArray& line : bytes.left(end).split('\n').mid(1)) {
    const qsizetype equals = line.indexOf('=');
    // Refuses a line without "=" (-1) and one with an empty key (0); an empty value passes, as
    // "path=" of an untitled text must.
    if (equals <= 0) throw TERecoveryDamaged("bad header line");
    fields.insert(line.left(equals), line.mid(equals + 1));
  }
  // Without this check a missing "bom" would quietly read as false, since the map gives an empty
  // value for an absent key.
  for (const char* key :
       {"path", "name", "encoding", "bom", "linebreak", "saved", "stamp", "length", "checksum"})
    if (!fields.contains(key)) throw TERecoveryDamaged("missing header field");

  const QByteArray body = bytes.mid(end + 2);
  if (Number(fields["length"]) != body.size() || Checksum(body) != fields["checksum"])
    throw TERecoveryDamaged("text cut or changed");

  TRecoveryRecord record;
  record.Path = QFile::decodeName(QByteArray::fromPercentEncoding(fields["path"]));
  record.DisplayName = QString::fromUtf8(QByteArray::fromPercentEncoding(fields["name"]));
  record.Format.Encoding = EncodingNamed(fields["encoding"]);
  record.Format.Bom = fields["bom"] == "1";
  record.Format.LineBreak = LineBreakNamed(fields["linebreak"]);
  // A time that could not be told is no damage to the text: it stays invalid.
  record.SavedAt = QDateTime::fromString(QString::fromLatin1(fields["saved"]), Qt::ISODateWithMs);
  const QList<QByteArray> stamp = fields["stamp"].split(' ');
  // split keeps empty parts, so a doubled space also makes the count wrong and is refused.
  if (stamp.size() != 6) throw TERecoveryDamaged("bad stamp");
  record.DiskStamp.Exists = Number(stamp[0]) != 0;
  record.DiskStamp.Device = UnsignedNumber(stamp[1]);
  record.DiskStamp.Inode = UnsignedNumber(stamp[2]);
  record.DiskStamp.Size = Number(stamp[3]);
  record.DiskStamp.ModifiedSeconds = Number(stamp[4]);
  record.DiskStamp.ModifiedNanoseconds = Number(stamp[5]);
  record.Text = QString::fromUtf8(body);
  return record;
}
