#include "reg_ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryFile>
#include <filesystem>
#include <functional>
#include <system_error>

#include "file_names.h"
#include "file_replace.h"
#include "registry_file.h"

namespace {

// Another editor holds the lock only while it writes one value.
constexpr int kLockWaitMs = 5000;

// Reads the whole store file; a missing file reads as empty. Returns the
// system's text when the file exists but cannot be read.
QString ReadStore(const QString& path, QByteArray& bytes) {
  if (!FileStatus(path).Exists) return {};
  QFile file;
  if (const QString reason = OpenForReading(file, path); !reason.isEmpty()) return reason;
  bytes = file.readAll();
  return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

// QLockFile does not say why it could not create its file; a probe file in the
// same folder fails the same way and does say.
QString LockFailure(const QLockFile& lock, const QString& lockPath) {
  if (lock.error() == QLockFile::LockFailedError)
    return QStringLiteral("%1: held by another program").arg(lockPath);
  QTemporaryFile probe(QFileInfo(lockPath).absolutePath() + QStringLiteral("/.probe"));
  const QString why = probe.open() ? QStringLiteral("cannot be created") : probe.errorString();
  return QStringLiteral("%1: %2").arg(lockPath, why);
}

bool ParseInteger(const QString& text, int& value) {
  bool ok = false;
  if (text.size() > 2 &&
      (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))) {
    // A 32-bit pattern, as colours are written by hand: 0xFFFFFFFF is -1.
    value = static_cast<int>(text.mid(2).toUInt(&ok, 16));
  } else {
    value = text.toInt(&ok, 10);
  }
  return ok;
}

}  // namespace

struct TRegIniFile::TImpl {
  QString Path;
  TRegDocument Doc;
  QStringList Problems;
  QSet<QString> Noted;    // what Note added to Problems
  QStringList OwnKeys;    // created when opened; every rewrite keeps them
  bool Updating = false;  // inside Update: writes change Doc only
  bool Changed = false;   // Doc holds writes that the file does not have yet

  void Note(const QString& text) {
    if (Noted.contains(text)) return;
    Noted.insert(text);
    Problems.append(text);
  }

  void NoteNotString(const QString& key, const TRegEntry& e) {
    const QString data = e.Data.size() > 30 ? e.Data.left(27) + QStringLiteral("...") : e.Data;
    Note(QStringLiteral("\"%1\" in [%2] is not a string value (%3) and is ignored.")
             .arg(e.Name, TRegDocument::FullName(key), data));
  }

  // The string value, or nullptr when it is missing or of another type.
  const QString* Value(const QString& key, const QString& ident) {
    const TRegKey* k = Doc.FindKey(key);
    const TRegEntry* e = k ? k->FindValue(ident) : nullptr;
    if (!e) return nullptr;
    if (e->Kind == TRegEntry::ekTyped) {
      NoteNotString(k->Path, *e);
      return nullptr;
    }
    return &e->Data;
  }

  void Write(const std::function<void(TRegDocument&)>& change) {
    change(Doc);
    Changed = true;
  }
};

TRegIniFile::TRegIniFile(const QString& key)
    : FKey(TRegDocument::NormalizePath(key)), FImpl(std::make_shared<TImpl>()) {
  FImpl->Path = StoreFilePath();
  QByteArray bytes;
  if (const QString error = ReadStore(FImpl->Path, bytes); !error.isEmpty())
    FImpl->Note(QStringLiteral("%1 could not be read: %2").arg(FImpl->Path, error));
  FImpl->Doc = TRegDocument::Parse(bytes, &FImpl->Problems);
  FImpl->OwnKeys.append(FKey);
  FImpl->Doc.EnsureKey(FKey);
}

TRegIniFile::TRegIniFile(const TRegIniFile& store, const QString& key)
    : FKey(TRegDocument::NormalizePath(key)), FImpl(store.FImpl) {
  FImpl->OwnKeys.append(FKey);
  FImpl->Doc.EnsureKey(FKey);
}

void TRegIniFile::Update(const std::function<void()>& writes) {
  TImpl& impl = *FImpl;
  if (impl.Updating) return writes();

  const QString folder = QFileInfo(impl.Path).absolutePath();
  std::error_code ec;
  std::filesystem::create_directories(EncodeFileName(folder).toStdString(), ec);
  if (ec)
    throw TERegistryError(folder + QStringLiteral(": ") + QString::fromStdString(ec.message()));

  const QString lockPath = impl.Path + QStringLiteral(".lock");
  // QLockFile reads a lock file it finds in its way, and would wait for ever on a FIFO.
  if (const TFileStatus status = FileStatus(lockPath); status.Exists && !status.IsFile)
    throw TERegistryError(lockPath + QStringLiteral(": Not a regular file"));
  QLockFile lock(lockPath);
  if (!lock.tryLock(kLockWaitMs)) throw TERegistryError(LockFailure(lock, lockPath));

  QByteArray bytes;
  // Never replace a file that could not be read: its contents would be lost.
  if (const QString error = ReadStore(impl.Path, bytes); !error.isEmpty())
    throw TERegistryError(impl.Path + QStringLiteral(": ") + error);
  TRegDocument fresh = TRegDocument::Parse(bytes, nullptr);
  for (const QString& key : impl.OwnKeys) fresh.EnsureKey(key);

  impl.Doc = fresh;
  impl.Updating = true;
  impl.Changed = false;
  // Unless the file is replaced, reads go on showing it as it is.
  auto unwritten = qScopeGuard([&] {
    impl.Updating = false;
    impl.Changed = false;
    impl.Doc = std::move(fresh);
  });
  writes();
  if (!impl.Changed) return;

  // Under the lock no other editor is writing it: a temporary file of the
  // store's name that is still there was left by one that was killed, and
  // the write removes it.
  if (const QString reason = ReplaceFile(impl.Path, impl.Doc.Serialize()); !reason.isEmpty())
    throw TERegistryError(impl.Path + QStringLiteral(": ") + reason);
  unwritten.dismiss();
  impl.Updating = false;
  impl.Changed = false;
}

QString TRegIniFile::StoreFilePath() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  // Relative paths are not valid there and are ignored.
  if (config.isEmpty() || QDir::isRelativePath(config))
    config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/kelvo98/HKEY_CURRENT_USER.reg");
}

QString TRegIniFile::SectionKey(const QString& section) const {
  const QString s = TRegDocument::NormalizePath(section);
  if (s.isEmpty()) return FKey;
  return FKey.isEmpty() ? s : FKey + '\\' + s;
}

bool TRegIniFile::KeyExists(const QString& section) const {
  return FImpl->Doc.KeyExists(SectionKey(section));
}

bool TRegIniFile::ValueExists(const QString& section, const QString& ident) const {
  const TRegKey* k = FImpl->Doc.FindKey(SectionKey(section));
  return k && k->FindValue(ident);
}

int TRegIniFile::ReadInteger(const QString& section, const QString& ident, int def) const {
  const QString* text = FImpl->Value(SectionKey(section), ident);
  int value;
  return text && ParseInteger(*text, value) ? value : def;
}

bool TRegIniFile::ReadBool(const QString& section, const QString& ident, bool def) const {
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

QString TRegIniFile::ReadString(const QString& section, const QString& ident,
                                const QString& def) const {
  const QString* text = FImpl->Value(SectionKey(section), ident);
  return text ? *text : def;
}

QStringList TRegIniFile::ReadSectionValues(const QString& section) const {
  QStringList lines;
  const TRegKey* k = FImpl->Doc.FindKey(SectionKey(section));
  if (!k) return lines;
  for (const auto& e : k->Entries) {
    if (e.Kind == TRegEntry::ekString) lines.append(e.Name + '=' + e.Data);
    if (e.Kind == TRegEntry::ekTyped) FImpl->NoteNotString(k->Path, e);
  }
  return lines;
}

void TRegIniFile::WriteInteger(const QString& section, const QString& ident, int value) {
  WriteString(section, ident, QString::number(value));
}

void TRegIniFile::WriteBool(const QString& section, const QString& ident, bool value) {
  WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TRegIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
  const QString key = SectionKey(section);
  Update([&] {
    FImpl->Write([&](TRegDocument& doc) { doc.EnsureKey(key).SetString(ident, value); });
  });
}

void TRegIniFile::EraseSection(const QString& section) {
  const QString key = SectionKey(section);
  Update([&] { FImpl->Write([&](TRegDocument& doc) { doc.EraseTree(key); }); });
}

QStringList TRegIniFile::Problems() const { return FImpl->Problems; }
