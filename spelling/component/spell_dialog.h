#pragma once

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QString>
#include <array>
#include <exception>
#include <optional>

#include "messages.h"
#include "services.h"
#include "spell_controls.h"
#include "spell_texts.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

// What the user chose in a spell-check dialog (the dialog's Action).
enum TSpellAction {
  saNone = 0,
  saClose = 2,
  saReplace = 20,
  saAdd = 21,
  saSkip = 22,
  saSkipAll = 23,
  saReplaceAll = 24,
};

// The contract between the spell checker and its dialog. The dialog shows one
// word at a time and tells the checker the user's choice only by setting
// Action; it never changes the text being checked. It asks SpellDictionary
// for suggestions and completions itself. A non-modal form owned by the
// checker's owner; closing (Esc presses Close) only hides it.
//
// The controls every style has live here with their shared handlers; each
// style places them, adds its own and overrides where it differs.
class TAbsSpellDialog : public QDialog {
  Q_OBJECT

 public:
  // The services' Screen shows the busy cursor while suggestions are made and
  // their Boxes report a dictionary read error of a handler; both may be null.
  // A form font given here replaces the design's font before the controls are
  // made (see SetDesignFont).
  TAbsSpellDialog(QWidget* owner, const TServices& services,
                  const std::optional<QFont>& formFont = std::nullopt);

  quint8 SuggestionCount = 10;
  TLanguages Language = lgEnglish;
  int Action = saNone;
  int HelpContext = 0;

  void SetLanguage(TLanguages value);
  // Puts what the controls hold on the screen before returning: waits (handling
  // events, at most ExposeTimeoutMs) until the window system has mapped a
  // window just shown, then paints the whole form at once. A hidden dialog,
  // or one the window system keeps unmapped, is left to paint when it can.
  void PaintNow();
  static constexpr int ExposeTimeoutMs = 1000;
  // The form's font (the checker's), for the edits and the list: labels and
  // buttons keep their designed fonts. A missing face falls back to one of
  // its width, not to the platform's wider default.
  void SetFormFont(const QFont& font);

  // Every bitmap button of the form loses its picture.
  virtual void RemoveGlyphs();
  virtual void SetStatusText(const QString& text);
  virtual void SetBadWord(const QString& text) = 0;
  virtual void SetReplacement(const QString& text);
  virtual QString GetReplacement() const;
  virtual void FocusReplacement();
  // Base: the caption becomes DialogCaptions[Language] unless English.
  virtual void ApplyLabels();
  virtual void EnableSkipButtons();
  virtual void DisableSkipButtons();
  virtual void ShowAccentIcons(TAccentSet accents) = 0;
  virtual void ClearSuggestions();
  virtual void ShowSuggestions();

  // Event handlers.
  void btnReplaceClick() { Action = saReplace; }
  void btnAddClick() { Action = saAdd; }
  void btnSkipClick() { Action = saSkip; }
  void btnSkipAllClick() { Action = saSkipAll; }
  void btnReplaceAllClick() { Action = saReplaceAll; }
  void btnCloseClick() { Action = saClose; }
  void btnSuggestClick() { ShowSuggestions(); }
  void lstSuggestChange();
  void lstSuggestDblClick();
  void AccentClick(QObject* sender);
  void QuickSuggest(QKeyEvent* event);

  QLabel* lblFound = nullptr;
  TEnterEdit* edtWord = nullptr;
  TNewListBox* lstSuggest = nullptr;
  QFrame* pnlIcons = nullptr;
  QToolButton *btnA = nullptr, *btnE = nullptr, *btnI = nullptr, *btnO = nullptr, *btnU = nullptr,
              *btnN = nullptr, *btnN2 = nullptr;
  QPushButton *btnReplace = nullptr, *btnAdd = nullptr, *btnSkip = nullptr, *btnSkipAll = nullptr,
              *btnSuggest = nullptr, *btnClose = nullptr;

 signals:
  // MS Word style's Help button, with a help context other than 0.
  void HelpRequested(int context);

 protected:
  // Esc and the window frame press Close.
  void reject() override { btnCloseClick(); }
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // The form's design font, followed at once by the form font given at
  // construction, if any: the controls made after it are measured in their
  // final font only. (An edit lays out its text as it is made; a font engine
  // for a face and size costs as much as a control.)
  void SetDesignFont(const QFont& design);

  // A label; `pixelHeight` is the font's height in pixels, 0 for the form's.
  QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
  // Names the controls that show no caption of their own after what the form
  // shows for them, in the label language: the suggestion list takes its
  // label's text. Called once the form is made and whenever the labels change.
  virtual void NameControls();

  // A bitmap button: a push button with a picture, clicked into `handler`.
  QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& place,
                          void (TAbsSpellDialog::*handler)(), int picture);
  // edtWord, lstSuggest and the accent panel with its seven buttons.
  void MakeWordControls(QWidget* parent, const QRect& word, const QRect& list, int itemHeight,
                        const QRect& panel, const std::array<int, 7>& accentLefts,
                        const QSize& accentSize);
  // The WordPerfect and MS Word layout of ShowAccentIcons.
  void PlaceListBelowPanel(TAccentSet accents, QLabel* lblSuggestions, int listHeight,
                           int labelDesignTop);

  // Every label and button shows its whole text: in its designed font where
  // that fits its place, else in a narrow face of the same size, else in that
  // face as large as fits. The designed font is the one a control has at its
  // first fit. A label made to wrap (wordWrap) may use its height for lines.
  // A hidden form is fitted when it is next shown: measuring its faces costs
  // more than the rest of its making, and the first form is made at start-up.
  void FitTexts();
  void FitText(QWidget* control);
  // `label` is as wide as its text, which runs at most to `right` (form
  // coordinates); a longer text is fitted into that room.
  void SizeToText(QLabel* label, int right);

  // Runs a handler's dictionary work; an engine error is shown in an error box.
  template <class F>
  void Guarded(F work) {
    try {
      work();
    } catch (const std::exception& e) {
      if (FServices.Boxes)
        FServices.Boxes->MessageDlg(QString::fromStdString(e.what()), mtError, mbOK);
    }
  }

  TServices FServices;

 private:
  bool Fits(const QWidget* control, const QFont& font) const;
  void FitNow(QWidget* control);
  void FitAllNow();

  bool FFitPending = false;
  std::optional<QFont> FFormFont;

  QHash<const QWidget*, QFont> FDesignFonts;
  QHash<const QWidget*, int> FTextRights;  // labels sized to their text
};

// The form font "MS Sans Serif", bold unless told otherwise, `pixels` high.
QFont SpellFormFont(int pixels, bool bold = true);
// `font` with faces of MS Sans Serif's width behind its own family, for where
// that family is missing.
QFont WithSimilarFallback(QFont font);
