/*
 * Each command that shows something goes through Open first, which leaves FViewer holding the
 * requested file or reports the failure and returns false. HELP_QUIT skips Open, so it never
 * creates a window and succeeds even when there is none. FLoadedFile records which file the viewer
 * holds, and closing the window keeps the viewer for reuse.
 */
#include "help_engine.h"

#include "help_viewer.h"
#include "messages.h"

TViewerHelpEngine::TViewerHelpEngine(TMessageBoxes& boxes) : FBoxes(boxes) {}

TViewerHelpEngine::~TViewerHelpEngine() = default;

bool TViewerHelpEngine::HelpCommand(const QString& helpFile, int command, int /*data*/) {
  switch (command) {
    case HELP_QUIT:
      if (FViewer) FViewer->close();
      return true;
    case HELP_CONTENTS:
      if (!Open(helpFile)) return false;
      FViewer->ShowContents();
      return true;
    case HELP_HELPONHELP:
      if (!Open(helpFile)) return false;
      FViewer->ShowTopic(QString::fromLatin1(THelpFile::UsingHelpTopic));
      return true;
    case HELP_PARTIALKEY:
      if (!Open(helpFile)) return false;
      FViewer->ShowIndex();
      return true;
    default:
      return false;
  }
}

bool TViewerHelpEngine::Open(const QString& helpFile) {
  // An open window keeps its file and its history; a closed one re-reads the
  // file, which may have changed in the meantime.
  if (FViewer && FViewer->isVisible() && FLoadedFile == helpFile) return true;
  try {
    // Loading comes before the viewer is touched: when it throws, an open window keeps its old
    // file and FLoadedFile still matches it.
    THelpFile help = THelpFile::Load(helpFile);
    if (!FViewer) FViewer = std::make_unique<THelpViewer>();
    FViewer->SetHelpFile(std::move(help));
    FLoadedFile = helpFile;
    return true;
  } catch (const THelpFileError& e) {
    FBoxes.MessageDlg(QStringLiteral("Unable to open the help file %1: %2.")
                          .arg(helpFile, QString::fromStdString(e.what())),
                      mtError, mbOK);
    return false;
  }
}
