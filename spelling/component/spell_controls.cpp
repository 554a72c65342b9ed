#include "spell_controls.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>

void TEnterEdit::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  if (ctrl && event->key() == Qt::Key_Up) {
    QString s = text();
    for (QChar& c : s)
      if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    setText(s);
    return;
  }
  if (ctrl && event->key() == Qt::Key_Down) {
    if (!text().isEmpty()) {
      const QString s = text();
      setText(s.left(1).toUpper() + s.mid(1).toLower());
    }
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TEnterEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  emit KeyUp(event);
}

void TEnterEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  emit Exit();
}

void TNewListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (itemAt(event->position().toPoint()) == nullptr) return;
  emit Click();
  if (currentRow() != -1) Change();
}

void TNewListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  emit DblClick();
}

void TNewListBox::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before && currentRow() != -1) {
    emit Click();
    Change();
  }
}

void TNewListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  emit Enter();
}

int VirtualKeyCode(const QKeyEvent* event) {
  const int key = event->key();
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 0x60 + (key - Qt::Key_0) : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return 0x08;
    case Qt::Key_Tab:
      return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 0x0D;
    case Qt::Key_Shift:
      return 0x10;
    case Qt::Key_Control:
      return 0x11;
    case Qt::Key_Alt:
      return 0x12;
    case Qt::Key_Escape:
      return 0x1B;
    case Qt::Key_Space:
      return 0x20;
    case Qt::Key_PageUp:
      return 0x21;
    case Qt::Key_PageDown:
      return 0x22;
    case Qt::Key_End:
      return 0x23;
    case Qt::Key_Home:
      return 0x24;
    case Qt::Key_Left:
      return 0x25;
    case Qt::Key_Up:
      return 0x26;
    case Qt::Key_Right:
      return 0x27;
    case Qt::Key_Down:
      return 0x28;
    case Qt::Key_Insert:
      return 0x2D;
    case Qt::Key_Delete:
      return 0x2E;
    default:
      return 0;
  }
}

// Rows of one height, whatever their text. (A style sheet would fix the
// list's font: a font given to the dialog later would no longer reach it.)
class TRowHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  int Height() const { return FHeight; }
  void SetHeight(int height) {
    FHeight = height;
    emit sizeHintChanged(QModelIndex());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (FHeight > 0) size.setHeight(FHeight);
    return size;
  }

 private:
  int FHeight = 0;
};

TNewListBox::TNewListBox(QWidget* parent)
    : QListWidget(parent), FRows(new TRowHeightDelegate(this)) {
  setItemDelegate(FRows);
}

void TNewListBox::SetItemHeight(int designHeight) {
  FDesignItemHeight = designHeight;
  ApplyItemHeight();
}

void TNewListBox::changeEvent(QEvent* event) {
  QListWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) ApplyItemHeight();
}

void TNewListBox::showEvent(QShowEvent* event) {
  if (FItemHeightPending) ApplyItemHeight();
  QListWidget::showEvent(event);
}

void TNewListBox::ApplyItemHeight() {
  if (FDesignItemHeight <= 0) return;
  // A dialog gives its list the design's font and then its own before it
  // shows: measuring a face costs more than making the list, so it is done
  // once, for the font the list shows in.
  FItemHeightPending = !isVisible();
  if (FItemHeightPending) return;
  // A row draws its text centred on the font's height: what the tallest
  // letters reach beyond the ascent or the descent is needed on both sides,
  // and a pixel more, so that no accent touches the next row.
  const QFontMetrics metrics(font());
  const QRect tallest =
      metrics.boundingRect(QStringLiteral("\u00c2\u00ca\u00c5\u00c9\u00d1\u00c7gjpqy"));
  const int beyond =
      std::max({0, -tallest.top() - metrics.ascent(), tallest.bottom() + 1 - metrics.descent()});
  const int height = std::max(FDesignItemHeight, metrics.height() + 2 * (beyond + 1));
  if (height != FRows->Height()) FRows->SetHeight(height);
}
