// Two or three editors, real processes each, closing at the same moment or one
// after another: the store ends with the settings of one of them whole, the
// last to close, and with the newest recent file of every one, the last
// closer's first, then the files listed before they started, up to nine.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <memory>
#include <vector>

#include "main_window_fixture.h"

namespace {

using SeveralEditors = TMainWindowTest;

// The second editor's program, built beside the tests.
QString ClosingEditor() { return QCoreApplication::applicationDirPath() + "/closing_editor"; }

struct TEditor {
  QString Document;
  QString Font;
  QString WordWrap;
};

TEST_F(SeveralEditors, ClosingKeepsOneEditorsSettingsWholeAndEveryEditorsNewestFile) {
  const TEditor editors[] = {{WriteFile("alpha.txt", "a"), "Alpha Sans", "1"},
                             {WriteFile("bravo.txt", "b"), "Bravo Serif", "0"},
                             {WriteFile("charlie.txt", "c"), "Charlie Mono", "1"}};
  const struct {
    const char* Name;
    int Editors;
    int Earlier;    // files listed before the editors start
    bool Together;  // else each closes once the one before has ended
    int Rounds;
  } cases[] = {
      {"two-with-room", 2, 1, true, 5},
      {"two-on-a-full-list", 2, 9, true, 5},
      {"three-on-a-full-list", 3, 9, true, 5},
      {"three-on-a-full-list-one-after-another", 3, 9, false, 1},
  };
  for (const auto& c : cases) {
    QStringList earlier;
    QString storedEarlier;
    for (int i = 0; i < c.Earlier; ++i) {
      earlier << TempPath(QString("earlier%1.txt").arg(i));
      storedEarlier += QString("\"F%1\"=\"%2\"\n").arg(i).arg(earlier.last());
    }
    for (int round = 0; round < c.Rounds; ++round) {
      SCOPED_TRACE(testing::Message() << c.Name << " round " << round);
      WriteStore(
          "Windows Registry Editor Version 5.00\n\n"
          "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98]\n\"Autoload\"=\"0\"\n\n"
          "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98\\MRUFiles]\n" +
          storedEarlier);
      std::vector<std::unique_ptr<QProcess>> processes;
      QStringList goFiles;
      for (int i = 0; i < c.Editors; ++i) {
        goFiles << TempPath(c.Together ? QString("go") : QString("go%1").arg(i));
        QFile::remove(goFiles.last());
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(ClosingEditor(), {ExeFolder, editors[i].Document, editors[i].Font,
                                                  editors[i].WordWrap, goFiles.last()});
        ASSERT_TRUE(processes.back()->waitForStarted());
      }
      for (const auto& p : processes) {
        while (!p->canReadLine())
          ASSERT_TRUE(p->waitForReadyRead(60000)) << p->readAllStandardError().toStdString();
      }
      for (int i = 0; i < c.Editors; ++i) {
        if (c.Together && i > 0) break;
        ASSERT_TRUE(QFile(goFiles[i]).open(QIODevice::WriteOnly));
        if (!c.Together) {
          ASSERT_TRUE(processes[i]->waitForFinished(60000));
        }
      }
      for (const auto& p : processes) {
        ASSERT_TRUE(p->state() == QProcess::NotRunning || p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
      }

      const QString font = StoredValue("Fontname");
      const auto last = std::find_if(editors, editors + c.Editors,
                                     [&](const TEditor& e) { return e.Font == font; });
      ASSERT_NE(last, editors + c.Editors) << font.toStdString();
      if (!c.Together) {
        EXPECT_EQ(last, editors + c.Editors - 1);
      }
      EXPECT_EQ(StoredValue("WordWrap"), last->WordWrap);

      const TRegIniFile store("Software\\Ostrel\\Kelvo98");
      QStringList stored;
      for (const QString& line : store.ReadSectionValues("MRUFiles"))
        stored << line.mid(line.indexOf('=') + 1);
      ASSERT_EQ(stored.size(), std::min(9, c.Editors + c.Earlier))
          << stored.join(' ').toStdString();
      EXPECT_EQ(stored[0], last->Document);
      // The others' files, in the order they closed: the later one first.
      QStringList others = stored.mid(1, c.Editors - 1);
      if (!c.Together) {
        for (int i = 1; i < c.Editors; ++i)
          EXPECT_EQ(others[i - 1], editors[c.Editors - 1 - i].Document);
      }
      for (const TEditor* e = editors; e != editors + c.Editors; ++e) {
        if (e != last) {
          EXPECT_TRUE(others.contains(e->Document)) << e->Document.toStdString();
        }
      }
      EXPECT_EQ(stored.mid(c.Editors), earlier.first(stored.size() - c.Editors));
    }
  }
}

}  // namespace
