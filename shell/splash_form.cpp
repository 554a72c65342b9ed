#include "splash_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>

TSplash98::TSplash98(const QString& applicationTitle, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(applicationTitle);
  setObjectName(QStringLiteral("Splash98"));
  setFixedSize(292, 78);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setFixedSize(32, 32);
  picture->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));

  auto* label = new QLabel(QStringLiteral("Loading large file,  please wait..."), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setAlignment(Qt::AlignCenter);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(picture);
  layout->addWidget(label, 1);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.center() - rect().center());
  }
}
