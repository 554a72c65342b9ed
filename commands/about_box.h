#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TScreen;

// The about box: the program's name, its version and three
// lines about its maker. A fixed client area of 329 x 221 pixels (larger, in
// proportion, where the desktop's font needs more when first shown), centred on
// the screen. OK is the default button and also answers Escape and the close
// button: the box always closes with the OK result.
class TAbtKelvo98 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* VersionNumber = "1.01";

  // `screen` decides the placement; it is read only while constructing.
  explicit TAbtKelvo98(const TScreen& screen, QWidget* parent = nullptr);

  // True on a screen less than 750 pixels wide and less than 550 high.
  static bool IsSmallScreen(const TScreen& screen);

  void reject() override { accept(); }

  QFrame* Panel1 = nullptr;
  QLabel* PgmTitle = nullptr;
  QLabel* Version = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate(const TScreen& screen);
  void CentreControls();

  bool FFitted = false;
};
