/*
 * Lets the user choose a font, its style, size, effects and colour, from the families that can
 * draw all of Windows-1252. The three line edits hold the choice, and the lists beside them only
 * help to fill them. SetChoice fills the form, a change to a field redraws the sample through
 * UpdateSample, and ChosenFont and ChosenColor read the result back. OK and Apply both pass
 * ValidateChoice first. TQtFontDialogs::Execute carries the values between the caller's
 * TFontDialog and the form.
 */
#include "font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRawFont>
#include <QVBoxLayout>

#include "accessible_names.h"
#include "code_pages.h"

namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 1638;

struct TStyle {
  const char* Name;
  bool Bold, Italic;
};
// The order counts: the rows of lstStyle are filled from this table, and ChosenFont uses the row
// number as an index into it. All four pairs of bold and italic are present, so SetChoice finds a
// style for whatever font it gets.
constexpr TStyle kStyles[] = {{"Regular", false, false},
                              {"Italic", false, true},
                              {"Bold", true, false},
                              {"Bold Italic", true, true}};

// Rgb is 0xRRGGBB without an alpha part; QColor ignores alpha when built from a QRgb, so the
// colours come out opaque.
struct TNamedColor {
  const char* Name;
  QRgb Rgb;
};
// The sixteen colours of the effects section.
constexpr TNamedColor kColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF}};

// Only the sizes on offer; others can be typed.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QIcon Swatch(const QColor& color) {
  QPixmap pixmap(24, 12);
  pixmap.fill(color);
  return QIcon(pixmap);
}

// Selects the first item that starts with the typed text, as the user types.
void FollowTyping(QLineEdit* edit, QListWidget* list) {
  // textEdited fires for typing alone, so text written into the field by the list does not start
  // another search.
  QObject::connect(edit, &QLineEdit::textEdited, list, [list](const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
      if (list->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
        // Without the blocker the list would write its entry back while the user types: "1" in the
        // size field selects 10 and would at once become "10", leaving no way to type 14.
        const QSignalBlocker block(list);
        list->setCurrentRow(i);
        list->scrollToItem(list->item(i));
        return;
      }
    }
    list->clearSelection();
  });
  // The other direction: a row picked in the list fills the field. An empty text, as when no row
  // is current, leaves the field alone.
  QObject::connect(list, &QListWidget::currentTextChanged, edit, [edit](const QString& text) {
    if (!text.isEmpty()) edit->setText(text);
  });
}

// The family the system draws `family` with: itself when installed, the
// family it is substituted by (fontconfig maps Arial to Liberation Sans), or
// empty when the name would only fall back to the default font.
QString DrawnFamily(const QString& family) {
  const QString name = family.trimmed();
  if (name.isEmpty()) return {};
  if (QFontDatabase::hasFamily(name)) return name;
  const QString drawn = QFontInfo(QFont(name)).family();
  // A made-up name yields the family the system falls back to; it is looked up once and kept.
  static const QString fallback =
      QFontInfo(QFont(QStringLiteral("Kelvo98 no such font family"))).family();
  // A name whose proper substitute is the fallback family itself cannot be told from an unknown
  // one, and counts as unknown.
  return drawn == fallback ? QString() : drawn;
}

// The exact entry of `list` for `text`, compared without letter case, or null.
QListWidgetItem* Entry(QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().compare(text.trimmed(), Qt::CaseInsensitive) == 0)
      return list->item(i);
  return nullptr;
}

// The font list's entry for a typed family, or for the family substituted for it.
QListWidgetItem* FontEntry(QListWidget* list, const QString& text) {
  // The typed name comes first, so a family on the list is never exchanged for its substitute. The
  // substitute has to be on the list as well, or the result is null.
  if (auto* item = Entry(list, text)) return item;
  const QString drawn = DrawnFamily(text);
  return drawn.isEmpty() ? nullptr : Entry(list, drawn);
}

// The field is set last and in any case, so a value without an entry still shows: size 13 appears
// in the field though the list does not offer it.
void SelectEntry(QLineEdit* edit, QListWidget* list, const QString& text) {
  if (auto* item = Entry(list, text)) {
    list->setCurrentItem(item);
    list->scrollToItem(item);
  }
  edit->setText(text);
}

}  // namespace

bool CoversWindows1252(const QString& family) {
  if (!QFontDatabase::hasFamily(family)) return false;  // else a fallback would be judged
  // A raw font answers for its own glyphs only, while a QFont would borrow missing ones from other
  // fonts.
  const QRawFont raw = QRawFont::fromFont(QFont(family));
  if (!raw.isValid()) return false;
  // The control test looks at the code point and not the byte, so the printable characters that
  // Windows-1252 keeps in 0x80 to 0x9F are checked too: byte 0x80 is the euro sign, U+20AC.
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const char32_t ch = Cp1252ToUnicode(static_cast<std::uint8_t>(byte));
    if (ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) continue;  // controls: nothing to draw
    if (!raw.supportsCharacter(static_cast<uint>(ch))) return false;
  }
  return true;
}

// Opening the families one by one takes time, so the list is built at the first call and kept; a
// font installed later does not appear in it. QFontDatabase needs the application object to exist
// by then.
const QStringList& Windows1252FontFamilies() {
  static const QStringList families = [] {
    QStringList result;
    for (const QString& family : QFontDatabase::families())
      if (!QFontDatabase::isPrivateFamily(family) && CoversWindows1252(family)) result << family;
    result.sort(Qt::CaseInsensitive);
    return result;
  }();
  return families;
}

TFontDialogForm::TFontDialogForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Font"));

  edtFont = new QLineEdit(this);
  edtStyle = new QLineEdit(this);
  edtSize = new QLineEdit(this);
  // Wider than kMinSize to kMaxSize on purpose of use: a size such as 2000 can be typed, and
  // ValidateChoice then explains the limits.
  edtSize->setValidator(new QIntValidator(0, 9999, edtSize));
  lstFont = new QListWidget(this);
  lstFont->addItems(Windows1252FontFamilies());
  lstStyle = new QListWidget(this);
  for (const auto& style : kStyles) lstStyle->addItem(tr(style.Name));
  lstSize = new QListWidget(this);
  for (int size : kSizes) lstSize->addItem(QString::number(size));
  FollowTyping(edtFont, lstFont);
  FollowTyping(edtStyle, lstStyle);
  FollowTyping(edtSize, lstSize);

  auto* grid = new QGridLayout;
  const struct {
    const char* Label;
    QLineEdit* Edit;
    QListWidget* List;
  } columns[] = {{"&Font:", edtFont, lstFont},
                 {"Font st&yle:", edtStyle, lstStyle},
                 {"&Size:", edtSize, lstSize}};
  for (int c = 0; c < 3; ++c) {
    auto* label = new QLabel(tr(columns[c].Label), this);
    label->setBuddy(columns[c].Edit);
    // The label's buddy is the line edit, so the list would have no name for a screen reader.
    columns[c].List->setAccessibleName(SpokenCaption(label->text()));
    grid->addWidget(label, 0, c);
    grid->addWidget(columns[c].Edit, 1, c);
    grid->addWidget(columns[c].List, 2, c);
  }
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 1);

  auto* effects = new QGroupBox(tr("Effects"), this);
  chkStrikeout = new QCheckBox(tr("Stri&keout"), effects);
  chkUnderline = new QCheckBox(tr("&Underline"), effects);
  cmbColor = new QComboBox(effects);
  // The colour travels as the item's data, from which ChosenColor reads it; the name is for
  // display only.
  for (const auto& color : kColors)
    cmbColor->addItem(Swatch(color.Rgb), tr(color.Name), QColor(color.Rgb));
  auto* colorLabel = new QLabel(tr("&Color:"), effects);
  colorLabel->setBuddy(cmbColor);
  auto* effectsLayout = new QVBoxLayout(effects);
  effectsLayout->addWidget(chkStrikeout);
  effectsLayout->addWidget(chkUnderline);
  effectsLayout->addWidget(colorLabel);
  effectsLayout->addWidget(cmbColor);

  auto* sample = new QGroupBox(tr("Sample"), this);
  lblSample = new QLabel(QStringLiteral("AaBbYyZz"), sample);
  lblSample->setAlignment(Qt::AlignCenter);
  lblSample->setMinimumSize(160, 60);
  lblSample->setAutoFillBackground(true);
  auto* sampleLayout = new QVBoxLayout(sample);
  sampleLayout->addWidget(lblSample);

  auto* lower = new QHBoxLayout;
  lower->addWidget(effects);
  lower->addWidget(sample, 1);

  // Hidden, it takes no room in the layout until Refuse shows it.
  lblProblem = new QLabel(this);
  lblProblem->setWordWrap(true);
  lblProblem->setStyleSheet(QStringLiteral("color: #a00000"));
  lblProblem->hide();

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(QDialogButtonBox::Ok);
  btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
  btnApply = buttons->addButton(QDialogButtonBox::Apply);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &TFontDialogForm::accept);
  connect(btnCancel, &QPushButton::clicked, this, &TFontDialogForm::reject);
  connect(btnApply, &QPushButton::clicked, this, &TFontDialogForm::Apply);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(lower);
  layout->addWidget(lblProblem);
  layout->addWidget(buttons);

  // Connected after the controls are built and filled, because UpdateSample reads all of them. The
  // colour box makes its first item current while it is being filled, which would call it too
  // early.
  for (auto* edit : {edtFont, edtStyle, edtSize})
    connect(edit, &QLineEdit::textChanged, this, &TFontDialogForm::UpdateSample);
  for (auto* check : {chkStrikeout, chkUnderline})
    connect(check, &QCheckBox::toggled, this, &TFontDialogForm::UpdateSample);
  connect(cmbColor, &QComboBox::currentIndexChanged, this, &TFontDialogForm::UpdateSample);
}

// Fills the form from a font and a colour. A family that is neither listed nor substituted by a
// listed one is shown under its own name, and ValidateChoice will refuse it.
void TFontDialogForm::SetChoice(const QFont& font, const QColor& color) {
  // A substituted family is shown as the family the text is drawn with.
  const QListWidgetItem* family = FontEntry(lstFont, font.family());
  SelectEntry(edtFont, lstFont, family ? family->text() : font.family());
  for (const auto& style : kStyles)
    if (style.Bold == font.bold() && style.Italic == font.italic())
      SelectEntry(edtStyle, lstStyle, tr(style.Name));
  const int points = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
  SelectEntry(edtSize, lstSize, QString::number(points));
  chkStrikeout->setChecked(font.strikeOut());
  chkUnderline->setChecked(font.underline());
  // Rebuilding the colour from its RGB value drops alpha and other colour models, so it compares
  // equal to an item made the same way. A colour outside the table is added as "Custom": the first
  // one gets index 16, after the sixteen named ones.
  int index = cmbColor->findData(QColor(color.rgb()));
  if (index < 0) {
    cmbColor->addItem(Swatch(color), tr("Custom"), QColor(color.rgb()));
    index = cmbColor->count() - 1;
  }
  cmbColor->setCurrentIndex(index);
  // The signals redraw the sample only where a value changed; this call covers the case where none
  // did.
  UpdateSample();
}

// `ok` must not be null. It is set for 1 to 1638 and cleared for 0, 1639 or an empty field; the
// returned size counts only when it is set.
int TFontDialogForm::SizeTyped(bool* ok) const {
  const int size = edtSize->text().trimmed().toInt(ok);
  if (*ok && (size < kMinSize || size > kMaxSize)) *ok = false;
  return size;
}

// Also runs on half-typed fields, for the sample, so it does not fail: an unknown family is passed
// on as typed, a bad size leaves the default size, and an unknown style leaves the font's weight
// and slant as they are. After a successful ValidateChoice none of these gaps remains.
QFont TFontDialogForm::ChosenFont() const {
  const auto* family = FontEntry(lstFont, edtFont->text());
  QFont font(family ? family->text() : edtFont->text().trimmed());
  bool sizeOk = false;
  const int size = SizeTyped(&sizeOk);
  if (sizeOk) font.setPointSize(size);
  if (auto* style = Entry(lstStyle, edtStyle->text())) {
    const auto& s = kStyles[lstStyle->row(style)];
    font.setBold(s.Bold);
    font.setItalic(s.Italic);
  }
  font.setStrikeOut(chkStrikeout->isChecked());
  font.setUnderline(chkUnderline->isChecked());
  return font;
}

QColor TFontDialogForm::ChosenColor() const { return cmbColor->currentData().value<QColor>(); }

// Checks family, style and size in that order and reports the first problem only. Success also
// hides the message left by an earlier refusal.
bool TFontDialogForm::ValidateChoice() {
  bool sizeOk = false;
  SizeTyped(&sizeOk);
  if (!FontEntry(lstFont, edtFont->text()))
    Refuse(edtFont, tr("There is no font with that name.\nChoose a font from the list of fonts."));
  else if (!Entry(lstStyle, edtStyle->text()))
    Refuse(edtStyle,
           tr("There is no style of this font by that name.\nChoose a style from the list of "
              "styles."));
  else if (!sizeOk)
    Refuse(edtSize, tr("Size must be between %1 and %2 points.").arg(kMinSize).arg(kMaxSize));
  else {
    lblProblem->hide();
    return true;
  }
  return false;
}

void TFontDialogForm::Refuse(QLineEdit* field, const QString& why) {
  lblProblem->setText(why);
  lblProblem->show();
  field->setFocus();
  field->selectAll();
}

// Overrides the slot that OK is connected to, so the dialog closes only on a valid choice. Cancel
// goes to reject and is not checked.
void TFontDialogForm::accept() {
  if (ValidateChoice()) QDialog::accept();
}

void TFontDialogForm::Apply() {
  if (ValidateChoice() && OnApply) OnApply();
}

// Changes a copy of the label's palette and sets it back, so the other colours stay. WindowText is
// the role a label draws its text in.
void TFontDialogForm::UpdateSample() {
  lblSample->setFont(ChosenFont());
  QPalette palette = lblSample->palette();
  palette.setColor(QPalette::WindowText, ChosenColor());
  lblSample->setPalette(palette);
}

// Apply writes the choice into `dialog` at once and then calls the caller's own OnApply. If the
// user applies and then cancels, the result is false but `dialog` keeps the applied values.
bool TQtFontDialogs::Execute(TFontDialog& dialog) {
  TFontDialogForm form;
  form.SetChoice(dialog.Font, dialog.Color);
  form.OnApply = [&] {
    dialog.Font = form.ChosenFont();
    dialog.Color = form.ChosenColor();
    if (dialog.OnApply) dialog.OnApply();
  };
  if (form.exec() != QDialog::Accepted) return false;
  dialog.Font = form.ChosenFont();
  dialog.Color = form.ChosenColor();
  return true;
}
