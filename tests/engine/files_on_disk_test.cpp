// What stands at a dictionary's or word list's name, and what happens to the
// file once it is open: an open dictionary never depends on the file again, and
// what is not a regular file is refused at once, never waited on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dct_builder.h"
#include "dictionary.h"
#include "engine_errors.h"
#include "engine_fixture.h"
#include "without_waiting.h"

namespace fs = std::filesystem;

namespace {

// Runs `open`, which is to fail at once with TEInOutError `message`, never
// waiting on the FIFO `fifo`.
void ExpectRefusedAtOnce(const std::function<void()>& open, const std::string& fifo,
                         const std::string& message) {
  // Each outcome is turned into a text, so one comparison covers them all: a successful open gives
  // \"opened\", another exception gives its own text. An empty optional equals no string, so a run
  // without a result fails as well.
  const std::optional<std::string> refused = WithoutWaitingOn(fifo, [&] {
    try {
      open();
    } catch (const TEInOutError& e) {
      return std::string(e.what());
    } catch (const std::exception& e) {
      return "wrong error: " + std::string(e.what());
    }
    return std::string("opened");
  });
  EXPECT_EQ(refused, message);
}

class TFilesOnDiskTest : public TEngineTest {
 protected:
  // The old dictionary must be gone before the new one is made. Assigning straight from
  // make_unique would construct the second while the first still lives, which raises
  // TEDictionaryInUse.
  TDictionary& Fresh() {
    SpellDictionary.reset();
    SpellDictionary = std::make_unique<TDictionary>();
    return *SpellDictionary;
  }
};

using FilesOnDisk = TFilesOnDiskTest;

}  // namespace

TEST_F(FilesOnDisk, AnOpenDictionaryKeepsAnsweringWhenItsFileIsCutOrRewritten) {
  const std::vector<std::string> words = RandomWords(5000);
  const std::vector<std::uint8_t> other = BuildDictionary({"zebra", "yak"});
  // Each change hits the file by its path while the dictionary is open. They differ in what a
  // reader going back to the file would meet: an early end, zeros at the old size, other valid
  // contents, or no name at all.
  const struct {
    const char* Name;
    std::function<void(const std::string&)> Change;
  } cases[] = {
      {"cut-to-nothing", [](const std::string& path) { fs::resize_file(path, 0); }},
      {"cut-to-half",
       [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
      {"zeroed-in-place",
       [](const std::string& path) {
         const std::string zeros(fs::file_size(path), '\0');
         // Opening for both reading and writing does not truncate, so the size stays and only the
         // contents change.
         std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out) << zeros;
       }},
      {"rewritten-in-place",
       [&other](const std::string& path) {
         std::ofstream(path, std::ios::binary | std::ios::trunc)
             .write(reinterpret_cast<const char*>(other.data()),
                    static_cast<std::streamsize>(other.size()));
       }},
      {"removed", [](const std::string& path) { fs::remove(path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Built anew in each round, since the round before has spoilt the file.
    const std::string path = MakeDictionary("CHANGED.DCT", words);
    TDictionary& dictionary = Fresh();
    ASSERT_TRUE(dictionary.OpenDictionary(path));
    // Over a hundred blocks, so that answers resting on a few blocks held in memory would not get
    // through the loop over all words.
    ASSERT_GT(fs::file_size(path), 100 * DCTBlockSize);
    const std::string misspelt = "q" + words[1234];
    // Answers taken before the change are the expected values after it. They must not be empty, or
    // two failed searches would compare equal.
    const std::vector<std::string> suggested = dictionary.Suggest(misspelt, 10);
    const std::vector<std::string> completed = dictionary.CompleteWord("zz", 5);
    ASSERT_FALSE(suggested.empty());
    ASSERT_FALSE(completed.empty());
    c.Change(path);
    for (const std::string& word : words) ASSERT_TRUE(dictionary.IsValidWord(word)) << word;
    // \"zebra\" is in the file written by the rewriting case; finding it would mean that the new
    // contents had leaked in.
    EXPECT_FALSE(dictionary.IsValidWord("zebra"));
    EXPECT_EQ(dictionary.Suggest(misspelt, 10), suggested);
    EXPECT_EQ(dictionary.CompleteWord("zz", 5), completed);
  }
}

TEST_F(FilesOnDisk, ADictionaryCutBeforeItIsOpenedIsCorrupt) {
  const std::string path = MakeDictionary("CUT.DCT", RandomWords(5000));
  // Half the file still has its full header and signature, so what gives the damage away is the
  // nodes that are gone. It is noticed on opening and not at some later lookup.
  fs::resize_file(path, fs::file_size(path) / 2);
  EXPECT_THROW(Fresh().OpenDictionary(path), TEDictionaryCorrupt);
}

TEST_F(FilesOnDisk, TheBuilderReplacesADictionaryWholeAndNeverWritesIntoTheOldFile) {
  const std::string path = MakeDictionary("IN-USE.DCT", RandomWords(5000));
  const std::string before = ReadFile("IN-USE.DCT");
  // Permissions unlike the usual ones for a new file, to show below that the replacement takes
  // over those of the old file.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // A reader that opened the old file goes on reading all of it.
  const int reader = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  const std::vector<std::uint8_t> image = BuildDictionary({"zebra", "yak"});
  WriteFileBytes(path, image);
  // One byte more than the old file holds, so the count returned by pread proves its exact length
  // and would also show growth.
  std::string old(before.size() + 1, '\0');
  EXPECT_EQ(::pread(reader, &old[0], old.size(), 0), static_cast<ssize_t>(before.size()));
  ::close(reader);
  EXPECT_EQ(old.substr(0, before.size()), before);

  EXPECT_EQ(ReadFile("IN-USE.DCT"), std::string(image.begin(), image.end()));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The folder must list just the dictionary: a helper file left by the replacement would appear
  // here as a second name.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"IN-USE.DCT"});

  // A write that cannot be made leaves nothing behind.
  EXPECT_THROW(WriteFileBytes(PathOf("missing/NEW.DCT"), image), std::runtime_error);
  EXPECT_FALSE(fs::exists(PathOf("missing")));
}

// Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero can be read
// without end, so the kind of file has to be checked before any reading. The link shows that its
// target is what counts, while the message names the path as the caller gave it.
TEST_F(FilesOnDisk, WhatIsNoRegularFileIsRefusedAtOnce) {
  const std::string dct = MakeDictionary("WORDS.DCT", {"cat", "dog"});
  const std::string fifo = PathOf("FIFO");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(PathOf("FOLDER"));
  const std::string folder = PathOf("FOLDER");
  fs::create_symlink(fifo, PathOf("LINK"));
  const std::string link = PathOf("LINK");

  const struct {
    const char* Name;
    std::string Path;
    std::function<void(const std::string&)> Open;
  } cases[] = {
      {"fifo-dictionary", fifo, [this](const std::string& p) { Fresh().OpenDictionary(p); }},
      {"link-to-fifo-dictionary", link,
       [this](const std::string& p) { Fresh().OpenDictionary(p); }},
      {"folder-dictionary", folder, [this](const std::string& p) { Fresh().OpenDictionary(p); }},
      {"device-dictionary", "/dev/zero",
       [this](const std::string& p) { Fresh().OpenDictionary(p); }},
      {"fifo-user-list", fifo,
       [&](const std::string& p) {
         // A valid dictionary is opened first, so the refusal expected afterwards can only come
         // from the list.
         Fresh().OpenDictionary(dct);
         SpellDictionary->OpenUserDictionary(p);
       }},
      {"folder-user-list", folder,
       [&](const std::string& p) {
         Fresh().OpenDictionary(dct);
         SpellDictionary->OpenUserDictionary(p);
       }},
      {"fifo-exclusion-list", fifo,
       [&](const std::string& p) {
         Fresh().OpenDictionary(dct);
         SpellDictionary->OpenExclusionList(p);
       }},
      {"fifo-read-as-word-lines", fifo, [](const std::string& p) { ReadWordLines(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectRefusedAtOnce([&] { c.Open(c.Path); }, fifo, "Not a file: " + c.Path);
  }
}

TEST_F(FilesOnDisk, AUserListThatBecameAFifoIsNotReplacedAtSave) {
  const std::string dct = MakeDictionary("WORDS.DCT", {"cat", "dog"});
  TDictionary& dictionary = Fresh();
  ASSERT_TRUE(dictionary.OpenDictionary(dct));
  // False because no file is there yet, but the name is remembered. That leaves room to put a FIFO
  // at it before the save.
  ASSERT_FALSE(dictionary.OpenUserDictionary(PathOf("USER.DCT")));
  ASSERT_TRUE(dictionary.AddWord("kelvo"));
  ASSERT_EQ(::mkfifo(PathOf("USER.DCT").c_str(), 0600), 0);
  ExpectRefusedAtOnce([&] { dictionary.SaveUserDictionary(); }, PathOf("USER.DCT"),
                      "Not a file: " + PathOf("USER.DCT"));
  // Writing a new file and renaming it over the name would succeed without ever blocking, so the
  // test also makes sure that the FIFO is still there.
  EXPECT_TRUE(fs::is_fifo(PathOf("USER.DCT")));
  EXPECT_TRUE(dictionary.UserWordsModified);
}
