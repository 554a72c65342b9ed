#include "window_icon.h"

QIcon WindowIcon() {
  // The sizes of KELVO_WINDOW_ICON_SIZES in CMakeLists.txt: Qt's X11 platform
  // draws a scalable icon at these for the window manager.
  QIcon icon;
  for (const int size : {16, 32, 64, 128})
    icon.addFile(QStringLiteral(":/window-icon/kelvo98-%1.png").arg(size), QSize(size, size));
  return icon;
}
