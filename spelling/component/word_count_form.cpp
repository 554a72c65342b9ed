/*
 * Shows two running totals in a small fixed window; Update writes them and tells the counting
 * caller, by its result, whether to go on.
 */
#include "word_count_form.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

TWordForm::TWordForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle("Word Count");
  setFixedSize(220, 110);
  auto* words = new QLabel("Words:", this);
  words->setGeometry(16, 12, 100, 20);
  auto* unique = new QLabel("Unique Words:", this);
  unique->setGeometry(16, 40, 100, 20);
  lblWords = new QLabel("0", this);
  lblWords->setGeometry(120, 12, 80, 20);
  lblUniqueWords = new QLabel("0", this);
  lblUniqueWords->setGeometry(120, 40, 80, 20);
  btnOk = new QPushButton("OK", this);
  btnOk->setGeometry(70, 72, 80, 28);
  connect(btnOk, &QPushButton::clicked, this, &TWordForm::btnOkClick);
}

void TWordForm::Start() {
  if (isHidden()) show();
}

bool TWordForm::Update(int words, int unique) {
  lblWords->setText(QString::number(words));
  lblUniqueWords->setText(QString::number(unique));
  // Lets the labels repaint and a click on OK be handled while the caller is busy; that click
  // closes the form, so isVisible() gives false.
  QCoreApplication::processEvents();
  return isVisible();
}
