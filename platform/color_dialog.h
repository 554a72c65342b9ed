#pragma once

#include <QColor>
#include <QDialog>

class QPushButton;
class QToolButton;

// What the colour dialog edits: one solid colour. The dialog offers the 48
// basic colours only; it has no section for defining custom colours.
struct TColorDialog {
  QColor Color = Qt::white;
};

// Runs the colour dialog; tests answer it instead.
class TColorDialogs {
 public:
  virtual ~TColorDialogs() = default;
  // Modal. True when confirmed: Color then holds the choice (opaque).
  virtual bool Execute(TColorDialog& dialog) = 0;
};

class TQtColorDialogs : public TColorDialogs {
 public:
  bool Execute(TColorDialog& dialog) override;
};

// The dialog window itself, exposed so that it can be driven directly.
class TColorDialogForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Rows = 6, Columns = 8;

  explicit TColorDialogForm(QWidget* parent = nullptr);

  // A colour that is not one of the basic colours stays the choice until
  // the user picks another.
  void SetColor(const QColor& color);
  QColor Color() const { return FColor; }

  QToolButton* Swatches[Rows][Columns] = {};
  QPushButton *btnOK = nullptr, *btnCancel = nullptr;

 private:
  void Pick(QToolButton* swatch);
  QColor FColor;
};
