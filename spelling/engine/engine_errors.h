#pragma once

#include <stdexcept>
#include <string>

// The errors the spelling engine raises. Each carries nothing but its message
// (what()), which callers show to the user as it stands.

// A dictionary file whose header or node structure is damaged: "Dictionary Corrupt.".
class TEDictionaryCorrupt : public std::runtime_error {
 public:
  TEDictionaryCorrupt() : std::runtime_error("Dictionary Corrupt.") {}
};

// A second TDictionary while one exists: "Multiple Dictionaries not supported.".
class TEDictionaryInUse : public std::runtime_error {
 public:
  TEDictionaryInUse() : std::runtime_error("Multiple Dictionaries not supported.") {}
};

// A file that should be opened does not exist (for a .DCT file the message is
// "Dictionary not found : " followed by the path).
class TEFOpenError : public std::runtime_error {
 public:
  explicit TEFOpenError(const std::string& message) : std::runtime_error(message) {}
};

// Opening, seeking or reading failed, or a file ended early; the message names
// the system's reason and the path.
class TEInOutError : public std::runtime_error {
 public:
  explicit TEInOutError(const std::string& message) : std::runtime_error(message) {}
};

// A file could not be created or written; the message names the reason and the path.
class TEFCreateError : public std::runtime_error {
 public:
  explicit TEFCreateError(const std::string& message) : std::runtime_error(message) {}
};
