// An exception that escapes an event's handler shows in a box, and the
// application goes on handling events.
#include "guarded_application.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

namespace {

class TThrower : public QObject {
 public:
  int Handled = 0;

 protected:
  // The first user event throws an exception with a text to show, the second an int that has none,
  // and the third is handled normally, which proves that events still arrive.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++Handled;
    if (Handled == 1) throw std::runtime_error("Cannot write file /data/NOTES.TXT: disk full");
    if (Handled == 2) throw 42;
    return true;
  }
};

}  // namespace

TEST(GuardedApplication, AnEscapedExceptionShowsInABoxAndEventsGoOn) {
  // QApplication keeps using argc and argv, so they are declared before it and outlive it.
  int argc = 1;
  char name[] = "guarded_application_test";
  char* argv[] = {name, nullptr};
  TGuardedApplication application(argc, argv, "Kelvo98");
  TThrower thrower;
  QStringList shown;
  QTimer answerer;
  // A modal box runs its own event loop, in which this timer still fires and can answer the box.
  QObject::connect(&answerer, &QTimer::timeout, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown << box->windowTitle() + ": " + box->text();
      box->accept();
    }
  });
  answerer.start(10);
  // The second fails while the first one's box stands: it shows after it.
  for (int i = 0; i < 3; ++i) QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QTimer until;
  QObject::connect(&until, &QTimer::timeout, [&thrower, &shown] {
    if (thrower.Handled == 3 && shown.size() == 2 && !QApplication::activeModalWidget())
      QCoreApplication::quit();
  });
  until.start(10);
  // Ends the loop after 10 seconds if a box or an event never comes, so the checks below fail
  // instead of the test hanging.
  QTimer::singleShot(10000, &QCoreApplication::quit);
  QApplication::exec();

  EXPECT_EQ(thrower.Handled, 3);
  EXPECT_EQ(shown, (QStringList{"Kelvo98: Cannot write file /data/NOTES.TXT: disk full",
                                "Kelvo98: An unknown error occurred."}));
}
