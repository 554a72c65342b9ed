/*
 * The thread asks for the format list only to load the plugins; repeated Waits return at once.
 */
#include "image_formats_preload.h"

#include <QImageReader>

TImageFormatsPreload::TImageFormatsPreload()
    : FThread([] { QImageReader::supportedImageFormats(); }) {}

TImageFormatsPreload::~TImageFormatsPreload() { Wait(); }

void TImageFormatsPreload::Wait() {
  if (FThread.joinable()) FThread.join();
}
