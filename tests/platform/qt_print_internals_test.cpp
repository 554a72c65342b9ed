// What the printing code relies on inside Qt's print support, checked against
// the Qt it is built with (platform/qt_print_internals.h).
#include "qt_print_internals.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

#include "private_cups.h"

namespace {

// Looks up each control in a freshly built dialog by the object name the printing code uses, and
// checks its class too, since a found widget of another class would make a cast there fail.
TEST(QtPrintInternals, QtsPrintDialogHasEachControlThisCodeReachesIntoByName) {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  const struct {
    const char* name;
    const char* type;
  } controls[] = {
      {QtPrintInternals::Printers, QComboBox::staticMetaObject.className()},
      {QtPrintInternals::FileName, QLineEdit::staticMetaObject.className()},
      {QtPrintInternals::PrintRange, QGroupBox::staticMetaObject.className()},
      {QtPrintInternals::PageSet, QComboBox::staticMetaObject.className()},
      {QtPrintInternals::Reverse, QCheckBox::staticMetaObject.className()},
      {QtPrintInternals::Copies, QSpinBox::staticMetaObject.className()},
  };
  for (const auto& control : controls) {
    const auto* widget = dialog.findChild<QWidget*>(QLatin1String(control.name));
    // Has to end the test, because the next statement dereferences the widget.
    ASSERT_NE(widget, nullptr) << "no control named " << control.name;
    // A class derived from the expected one passes as well.
    EXPECT_TRUE(widget->inherits(control.type))
        << control.name << " is a " << widget->metaObject()->className();
  }
}

TEST(QtPrintInternals, QtsCupsEngineKeepsTheQueuesOptionsUnderTheirKey) {
  TPrivateCups cups;
  const QString unavailable = cups.Start();
  // Start() can record a failure of its own; that must end the test as failed before the skip
  // below is considered.
  if (HasFailure()) return;
  if (!unavailable.isEmpty()) GTEST_SKIP() << unavailable.toStdString();
  QPrinter printer;
  printer.setPrinterName(TPrivateCups::Queue);
  // Native format shows that the printer took the queue instead of falling back to PDF output.
  ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
  // The list is flat: an option's name, then its value.
  const QStringList options{"number-up", "2"};
  printer.printEngine()->setProperty(QtPrintInternals::CupsOptions, options);
  // Qt's PDF engine, or its CUPS engine under any other key, gives nothing back.
  EXPECT_EQ(printer.printEngine()->property(QtPrintInternals::CupsOptions).toStringList(), options);
}

}  // namespace
