#include "popup_menu.h"

#include <QAction>
#include <QStyleOptionMenuItem>

void TPopupMenu::AddItem(QAction* action, const QString& caption, bool showShortcut) {
  FCaptions.insert(action, caption);
  // Qt shows a shortcut in a popup menu only where the action allows it, and
  // the main menu shows it always.
  action->setShortcutVisibleInContextMenu(showShortcut);
  addAction(action);
}

QString TPopupMenu::Caption(const QAction* action) const {
  return FCaptions.value(action, action->text());
}

void TPopupMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  const auto caption = FCaptions.constFind(action);
  if (caption == FCaptions.constEnd()) return;
  // The text is the caption, then a tab and the shortcut's text when one shows.
  const int tab = option->text.indexOf(QLatin1Char('\t'));
  option->text = *caption + (tab < 0 ? QString() : option->text.mid(tab));
}
