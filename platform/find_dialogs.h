#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Options of the find and replace dialogs. The match-case and whole-word bits
// follow the check boxes; frFindNext, frReplace and frReplaceAll tell which
// button raised the last event (exactly one of them is set after a press).
enum TFindOption : unsigned {
  frMatchCase = 1u << 0,
  frWholeWord = 1u << 1,
  frFindNext = 1u << 2,
  frReplace = 1u << 3,
  frReplaceAll = 1u << 4,
};
using TFindOptions = unsigned;

// The modeless find dialog: Find what, Match whole word only, Match case,
// Find Next and Cancel. There is no direction choice: searches run downwards.
// The dialog only reports what the user asked for (OnFind); the owner searches.
// Owned by its Qt parent; Cancel and the close button only hide it.
class TFindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFindDialog(QWidget* parent = nullptr);

  QString FindText() const;
  void SetFindText(const QString& text);
  // Sets the check boxes from frMatchCase and frWholeWord.
  void SetOptions(TFindOptions options);
  TFindOptions Options() const;

  // Shows the dialog without blocking, brings it to the front and selects the
  // search text. Returns at once.
  void Execute();
  void CloseDialog() { hide(); }

  // Find Next was pressed.
  std::function<void()> OnFind;

  QLineEdit* edtFindWhat = nullptr;
  QCheckBox* chkWholeWord = nullptr;
  QCheckBox* chkMatchCase = nullptr;
  QPushButton* btnFindNext = nullptr;
  QPushButton* btnCancel = nullptr;
  // The replace dialog's own controls; null in the find dialog.
  QLineEdit* edtReplaceWith = nullptr;
  QPushButton* btnReplace = nullptr;
  QPushButton* btnReplaceAll = nullptr;

 protected:
  TFindDialog(QWidget* parent, bool withReplace);

 private:
  void Press(TFindOption button);
  // Find Next, Replace and Replace All need a search text.
  void UpdateButtons();

  TFindOptions FButton = frFindNext;
};

// The modeless replace dialog: the find dialog's fields with Replace with,
// Replace and Replace All. Find Next raises OnFind; Replace and Replace All
// raise OnReplace, Replace All with frReplaceAll in Options().
class TReplaceDialog : public TFindDialog {
  Q_OBJECT

 public:
  explicit TReplaceDialog(QWidget* parent = nullptr);

  QString ReplaceText() const;
  void SetReplaceText(const QString& text);

  std::function<void()> OnReplace;
};
