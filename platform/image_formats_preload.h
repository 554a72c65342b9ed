#pragma once

#include <thread>

// Loads Qt's image-format plugins on a thread of its own. Qt loads every one
// of them the first time a program reads a picture or asks the clipboard what
// it holds, and the editor does both while its window is made: the thread
// does that work beside the window's. The destructor waits for the thread.
class TImageFormatsPreload {
 public:
  TImageFormatsPreload();
  ~TImageFormatsPreload();
  TImageFormatsPreload(const TImageFormatsPreload&) = delete;
  TImageFormatsPreload& operator=(const TImageFormatsPreload&) = delete;

  // Waits until the plugins are loaded.
  void Wait();

 private:
  std::thread FThread;
};
