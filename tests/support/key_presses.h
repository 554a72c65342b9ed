#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// The window of `target` shown and active, as it is when a user types: the
// window's shortcuts take keys only then.
inline void ActivateWindowOf(QWidget& target) {
  QWidget* window = target.window();
  if (QApplication::activeWindow() == window) return;
  window->show();
  window->activateWindow();
  (void)QTest::qWaitForWindowActive(window);
}

// Sends a key to `target` as Qt delivers a real one: the window's shortcuts
// are offered it first (a ShortcutOverride the target may claim), then the
// press unless a shortcut took it, then the release.
inline void PressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}, bool autoRepeat = false) {
  ActivateWindowOf(target);
  QTest::simulateEvent(&target, true, key, modifiers, text, autoRepeat);
  QTest::simulateEvent(&target, false, key, modifiers, text, autoRepeat);
}

// Types `text` character by character.
inline void TypeText(QWidget& target, const QString& text) {
  for (const QChar c : text) {
    const int key = c == QLatin1Char('\n') ? int(Qt::Key_Return) : int(c.toUpper().unicode());
    PressKey(target, key, Qt::NoModifier,
             c == QLatin1Char('\n') ? QStringLiteral("\r") : QString(c));
  }
}
