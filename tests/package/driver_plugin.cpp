// A Qt generic plugin that stands in for the user of an installed editor:
// loaded into the real program (QT_QPA_GENERIC_PLUGINS=kelvodriver), it
// answers every message box with its accepting button, adds each word the
// spell dialog shows, runs the actions named in KELVO_DRIVER_ACTIONS in order
// once the main window shows, and reports what it saw on standard error as
// "driver: ..." lines. The editor itself is not changed.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

void Report(const QString& line) {
  std::fprintf(stderr, "driver: %s\n", line.toUtf8().constData());
  std::fflush(stderr);
}

class TDriver : public QObject {
 public:
  TDriver() {
    FActions = qEnvironmentVariable("KELVO_DRIVER_ACTIONS").split(',', Qt::SkipEmptyParts);
    connect(&FPoll, &QTimer::timeout, this, &TDriver::Poll);
    FPoll.start(50);
    // Never left hanging: a run that takes this long has failed.
    QTimer::singleShot(60000, this, [] {
      Report("timeout");
      QCoreApplication::exit(3);
    });
  }

 private:
  QMainWindow* MainWindow() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("MainKelvo98")) return qobject_cast<QMainWindow*>(w);
    return nullptr;
  }

  void Poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        Answer(box);
      } else if (w->objectName() == QLatin1String("WPSpellDlg")) {
        AddWord(w);
      }
    }
    QMainWindow* window = MainWindow();
    if (!FStarted && window && window->isVisible()) {
      FStarted = true;
      QTimer::singleShot(0, this, &TDriver::NextAction);
    }
  }

  void Answer(QMessageBox* box) {
    if (box->property("kelvoAnswered").toBool()) return;
    box->setProperty("kelvoAnswered", true);
    Report("box: " + box->text());
    for (QAbstractButton* button : box->buttons()) {
      const auto role = box->buttonRole(button);
      if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole) {
        QTimer::singleShot(0, button, &QAbstractButton::click);
        return;
      }
    }
  }

  // The word not found is the label after "Not found:".
  void AddWord(QWidget* dialog) {
    QLabel* word = nullptr;
    bool next = false;
    for (QLabel* label : dialog->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (next) word = label;
      next = label->text() == QLatin1String("Not found:");
      if (word) break;
    }
    QPushButton* add = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == QLatin1String("&Add")) add = button;
    if (!word || !add || !add->isEnabled() || word->text() == FLastWord) return;
    FLastWord = word->text();
    Report("word: " + FLastWord);
    QTimer::singleShot(0, add, &QAbstractButton::click);
  }

  // Each action runs to its end (a spell check returns when it is complete)
  // before the next one starts.
  void NextAction() {
    QMainWindow* window = MainWindow();
    if (FActions.isEmpty() || !window) return;
    const QString action = FActions.takeFirst();
    Report("action: " + action);
    if (action == QLatin1String("quit")) {
      window->close();
      return;
    }
    if (action == QLatin1String("menus")) {
      QStringList visible;
      for (const char* name : {"mnuEnglish", "mnuBritish", "mnuDutch", "mnuFrench", "mnuGerman",
                               "mnuItalian", "mnuLegal", "mnuMedical", "mnuSpanish"})
        if (auto* item = window->findChild<QAction*>(QLatin1String(name));
            item && item->isVisible())
          visible << QLatin1String(name);
      Report("dictionaries: " + visible.join(','));
    } else if (auto* item = window->findChild<QAction*>(action)) {
      FLastWord.clear();
      item->trigger();
    } else {
      Report("no such item: " + action);
    }
    // Windows that an item opened are reported once they have shown.
    QTimer::singleShot(300, this, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMessageBox*>(w))
          Report("window: " + w->windowTitle());
      NextAction();
    });
  }

  QTimer FPoll;
  QStringList FActions;
  QString FLastWord;
  bool FStarted = false;
};

}  // namespace

class TDriverPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "kelvo_driver.json")

 public:
  // The application keeps the object and deletes it when it ends.
  QObject* create(const QString& key, const QString&) override {
    return key == QLatin1String("kelvodriver") ? new TDriver : nullptr;
  }
};

#include "driver_plugin.moc"
