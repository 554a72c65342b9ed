// Two editors, two real processes, closing at the same moment: the store ends
// with the settings of one of them whole, the last to close, and with the
// recent files of both, the last closer's first.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "main_window_fixture.h"

namespace {

using TwoEditors = TMainWindowTest;

struct TEditor {
  QString Document;
  QString Font;
  QString WordWrap;
};

TEST_F(TwoEditors, ClosingAtOnceKeepOneEditorsSettingsWholeAndBothRecentFiles) {
  const TEditor editors[] = {{WriteFile("alpha.txt", "a"), "Alpha Sans", "1"},
                             {WriteFile("bravo.txt", "b"), "Bravo Serif", "0"}};
  const QString earlier = TempPath("earlier.txt");
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    WriteStore(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98]\n\"Autoload\"=\"0\"\n\n"
        "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles]\n\"F0\"=\"" +
        earlier + "\"\n");
    const QString go = TempPath("go");
    QFile::remove(go);
    QProcess processes[2];
    for (int i = 0; i < 2; ++i) {
      processes[i].start(CLOSING_EDITOR, {ExeFolder, editors[i].Document, editors[i].Font,
                                          editors[i].WordWrap, go});
      ASSERT_TRUE(processes[i].waitForStarted());
    }
    for (QProcess& p : processes) {
      while (!p.canReadLine())
        ASSERT_TRUE(p.waitForReadyRead(60000)) << p.readAllStandardError().toStdString();
    }
    ASSERT_TRUE(QFile(go).open(QIODevice::WriteOnly));
    for (QProcess& p : processes) {
      ASSERT_TRUE(p.waitForFinished(60000));
      EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    const QString font = StoredValue("Fontname");
    const TEditor* last = font == editors[0].Font ? &editors[0] : &editors[1];
    const TEditor* first = last == &editors[0] ? &editors[1] : &editors[0];
    EXPECT_EQ(font, last->Font);
    EXPECT_EQ(StoredValue("WordWrap"), last->WordWrap);
    const TRegIniFile store("Software\\Ostrel\\Kelvo98");
    EXPECT_EQ(store.ReadSectionValues("MRUFiles"),
              QStringList({"F0=" + last->Document, "F1=" + earlier, "F2=" + first->Document}));
  }
}

}  // namespace
