#include "window_icon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

QIcon WindowIcon() {
  // The sizes of KELVO_WINDOW_ICON_SIZES in CMakeLists.txt: Qt's X11 platform
  // draws a scalable icon at these for the window manager.
  QIcon icon;
  for (const int size : {16, 32, 64, 128}) {
    QFile file(QStringLiteral(":/window-icon/kelvo98-%1.rgba").arg(size));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != qsizetype(size) * size * 4) continue;
    const QImage picture(reinterpret_cast<const uchar*>(bytes.constData()), size, size,
                         QImage::Format_RGBA8888_Premultiplied);
    // fromImage copies the pixels out of `bytes`.
    icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}
