#include "data/command_line.h"

#include <gtest/gtest.h>

namespace litdex {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLine, ReadsOptionsAndPlainArguments) {
  // After -- everything is plain, even --help. --open as the last word is allowed and leaves the
  // name empty, unlike --open= in the next test.
  struct Case {
    Words words;
    std::string open, keywords;
    Words plain;
    bool help, version;
  } cases[] = {
      {{}, "", "", {}, false, false},
      {{"BOOKS.LXF", "more"}, "", "", {"BOOKS.LXF", "more"}, false, false},
      {{"--open", "a/b.lxf"}, "a/b.lxf", "", {}, false, false},
      {{"--open"}, "", "", {}, false, false},  // from the desktop's menu, without a file
      {{"--open", "B.LXF", "--keywords=k.KWL"}, "B.LXF", "k.KWL", {}, false, false},
      {{"x", "--open=b.Lxf", "y"}, "b.Lxf", "", {"x", "y"}, false, false},
      {{"-h"}, "", "", {}, true, false},
      {{"--version", "--help"}, "", "", {}, true, true},
      {{"--", "--help", "-"}, "", "", {"--help", "-"}, false, false},
  };
  for (const Case& c : cases) {
    const ProgramArguments parsed = ParseProgramArguments(c.words);
    SCOPED_TRACE(testing::PrintToString(c.words));
    EXPECT_TRUE(parsed.Valid());
    EXPECT_EQ(parsed.open, c.open);
    EXPECT_EQ(parsed.keywords, c.keywords);
    EXPECT_EQ(parsed.plain, c.plain);
    EXPECT_EQ(parsed.help, c.help);
    EXPECT_EQ(parsed.version, c.version);
  }
}

TEST(CommandLine, UsageErrorsAreNamedAndHelpIsStillSeen) {
  struct Case {
    Words words;
    std::string error;
  } cases[] = {
      {{"-x", "--open="}, "--open needs a file name"},
      {{"--open="}, "--open needs a file name"},
      {{"--open", "notes.txt"}, "--open needs a file name ending in .lxf: notes.txt"},
      {{"--open", "dir/.lxf"}, "--open needs a file name ending in .lxf: dir/.lxf"},
      {{"--keywords", "b.lxf"}, "--keywords needs a file name ending in .kwl: b.lxf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseProgramArguments(c.words).error, c.error);
  }
  // The window system's own options are set aside with their values, before it has taken them
  // out; any other option is unknown, a usage error before a window system is started.
  const ProgramArguments qt = ParseProgramArguments(
      {"-platform", "offscreen", "--x", "--style=fusion", "-reverse", "--help", "mylib.lxf"});
  EXPECT_EQ(qt.toolkit, (Words{"-platform", "offscreen", "--style=fusion", "-reverse"}));
  EXPECT_EQ(qt.unknown, Words{"--x"});
  EXPECT_EQ(qt.plain, Words{"mylib.lxf"});
  EXPECT_TRUE(qt.help);
  EXPECT_EQ(qt.error, "");
  EXPECT_FALSE(qt.Valid());
  EXPECT_EQ(ParseProgramArguments({"-reverse=1"}).unknown, Words{"-reverse=1"});
}

// The desktop entry starts "litdex --desktop --open %f"; its names are of the directory the
// program was started in, and stay so once it works in another.
TEST(CommandLine, TheDesktopsNamesAreAnchoredToWhereItStarted) {
  struct Case {
    Words words;
    Words anchored;
  } cases[] = {
      {{"--desktop", "--open"}, {}},
      {{"--desktop", "--open", "b.lxf"}, {"--open", "/home/u/b.lxf"}},
      {{"--open=/d/b.lxf", "--desktop", "--keywords", "k/w.kwl"},
       {"--open", "/d/b.lxf", "--keywords", "/home/u/k/w.kwl"}},
      {{"--desktop", "B.LXF", "x"}, {"--", "/home/u/B.LXF", "/home/u/x"}},
      {{"--desktop", "--", "-B.LXF"}, {"--", "/home/u/-B.LXF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    const ProgramArguments parsed = ParseProgramArguments(c.words);
    EXPECT_TRUE(parsed.Valid());
    EXPECT_TRUE(parsed.desktop);
    EXPECT_EQ(AnchoredArguments(parsed, "/home/u/"), c.anchored);
  }
  EXPECT_FALSE(ParseProgramArguments({"--open", "b.lxf"}).desktop);
}

}  // namespace
}  // namespace litdex
