/*
 * Enlarges a form of fixed size until its label and button texts fit the current font. Without a
 * layout, the labels and buttons are measured first, the largest shortage in each direction is
 * kept in a TGrowth, and then all child widgets and the form are scaled by those two factors.
 * Using the same factors throughout keeps the controls' arrangement.
 */
#include "fixed_form.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace {

// Both factors start at 1, so a form never shrinks. A text 120 pixels wide in 96 pixels of room
// raises X to 1.25. Empty room is skipped, as it would divide by zero.
struct TGrowth {
  double X = 1.0, Y = 1.0;
  void Need(const QSize& need, const QSize& room) {
    if (room.width() > 0) X = std::max(X, double(need.width()) / room.width());
    if (room.height() > 0) Y = std::max(Y, double(need.height()) / room.height());
  }
};

// isVisibleTo asks whether the label would show once its window does, so this works before the
// form is shown. A wrapped label keeps its width and can only ask for height.
void NeedOfLabel(const QLabel& label, TGrowth& growth) {
  if (label.text().isEmpty() || !label.isVisibleTo(label.window())) return;
  const QSize room = label.size();
  if (label.wordWrap())
    growth.Need({room.width(), label.heightForWidth(room.width())}, room);
  else
    growth.Need(label.sizeHint(), room);
}

// The text (and icon) against the part of the button the style draws it in.
void NeedOfButton(const QPushButton& button, TGrowth& growth) {
  if (button.text().isEmpty() || !button.isVisibleTo(button.window())) return;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.features =
      button.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
  const QRect contents =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  // Measured without the "&" of the shortcut, which is not drawn.
  QSize need = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
  if (!button.icon().isNull()) need.rwidth() += button.iconSize().width() + 4;
  growth.Need(need, contents.size());
}

// Rounds up, since a pixel lost could cut the text again: 75 * 1.25 = 93.75 becomes 94.
int Scaled(int value, double factor) { return static_cast<int>(std::ceil(value * factor)); }

}  // namespace

void FitFixedForm(QWidget& form) {
  if (QLayout* layout = form.layout()) {
    form.setFixedSize(form.size().expandedTo(layout->totalSizeHint()));
    return;
  }
  TGrowth growth;
  for (const QLabel* label : form.findChildren<QLabel*>()) NeedOfLabel(*label, growth);
  for (const QPushButton* button : form.findChildren<QPushButton*>()) NeedOfButton(*button, growth);
  if (growth.X <= 1.0 && growth.Y <= 1.0) return;
  // The search takes in nested widgets. Their places are relative to their parents, so scaling
  // each one once is enough at any depth. Child windows are left out: they have places of their
  // own on the screen.
  for (QWidget* child : form.findChildren<QWidget*>()) {
    if (child->isWindow()) continue;
    const QRect place = child->geometry();
    child->setGeometry(Scaled(place.x(), growth.X), Scaled(place.y(), growth.Y),
                       Scaled(place.width(), growth.X), Scaled(place.height(), growth.Y));
  }
  form.setFixedSize(Scaled(form.width(), growth.X), Scaled(form.height(), growth.Y));
}
