#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine_fixture.h"

namespace {

struct TRun {
  int Status = -1;
  std::string Out, Err;
};

// Runs kelvo98-spell with Args (an argument vector, no shell) and Input on its
// standard input.
TRun RunSpell(const std::vector<std::string>& args, const std::string& input) {
  const std::string program = std::string(std::getenv("KELVO_PROGRAM_DIR")) + "/kelvo98-spell";
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Inputs are small: they fit the pipe, so writing all first cannot block. A
  // program that ends without reading (no dictionary) must not end the test.
  signal(SIGPIPE, SIG_IGN);
  const ssize_t written = write(in[1], input.data(), input.size());
  static_cast<void>(written);
  close(in[1]);
  TRun run;
  const auto drain = [](int fd, std::string& text) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
  };
  drain(out[0], run.Out);
  drain(err[0], run.Err);
  int status = 0;
  waitpid(pid, &status, 0);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class TSpellCommandTest : public TEngineTest {};

using SpellCommand = TSpellCommandTest;

}  // namespace

TEST_F(SpellCommand, PrintsStarForValidWordsAndSuggestionsForOthers) {
  TBuildOptions keep;
  keep.KeepInputOrder = true;
  const std::string dct = MakeDictionary(
      "T.DCT", {"the", "then", "there", "they", "their", "tea", "caf\xC3\xA9"}, keep);
  const TRun run = RunSpell({"-d", dct}, "the\nThier\n\ncaf\xC3\xA9\r\nxq\n");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "*\n& Thier 5: There, They, Their, The, Tea\n\n*\n& xq 0:\n");
  EXPECT_EQ(RunSpell({"-d", dct, "-n", "2"}, "thier\n").Out, "& thier 2: there, they\n");
  EXPECT_EQ(RunSpell({"-d", dct, "-c"}, "The\nca\n").Out,
            "& The 4: Then, There, They, Their\n& ca 1: caf\xC3\xA9\n");
}

TEST_F(SpellCommand, UserListAndExclusionsAreHonoured) {
  const std::string dct = MakeDictionary("T.DCT", {"cat", "dog"});
  WriteFile("user.txt", "kelvo\r\n");
  WriteFile("exclude.txt", "dog\n");
  const TRun run = RunSpell({"-d", dct, "-u", PathOf("user.txt"), "-x", PathOf("exclude.txt")},
                            "kelvo\ndog\ncat\n");
  EXPECT_EQ(run.Out, "*\n& dog 1: dog\n*\n");    // suggestions do not consult the exclusions
  EXPECT_EQ(ReadFile("user.txt"), "kelvo\r\n");  // read, never written
}

TEST_F(SpellCommand, MissingOrCorruptDictionaryExitsWithStatusTwo) {
  TRun run = RunSpell({"-d", PathOf("NONE.DCT")}, "cat\n");
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "Dictionary not found : " + PathOf("NONE.DCT") + "\n");

  run = RunSpell({"-d", WriteFile("BAD.DCT", std::string(200, 'x'))}, "cat\n");
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "Dictionary Corrupt.\n");

  // A valid header over nodes that point outside the file, or a file cut in
  // half: refused at open, in every mode, before anything is printed.
  std::vector<std::string> words{"cat", "cats", "dog", "dogs"};
  for (char c = 'a'; c <= 'z'; ++c) words.push_back(std::string{c, 'o', 'n', 'e', c});
  const std::vector<std::uint8_t> image = BuildDictionary(words);
  std::string outside(image.begin(), image.end());
  outside[DCTHeaderSize + 2] |= 0x3F;  // the first node's ChildIndex far beyond the end
  const std::string cut(image.begin(), image.begin() + static_cast<long>(image.size() / 2));
  for (const std::string& bad : {WriteFile("OUT.DCT", outside), WriteFile("CUT.DCT", cut)})
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{}, std::vector<std::string>{"-c"},
          std::vector<std::string>{"-l"}}) {
      std::vector<std::string> args = mode;
      args.insert(args.end(), {"-d", bad});
      run = RunSpell(args, "cat dgo\n");
      EXPECT_EQ(run.Status, 2) << bad << " " << mode.size();
      EXPECT_EQ(run.Out, "");
      EXPECT_EQ(run.Err, "Dictionary Corrupt.\n");
    }

  EXPECT_EQ(RunSpell({"-n", "3"}, "").Status, 64);
}
