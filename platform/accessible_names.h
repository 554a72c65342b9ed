#pragma once

#include <QString>

// What a screen reader says for a caption: its text without the '&' that
// marks the mnemonic letter ("&&" stays one '&'). Qt says a label's text so
// for the control it is the buddy of, but not for a list, which has no name
// unless it is given one.
QString SpokenCaption(const QString& caption);
