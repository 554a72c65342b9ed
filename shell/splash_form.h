#pragma once

#include <QDialog>

// The splash form shown while a large start-up document is read. The read
// handles no events, so showing the form waits until the window system has
// put it on the screen and paints it then: it stays drawn for the whole read.
class TSplash98 : public QDialog {
  Q_OBJECT

 public:
  // The caption is the application title.
  explicit TSplash98(const QString& applicationTitle, QWidget* parent = nullptr);

  void setVisible(bool visible) override;
};
