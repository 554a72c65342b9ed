/*
 * Builds and runs the part that spell-check dialogs share: fonts that shrink until a text fits its
 * place, labels and their language, the suggestion list and the accent buttons. MakeWordControls
 * has to run before the methods that use the edit, the list or the panel. Texts set while the
 * dialog is hidden are only marked for fitting, and showEvent fits them together. A suggestion
 * travels from the dictionary into the list, from a chosen row into the edit, and GetReplacement
 * hands the edit's text to the caller.
 */
#include "spell_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "accessible_names.h"
#include "dictionary_access.h"
#include "messages.h"
#include "screen.h"
#include "text_buffer.h"

namespace {

// Below this a text is no longer read at a glance; fitting stops there.
constexpr int kSmallestPixels = 6;

// A font sized in points reports -1 pixels, so its size is then taken from the font the system
// resolved.
int PixelSize(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// Gives an empty text for a control that is neither a label nor a button.
QString TextOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return QString();
}

// Those of `families` that are installed, or all when none is: a missing
// first face costs a search of the system's fallbacks, which would end at the
// first installed one of the others all the same.
QStringList Installed(const QStringList& families) {
  const QStringList installed = QFontDatabase::families();
  QStringList found;
  for (const QString& family : families)
    if (installed.contains(family, Qt::CaseInsensitive)) found << family;
  return found.isEmpty() ? families : found;
}

}  // namespace

// The font's own family stays first in the list, so an installed design face still wins. With only
// Liberation Sans installed, the list shrinks to that one entry.
QFont WithSimilarFallback(QFont font) {
  // The dialogs' places are measured for a narrow sans serif; where the
  // design's face is missing, Arial's metrics (Liberation Sans) keep the
  // labels inside their places, which the platform's default face (DejaVu
  // Sans, a fifth wider) would overrun.
  font.setFamilies(
      Installed({font.family(), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont SpellFormFont(int pixels, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return WithSimilarFallback(font);
}

// The form font is only stored here; it takes effect when SetDesignFont runs.
TAbsSpellDialog::TAbsSpellDialog(QWidget* owner, const TServices& services,
                                 const std::optional<QFont>& formFont)
    : QDialog(owner), FServices(services), FFormFont(formFont) {
  setModal(false);
}

// The design font goes first and the form font over it, so a font chosen by the user wins whenever
// the design is set.
void TAbsSpellDialog::SetDesignFont(const QFont& design) {
  setFont(design);
  if (FFormFont) SetFormFont(*FFormFont);
}

// The labels must be translated before the controls are named, because the list's spoken name is
// taken from its label's text.
void TAbsSpellDialog::SetLanguage(TLanguages value) {
  Language = value;
  ApplyLabels();
  NameControls();
}

void TAbsSpellDialog::NameControls() {
  for (const QLabel* label : findChildren<QLabel*>())
    if (label->buddy() == lstSuggest) lstSuggest->setAccessibleName(SpokenCaption(label->text()));
}

void TAbsSpellDialog::PaintNow() {
  // A window is painted only once it is mapped; until then a paint is dropped.
  const QPointer<TAbsSpellDialog> self(this);
  // The timer bounds the wait and also wakes it: WaitForMoreEvents sleeps until an event arrives,
  // so a window that is never mapped would otherwise block here. Handling events may delete the
  // dialog, hence self is tested before any member is touched.
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(ExposeTimeoutMs);
  while (self && isVisible() && !testAttribute(Qt::WA_Mapped) && deadline.isActive())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Work the controls left for later (a list lays out its new items on a
  // timer) is done first: the paint below shows only what is laid out.
  QCoreApplication::processEvents();
  if (self && isVisible()) repaint();
}

void TAbsSpellDialog::SetFormFont(const QFont& font) { setFont(WithSimilarFallback(font)); }

// A hidden dialog only notes that fitting is due, so several changes before it shows cost one pass
// over the controls.
void TAbsSpellDialog::FitTexts() {
  if (isVisible())
    FitAllNow();
  else
    FFitPending = true;
}

void TAbsSpellDialog::FitAllNow() {
  for (QLabel* label : findChildren<QLabel*>()) FitNow(label);
  for (QPushButton* button : findChildren<QPushButton*>()) FitNow(button);
}

void TAbsSpellDialog::showEvent(QShowEvent* event) {
  // Before the window is mapped: its first paint shows the fitted texts.
  if (FFitPending) {
    FFitPending = false;
    FitAllNow();
  }
  QDialog::showEvent(event);
}

// Remembers the right edge the label may reach, in its parent's coordinates. Later fits use this
// limit instead of the label's current width, so a label shrunk to a short text can grow again for
// a longer one.
void TAbsSpellDialog::SizeToText(QLabel* label, int right) {
  FTextRights.insert(label, right);
  FitText(label);
}

void TAbsSpellDialog::FitText(QWidget* control) {
  if (isVisible())
    FitNow(control);
  else
    FFitPending = true;
}

// The font a control has at its first fit is kept as its design font, and each fit starts from it.
// Without that, a text once shrunk would stay small after a shorter one replaced it.
void TAbsSpellDialog::FitNow(QWidget* control) {
  const QFont design = FDesignFonts.contains(control)
                           ? FDesignFonts.value(control)
                           : *FDesignFonts.insert(control, control->font());
  QFont font = design;
  if (!Fits(control, font)) {
    // Arial Narrow's metrics, from the same family as the fallback face.
    font.setFamilies(
        Installed({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")}));
    // The narrow face is tried at the design size first, then one pixel smaller each time. From 11
    // pixels it goes down to 6 at most and stops there even if the text still does not fit.
    for (int pixels = PixelSize(design); pixels > kSmallestPixels && !Fits(control, font);)
      font.setPixelSize(--pixels);
  }
  if (control->font() != font) control->setFont(font);
  if (FTextRights.contains(control)) {
    const QSize text = QFontMetrics(font).size(Qt::TextShowMnemonic, TextOf(control));
    // The label becomes as wide as its text but never passes its limit: at x 10 with right edge
    // 60, a text 80 wide gets 50.
    const int room = FTextRights.value(control) - control->x();
    control->resize(qMin(text.width(), room), control->height());
  }
}

// The control must be a label or a button, since anything else leaves the label pointer null
// below. Mnemonic ampersands are not counted as drawn characters.
bool TAbsSpellDialog::Fits(const QWidget* control, const QFont& font) const {
  const QFontMetrics metrics(font);
  const QString text = TextOf(control);
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    int room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    // The icon takes its width and 4 pixels more: a button 100 wide with margins of 3 and a
    // 16-pixel icon leaves 100 - 6 - 20 = 74 for the text.
    if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
    return metrics.size(Qt::TextShowMnemonic, text).width() <= room;
  }
  const auto* label = qobject_cast<const QLabel*>(control);
  const int room = FTextRights.contains(control) ? FTextRights.value(control) - control->x()
                                                 : label->contentsRect().width();
  if (!label->wordWrap()) return metrics.size(Qt::TextShowMnemonic, text).width() <= room;
  // The rectangle is made very tall so that all wrapped lines are measured. The width is tested
  // too, because a single word longer than the line cannot be wrapped and sticks out.
  const QRect lines = metrics.boundingRect(QRect(0, 0, room, 0xFFFF),
                                           Qt::TextWordWrap | Qt::TextShowMnemonic, text);
  return lines.width() <= room && lines.height() <= label->contentsRect().height();
}

// A button without its icon has more room, so its text is fitted again and may return to the
// design font.
void TAbsSpellDialog::RemoveGlyphs() {
  for (QPushButton* button : findChildren<QPushButton*>())
    if (!button->icon().isNull()) {
      button->setIcon(QIcon());
      FitText(button);
    }
}

void TAbsSpellDialog::SetStatusText(const QString& text) {
  lblFound->setText(text);
  FitText(lblFound);
}

void TAbsSpellDialog::SetReplacement(const QString& text) { edtWord->setText(text); }

QString TAbsSpellDialog::GetReplacement() const { return edtWord->text(); }

// Going by way of the button makes the edit lose and regain the focus even if it already had it,
// so in an active window it also emits Exit.
void TAbsSpellDialog::FocusReplacement() {
  btnReplace->setFocus();
  edtWord->setFocus();
}

void TAbsSpellDialog::ApplyLabels() {
  if (Language != lgEnglish) setWindowTitle(QString::fromUtf8(DialogCaptions[Language]));
}

void TAbsSpellDialog::EnableSkipButtons() {
  btnSkip->setEnabled(true);
  btnSkipAll->setEnabled(true);
}

void TAbsSpellDialog::DisableSkipButtons() {
  btnSkip->setEnabled(false);
  btnSkipAll->setEnabled(false);
}

void TAbsSpellDialog::ClearSuggestions() { lstSuggest->clear(); }

void TAbsSpellDialog::ShowSuggestions() {
  TScreen* screen = FServices.Screen;
  const Qt::CursorShape saved = screen ? screen->Cursor() : Qt::ArrowCursor;
  if (screen) screen->SetCursor(Qt::WaitCursor);
  // Lets pending events, such as repaints, be handled before the lookup occupies the thread.
  QCoreApplication::processEvents();
  Guarded([this] {
    // The lookup comes before the clearing, so if it throws, the previous suggestions stay in the
    // list.
    const QStringList list = DictionarySuggest(edtWord->text(), SuggestionCount);
    lstSuggest->clear();
    lstSuggest->addItems(list);
  });
  // Filling the list from code does not fire OnChange, so the first suggestion is copied to the
  // edit here. With no suggestions the edit keeps its word.
  if (lstSuggest->count() > 0) edtWord->setText(lstSuggest->item(0)->text());
  btnReplace->setFocus();
  if (screen) screen->SetCursor(saved);
}

void TAbsSpellDialog::lstSuggestChange() {
  if (QListWidgetItem* item = lstSuggest->currentItem()) edtWord->setText(item->text());
}

// Copies the current row again, since the edit may have been changed after the row was selected,
// and then acts as the Replace button.
void TAbsSpellDialog::lstSuggestDblClick() {
  lstSuggestChange();
  btnReplaceClick();
}

// Accepts only tool buttons lying directly on the accent panel. The letter goes in at the cursor
// and replaces any selected text.
void TAbsSpellDialog::AccentClick(QObject* sender) {
  auto* button = qobject_cast<QToolButton*>(sender);
  if (button == nullptr || button->parent() != pnlIcons) return;
  edtWord->insert(button->text().left(1));
}

// Runs on key release, when the edit already holds the typed character. Keys released with Shift,
// Ctrl or Alt held are ignored, as are those whose virtual-key code is not marked in WordChars;
// the A key looks up entry 65. An emptied edit just clears the list.
void TAbsSpellDialog::QuickSuggest(QKeyEvent* event) {
  if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return;
  if (!WordChars[static_cast<unsigned>(VirtualKeyCode(event)) % 256]) return;
  lstSuggest->clear();
  if (!edtWord->text().isEmpty())
    Guarded(
        [this] { lstSuggest->addItems(DictionaryCompleteWord(edtWord->text(), SuggestionCount)); });
}

void TAbsSpellDialog::closeEvent(QCloseEvent* event) {
  // The window frame closes by hiding, which the checker's wait takes as Close.
  event->accept();
  hide();
}

QLabel* TAbsSpellDialog::MakeLabel(QWidget* parent, const QString& text, const QRect& place,
                                   Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setAlignment(align);
  return label;
}

namespace {

// The style's standard picture, looked up when first drawn: the lookup (the
// icon theme's folders searched, a picture decoded) is paid only by a dialog
// that shows its glyphs, not by each one made.
class TStandardIconEngine : public QIconEngine {
 public:
  explicit TStandardIconEngine(QStyle::StandardPixmap which) : FWhich(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // The copy starts without a picture and looks it up itself when first needed.
  QIconEngine* clone() const override { return new TStandardIconEngine(FWhich); }
  // Answered without the lookup, so that Fits and RemoveGlyphs can ask whether a button has an
  // icon without loading the picture.
  bool isNull() override { return false; }

 private:
  // Looks the picture up once and keeps it; if the style has none, the icon stays null and the
  // next call asks again.
  const QIcon& Icon() {
    if (FIcon.isNull()) FIcon = QApplication::style()->standardIcon(FWhich);
    return FIcon;
  }

  const QStyle::StandardPixmap FWhich;
  QIcon FIcon;
};

}  // namespace

// The picture is a QStyle::StandardPixmap value passed as an int. A null handler leaves the click
// unconnected, for the caller to handle.
QPushButton* TAbsSpellDialog::MakeButton(QWidget* parent, const QString& text, const QRect& place,
                                         void (TAbsSpellDialog::*handler)(), int picture) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(place);
  button->setIcon(QIcon(new TStandardIconEngine(static_cast<QStyle::StandardPixmap>(picture))));
  if (handler) connect(button, &QPushButton::clicked, this, handler);
  return button;
}

void TAbsSpellDialog::MakeWordControls(QWidget* parent, const QRect& word, const QRect& list,
                                       int itemHeight, const QRect& panel,
                                       const std::array<int, 7>& accentLefts,
                                       const QSize& accentSize) {
  edtWord = new TEnterEdit(parent);
  edtWord->setGeometry(word);
  connect(edtWord, &TEnterEdit::KeyUp, this, &TAbsSpellDialog::QuickSuggest);

  lstSuggest = new TNewListBox(parent);
  lstSuggest->setGeometry(list);
  // Lets the view measure one row for all of them, which holds because SetItemHeight gives the
  // rows a single height.
  lstSuggest->setUniformItemSizes(true);
  lstSuggest->SetItemHeight(itemHeight);
  connect(lstSuggest, &TNewListBox::OnChange, this, &TAbsSpellDialog::lstSuggestChange);
  connect(lstSuggest, &TNewListBox::DblClick, this, &TAbsSpellDialog::lstSuggestDblClick);

  pnlIcons = new QFrame(parent);
  pnlIcons->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnlIcons->setLineWidth(2);
  pnlIcons->setGeometry(panel);
  static const char* const accents[] = {"á", "é", "í", "ó", "ú", "ñ", "Ñ"};
  QToolButton** buttons[] = {&btnA, &btnE, &btnI, &btnO, &btnU, &btnN, &btnN2};
  // One index ties together letter, left position and member: i = 5 puts ñ at accentLefts[5] and
  // stores the button in btnN.
  for (int i = 0; i < 7; ++i) {
    auto* button = new QToolButton(pnlIcons);
    button->setText(QString::fromUtf8(accents[i]));
    button->setGeometry(QRect(QPoint(accentLefts[i], 2), accentSize));
    button->setFocusPolicy(Qt::NoFocus);  // a speed button leaves the focus where it is
    connect(button, &QToolButton::clicked, this, [this, button] { AccentClick(button); });
    *buttons[i] = button;
  }
}

// Places the list from the panel's top, then moves it down by the panel's height if the Spanish
// accents are wanted, keeping its bottom edge. With the panel at y 100, 30 high, and listHeight
// 120, the list runs from 101 for 120 pixels, or from 131 for 90; both end at 221.
void TAbsSpellDialog::PlaceListBelowPanel(TAccentSet accents, QLabel* lblSuggestions,
                                          int listHeight, int labelDesignTop) {
  lstSuggest->setGeometry(lstSuggest->x(), pnlIcons->y() + 1, lstSuggest->width(), listHeight);
  pnlIcons->hide();
  // The label follows the panel from its design place, so writing the
  // accents again never moves it further.
  int labelTop = labelDesignTop;
  if (accents & AccentBit(acSpanish)) {
    pnlIcons->show();
    const int h = pnlIcons->height();
    lstSuggest->setGeometry(lstSuggest->x(), lstSuggest->y() + h, lstSuggest->width(),
                            lstSuggest->height() - h);
    labelTop += h;
  }
  lblSuggestions->move(lblSuggestions->x(), labelTop);
}
