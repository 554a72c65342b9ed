// How a user word list is written: through a temporary file that replaces it
// whole, keeping the list's permissions, and clearing what a killed write left.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "word_lists.h"

namespace fs = std::filesystem;

namespace {

class TWordListFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = fs::temp_directory_path() / ("kelvo-word-lists-" + std::to_string(::getpid()));
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
    FOldUmask = ::umask(022);
  }
  void TearDown() override {
    ::umask(FOldUmask);
    fs::remove_all(FFolder);
  }

  std::string PathOf(const std::string& name) const { return (FFolder / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }

  fs::path FFolder;
  mode_t FOldUmask = 022;
};

using WordListFiles = TWordListFilesTest;

TEST_F(WordListFiles, ARewrittenListKeepsItsModeAndANewOneFollowsTheUmask) {
  const struct {
    const char* Name;
    mode_t Before;  // 0: no list yet
    mode_t Umask;
    mode_t After;
  } cases[] = {{"private", 0600, 022, 0600},
               {"group", 0640, 022, 0640},
               {"new", 0, 027, 0640},
               {"new-private-umask", 0, 077, 0600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string list = PathOf(c.Name);
    if (c.Before) {
      Write(list, "old\r\n");
      ASSERT_EQ(::chmod(list.c_str(), c.Before), 0);
    }
    ::umask(c.Umask);
    WriteWordLines(list, {"alpha", "bravo"});
    EXPECT_EQ(Read(list), "alpha\r\nbravo\r\n");
    EXPECT_EQ(ModeOf(list), c.After) << std::oct << ModeOf(list);
  }
}

TEST_F(WordListFiles, WhatAKilledWriteLeftIsClearedNotWrittenThrough) {
  const std::string list = PathOf("USERDCTE.DCT");
  const std::string other = PathOf("other.txt");
  Write(list, "old\r\n");
  Write(other, "someone else's file\n");
  // A killed write's leftover, standing as a link to another file.
  fs::create_symlink(other, list + ".~tmp");
  WriteWordLines(list, {"kilo"});
  EXPECT_EQ(Read(list), "kilo\r\n");
  EXPECT_FALSE(fs::is_symlink(list));
  EXPECT_EQ(Read(other), "someone else's file\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(list + ".~tmp")));

  // A half-written leftover that only its owner may read.
  Write(list + ".~tmp", "half a li");
  ASSERT_EQ(::chmod((list + ".~tmp").c_str(), 0400), 0);
  WriteWordLines(list, {"lima"});
  EXPECT_EQ(Read(list), "lima\r\n");
  EXPECT_FALSE(fs::exists(list + ".~tmp"));

  // A link at the list's own name is replaced by the list.
  fs::remove(list);
  fs::create_symlink(other, list);
  WriteWordLines(list, {"mike"});
  EXPECT_FALSE(fs::is_symlink(list));
  EXPECT_EQ(Read(list), "mike\r\n");
  EXPECT_EQ(Read(other), "someone else's file\n");
}

}  // namespace
