#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine_fixture.h"

namespace {

struct TRun {
  int Status = -1;
  int Signal = 0;
  bool Hung = false;
  std::string Out, Err;
};

// kelvo98-spell with Args (an argument vector, no shell), fed and read through
// pipes. Every wait is bounded: a program that hangs is killed and the run
// reports it (Status -1, Hung).
class TSpellProcess {
 public:
  explicit TSpellProcess(const std::vector<std::string>& args) {
    const std::string program = std::string(std::getenv("KELVO_PROGRAM_DIR")) + "/kelvo98-spell";
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
    FPid = fork();
    if (FPid == 0) {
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
    FIn = in[1];
    FOut = out[0];
    FErr = err[0];
    // A program that ends without reading (no dictionary) must not end the test.
    signal(SIGPIPE, SIG_IGN);
  }

  // Inputs are small: they fit the pipe, so writing cannot block.
  void Send(const std::string& input) {
    const ssize_t written = write(FIn, input.data(), input.size());
    static_cast<void>(written);
  }

  // Waits until the program has printed something; false when it has not within the bound.
  bool AwaitOutput() {
    pollfd fd{FOut, POLLIN, 0};
    return poll(&fd, 1, kBoundMs) == 1;
  }

  // Closes the input and reads everything until the program ends.
  TRun Finish() {
    close(FIn);
    TRun run;
    std::vector<pollfd> open{{FOut, POLLIN, 0}, {FErr, POLLIN, 0}};
    while (!open.empty()) {
      if (poll(open.data(), open.size(), kBoundMs) <= 0) {
        run.Hung = true;
        kill(FPid, SIGKILL);
        break;
      }
      for (auto it = open.begin(); it != open.end();) {
        if (it->revents == 0) {
          ++it;
          continue;
        }
        char buffer[4096];
        const ssize_t n = read(it->fd, buffer, sizeof buffer);
        if (n > 0) {
          (it->fd == FOut ? run.Out : run.Err).append(buffer, static_cast<std::size_t>(n));
          ++it;
        } else {
          close(it->fd);
          it = open.erase(it);
        }
      }
    }
    int status = 0;
    waitpid(FPid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
  }

 private:
  static constexpr int kBoundMs = 20000;
  pid_t FPid = -1;
  int FIn = -1, FOut = -1, FErr = -1;
};

TRun RunSpell(const std::vector<std::string>& args, const std::string& input) {
  TSpellProcess spell(args);
  spell.Send(input);
  return spell.Finish();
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

TEST_F(SpellCommand, ADictionaryCutUnderARunningCheckKeepsAnswering) {
  const std::vector<std::string> words = RandomWords(5000);
  const std::string dct = MakeDictionary("CUT.DCT", words);
  ASSERT_GT(std::filesystem::file_size(dct), 8u * 4096);
  // Misspellings, whose suggestions walk the whole tree, until the answers are
  // on their way: the dictionary is open and in use.
  std::string before;
  for (const std::string& word : words) before += "x" + word + "\n";
  TSpellProcess spell({"-d", dct});
  spell.Send(before);
  ASSERT_TRUE(spell.AwaitOutput());
  std::filesystem::resize_file(dct, 0);
  spell.Send(words[0] + "\n" + words[4999] + "\n");
  const TRun run = spell.Finish();
  EXPECT_FALSE(run.Hung);
  EXPECT_EQ(run.Signal, 0);
  EXPECT_EQ(run.Status, 0);
  const std::string tail =
      run.Out.substr(run.Out.size() - std::min<std::size_t>(run.Out.size(), 64));
  EXPECT_TRUE(tail.size() >= 4 && tail.compare(tail.size() - 4, 4, "*\n*\n") == 0) << tail;
}

TEST_F(SpellCommand, AFifoOrFolderIsRefusedInEveryModeWithoutWaiting) {
  const std::string dct = MakeDictionary("T.DCT", {"cat", "dog"});
  const std::string fifo = PathOf("FIFO.DCT");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(PathOf("FOLDER.DCT"));
  const std::string folder = PathOf("FOLDER.DCT");
  const struct {
    const char* Name;
    std::vector<std::string> Args;
    std::string Refused;
  } cases[] = {
      {"fifo-dictionary", {"-d", fifo}, fifo},
      {"fifo-dictionary-completions", {"-c", "-d", fifo}, fifo},
      {"fifo-dictionary-list", {"-l", "-d", fifo}, fifo},
      {"folder-dictionary", {"-d", folder}, folder},
      {"fifo-user-list", {"-d", dct, "-u", fifo}, fifo},
      {"fifo-exclusions", {"-l", "-d", dct, "-x", fifo}, fifo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRun run = RunSpell(c.Args, "cat\n");
    EXPECT_FALSE(run.Hung);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "Not a file: " + c.Refused + "\n");
  }
}
