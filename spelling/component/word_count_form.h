#pragma once

#include <QDialog>

#include "text_buffer.h"

class QLabel;
class QPushButton;

// The word count form: the running counts of CountWords; closing it (OK)
// stops the count.
class TWordForm : public QDialog, public TWordCountProgress {
  Q_OBJECT

 public:
  explicit TWordForm(QWidget* owner);

  void Start() override;
  bool Update(int words, int unique) override;
  void btnOkClick() { close(); }

  QLabel *lblWords = nullptr, *lblUniqueWords = nullptr;
  QPushButton* btnOk = nullptr;
};
