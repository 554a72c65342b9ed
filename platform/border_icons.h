#pragma once

#include <Qt>

// The window flags of a fixed dialog that asks the window manager for a title
// bar with the system menu and a close button, and for nothing else: no
// minimize or maximize button, no resizing.
constexpr Qt::WindowFlags CloseButtonOnly = Qt::Dialog | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                            Qt::WindowCloseButtonHint;
