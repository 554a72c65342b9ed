#pragma once

#include <cstddef>
#include <string>

// The bytes of a file the engine only reads (a dictionary, a word list), taken
// whole so that nothing read later depends on the file staying as it was.
//
// Only a regular file (links followed) is read. Anything else - a folder, a
// FIFO, a device, a socket - is refused before it is opened for reading, and
// the open itself never waits, so a FIFO put in the file's place meanwhile is
// refused too: TEInOutError "Not a file: " + FileName. Nothing of that name:
// TEFOpenError "Cannot open FILENAME: reason". Any other failure to open or
// read: TEInOutError with the system's reason and the path. At most MaxBytes
// are read; the rest of a longer file is left unread.
std::string ReadRegularFile(const std::string& FileName, std::size_t MaxBytes = std::string::npos);
