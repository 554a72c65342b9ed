#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "dct_builder.h"
#include "document.h"
#include "edit_commands.h"
#include "find_replace.h"
#include "launch_options.h"
#include "main_window.h"
#include "popup_menu.h"
#include "print_commands.h"
#include "reg_ini_file.h"
#include "rich_edit.h"
#include "spell_commands.h"
#include "status_panels.h"
#include "test_services.h"
#include "timed_backup.h"
#include "tools_and_help.h"

// The window's controls, found by the names they carry as a user would see
// them; a name that is not there fails the test.
template <typename T>
T* Control(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "no control " << name;
  return control;
}
inline QAction* Item(const QWidget& window, const char* name) {
  return Control<QAction>(window, name);
}
inline QMenu* Menu(const QWidget& window, const char* name) { return Control<QMenu>(window, name); }
inline QToolButton* Button(const QWidget& window, const char* name) {
  return Control<QToolButton>(window, name);
}
// The toolbar's buttons, left to right.
inline QList<QToolButton*> SpeedButtons(const QWidget& window) {
  auto* bar = Control<QToolBar>(window, "pnlSpeedBar");
  QList<QToolButton*> buttons;
  for (QAction* command : bar->actions())
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(command))) buttons << button;
  return buttons;
}
// The popup menu's item that shows `caption`; null (and a failure) if none does.
inline QAction* PopupItem(const QWidget& window, const QString& caption) {
  const auto* popup = Control<TPopupMenu>(window, "PopupMenu1");
  for (QAction* item : popup->actions())
    if (!item->isSeparator() && popup->Caption(item) == caption) return item;
  ADD_FAILURE() << "no popup item " << caption.toStdString();
  return nullptr;
}
// Status panel 0 (clock), 1 (character count) or 2 (hint).
inline QLabel* Panel(const QWidget& window, int index) {
  return Control<QLabel>(window, QStringLiteral("StatusPanel%1").arg(index).toLatin1().constData());
}

// A main window in a temporary program folder with a temporary settings
// store and data folder, driven headless through its handlers. Boxes and dialogs are answered
// by the test; every other service is a double (test_services.h).
class TMainWindowTest : public ::testing::Test, protected TTestServices {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FRoot.isValid());
    ExeFolder = FRoot.filePath("program") + "/";
    ASSERT_TRUE(QDir().mkpath(ExeFolder));
    ConfigHome = FRoot.filePath("config");
    qputenv("XDG_CONFIG_HOME", ConfigHome.toLocal8Bit());
    DataHome = FRoot.filePath("data");
    qputenv("XDG_DATA_HOME", DataHome.toLocal8Bit());
    DataFolder = DataHome + "/kelvo98/";
    Application.SetExeName(ExeFolder + "kelvo98");
    // The English dictionary is beside the executable, as it ships.
    InstallDictionary("ENGLISH.DCT", {"the", "text", "is", "here"});
  }

  // A dictionary built by the project's builder from `words`, in the program folder.
  void InstallDictionary(const QString& name, const std::vector<std::string>& words) {
    WriteFileBytes((ExeFolder + name).toStdString(), BuildDictionary(words));
  }

  void TearDown() override {
    if (Window) Window->hide();
    Window.reset();
  }

  // The store file, written whole, in the text syntax of registry exports.
  void WriteStore(const QString& text) {
    QDir().mkpath(ConfigHome + "/kelvo98");
    QFile file(TRegIniFile::StoreFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
  }

  // The store file with the editor's section holding `values` ("\"Name\"=\"value\"" lines).
  void WriteSettings(const QString& values) {
    WriteStore(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98]\n" +
        values + "\n");
  }

  QString StoredValue(const QString& ident) const {
    const TRegIniFile store("Software\\Ostrel");
    return store.ReadString("Kelvo98", ident, "<missing>");
  }

  // Creates the window and runs the start-up sequence.
  TMainKelvo98& Start(const QStringList& arguments = {}) {
    Window = std::make_unique<TMainKelvo98>(Services, ParseLaunchOptions(arguments), nullptr);
    Window->FormCreate();
    return *Window;
  }

  // An untitled editor (the notes file not loaded) holding `text`, the caret at its start.
  TMainKelvo98& StartUntitledWith(const QString& text) {
    WriteSettings("\"Autoload\"=\"0\"");
    TMainKelvo98& w = Start();
    w.Memo().setPlainText(text);
    w.Memo().SetSelStart(0);
    return w;
  }

  // As Start, with the splash form that a large start-up document shows.
  TMainKelvo98& StartWithSplash(TSplash98& splash, const QStringList& arguments = {}) {
    Window = std::make_unique<TMainKelvo98>(Services, ParseLaunchOptions(arguments), &splash);
    Window->FormCreate();
    return *Window;
  }

  // Closes the window as the user would; returns whether it closed.
  bool Close() { return Window->close(); }

  // The notes file and the user word lists are in the user's data folder.
  QString NotesFile() const { return DataFolder + "Kelvo98.txt"; }
  // Writes the notes file whole, making the data folder first.
  QString WriteNotesFile(const QByteArray& bytes) {
    QDir().mkpath(DataFolder);
    QFile file(NotesFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(bytes);
    return NotesFile();
  }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = FRoot.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(bytes);
    return path;
  }

  QString TempPath(const QString& name) const { return FRoot.filePath(name); }

  QTemporaryDir FRoot;
  QString ExeFolder;
  QString ConfigHome;
  QString DataHome;
  QString DataFolder;
  std::unique_ptr<TMainKelvo98> Window;
};
