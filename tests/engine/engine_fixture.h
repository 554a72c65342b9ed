/*
 * Gives the engine tests a folder of their own, with helpers that put dictionaries and plain files
 * into it and read them back byte for byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dct_builder.h"
#include "dictionary.h"
#include "random_words.h"

// A private temporary folder with dictionaries made by our own builder.
class TEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // Two random numbers in the name keep test processes running side by side out of each other's
    // folders.
    Folder = std::filesystem::temp_directory_path() /
             ("kelvo-engine-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(Folder);
  }
  // The dictionary goes first, because its destructor may still save user words into the folder. A
  // failed removal is ignored through the error code.
  void TearDown() override {
    SpellDictionary.reset();
    std::error_code ec;
    std::filesystem::remove_all(Folder, ec);
  }

  std::string PathOf(const std::string& name) const { return (Folder / name).string(); }

  // Builds NAME from Words (UTF-8) and returns its path.
  std::string MakeDictionary(const std::string& name, const std::vector<std::string>& words,
                             TBuildOptions options = {}) {
    WriteFileBytes(PathOf(name), BuildDictionary(words, options));
    return PathOf(name);
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    // Binary mode keeps line endings and NULs as given.
    std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
    return PathOf(name);
  }

  std::string ReadFile(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path Folder;
};
