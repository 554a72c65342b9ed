#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// What the font dialog edits: the editor's font and its colour (the colour of
// the text). The dialog offers every installed font that covers the Latin
// characters of Windows-1252, the styles regular, italic, bold and bold italic,
// any size from 1 to 1638 points, and the effects underline, strike-out and
// colour. A font name that the system substitutes (Arial, drawn with
// Liberation Sans) stands for the family it is drawn with, and is shown as
// that family. A typed font name, style or size that does not exist is refused.
struct TFontDialog {
  QFont Font;
  QColor Color = Qt::black;
  // Run while the dialog is still open, when the user presses Apply; Font and
  // Color then hold the dialog's current choice.
  std::function<void()> OnApply;
};

// Runs the font dialog; tests answer it instead.
class TFontDialogs {
 public:
  virtual ~TFontDialogs() = default;
  // Modal. True when confirmed: Font and Color then hold the choice. On
  // Cancel they hold the last applied choice, or what they held before.
  virtual bool Execute(TFontDialog& dialog) = 0;
};

class TQtFontDialogs : public TFontDialogs {
 public:
  bool Execute(TFontDialog& dialog) override;
};

// The installed font families that have a glyph for every printable
// Windows-1252 character, sorted. Computed once.
const QStringList& Windows1252FontFamilies();
bool CoversWindows1252(const QString& family);

// The dialog window itself, exposed so that it can be driven directly.
class TFontDialogForm : public QDialog {
  Q_OBJECT

 public:
  explicit TFontDialogForm(QWidget* parent = nullptr);

  void SetChoice(const QFont& font, const QColor& color);
  QFont ChosenFont() const;
  QColor ChosenColor() const;

  // Checks the typed name, style and size. When one does not exist, says why
  // in the dialog, puts the focus on it and returns false.
  bool ValidateChoice();

  // Pressed Apply with a valid choice.
  std::function<void()> OnApply;

  void accept() override;  // OK: refused while the choice is not valid

  QLineEdit *edtFont = nullptr, *edtStyle = nullptr, *edtSize = nullptr;
  QListWidget *lstFont = nullptr, *lstStyle = nullptr, *lstSize = nullptr;
  QCheckBox *chkStrikeout = nullptr, *chkUnderline = nullptr;
  QComboBox* cmbColor = nullptr;
  QLabel* lblSample = nullptr;
  QLabel* lblProblem = nullptr;  // why the last OK or Apply was refused
  QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnApply = nullptr;

 private:
  void Apply();
  void Refuse(QLineEdit* field, const QString& why);
  void UpdateSample();
  int SizeTyped(bool* ok) const;
};
