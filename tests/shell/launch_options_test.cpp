/*
 * Feeds argument lists, without the program's own name, to the launch parser and checks the show
 * command, the files and the error text that come back. It then builds the usage text from made-up
 * folders and looks for the paths a user would need. The tests share no state: each table row is
 * parsed afresh, and the usage text depends on the values handed in.
 */
#include "launch_options.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchOptions, ShowCommandsAndFilesFromTheCommandLine) {
  const struct {
    const char* Name;
    QStringList Arguments;
    // 1 when no size option is given, 2 for --minimized and 3 for --maximized, whether the option
    // stands before or after a file.
    int Show;
    QStringList Files;
  } cases[] = {
      {"nothing", {}, 1, {}},
      {"file", {"plan.txt"}, 1, {"plan.txt"}},
      {"minimized", {"--minimized", "a"}, 2, {"a"}},
      {"maximized-after-file", {"a", "--maximized"}, 3, {"a"}},
      {"dash-dash-ends-options", {"--", "--minimized"}, 1, {"--minimized"}},
      {"leading-dash-file-after-dash-dash", {"--", "-notes.txt"}, 1, {"-notes.txt"}},
      // Qt's own options are left to Qt, with their values.
      {"qt-options",
       {"-style", "fusion", "-platform=xcb", "--display", ":3", "-reverse", "a", "--minimized"},
       2,
       {"a"}},
      {"qt-option-names-a-file-after-dash-dash", {"--", "-reverse"}, 1, {"-reverse"}},
  };
  // In the qt-options row `fusion` and `:3` are taken as the values of the options before them. So
  // `a` is the one file left, and the --minimized at the end still gives 2.
  for (const auto& c : cases) {
    const TLaunchOptions options = ParseLaunchOptions(c.Arguments);
    EXPECT_EQ(options.ShowCommand, c.Show) << c.Name;
    EXPECT_EQ(options.Files, c.Files) << c.Name;
    EXPECT_TRUE(options.Error.isEmpty()) << c.Name;
  }
}

TEST(LaunchOptions, HelpVersionAndUnknownOptions) {
  EXPECT_TRUE(ParseLaunchOptions({"--help"}).ShowHelp);
  EXPECT_TRUE(ParseLaunchOptions({"--version"}).ShowVersion);
  EXPECT_FALSE(ParseLaunchOptions({"--bogus"}).Error.isEmpty());
  // A flag of Qt's given a value is none of Qt's.
  EXPECT_FALSE(ParseLaunchOptions({"-reverse=1"}).Error.isEmpty());
}

TEST(LaunchOptions, UsageSaysWhereEachFileIs) {
  TProgramFiles files;
  // Both folders end in a slash, and the usage text is expected to show them in that same form on
  // lines indented by two spaces.
  files.ExeFolder = "/usr/lib/kelvo98/";
  files.DataFolder = "/home/ann/.local/share/kelvo98/";
  const QString usage = LaunchUsage(files, "/home/ann/.config/kelvo98/HKEY_CURRENT_USER.reg");
  EXPECT_TRUE(usage.startsWith("Usage: kelvo98 [--minimized | --maximized] [--] [FILE]\n"));
  for (const char* expected : {"  /home/ann/.local/share/kelvo98/\n", "Kelvo98.txt", "USERDCT*.DCT",
                               "  /home/ann/.config/kelvo98/HKEY_CURRENT_USER.reg\n",
                               "  /usr/lib/kelvo98/\n", "KELVO98.HLP"})
    EXPECT_TRUE(usage.contains(expected)) << expected;
}

}  // namespace
