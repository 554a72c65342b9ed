#pragma once

#include <gtest/gtest.h>

#include "key_presses.h"
#include "main_window.h"
#include "main_window_fixture.h"

// A main window for the print commands: untitled, holding a given text, and
// driven by its shortcuts as the keyboard would.
class TPrintWindowTest : public TMainWindowTest {
 protected:
  // An untitled editor holding `text`, with no box of its start-up left over.
  TMainKelvo98& StartWith(const QString& text) {
    TMainKelvo98& w = StartUntitledWith(text);
    Boxes.Clear();
    return w;
  }

  void Press(TMainKelvo98& w, QKeyCombination key) {
    PressKey(w.Memo(), key.key(), key.keyboardModifiers());
  }
};
