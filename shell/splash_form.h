#pragma once

#include <QDialog>

// The splash form shown while a large start-up document is read.
class TSplash98 : public QDialog {
  Q_OBJECT

 public:
  // The caption is the application title.
  explicit TSplash98(const QString& applicationTitle, QWidget* parent = nullptr);
};
