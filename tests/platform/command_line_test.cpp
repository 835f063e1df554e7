// The command line: declared options are read, everything else is left to
// the program and to Qt in its order.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace plat;

struct Arguments {
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {
    for (std::string& w : words_) pointers_.push_back(w.data());
    pointers_.push_back(nullptr);
    argc = static_cast<int>(words_.size());
  }
  char** argv() { return pointers_.data(); }
  std::vector<std::string> Left() const {
    std::vector<std::string> left;
    for (int i = 0; i < argc; ++i) left.emplace_back(pointers_[i]);
    return left;
  }
  int argc;

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclareCommandLineOption({"screen", "WxH", "screen size"});
    DeclareCommandLineOption({"dpi", "N", "density"});
    DeclareCommandLineOption({"export-ics", "FILE", "write the reminders as iCalendar"});
    DeclareCommandLineOption({"version", "", "print the version"});
  }
};

struct ReadCase {
  std::vector<std::string> words;
  std::vector<std::string> left;  // what the program and Qt get
  std::string screen, dpi, exportIcs;
  bool version;
};

TEST_F(CommandLineTest, ReadsDeclaredOptionsAndLeavesTheRest) {
  const ReadCase cases[] = {
      {{"prog"}, {"prog"}, "", "", "", false},
      {{"prog", "--screen", "320x240", "--dpi", "96"}, {"prog"}, "320x240", "96", "", false},
      {{"prog", "--dpi=131", "--screen=240X240"}, {"prog"}, "240X240", "131", "", false},
      // Qt's own options and undeclared ones stay, in order, values included.
      {{"prog", "-platform", "offscreen", "--export-ics", "a.ics", "--years", "3", "--version", "x"},
       {"prog", "-platform", "offscreen", "--years", "3", "x"}, "", "", "a.ics", true},
      // A single dash is not ours: Qt reads "-dpi"-like words itself.
      {{"prog", "-dpi", "96"}, {"prog", "-dpi", "96"}, "", "", "", false},
      // The last of a repeated option counts.
      {{"prog", "--dpi", "96", "--dpi", "192"}, {"prog"}, "", "192", "", false},
      // A value that looks like an option is still the value.
      {{"prog", "--export-ics", "--dpi"}, {"prog"}, "", "", "--dpi", false},
  };
  for (const ReadCase& c : cases) {
    Arguments args(c.words);
    std::string error;
    ASSERT_TRUE(ReadCommandLine(args.argc, args.argv(), &error)) << error;
    EXPECT_EQ(args.Left(), c.left) << c.words.size();
    EXPECT_EQ(args.argv()[args.argc], nullptr);
    EXPECT_EQ(CommandLineValue("screen"), c.screen);
    EXPECT_EQ(CommandLineValue("dpi"), c.dpi);
    EXPECT_EQ(CommandLineHas("export-ics"), !c.exportIcs.empty());
    EXPECT_EQ(CommandLineValue("export-ics"), c.exportIcs);
    EXPECT_EQ(CommandLineHas("version"), c.version);
    EXPECT_FALSE(CommandLineHas("years"));  // never declared
    EXPECT_EQ(CommandLineValue("years"), "");
  }
}

TEST_F(CommandLineTest, AMissingValueIsAnErrorAndLeavesTheArguments) {
  Arguments args({"prog", "--title", "--dpi"});
  std::string error;
  EXPECT_FALSE(ReadCommandLine(args.argc, args.argv(), &error));
  EXPECT_EQ(error, "Thiếu giá trị sau --dpi");
  EXPECT_EQ(args.Left(), (std::vector<std::string>{"prog", "--title", "--dpi"}));
}

// A command of options only refuses the first argument no option takes and
// never changes the caller's arguments.
TEST_F(CommandLineTest, AnOptionsOnlyCommandRefusesOtherArguments) {
  struct OnlyCase {
    std::vector<std::string> words;
    std::string error;  // empty: read
  };
  const OnlyCase cases[] = {
      {{"prog", "--export-ics", "a.ics", "--version"}, ""},
      {{"prog", "--export-ics", "a.ics", "extra", "--colour"}, "Tham số không hợp lệ: extra"},
      {{"prog", "--colour"}, "Tham số không hợp lệ: --colour"},
      {{"prog", "--dpi"}, "Thiếu giá trị sau --dpi"},
  };
  for (const OnlyCase& c : cases) {
    Arguments args(c.words);
    std::string error;
    EXPECT_EQ(ReadOptionsOnlyCommandLine(args.argc, args.argv(), &error), c.error.empty()) << c.words[1];
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(args.Left(), c.words);
  }
}

TEST_F(CommandLineTest, SynopsisListsTheDeclaredOptionsInOrder) {
  DeclareCommandLineOption({"dpi", "DPI", "density"});  // declared again: replaced in place
  EXPECT_EQ(CommandLineSynopsis(), "[--screen WxH] [--dpi DPI] [--export-ics FILE] [--version]");
}

}  // namespace
