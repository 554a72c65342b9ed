/*
 * Builds the about box from fixed pixel positions, then adjusts it to the screen and to the
 * desktop's font. The constructor creates the controls and ends with FormCreate, which centres
 * them, fills in the version and places the window; the font fitting waits for the first
 * showEvent. CentreControls serves both stages, since it works from the current widths.
 */
#include "about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "fixed_form.h"
#include "screen.h"

namespace {

QLabel* CentredLabel(const QString& text, QWidget* parent, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

TAbtKelvo98::TAbtKelvo98(const TScreen& screen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(329, 221);

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(9, 10, 310, 147);

  PgmTitle = CentredLabel(QStringLiteral("Kelvo98"), Panel1, {15, 12, 280, 36});
  QFont titleFont(QStringLiteral("Arial"));
  titleFont.setPixelSize(30);
  titleFont.setBold(true);
  PgmTitle->setFont(titleFont);

  Version = CentredLabel(QString(), Panel1, {15, 53, 280, 16});
  QFont versionFont = Version->font();
  versionFont.setBold(true);
  Version->setFont(versionFont);

  Label1 = CentredLabel(QStringLiteral("A notepad and plain-text editor by Ostrel"), Panel1,
                        {15, 76, 280, 17});
  Label2 = CentredLabel(QStringLiteral("made for large files and quick notes,"), Panel1,
                        {15, 95, 280, 17});
  Label3 =
      CentredLabel(QStringLiteral("now at home on the Linux desktop."), Panel1, {15, 113, 280, 17});

  OKButton = new QPushButton(QStringLiteral("&OK"), this);
  OKButton->setGeometry(120, 177, 90, 30);
  OKButton->setDefault(true);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, &TAbtKelvo98::accept);

  // Last, because FormCreate moves and fills controls that must exist by then.
  FormCreate(screen);
}

bool TAbtKelvo98::IsSmallScreen(const TScreen& screen) {
  // Both sides must be small: 640 x 480 counts, 800 x 500 does not.
  return screen.Width() < 750 && screen.Height() < 550;
}

void TAbtKelvo98::FormCreate(const TScreen& screen) {
  // On a small screen the title goes up from y 12 to 7; CentreControls keeps that, as it changes x
  // alone.
  if (IsSmallScreen(screen)) PgmTitle->move(PgmTitle->x(), PgmTitle->y() - 5);
  CentreControls();
  Version->setText(QStringLiteral("Windows 95/NT Version ") + QLatin1String(VersionNumber));
  move((screen.Width() - width()) / 2, (screen.Height() - height()) / 2);
}

void TAbtKelvo98::CentreControls() {
  // (329 - 310) / 2 is 9 in whole numbers, and the added 1 puts the panel at x 10.
  Panel1->move((width() - Panel1->width()) / 2 + 1, Panel1->y());
  PgmTitle->move((Panel1->width() - PgmTitle->width()) / 2, PgmTitle->y());
  OKButton->move((width() - OKButton->width()) / 2, OKButton->y());
}

void TAbtKelvo98::showEvent(QShowEvent* event) {
  // Fitted to the desktop's font when first shown, not at every start of the
  // editor; a box that grows stays centred where it was.
  if (!FFitted) {
    FFitted = true;
    // Taken before the fitting, because the centre of the old geometry is where a resized box has
    // to go back to.
    const QRect before = geometry();
    FitFixedForm(*this);
    if (size() != before.size()) {
      CentreControls();
      move(before.center() - rect().center());
    }
  }
  QDialog::showEvent(event);
}
