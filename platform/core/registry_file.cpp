/*
 * Converts the text of a registry export into a TRegDocument and back. Parse decodes the bytes,
 * walks the lines with one current key and files each value or comment under it, while lines it
 * cannot use become notes for the caller. Serialize writes the same structure out again, choosing
 * quoted text or hex(1) for each string. Between the two, callers look up, add and erase keys by
 * path; these operations scan the key list in order, ignoring letter case, and share NormalizePath
 * and IsBelow, so surrounding backslashes do not matter.
 */
#include "registry_file.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <unordered_map>

namespace {

const QString kHive = QStringLiteral("HKEY_CURRENT_USER");
const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kHex1 = QStringLiteral("hex(1):");

// The inverse of ReadQuoted: a\b becomes "a\\b". Line breaks are not escaped, so Serialize must
// send strings that hold one to EncodeHexString instead.
QString Quote(const QString& s) {
  QString out = QStringLiteral("\"");
  for (const QChar c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

// Reads the quoted string that starts at line[pos]; pos ends behind the closing quote.
bool ReadQuoted(const QString& line, qsizetype& pos, QString& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  for (++pos; pos < line.size();) {
    const QChar c = line[pos++];
    if (c == '"') return true;
    if (c == '\\') {
      if (pos >= line.size() || (line[pos] != '\\' && line[pos] != '"')) return false;
      out += line[pos++];
    } else {
      out += c;
    }
  }
  return false;
}

// The bytes of a hex list ("01,02,\<LF>  03"), or false when it is not one.
bool ReadHexBytes(QString list, QByteArray& out) {
  // Continuation backslashes, line breaks and indentation vanish here. The list is a copy, so the
  // caller's text keeps its layout.
  list.remove(QRegularExpression(QStringLiteral("[\\\\\\s]")));
  // An empty list matches too, so "hex:" is valid data of zero bytes; a trailing comma is not.
  static const QRegularExpression kList(QStringLiteral("^([0-9a-fA-F]{2}(,[0-9a-fA-F]{2})*)?$"));
  if (!kList.match(list).hasMatch()) return false;
  out = QByteArray::fromHex(list.remove(',').toLatin1());
  return true;
}

// A string stored as hex(1): UTF-16LE, usually with a terminating NUL.
bool DecodeHexString(const QString& data, QString& out) {
  QByteArray bytes;
  if (!ReadHexBytes(data.mid(kHex1.size()), bytes) || bytes.size() % 2 != 0) return false;
  // The units are taken in the machine's own byte order, which equals UTF-16LE on a little-endian
  // host; EncodeHexString relies on the same.
  out = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  // One NUL at most is removed, matching the one EncodeHexString appends, so a string that itself
  // ends in NUL keeps it.
  if (out.endsWith(QChar(0))) out.chop(1);
  return true;
}

// UTF-8 cannot hold an unpaired surrogate, such as a byte of a file name that
// is not UTF-8 (file_names.h); hex(1) keeps every UTF-16 unit.
bool FitsUtf8(const QString& s) {
  // Stateless makes a high surrogate at the very end count as an error instead of being held back
  // for a next call.
  QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  // The encoding runs when its result becomes bytes, and only then sets the error.
  const QByteArray bytes = encoder.encode(s);
  return !encoder.hasError();
}

// The two zero bytes are the terminating NUL: "A" followed by a line feed gives
// hex(1):41,00,0a,00,00,00.
QString EncodeHexString(const QString& s) {
  QByteArray bytes(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
  bytes.append(2, '\0');
  return kHex1 + QString::fromLatin1(bytes.toHex(','));
}

// Checks the form only. The decoded bytes are discarded because Parse keeps the text as written.
bool IsTypedData(const QString& data) {
  static const QRegularExpression kDword(QStringLiteral("^dword:[0-9a-fA-F]{1,8}$"));
  static const QRegularExpression kHex(QStringLiteral("^hex(\\([0-9a-fA-F]{1,8}\\))?:"));
  if (kDword.match(data).hasMatch()) return true;
  const auto m = kHex.match(data);
  QByteArray unused;
  return m.hasMatch() && ReadHexBytes(data.mid(m.capturedLength()), unused);
}

bool SamePath(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The character after the root must be a backslash, so Software\Kelvo98 is not below
// Software\Kelvo. An empty root is the hive and has every path below it, which means EraseTree("")
// removes all keys.
bool IsBelow(const QString& path, const QString& root) {
  return root.isEmpty() || SamePath(path, root) ||
         (path.size() > root.size() && path[root.size()] == '\\' &&
          SamePath(path.left(root.size()), root));
}

// A damaged line as a warning can show it: at most 60 characters, controls and
// other invisible characters as U+FFFD.
QString Shorten(const QString& line) {
  QString shown = line.size() > 60 ? line.left(57) + QStringLiteral("...") : line;
  for (QChar& c : shown) {
    if (!c.isPrint()) c = QChar::ReplacementCharacter;
  }
  return shown;
}

void SetEntry(TRegKey& key, TRegEntry entry) {
  for (auto& e : key.Entries) {
    // Comments have an empty name, as the default value does, so without the kind check setting
    // the default value could overwrite a comment.
    if (e.Kind != TRegEntry::ekComment && SamePath(e.Name, entry.Name)) {
      entry.Name = e.Name;  // the letter case first written stays
      e = std::move(entry);
      return;
    }
  }
  key.Entries.push_back(std::move(entry));
}

}  // namespace

// An empty name finds the default value. The pointer refers into Entries and is invalidated when
// that vector grows.
const TRegEntry* TRegKey::FindValue(const QString& name) const {
  for (const auto& e : Entries) {
    if (e.Kind != TRegEntry::ekComment && SamePath(e.Name, name)) return &e;
  }
  return nullptr;
}

// A typed value of the same name, such as a dword, becomes a string.
void TRegKey::SetString(const QString& name, const QString& value) {
  SetEntry(*this, TRegEntry{TRegEntry::ekString, name, value});
}

QString TRegDocument::NormalizePath(const QString& path) {
  qsizetype from = 0, to = path.size();
  while (from < to && path[from] == '\\') ++from;
  while (to > from && path[to - 1] == '\\') --to;
  return path.mid(from, to - from);
}

QString TRegDocument::FullName(const QString& path) {
  return path.isEmpty() ? kHive : kHive + '\\' + path;
}

const TRegKey* TRegDocument::FindKey(const QString& path) const {
  const QString p = NormalizePath(path);
  for (const auto& k : FKeys) {
    if (SamePath(k.Path, p)) return &k;
  }
  return nullptr;
}

bool TRegDocument::KeyExists(const QString& path) const {
  const QString p = NormalizePath(path);
  return std::any_of(FKeys.begin(), FKeys.end(),
                     [&](const TRegKey& k) { return IsBelow(k.Path, p); });
}

// The reference points into FKeys, so a later insertion or EraseTree can invalidate it. Missing
// parent keys are not created.
TRegKey& TRegDocument::EnsureKey(const QString& path) {
  if (const TRegKey* k = FindKey(path)) return const_cast<TRegKey&>(*k);
  // Above its subkeys, as registry exports list a key before what lies below it.
  const QString p = NormalizePath(path);
  // With only A\B present, adding A puts it before A\B; when nothing lies below the new key, it
  // goes to the end.
  const auto at = std::find_if(FKeys.begin(), FKeys.end(),
                               [&](const TRegKey& k) { return IsBelow(k.Path, p); });
  return *FKeys.insert(at, TRegKey{p, {}});
}

void TRegDocument::EraseTree(const QString& path) {
  const QString p = NormalizePath(path);
  FKeys.erase(std::remove_if(FKeys.begin(), FKeys.end(),
                             [&](const TRegKey& k) { return IsBelow(k.Path, p); }),
              FKeys.end());
}

TRegDocument TRegDocument::Parse(const QByteArray& bytes, QStringList* problems) {
  TRegDocument doc;
  // Every note but the first two names its line, so none comes twice.
  const auto note = [problems](const QString& text) {
    if (problems) problems->append(text);
  };
  // Keys and values found by their case-folded names, so that a file of many
  // keys or values reads in time linear in its size.
  std::unordered_map<QString, qsizetype> keyIndex;
  // valueIndex[n] belongs to doc.FKeys[n], so both must grow together. Positions are stored rather
  // than pointers because the vectors reallocate; they stay right because Parse only appends or
  // replaces in place.
  std::vector<std::unordered_map<QString, qsizetype>> valueIndex;
  const auto openKey = [&](const QString& path) {
    const QString p = NormalizePath(path);
    // The size before the append is the new key's position. A header that appears again returns
    // the first position, so its values join the earlier key.
    const auto [it, added] = keyIndex.try_emplace(p.toCaseFolded(), doc.FKeys.size());
    if (added) {
      doc.FKeys.push_back(TRegKey{p, {}});
      valueIndex.emplace_back();
    }
    return it->second;
  };
  const auto setValue = [&](qsizetype key, TRegEntry entry) {
    std::vector<TRegEntry>& entries = doc.FKeys[key].Entries;
    const auto [it, added] = valueIndex[key].try_emplace(entry.Name.toCaseFolded(), entries.size());
    if (added) {
      entries.push_back(std::move(entry));
    } else {
      entry.Name = entries[it->second].Name;  // the letter case first written stays
      entries[it->second] = std::move(entry);
    }
  };
  const auto ignored = [&](qsizetype lineNo, const QString& line, const QString& why) {
    note(QStringLiteral("Line %1 ignored (%2): %3").arg(lineNo).arg(why, Shorten(line)));
  };

  QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
  const QString text = decoder.decode(bytes);
  if (decoder.hasError())
    note(QStringLiteral("The file is not valid UTF-8; unreadable bytes were replaced."));
  QStringList lines = text.split('\n');
  for (auto& l : lines) {
    while (l.endsWith('\r')) l.chop(1);
  }
  // Text ending in a line feed splits into one empty string too many. An empty file is left with
  // no lines at all and yields an empty document without notes.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

  // -1: no key yet, or the key being read was ignored.
  qsizetype current = -1;
  bool keyIgnored = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const qsizetype lineNo = i + 1;
    const QString line = lines[i].trimmed();
    if (i == 0) {
      if (line == kHeader || line == QLatin1String("REGEDIT4")) continue;
      // There is no continue here: a first line that is not a header is still read as a key, value
      // or comment.
      note(QStringLiteral("Line 1 is not \"%1\".").arg(kHeader));
    }
    if (line.isEmpty()) continue;

    if (line.startsWith(';')) {
      if (current >= 0) {
        // The untrimmed line is stored, so a comment keeps its indentation.
        doc.FKeys[current].Entries.push_back(TRegEntry{TRegEntry::ekComment, {}, lines[i]});
      } else if (!keyIgnored) {
        doc.FLeading.append(lines[i]);
      }
      continue;
    }

    if (line.startsWith('[')) {
      // Cleared before the checks, so values under a rejected header cannot land in the previous
      // key.
      current = -1;
      keyIgnored = true;
      const QString inner = line.endsWith(']') ? line.mid(1, line.size() - 2) : QString();
      if (inner.isEmpty()) {
        ignored(lineNo, line, QStringLiteral("not a key"));
      } else if (inner.startsWith('-')) {
        ignored(lineNo, line, QStringLiteral("key deletions are not supported"));
      } else if (!IsBelow(inner, kHive)) {
        ignored(lineNo, line, QStringLiteral("not a key of HKEY_CURRENT_USER"));
      } else {
        // "HKEY_CURRENT_USER\Software" leaves "\Software", whose leading backslash openKey strips;
        // the bare hive name leaves the empty path.
        current = openKey(inner.mid(kHive.size()));
        keyIgnored = false;
      }
      continue;
    }

    TRegEntry entry;
    qsizetype pos = 0;
    bool named = true;
    if (line.startsWith('@')) {
      // The name stays empty, which marks the default value. A value written as ""= shares that
      // name and is serialized as @.
      pos = 1;
    } else {
      named = ReadQuoted(line, pos, entry.Name);
    }
    while (pos < line.size() && line[pos].isSpace()) ++pos;
    if (!named || pos >= line.size() || line[pos] != '=') {
      ignored(lineNo, line, QStringLiteral("not understood"));
      continue;
    }
    QString data = line.mid(pos + 1).trimmed();
    bool understood;
    if (data.startsWith('"')) {
      qsizetype p = 0;
      // Text after the closing quote makes the line not understood.
      understood = ReadQuoted(data, p, entry.Data) && p == data.size();
    } else if (data == QLatin1String("-")) {
      ignored(lineNo, line, QStringLiteral("value deletions are not supported"));
      continue;
    } else {
      // Hexadecimal data may go on over lines that end with a backslash; a line
      // that cannot continue it (a key, a value) is left to be read on its own.
      static const QRegularExpression kMore(QStringLiteral("^[0-9a-fA-F,\\s\\\\]*$"));
      // Advancing i consumes the continuation lines, while lineNo stays at the first, so damaged
      // data gives one note.
      while (data.endsWith('\\') && i + 1 < lines.size() && kMore.match(lines[i + 1]).hasMatch())
        data += '\n' + lines[++i];
      understood = !data.endsWith('\\') &&
                   (data.startsWith(kHex1) ? DecodeHexString(data, entry.Data) : IsTypedData(data));
      // hex(1) data stays an ekString holding the decoded text, so hex(1):41,00,00,00 is
      // serialized as "A" in quotes.
      if (!data.startsWith(kHex1)) {
        entry.Kind = TRegEntry::ekTyped;
        entry.Data = data;
      }
    }
    if (!understood) {
      ignored(lineNo, line, QStringLiteral("not understood"));
    } else if (current < 0) {
      ignored(lineNo, line,
              keyIgnored ? QStringLiteral("its key was ignored")
                         : QStringLiteral("a value before the first key"));
    } else {
      // A repeated name takes the later data but keeps the first one's position.
      setValue(current, std::move(entry));
    }
  }
  return doc;
}

QByteArray TRegDocument::Serialize() const {
  QString out = kHeader + '\n';
  for (const auto& l : FLeading) out += l + '\n';
  for (const auto& k : FKeys) {
    // The leading line feed makes the blank line that separates this key from what precedes it.
    out += QStringLiteral("\n[") + FullName(k.Path) + QStringLiteral("]\n");
    for (const auto& e : k.Entries) {
      if (e.Kind == TRegEntry::ekComment) {
        out += e.Data + '\n';
        continue;
      }
      out += e.Name.isEmpty() ? QStringLiteral("@") : Quote(e.Name);
      out += '=';
      if (e.Kind == TRegEntry::ekTyped) {
        out += e.Data;
      } else if (e.Data.contains('\n') || e.Data.contains('\r') || !FitsUtf8(e.Data)) {
        // A raw line break would split the value over two lines, and Parse would read neither half
        // as this string.
        out += EncodeHexString(e.Data);
      } else {
        out += Quote(e.Data);
      }
      out += '\n';
    }
  }
  return (out + '\n').toUtf8();
}
