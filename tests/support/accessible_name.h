#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

// What Qt tells a screen reader the control is called: its own accessible
// name, else what Qt takes from its caption or its label.
inline QString AccessibleName(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}
