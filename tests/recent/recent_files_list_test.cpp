/*
 * Drives TMRUFileList through a real QMenu and a settings store kept in a temporary folder, and
 * checks both against the paths the list holds. A test usually builds the list with
 * MainWindowList, which also reads the stored paths, changes it by adding, clicking or setting a
 * property, then compares Layout, Files or the stored values. StoreList plays a second editor
 * writing the same store between this list's load and its save. Destroying the list may save it,
 * so several tests end its life early by a block or reset before they read the store.
 */
#include "recent_files_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include "reg_ini_file.h"
#include "temporary_config.h"

namespace {

// Relative to "Software\\Ostrel", where the tests open the store. It names the same place that
// MainWindowList gives as a full auto-save name plus the key "MRUFiles".
const QString kMRUKey = QStringLiteral("Kelvo98\\MRUFiles");
// What Layout gives for the menu of SetUp while the list adds nothing, so equality with it also
// proves that no separator or submenu was left behind.
const QStringList kBareFileMenu = {"Print Set&up...", "-", "&Quit && Save", "E&xit"};

class TMRUFileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test goes on without a valid
    // temporary configuration.
    ASSERT_TRUE(FConfig.IsValid());
    FFileMenu.addAction("Print Set&up...");
    // Kept because the list is given this action, not the menu, as its place: the entries go
    // directly above it.
    FQuitSeparator = FFileMenu.addSeparator();
    FFileMenu.addAction("&Quit && Save");
    FFileMenu.addAction("E&xit");
  }

  // Set up as the main window sets up its instance.
  std::unique_ptr<TMRUFileList> MainWindowList() {
    // Held by unique_ptr so that a test can destroy the list when it chooses. A list still alive
    // at the end of the test body goes before the fixture's members, so the menu and the temporary
    // configuration outlast it.
    auto list = std::make_unique<TMRUFileList>(nullptr);
    list->SetMaximum(9);
    list->SetUseSubmenu(true);
    list->SetSubmenuName("Reopen &Files");
    list->SetFileMenu(FQuitSeparator);
    list->SetAutoSaveName("\\Software\\Ostrel\\Kelvo98");
    list->SetAutoSaveKey("MRUFiles");
    // Comes last, once the menu and the store's names are set. On return the list already holds
    // the stored paths.
    list->Loaded();
    return list;
  }

  // The captions of a menu, "-" for a separator, a submenu's items indented below it.
  static QStringList Layout(const QWidget& menu) {
    QStringList lines;
    for (const QAction* a : menu.actions()) {
      lines.append(a->isSeparator() ? QStringLiteral("-") : a->text());
      // The recursion indents once per level, so an item two menus down would get four spaces.
      if (a->menu())
        for (const QString& inner : Layout(*a->menu())) lines.append("  " + inner);
    }
    return lines;
  }

  // The entry for the file at 1-based `number`, wherever the list put it.
  static TMRUMenuItem* Entry(const QWidget& menu, int number) {
    for (QAction* a : menu.actions()) {
      // The cast gives null for the plain actions of SetUp, which share the menu with the list's
      // own items.
      auto* item = qobject_cast<TMRUMenuItem*>(a);
      if (item && item->FileNumber == number) return item;
      // The submenu item is itself numbered 0, so it never matches a 1-based number and the search
      // goes on into its menu.
      if (a->menu())
        if (auto* inner = Entry(*a->menu(), number)) return inner;
    }
    return nullptr;
  }

  // The list as another editor stores it, in one locked update.
  static void StoreList(const QStringList& paths) {
    TRegIniFile store("Software\\Ostrel");
    store.Update([&] {
      // Erasing first keeps a shorter list from leaving higher numbers of a longer one behind:
      // storing one path over three must leave F0 alone, without the old F1 and F2.
      store.EraseSection(kMRUKey);
      for (int i = 0; i < paths.size(); ++i)
        store.WriteString(kMRUKey, QString("F%1").arg(i), paths[i]);
    });
  }

  QString File(const QString& name) const { return FConfig.Path() + '/' + name; }
  // Opening for writing is enough to create an empty file. The temporary QFile closes it at the
  // end of the statement.
  void Touch(const QString& name) const { QFile(File(name)).open(QIODevice::WriteOnly); }

  TTemporaryConfig FConfig;
  QMenu FFileMenu;
  QAction* FQuitSeparator = nullptr;
};

using MRUFileList = TMRUFileListTest;

TEST_F(MRUFileList, EntriesStandInTheReopenSubmenuAboveQuitSeparator) {
  auto list = MainWindowList();
  // With no entries the list adds neither its separator nor an empty submenu.
  EXPECT_EQ(Layout(FFileMenu), kBareFileMenu);
  for (const char* path : {"/a.txt", "/b.txt", "/c.txt"}) list->AddFile(path);
  // The newest path comes first: "/c.txt" was added last and gets number 1.
  EXPECT_EQ(Layout(FFileMenu),
            QStringList({"Print Set&up...", "-", "Reopen &Files", "  &1 /c.txt", "  &2 /b.txt",
                         "  &3 /a.txt", "-", "&Quit && Save", "E&xit"}));
  for (int i = 1; i <= 3; ++i) ASSERT_NE(Entry(FFileMenu, i), nullptr);
  EXPECT_EQ(Entry(FFileMenu, 4), nullptr);
  // The separator and the submenu item are the component's, numbered 0.
  EXPECT_EQ(qobject_cast<TMRUMenuItem*>(FFileMenu.actions()[1])->FileNumber, 0);
  EXPECT_EQ(qobject_cast<TMRUMenuItem*>(FFileMenu.actions()[2])->FileNumber, 0);
}

TEST_F(MRUFileList, PropertyWritersRebuildTheMenu) {
  auto list = MainWindowList();
  list->AddFile("/a.txt");
  list->AddFile("/b.txt");
  // Each setter takes effect at once on the entries already shown. Without the submenu they stand
  // directly in the menu, still after the list's own separator.
  list->SetUseSubmenu(false);
  EXPECT_EQ(Layout(FFileMenu), QStringList({"Print Set&up...", "-", "&1 /b.txt", "&2 /a.txt", "-",
                                            "&Quit && Save", "E&xit"}));
  list->SetInsertSeparator(false);
  EXPECT_EQ(Layout(FFileMenu), QStringList({"Print Set&up...", "&1 /b.txt", "&2 /a.txt", "-",
                                            "&Quit && Save", "E&xit"}));
  list->SetUseSubmenu(true);
  list->SetSubmenuName("Recent");
  EXPECT_EQ(Layout(FFileMenu), QStringList({"Print Set&up...", "Recent", "  &1 /b.txt",
                                            "  &2 /a.txt", "-", "&Quit && Save", "E&xit"}));
}

TEST_F(MRUFileList, AMenuItemWithItemsGetsTheEntriesAtItsEnd) {
  auto list = MainWindowList();
  list->SetUseSubmenu(false);
  list->AddFile("/a.txt");
  QMenu* recent = FFileMenu.addMenu("Recent");
  recent->addAction("Clear");
  // The target now has a menu of its own, so the entry goes to the end of that menu, after a
  // separator, and leaves its old place above the quit separator.
  list->SetFileMenu(recent->menuAction());
  EXPECT_EQ(Layout(*recent), QStringList({"Clear", "-", "&1 /a.txt"}));
  EXPECT_EQ(Layout(FFileMenu),
            kBareFileMenu + QStringList({"Recent", "  Clear", "  -", "  &1 /a.txt"}));
  // Moving the target back must take the entry and its separator out of the former menu and leave
  // "Clear" alone.
  list->SetFileMenu(FQuitSeparator);
  EXPECT_EQ(Layout(*recent), QStringList({"Clear"}));
}

TEST_F(MRUFileList, APathListedInOtherLetterCaseMovesUpOnlyWhenItIsTheSameFile) {
  Touch("Plan.txt");
  // A hard link gives one file two names that differ only in case. This needs a case-sensitive
  // file system; on another the second name already exists and link fails.
  ASSERT_EQ(::link(QFile::encodeName(File("Plan.txt")), QFile::encodeName(File("PLAN.TXT"))), 0);
  Touch("notes.txt");
  Touch("NOTES.txt");
  auto list = MainWindowList();
  list->AddFile(File("Plan.txt"));
  list->AddFile(File("notes.txt"));
  list->AddFile(File("PLAN.TXT"));  // the same file under another case: one entry, stored case
  EXPECT_EQ(list->Files(), QStringList({File("Plan.txt"), File("notes.txt")}));
  list->AddFile(File("NOTES.txt"));  // another file that differs only in case
  EXPECT_EQ(list->Files(), QStringList({File("NOTES.txt"), File("Plan.txt"), File("notes.txt")}));
  list->AddFile(File("notes.txt"));
  EXPECT_EQ(list->Files(), QStringList({File("notes.txt"), File("NOTES.txt"), File("Plan.txt")}));
  list->AddFile("/gone/Old.txt");
  list->AddFile("/gone/old.txt");  // neither exists: nothing says they are one file
  EXPECT_EQ(list->Files().mid(0, 2), QStringList({"/gone/old.txt", "/gone/Old.txt"}));
}

TEST_F(MRUFileList, MaximumDropsTheOldestEntries) {
  auto list = MainWindowList();
  // Ten paths for nine places: "/f1", the oldest, falls out and "/f2" becomes the last.
  for (int i = 1; i <= 10; ++i) list->AddFile(QString("/f%1").arg(i));
  EXPECT_EQ(list->Files().size(), 9);
  EXPECT_EQ(list->Files().first(), "/f10");
  EXPECT_EQ(list->Files().last(), "/f2");

  list->SetMaximum(4);
  EXPECT_EQ(list->Files(), QStringList({"/f10", "/f9", "/f8", "/f7"}));
  EXPECT_EQ(Entry(FFileMenu, 4)->text(), "&4 /f7");
  EXPECT_EQ(Entry(FFileMenu, 5), nullptr);
  // Raising the limit brings nothing back: the five paths dropped at 4 are gone from the list.
  list->SetMaximum(9);
  EXPECT_EQ(list->Files().size(), 4);
  // 259 is 0x103, whose low byte is 3, so the four remaining paths are cut to three.
  list->SetMaximum(256 + 3);  // low 8 bits
  EXPECT_EQ(list->Maximum(), 3);
  EXPECT_EQ(list->Files().size(), 3);

  // Zero empties the list and also keeps out later additions, so the menu returns to its bare
  // state.
  list->SetMaximum(0);
  list->AddFile("/new");
  EXPECT_TRUE(list->Files().isEmpty());
  EXPECT_EQ(Layout(FFileMenu), kBareFileMenu);
}

TEST_F(MRUFileList, AmpersandInAPathIsShownAsItIs) {
  auto list = MainWindowList();
  list->AddFile("/home/u/R&D/a&b.txt");
  // Qt takes a single "&" in an action's text as a shortcut mark, so those of the path are
  // doubled. Only the one before the number stays single, and the handler still gets the path
  // unchanged.
  EXPECT_EQ(Entry(FFileMenu, 1)->text(), "&1 /home/u/R&&D/a&&b.txt");
  QString clicked;
  list->SetOnMRUItemClick([&](QObject*, const QString& path) { clicked = path; });
  Entry(FFileMenu, 1)->trigger();
  EXPECT_EQ(clicked, "/home/u/R&D/a&b.txt");
}

TEST_F(MRUFileList, ClickRemovesTheEntryBeforeTheHandlerRuns) {
  auto list = MainWindowList();
  list->AddFile("/a.txt");
  list->AddFile("/b.txt");
  TMRUMenuItem* second = Entry(FFileMenu, 2);
  QObject* sender = nullptr;
  QString path;
  QStringList listSeen;
  list->SetOnMRUItemClick([&](QObject* s, const QString& p) {
    sender = s;
    path = p;
    // Copied inside the handler, since a look after the click could not tell whether the entry
    // went before or after the call.
    listSeen = list->Files();
  });
  second->trigger();
  // Compares addresses only. The clicked entry has left the list by now, so the test does not read
  // through the pointer.
  EXPECT_EQ(sender, second);
  EXPECT_EQ(path, "/a.txt");
  EXPECT_EQ(listSeen, QStringList({"/b.txt"}));
  EXPECT_EQ(Layout(FFileMenu), QStringList({"Print Set&up...", "-", "Reopen &Files", "  &1 /b.txt",
                                            "-", "&Quit && Save", "E&xit"}));
  Entry(FFileMenu, 1)->trigger();
  EXPECT_EQ(path, "/b.txt");
  EXPECT_EQ(Layout(FFileMenu), kBareFileMenu);  // separator and submenu gone too
}

TEST_F(MRUFileList, ClickKeepsTheEntryWhenRemoveOnClickIsOff) {
  auto list = MainWindowList();
  // Removal is the default, as the click test above shows by never setting it.
  list->SetRemoveOnClick(false);
  list->AddFile("/a.txt");
  QString path;
  list->SetOnMRUItemClick([&](QObject*, const QString& p) { path = p; });
  Entry(FFileMenu, 1)->trigger();
  EXPECT_EQ(path, "/a.txt");
  EXPECT_EQ(list->Files(), QStringList({"/a.txt"}));
  ASSERT_NE(Entry(FFileMenu, 1), nullptr);
}

TEST_F(MRUFileList, LoadsEveryStoredPathInTheOrderOfTheirNumbers) {
  // As a hand edit might leave it: F10 and F11 first, an empty value, a gap in the numbers.
  QDir().mkpath(FConfig.Path() + "/kelvo98");
  QFile store(TRegIniFile::StoreFilePath());
  ASSERT_TRUE(store.open(QIODevice::WriteOnly));
  QByteArray text =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles]\n"
      "\"F10\"=\"/p10\"\n\"F11\"=\"/p11\"\n\"F12\"=\"\"\n";
  for (int i = 0; i < 10; ++i) text += QString("\"F%1\"=\"/p%1\"\n").arg(i).toUtf8();
  store.write(text);
  store.close();

  auto list = MainWindowList();
  QStringList expected;
  // Sorted as text, F10 and F11 would come between F1 and F2. Sorted by number they follow F9, and
  // the empty F12 gives no entry.
  for (int i = 0; i < 12; ++i) expected << QString("/p%1").arg(i);
  EXPECT_EQ(list->Files(), expected);
  // Loading keeps all twelve paths although the maximum is 9. The limit is applied at the next
  // AddFile, which cuts the list to nine.
  EXPECT_EQ(Entry(FFileMenu, 12)->text(), "&12 /p11");
  list->AddFile("/new");
  EXPECT_EQ(list->Files().size(), 9);
}

TEST_F(MRUFileList, DestructionWritesTheListInPlaceOfTheOldOne) {
  {
    TRegIniFile store("Software\\Ostrel");
    for (int i = 0; i < 5; ++i)
      store.WriteString(kMRUKey, QString("F%1").arg(i), QString("/old%1").arg(i));
    store.WriteString("Kelvo98", "Height", "512");
  }
  {
    auto list = MainWindowList();
    EXPECT_EQ(list->Files().size(), 5);
    // One path remains in the end, so F1 to F4 of the old list must vanish from the store, not
    // just F0 be overwritten. "Height" lies outside the list's key and must survive.
    list->SetMaximum(1);
    list->AddFile("/a.txt");
    list->AddFile("/b \"quoted\".txt");
  }
  const TRegIniFile store("Software\\Ostrel");
  EXPECT_EQ(store.ReadSectionValues(kMRUKey), QStringList({"F0=/b \"quoted\".txt"}));
  EXPECT_EQ(store.ReadString("Kelvo98", "Height", ""), "512");
}

TEST_F(MRUFileList, SavingKeepsWhatAnotherEditorSavedButNotWhatThisListDropped) {
  StoreList({"/a", "/b"});
  auto list = MainWindowList();
  StoreList({"/c", "/a", "/b"});   // another editor closed meanwhile
  Entry(FFileMenu, 2)->trigger();  // "/b" leaves this list
  list->AddFile("/d");
  ASSERT_TRUE(list->SaveList());
  // "/c" is new in the store since the load, so it is kept, behind this list's own "/d". "/b" is
  // still stored but was removed here, so it does not return.
  const QStringList merged = {"F0=/d", "F1=/c", "F2=/a"};
  EXPECT_EQ(TRegIniFile("Software\\Ostrel").ReadSectionValues(kMRUKey), merged);
  EXPECT_EQ(list->Files(), QStringList({"/d", "/c", "/a"}));

  // Unchanged since it was saved: destruction leaves the store to the later editor.
  StoreList({"/x"});
  list.reset();
  EXPECT_EQ(TRegIniFile("Software\\Ostrel").ReadSectionValues(kMRUKey), QStringList{"F0=/x"});
}

// Both lists began as the same full list; what the other editor stored since
// and what this one added meet in one list of at most nine.
TEST_F(MRUFileList, SavingOnAFullListKeepsTheNewestEntriesOfBothEditors) {
  // "/l0" ... "/l8"; counting down when `from` is the greater.
  const auto paths = [](const char* prefix, int from, int to) {
    QStringList list;
    // The direction is worked out from `from` and `to` on each pass: ("l", 0, 8) gives nine paths
    // upwards, ("a", 9, 1) nine downwards, and equal bounds give one.
    for (int i = from; from <= to ? i <= to : i >= to; from <= to ? ++i : --i)
      list << QString("/%1%2").arg(prefix).arg(i);
    return list;
  };
  const QStringList full = paths("l", 0, 8);
  const struct {
    const char* Name;
    QStringList Theirs;  // stored by the other editor meanwhile
    QStringList Added;   // added here, in this order
    QStringList Saved;
  } cases[] = {
      {"one-new-each",
       QStringList{"/a"} + paths("l", 0, 7),
       {"/b"},
       QStringList{"/b", "/a"} + paths("l", 0, 6)},
      {"two-closed-before",
       QStringList{"/b", "/a"} + paths("l", 0, 6),
       {"/c"},
       QStringList{"/c", "/b", "/a"} + paths("l", 0, 5)},
      {"listed-entries-moved-up",
       {"/l5", "/l0", "/l1", "/l2", "/l3", "/l4", "/l6", "/l7", "/l8"},
       {"/l7"},
       {"/l7", "/l5", "/l0", "/l1", "/l2", "/l3", "/l4", "/l6", "/l8"}},
      {"same-file-added-by-both",
       QStringList{"/a"} + paths("l", 0, 7),
       {"/a"},
       QStringList{"/a"} + paths("l", 0, 7)},
      {"more-new-than-room-shared-alternately", paths("a", 9, 1), paths("b", 1, 9),
       paths("b", 9, 5) + paths("a", 9, 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Puts back the common starting point, which the list must load before the other editor's
    // version replaces it in the store.
    StoreList(full);
    auto list = MainWindowList();
    StoreList(c.Theirs);
    for (const QString& path : c.Added) list->AddFile(path);
    ASSERT_TRUE(list->SaveList());
    EXPECT_EQ(list->Files(), c.Saved);
    QStringList stored;
    for (int i = 0; i < c.Saved.size(); ++i) stored << QString("F%1=%2").arg(i).arg(c.Saved[i]);
    EXPECT_EQ(TRegIniFile("Software\\Ostrel").ReadSectionValues(kMRUKey), stored);
  }
}

TEST_F(MRUFileList, NothingIsWrittenWithoutAutoSaveOrANameForTheKey) {
  auto list = MainWindowList();
  list->AddFile("/a.txt");
  list->SetAutoSaveKey("");
  EXPECT_FALSE(list->SaveList());
  EXPECT_FALSE(list->LoadList());
  // The key is named again so that only the switched-off auto-save can keep the destructor from
  // writing.
  list->SetAutoSaveKey("MRUFiles");
  list->SetAutoSave(false);
  list.reset();
  EXPECT_FALSE(QFile::exists(TRegIniFile::StoreFilePath()));
}

}  // namespace
