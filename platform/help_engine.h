#pragma once

#include <QString>
#include <memory>

class TMessageBoxes;
class THelpViewer;

// The help engine's commands, with the numbers the editor sends.
enum THelpCommand {
  HELP_QUIT = 2,           // close the help window
  HELP_CONTENTS = 3,       // show the contents
  HELP_HELPONHELP = 4,     // show how to use help
  HELP_PARTIALKEY = 0x105  // show the keyword index, ready for typing
};

// Shows a help file on request.
class THelpEngine {
 public:
  virtual ~THelpEngine() = default;
  // Carries out `command` for `helpFile`; `data` is unused by these commands
  // (0). Returns false when the command could not be carried out (the user
  // has then been told why) or is unknown.
  virtual bool HelpCommand(const QString& helpFile, int command, int data) = 0;
};

// The help engine of the editor: one help viewer window of our own, created
// on first need and re-reading the file each time it is opened from closed.
// A missing or damaged file is reported through `boxes` as an error box
// naming the file and the reason; nothing is shown then.
class TViewerHelpEngine : public THelpEngine {
 public:
  explicit TViewerHelpEngine(TMessageBoxes& boxes);
  ~TViewerHelpEngine() override;

  bool HelpCommand(const QString& helpFile, int command, int data) override;

  // The window, null until a command first opened it.
  THelpViewer* Viewer() const { return FViewer.get(); }

 private:
  bool Open(const QString& helpFile);

  TMessageBoxes& FBoxes;
  std::unique_ptr<THelpViewer> FViewer;
  QString FLoadedFile;
};
