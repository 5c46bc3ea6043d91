// litdex-cli keywords and index: the same list and the same index bytes as the program makes.

#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "data/io.h"
#include "data/messages.h"
#include "keywords/keyword_list.h"
#include "keywords/keyword_records.h"
#include "support/temp_dir.h"

namespace litdex::cli {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

class KeywordsCliTest : public ::testing::Test {
 protected:
  // Cancer and cancer count as one keyword, so three are used and two are unique. "Cellular
  // growth" is no keyword, but the index searches it too. The record with the higher number comes
  // first in the file, which lets the tests tell sorted numbers from file order.
  void SetUp() override {
    testing::WriteKeywordDatafile(dir.File("b.lxf"), {{"Zeta", "12", {"Cancer"}, "Cellular growth"},
                                                      {"Alpha", "7", {"cancer", "Tumour"}}});
  }
  void TearDown() override { io::ClearFaults(); }
  TempDir dir;
};

TEST_F(KeywordsCliTest, KeywordsWritesTheListAndReportsOnStandardError) {
  const CliRun r = Cli({"keywords", dir.File("b.lxf"), dir.File("made.kwl")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  // 2 of 3 is 66.7 percent, which is reported as 67.
  EXPECT_EQ(r.err,
            "litdex-cli: Keyword list is saved. Of 3 keywords total used in the datafile, 2 "
            "unique keywords are stored. This is an efficiency rate of 67%\n");
  // The stored keywords are in lower case and sorted, with one on each line.
  EXPECT_EQ(ReadBytes(dir.File("made.kwl")), "cancer\r\ntumour\r\n");
  // An existing list is replaced only when asked.
  const CliRun again = Cli({"keywords", dir.File("b.lxf"), dir.File("made.kwl")});
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("use --force"), std::string::npos);
  // Other content goes in first. Without it the bytes left by the first run would pass the check
  // even if --force wrote nothing.
  WriteBytes(dir.File("made.kwl"), "old\r\n");
  EXPECT_EQ(Cli({"keywords", "--force", dir.File("b.lxf"), dir.File("made.kwl")}).status, 0);
  EXPECT_EQ(ReadBytes(dir.File("made.kwl")), "cancer\r\ntumour\r\n");
}

TEST_F(KeywordsCliTest, KeywordsWarnsOfKeywordsBeyondTheListsCapacity) {
  // This is one keyword more than the list holds. The run warns but succeeds, and 16380 of 16381
  // is 99.99 percent, which rounds to 100.
  testing::WriteKeywordDatafile(dir.File("many.lxf"),
                                testing::RecordsWithDistinctKeywords(kMaxKeywords + 1));
  const CliRun r = Cli({"keywords", dir.File("many.lxf"), dir.File("made.kwl")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "litdex-cli: Warning: " + MessageText(95) +
                       "\nlitdex-cli: Keyword list is saved. Of 16381 keywords total used in the "
                       "datafile, 16380 unique keywords are stored. This is an efficiency rate "
                       "of 100%\n");
  // A line is 8 bytes long with its CRLF, so the full list has 16380 * 8 = 131040 bytes.
  EXPECT_EQ(ReadBytes(dir.File("made.kwl")).size(),
            kMaxKeywords * std::string("k00000\r\n").size());
}

TEST_F(KeywordsCliTest, KeywordsWithoutAnyKeywordWritesNoFile) {
  // Finding no keyword is not a failure: the status is 0, but no empty list is left behind.
  testing::WriteKeywordDatafile(dir.File("none.lxf"), {{"A", "1", {}}});
  const CliRun r = Cli({"keywords", dir.File("none.lxf"), dir.File("made.kwl")});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("No keywords found."), std::string::npos);
  EXPECT_FALSE(io::Exists(dir.File("made.kwl")));
}

TEST_F(KeywordsCliTest, IndexWritesTheProgramsBytesToAFileOrStandardOutput) {
  // The words are out of order and one of them occurs in no record. The index sorts them and
  // leaves that one out.
  WriteBytes(dir.File("l.kwl"), "tumour\r\ncell\r\nabsent\r\ncancer\r\n");
  // The numbers ascend, 7 before 12, though the file has them the other way round. The word cell
  // is found inside "Cellular growth" of record 12.
  const std::string expected = "cancer\t7, 12\r\ncell\t12\r\ntumour\t7\r\n";
  const CliRun out = Cli({"index", dir.File("b.lxf"), dir.File("l.kwl"), "-"});
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.out, expected);
  EXPECT_EQ(Cli({"index", dir.File("b.lxf"), dir.File("l.kwl"), dir.File("i.txt")}).status, 0);
  EXPECT_EQ(ReadBytes(dir.File("i.txt")), expected);
  // The run before has made i.txt, so this one is refused for want of --force.
  EXPECT_EQ(Cli({"index", dir.File("b.lxf"), dir.File("l.kwl"), dir.File("i.txt")}).status, 1);
  EXPECT_EQ(
      Cli({"index", "--force", dir.File("b.lxf"), dir.File("l.kwl"), dir.File("i.txt")}).status, 0);
}

TEST_F(KeywordsCliTest, FailuresAndUsageErrorsHaveTheirExitStatus) {
  WriteBytes(dir.File("l.kwl"), "cell\r\n");
  WriteBytes(dir.File("notes.txt"), "cell\n");
  // A list name with the wrong ending is refused with 2 before the file is looked for: l.txt does
  // not exist, yet the message is about its name. The size of notes.txt is 5 bytes, no multiple of
  // 2448.
  const struct {
    const char* what;
    std::vector<std::string> words;
    int status;
    std::string message;
  } cases[] = {
      {"list missing",
       {"index", dir.File("b.lxf"), dir.File("no.kwl"), "-"},
       1,
       "litdex-cli: " + dir.File("no.kwl") + ": No such file or directory\n"},
      {"not a list",
       {"index", dir.File("b.lxf"), dir.File("l.txt"), "-"},
       2,
       "litdex-cli index: " + dir.File("l.txt") + ": not a keyword file name (NAME.kwl)\n"},
      {"not a datafile",
       {"keywords", dir.File("notes.txt"), dir.File("m.kwl")},
       1,
       "litdex-cli: " + dir.File("notes.txt") +
           ": Not a datafile (its size is not a whole number of 2448-byte records)\n"},
      {"datafile missing",
       {"index", dir.File("no.lxf"), dir.File("l.kwl"), "-"},
       1,
       "litdex-cli: " + dir.File("no.lxf") + ": No such file or directory\n"},
      {"arguments", {"index", dir.File("b.lxf"), "-"}, 2, "usage: litdex-cli index"},
      {"over the datafile",
       {"index", "--force", dir.File("b.lxf"), dir.File("l.kwl"), dir.File("b.lxf")},
       2,
       "is the datafile or the keyword list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CliRun r = Cli(c.words);
    EXPECT_EQ(r.status, c.status);
    // A part of the output is enough, since the usage row gives just the beginning of its message.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // The last row aimed --force at the datafile itself, so both records must still be there.
  EXPECT_EQ(ReadBytes(dir.File("b.lxf")).size(), 2 * kRecordSize);
  // A failed write leaves nothing under OUT's name.
  io::InjectFault(io::Op::kWrite, 1, io::kDiskWrite);
  // The output is first written under a name ending in .tmp, which is why the message names that
  // file. After the failure neither name may exist.
  const CliRun full = Cli({"index", dir.File("b.lxf"), dir.File("l.kwl"), dir.File("i.txt")});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "litdex-cli: " + dir.File("i.txt") + ".tmp: No space left on device\n");
  EXPECT_FALSE(io::Exists(dir.File("i.txt")));
  EXPECT_FALSE(io::Exists(dir.File("i.txt.tmp")));
  io::ClearFaults();
  // A record that cannot be read fails the run with the load's message, and nothing is written.
  io::InjectPathFault(dir.File("b.lxf"), io::Op::kRead, 100);
  const CliRun unread = Cli({"index", dir.File("b.lxf"), dir.File("l.kwl"), dir.File("i.txt")});
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.err, "litdex-cli: " + dir.File("b.lxf") + ": Input/output error\n");
  EXPECT_FALSE(io::Exists(dir.File("i.txt")));
}

}  // namespace
}  // namespace litdex::cli
