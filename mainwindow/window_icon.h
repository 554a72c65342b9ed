#pragma once

#include <QIcon>

// The program's icon, as pictures drawn from data/kelvo98.svg by the build at
// the sizes the X11 platform gives the window manager.
QIcon WindowIcon();
