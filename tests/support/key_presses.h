#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Sends a key to `target` as Qt delivers a real one: a ShortcutOverride, the
// press, then the release.
inline void PressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}, bool autoRepeat = false) {
  // An accepted override means a shortcut wants the key; the window's shortcut
  // dispatch then uses up the press itself, so the press is sent either way.
  QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text, autoRepeat);
  override.ignore();
  QApplication::sendEvent(&target, &override);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
  QApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
  QApplication::sendEvent(&target, &release);
}

// Types `text` character by character.
inline void TypeText(QWidget& target, const QString& text) {
  for (const QChar c : text) {
    const int key = c == QLatin1Char('\n') ? int(Qt::Key_Return) : int(c.toUpper().unicode());
    PressKey(target, key, Qt::NoModifier,
             c == QLatin1Char('\n') ? QStringLiteral("\r") : QString(c));
  }
}
