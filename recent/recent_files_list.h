#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class TRegIniFile;

// A menu item that TMRUFileList put into a menu, so that it can take it out again.
class TMRUMenuItem : public QAction {
  Q_OBJECT
 public:
  explicit TMRUMenuItem(QObject* parent);
  ~TMRUMenuItem() override;

  // 1-based position in the list of the file the item stands for; 0 for the
  // separator and the submenu item. Wider than a byte: a list read from the
  // store is not cut to Maximum and may hold more than 255 entries.
  int FileNumber = 0;

  // The submenu this item opens, owned by the item; created on first use.
  QMenu* Submenu();

 private:
  std::unique_ptr<QMenu> FSubmenu;
};

// Called with the clicked menu item and the path it stands for.
using TMRUClick = std::function<void(QObject* Sender, const QString& AFilename)>;

// The recently used files, most recent first, shown as numbered items "&1 path",
// "&2 path" ... at a chosen place of a menu (directly, or in a submenu), and kept
// in the settings store between runs: subkey AutoSaveKey of key AutoSaveName
// (below HKEY_CURRENT_USER) holds "F0" (the most recent), "F1", ... each a path.
//
// FileMenu names a QAction: when it opens a submenu that has items, the entries
// go to that submenu's end; otherwise they go just above FileMenu in the menu
// that holds it. The menu items are owned by the menus they stand in.
//
// The owner sets the properties, then calls Loaded(), which reads the list when
// AutoSave is on; destruction writes it when AutoSave is on and the list changed
// since it was last read or written. Saving keeps what another editor saved in
// the meantime: its new entries follow this list's own, up to Maximum. Store
// errors (TERegistryError) reach the caller of SaveList; in the destructor,
// where they cannot be thrown, they are reported with qWarning.
class TMRUFileList : public QObject {
  Q_OBJECT
 public:
  explicit TMRUFileList(QObject* AOwner);
  ~TMRUFileList() override;

  // The owner's properties are set: read the list when AutoSave is on.
  virtual void Loaded();

  uint8_t Maximum() const { return FMaximum; }
  // Takes the low 8 bits of `value`. Lowering it drops the oldest entries.
  void SetMaximum(int value);
  bool RemoveOnClick() const { return FRemoveOnClick; }
  void SetRemoveOnClick(bool value) { FRemoveOnClick = value; }
  bool UseSubmenu() const { return FUseSubmenu; }
  void SetUseSubmenu(bool value);
  bool InsertSeparator() const { return FInsertSeparator; }
  void SetInsertSeparator(bool value);
  QString SubmenuName() const { return FSubmenuName; }
  void SetSubmenuName(const QString& value);
  QAction* FileMenu() const { return FFileMenu; }
  void SetFileMenu(QAction* menu);
  bool AutoSave() const { return FAutoSave; }
  void SetAutoSave(bool value) { FAutoSave = value; }
  QString AutoSaveName() const { return FAutoSaveName; }
  void SetAutoSaveName(const QString& value) { FAutoSaveName = value; }
  QString AutoSaveKey() const { return FAutoSaveKey; }
  void SetAutoSaveKey(const QString& value) { FAutoSaveKey = value; }
  TMRUClick OnMRUItemClick() const { return FOnMRUItemClick; }
  void SetOnMRUItemClick(TMRUClick value) { FOnMRUItemClick = std::move(value); }

  // The paths, index 0 the most recent.
  const QStringList& Files() const { return FFileList; }

  // Puts `path` at the top; a path already listed moves up with its stored form.
  void AddFile(const QString& path);
  virtual void RebuildMenu();
  void RemoveMenuItems();
  // The triggered handler of every entry.
  void ItemClick(QObject* Sender);
  // False, doing nothing, when AutoSaveName or AutoSaveKey is empty.
  bool LoadList();
  bool SaveList();
  // The same, as part of the update of `store` (opened on any key) under way.
  bool SaveList(TRegIniFile& store);

 private:
  // Where the entries go: the menu, and the index of the first of them.
  QWidget* Container(int* position) const;

  uint8_t FMaximum = 5;
  bool FRemoveOnClick = true;
  bool FUseSubmenu = false;
  bool FInsertSeparator = true;
  QString FSubmenuName = QStringLiteral("Reopen");
  QPointer<QAction> FFileMenu;
  QStringList FFileList;
  QStringList FStoredList;  // the list as last read from or written to the store
  bool FAutoSave = true;
  QString FAutoSaveName = QStringLiteral("\\Software\\My Application");
  QString FAutoSaveKey = QStringLiteral("MRU Items");
  TMRUClick FOnMRUItemClick;
};
