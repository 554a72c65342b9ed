#pragma once

#include <QHash>
#include <QMenu>
#include <QString>

class QAction;

// A popup menu of commands that the main menu holds too: each item is the
// main menu's own action, shown with a caption of the popup's, and its
// shortcut only where the popup asks for it.
class TPopupMenu : public QMenu {
  Q_OBJECT

 public:
  explicit TPopupMenu(QWidget* parent = nullptr) : QMenu(parent) {}

  void AddItem(QAction* action, const QString& caption, bool showShortcut = false);
  // The caption this menu shows for `action`.
  QString Caption(const QAction* action) const;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

 private:
  QHash<const QAction*, QString> FCaptions;
};
