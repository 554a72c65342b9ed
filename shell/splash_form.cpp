#include "splash_form.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "fixed_form.h"

namespace {

constexpr int kBorder = 1;
// How long showing waits for the window system to map the form.
constexpr int kExposeWaitMs = 1000;

}  // namespace

// A splash window: window managers give it no buttons (a dialog keeps at
// least close and minimize under openbox) and no frame, so it draws its own
// single border around the 292 x 78 client area.
TSplash98::TSplash98(const QString& applicationTitle, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
  setWindowTitle(applicationTitle);
  setObjectName(QStringLiteral("Splash98"));
  setFixedSize(292 + 2 * kBorder, 78 + 2 * kBorder);

  auto* border = new QFrame(this);
  border->setFrameStyle(QFrame::Box | QFrame::Plain);
  border->setLineWidth(kBorder);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(border);

  auto* picture = new QLabel(border);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setFixedSize(32, 32);

  auto* label = new QLabel(QStringLiteral("Loading large file,  please wait..."), border);
  label->setObjectName(QStringLiteral("Label1"));
  label->setAlignment(Qt::AlignCenter);

  auto* layout = new QHBoxLayout(border);
  layout->addWidget(picture);
  layout->addWidget(label, 1);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.center() - rect().center());
  }
}

void TSplash98::setVisible(bool visible) {
  // The picture is the program's icon, whose pictures are already made (no
  // icon theme is searched while the user waits); it and the form's fit to
  // the desktop's font are done only for a splash that shows: most starts
  // never show it.
  if (visible) {
    auto* picture = findChild<QLabel*>(QStringLiteral("Image1"));
    if (picture && picture->pixmap().isNull()) {
      picture->setPixmap(windowIcon().pixmap(32, 32));
      const QPoint centre = geometry().center();
      FitFixedForm(*this);
      move(centre - rect().center());
    }
  }
  QDialog::setVisible(visible);
  if (!visible) return;
  // Painting waits for the window system's expose, asleep until an event
  // comes (a deadline wakes it at the latest); user input stays queued for
  // the main window, which is not shown yet.
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(kExposeWaitMs);
  while (windowHandle() && !windowHandle()->isExposed() && deadline.isActive())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
  repaint();
}
