#include "app/first_run.h"

#include <gtest/gtest.h>

#include "app/startup.h"
#include "data/io.h"
#include "support/datafile_fixture.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Words = std::vector<std::string>;

class FirstRunTest : public ::testing::Test {
 protected:
  FirstRunTest() : data(home.File("data/litdex/")) {
    testing::WriteDatafile(installed.File("sample.lxf"), {{"Abel, A.", "1"}, {"Baker, B.", "2"}});
    WriteBytes(installed.File("sample.kwl"), "insulin\r\nkidney\r\n");
  }
  ~FirstRunTest() override { io::ClearFaults(); }

  Words Run(SampleFiles sample) { return FirstRunArguments(work.Path(), sample, data); }
  SampleFiles Installed() { return {installed.File("sample.lxf"), installed.File("sample.kwl")}; }

  testing::MessageRecorder rec;
  TempDir work, installed, home;
  std::string data;
};

// A newcomer's start: writable copies in the data directory, and the start-up makes them the
// current datafile and keyword list.
TEST_F(FirstRunTest, CopiesTheSampleAndStartsWithIt) {
  const Words arguments = Run(Installed());
  EXPECT_EQ(arguments, (Words{"--open", data + "sample.lxf", "--keywords", data + "sample.kwl"}));
  EXPECT_EQ(ReadBytes(data + "sample.lxf"), ReadBytes(installed.File("sample.lxf")));
  EXPECT_EQ(ReadBytes(data + "sample.kwl"), ReadBytes(installed.File("sample.kwl")));

  Settings settings{};
  CurrentDatafile datafile(settings);
  RecordIndex index;
  KeywordList keywords;
  testing::FakeProgress progress;
  RunStartupSequence({work.Path(), false, arguments}, datafile, index, keywords, progress);
  EXPECT_TRUE(datafile.openFlag);
  EXPECT_EQ(datafile.FullName(), data + "sample.lxf");
  EXPECT_EQ(index.Count(), 2);
  EXPECT_EQ(keywords.Count(), 2);
  EXPECT_TRUE(rec.messages.empty());
}

TEST_F(FirstRunTest, AUsersCopyIsNeverReplaced) {
  io::MakeDirectories(data);
  WriteBytes(data + "sample.lxf", "the user's own records");
  EXPECT_EQ(Run(Installed()).size(), 4u);
  EXPECT_EQ(ReadBytes(data + "sample.lxf"), "the user's own records");
}

// A settings file in any letter case means the program has run here: the start-up is left as
// it is, and nothing is copied.
TEST_F(FirstRunTest, NothingHappensWhereTheProgramHasRunOrWithoutASample) {
  for (const char* settings : {"LITDEX36.INI", "litdex36.ini"}) {
    TempDir here;
    WriteBytes(here.File(settings), std::string(1303, '\0'));
    EXPECT_EQ(FirstRunArguments(here.Path(), Installed(), data), Words{}) << settings;
  }
  EXPECT_EQ(Run({"", ""}), Words{});
  EXPECT_FALSE(io::Exists(data + "sample.lxf"));
  // Without its keyword list the sample still opens.
  EXPECT_EQ(Run({installed.File("sample.lxf"), ""}), (Words{"--open", data + "sample.lxf"}));
}

// A copy that cannot be written leaves no partial file and the ordinary start; a keyword list
// that cannot be copied leaves the datafile.
TEST_F(FirstRunTest, AFailedCopyFallsBackToTheOrdinaryStart) {
  io::InjectFault(io::Op::kWrite, 1, io::kDiskWrite);
  EXPECT_EQ(Run(Installed()), Words{});
  EXPECT_FALSE(io::Exists(data + "sample.lxf"));
  io::InjectFault(io::Op::kWrite, 2, io::kDiskWrite);
  EXPECT_EQ(Run(Installed()), (Words{"--open", data + "sample.lxf"}));
  EXPECT_FALSE(io::Exists(data + "sample.kwl"));
  EXPECT_EQ(ReadBytes(data + "sample.lxf"), ReadBytes(installed.File("sample.lxf")));
  EXPECT_TRUE(rec.messages.empty());  // said on standard error, before there is a window
}

}  // namespace
}  // namespace litdex
