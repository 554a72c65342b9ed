#include "recent_files_list.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "file_names.h"
#include "reg_ini_file.h"

namespace {

// Paths that differ only in letter case name two files on the usual Linux file
// systems; they are one entry only where they lead to the same file.
bool SameFile(const QString& a, const QString& b) {
  if (a == b) return true;
  if (a.compare(b, Qt::CaseInsensitive) != 0) return false;
  std::error_code ec;
  return std::filesystem::equivalent(EncodeFileName(a).toStdString(),
                                     EncodeFileName(b).toStdString(), ec);
}

// The list position a line "F<n>=path" stands for; other names go last.
int Position(const QString& line) {
  const QString name = line.left(line.indexOf('='));
  bool ok = false;
  const int n = name.startsWith('F', Qt::CaseInsensitive) ? name.mid(1).toInt(&ok) : 0;
  return ok && n >= 0 ? n : INT_MAX;
}

bool Listed(const QStringList& list, const QString& path) {
  return std::any_of(list.cbegin(), list.cend(),
                     [&](const QString& listed) { return SameFile(listed, path); });
}

// The paths of the stored "F<n>=path" lines, F0 first whatever order the file
// lists them in.
QStringList Paths(QStringList lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const QString& a, const QString& b) { return Position(a) < Position(b); });
  QStringList paths;
  for (const QString& line : lines) {
    const QString path = line.mid(line.indexOf('=') + 1);
    if (!path.isEmpty()) paths.append(path);
  }
  return paths;
}

// How many entries at the top of `list` are new since it was `base`: an entry
// only ever moves to the top or leaves, so below them `list` keeps the order of
// `base`. Matched from the bottom up, that rest is as long as it can be.
int FreshCount(const QStringList& list, const QStringList& base) {
  int fresh = list.size();
  int below = base.size();
  while (fresh > 0) {
    int found = below - 1;
    while (found >= 0 && !SameFile(base[found], list[fresh - 1])) --found;
    if (found < 0) break;
    below = found;
    --fresh;
  }
  return fresh;
}

// The list to store when this editor's list `mine` and the stored list
// `theirs` both began as `base`: the new entries of both, this editor's first,
// then the older entries that neither let go, in their order. When the new
// entries do not all fit in `room`, the two share it alternately, so every
// editor that closed keeps its newest files.
QStringList Merged(const QStringList& mine, const QStringList& theirs, const QStringList& base,
                   int room) {
  const QStringList myNew = mine.first(FreshCount(mine, base));
  QStringList theirNew;
  for (const QString& path : theirs.first(FreshCount(theirs, base)))
    if (!Listed(myNew, path)) theirNew.append(path);
  qsizetype mineTaken = 0;
  qsizetype theirsTaken = 0;
  while (mineTaken + theirsTaken < room &&
         (mineTaken < myNew.size() || theirsTaken < theirNew.size())) {
    if (mineTaken < myNew.size() && (mineTaken <= theirsTaken || theirsTaken == theirNew.size()))
      ++mineTaken;
    else
      ++theirsTaken;
  }
  QStringList merged = myNew.first(mineTaken) + theirNew.first(theirsTaken);
  for (const QString& path : mine.sliced(myNew.size())) {
    if (merged.size() >= room) break;
    if (Listed(theirs, path) && !Listed(merged, path)) merged.append(path);
  }
  return merged;
}

}  // namespace

TMRUMenuItem::TMRUMenuItem(QObject* parent) : QAction(parent) {}

TMRUMenuItem::~TMRUMenuItem() {
  if (FSubmenu) setMenu(static_cast<QMenu*>(nullptr));
}

QMenu* TMRUMenuItem::Submenu() {
  if (!FSubmenu) {
    FSubmenu = std::make_unique<QMenu>();
    setMenu(FSubmenu.get());
  }
  return FSubmenu.get();
}

TMRUFileList::TMRUFileList(QObject* AOwner) : QObject(AOwner) {}

TMRUFileList::~TMRUFileList() {
  if (!FAutoSave || FFileList == FStoredList) return;
  try {
    SaveList();
  } catch (const TERegistryError& e) {
    qWarning("The recent files could not be saved: %s", e.what());
  }
}

void TMRUFileList::Loaded() {
  if (FAutoSave) LoadList();
}

void TMRUFileList::SetMaximum(int value) {
  const auto max = static_cast<uint8_t>(value);
  if (max == FMaximum) return;
  if (max < FMaximum) {
    while (FFileList.size() > max) FFileList.removeLast();
    RebuildMenu();
  }
  FMaximum = max;
}

void TMRUFileList::SetUseSubmenu(bool value) {
  if (value == FUseSubmenu) return;
  FUseSubmenu = value;
  RebuildMenu();
}

void TMRUFileList::SetInsertSeparator(bool value) {
  if (value == FInsertSeparator) return;
  FInsertSeparator = value;
  RebuildMenu();
}

void TMRUFileList::SetSubmenuName(const QString& value) {
  if (value == FSubmenuName) return;
  FSubmenuName = value;
  if (FUseSubmenu) RebuildMenu();
}

void TMRUFileList::SetFileMenu(QAction* menu) {
  RemoveMenuItems();
  FFileMenu = menu;
  RebuildMenu();
}

void TMRUFileList::AddFile(const QString& path) {
  const auto found = std::find_if(FFileList.cbegin(), FFileList.cend(),
                                  [&](const QString& listed) { return SameFile(listed, path); });
  if (found != FFileList.cend()) {
    FFileList.move(found - FFileList.cbegin(), 0);
  } else {
    FFileList.prepend(path);
    while (FFileList.size() > FMaximum) FFileList.removeLast();
  }
  RebuildMenu();
}

QWidget* TMRUFileList::Container(int* position) const {
  if (!FFileMenu) return nullptr;
  if (QMenu* sub = FFileMenu->menu(); sub && !sub->actions().isEmpty()) {
    *position = sub->actions().size();
    return sub;
  }
  for (QObject* holder : FFileMenu->associatedObjects()) {
    if (auto* menu = qobject_cast<QWidget*>(holder)) {
      *position = menu->actions().indexOf(FFileMenu);
      return menu;
    }
  }
  return nullptr;
}

void TMRUFileList::RebuildMenu() {
  if (!FFileMenu) return;
  RemoveMenuItems();
  int position = 0;
  QWidget* container = Container(&position);
  if (FFileList.isEmpty() || !container) return;

  const auto insert = [&](TMRUMenuItem* item) {
    const auto actions = container->actions();
    container->insertAction(position < actions.size() ? actions[position] : nullptr, item);
    ++position;
  };
  if (FInsertSeparator) {
    auto* separator = new TMRUMenuItem(container);
    separator->setSeparator(true);
    insert(separator);
  }
  if (FUseSubmenu) {
    auto* submenu = new TMRUMenuItem(container);
    submenu->setText(FSubmenuName);
    insert(submenu);
    container = submenu->Submenu();
    position = 0;
  }
  for (int i = 0; i < FFileList.size(); ++i) {
    auto* item = new TMRUMenuItem(container);
    // "&&" shows one "&": a path is shown as it is, not read for mnemonics.
    QString shown = FFileList[i];
    item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace('&', QLatin1String("&&"))));
    item->FileNumber = i + 1;
    connect(item, &QAction::triggered, this, [this, item] { ItemClick(item); });
    insert(item);
  }
}

void TMRUFileList::RemoveMenuItems() {
  int unused;
  QWidget* container = Container(&unused);
  if (!container) return;
  const auto actions = container->actions();
  for (auto it = actions.crbegin(); it != actions.crend(); ++it) {
    if (auto* item = qobject_cast<TMRUMenuItem*>(*it)) {
      container->removeAction(item);
      // Later: the item may be the one whose click is being handled.
      item->deleteLater();
    }
  }
}

void TMRUFileList::ItemClick(QObject* Sender) {
  const auto* item = qobject_cast<TMRUMenuItem*>(Sender);
  if (!item || item->FileNumber < 1 || item->FileNumber > FFileList.size()) return;
  const int index = item->FileNumber - 1;
  const QString path = FFileList[index];
  if (FRemoveOnClick) {
    FFileList.removeAt(index);
    RebuildMenu();
  }
  if (FOnMRUItemClick) FOnMRUItemClick(Sender, path);
}

bool TMRUFileList::LoadList() {
  if (FAutoSaveName.isEmpty() || FAutoSaveKey.isEmpty()) return false;
  const TRegIniFile store(FAutoSaveName);
  FFileList = Paths(store.ReadSectionValues(FAutoSaveKey));
  FStoredList = FFileList;
  RebuildMenu();
  return true;
}

bool TMRUFileList::SaveList() {
  if (FAutoSaveName.isEmpty() || FAutoSaveKey.isEmpty()) return false;
  TRegIniFile store(FAutoSaveName);
  return SaveList(store);
}

bool TMRUFileList::SaveList(TRegIniFile& within) {
  if (FAutoSaveName.isEmpty() || FAutoSaveKey.isEmpty()) return false;
  TRegIniFile store(within, FAutoSaveName);
  QStringList merged;
  store.Update([&] {
    // The entries that another editor saved since this list was read or
    // written; the ones either list let go since then stay gone. The list as
    // read may be longer than Maximum: it is not cut without a new entry.
    merged = Merged(FFileList, Paths(store.ReadSectionValues(FAutoSaveKey)), FStoredList,
                    std::max<int>(FMaximum, FFileList.size()));
    store.EraseSection(FAutoSaveKey);
    for (int i = 0; i < merged.size(); ++i)
      store.WriteString(FAutoSaveKey, QStringLiteral("F%1").arg(i), merged[i]);
  });
  // Within the caller's update this is what its end will write.
  FStoredList = merged;
  if (FFileList != merged) {
    FFileList = merged;
    RebuildMenu();
  }
  return true;
}
