#pragma once

#include <QLineEdit>
#include <QListWidget>

// The two small controls of the spell-check dialogs.

// A single-line edit in which Enter moves the focus to the next control of
// its form instead of pressing a button; Ctrl+Up upper-cases the text (ASCII
// letters) and Ctrl+Down capitalises it (first character upper case, the rest
// lower case).
class TEnterEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEnterEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

 signals:
  void KeyUp(QKeyEvent* event);  // OnKeyUp
  void Exit();                   // OnExit: the edit lost the focus

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

class TRowHeightDelegate;

// A list box whose Change (OnChange) follows every user selection change and
// every click on an item, a second click on the selected item included.
// Selecting from code fires nothing, nor does a click where there is no item.
class TNewListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TNewListBox(QWidget* parent = nullptr);
  void Change() { emit OnChange(this); }
  // Rows of the designed height, or higher where the list's font needs it to
  // show a whole word: a capital's accent above, a descender below. A hidden
  // list measures its font when it is next shown.
  void SetItemHeight(int designHeight);

 signals:
  void OnChange(QObject* sender);
  void Click();     // OnClick
  void DblClick();  // OnDblClick, on items or on empty space
  void Enter();     // OnEnter: the list got the focus

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyItemHeight();
  int FDesignItemHeight = 0;
  bool FItemHeightPending = false;
  TRowHeightDelegate* const FRows;
};

// The Windows virtual-key code of a key event (letters and main-keyboard
// digits are their ASCII capitals and digits; the arrows are 0x25-0x28), or 0.
int VirtualKeyCode(const QKeyEvent* event);
