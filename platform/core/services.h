#pragma once

class TMessageBoxes;
class TClock;
class TScreen;
class TLauncher;
class TApplication;
class TFontDialogs;
class TColorDialogs;
class THelpEngine;
class TFileDialogs;
class TPrinter;
class TPrintDialogs;

// The platform services a form relies on, handed to it when it is created.
// The program entry fills this with the Qt implementations; tests fill it with
// doubles that record and answer. Nothing here is owned.
struct TServices {
  TApplication* Application = nullptr;
  TMessageBoxes* Boxes = nullptr;
  TClock* Clock = nullptr;
  TScreen* Screen = nullptr;
  TLauncher* Launcher = nullptr;
  TFontDialogs* FontDialogs = nullptr;
  TColorDialogs* ColorDialogs = nullptr;
  THelpEngine* Help = nullptr;
  TFileDialogs* FileDialogs = nullptr;
  TPrinter* Printer = nullptr;
  TPrintDialogs* PrintDialogs = nullptr;
};
