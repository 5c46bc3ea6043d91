/*
 * Runs the startup sequence against real files in temporary directories and checks what it leaves
 * in the datafile, record index and keyword list that the caller passes in. The first test runs it
 * twice on the same objects, so the second run starts from the state the first left. The second
 * test follows a desktop launch from parsing through anchoring and the directory change to the
 * opened file.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/command_line.h"
#include "data/io.h"
#include "data/program_files.h"
#include "support/datafile_fixture.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

TEST(StartupSequence, LoadsTheKeywordListEvenAfterUnreadableSettings) {
  testing::MessageRecorder rec;
  testing::TempDir dir;
  testing::WriteBytes(dir.File("LITDEX36.INI"), std::string(100, 'x'));
  Settings settings = DefaultSettings(dir.Path());
  CurrentDatafile datafile(settings);
  RecordIndex index;
  KeywordList keywords;
  // Seeded so that an empty list afterwards proves the sequence cleared it, even though the
  // settings could not be read.
  keywords.Insert("stale");
  testing::FakeProgress progress;
  RunStartupSequence({dir.Path(), false, {dir.File("B.LXF")}}, datafile, index, keywords, progress);
  EXPECT_EQ(rec.messages.size(), 2u);  // the read failure and its explanation
  EXPECT_TRUE(keywords.Empty());       // no keyword file named in the defaults
  EXPECT_FALSE(datafile.openFlag);     // B.lxf does not exist
  // Written as B.lxf but passed as B.LXF, so on a case-sensitive file system this also covers
  // finding a name whose case differs.
  testing::WriteDatafile(dir.File("B.lxf"), {{"A", "1"}});
  settings.keywordFileName.Set("kw");
  settings.keywordFileDirectory.Set(dir.Path());
  // The settings file is the raw bytes of the struct, so both fields must be set before this
  // write.
  testing::WriteBytes(dir.File("LITDEX36.INI"),
                      std::string(reinterpret_cast<char*>(&settings), sizeof settings));
  // Deliberately unsorted and mixed in case: "beta", "Alpha" must come out as "alpha", "beta".
  testing::WriteBytes(dir.File("kw.kwl"), "beta\r\nAlpha\r\n");
  RunStartupSequence({dir.Path(), false, {dir.File("B.LXF")}}, datafile, index, keywords, progress);
  EXPECT_TRUE(datafile.openFlag);
  EXPECT_EQ(index.Count(), 1);
  EXPECT_EQ(keywords.Entries(), (std::vector<std::string>{"alpha", "beta"}));
}

// Started by the desktop entry, the program works in its data directory, and the relative names
// the desktop gave still name the files of the directory it was started in.
TEST(StartupSequence, ADesktopStartKeepsItsRelativeNames) {
  testing::MessageRecorder rec;
  testing::TempDir home;
  testing::WriteDatafile(home.File("mine.lxf"), {{"A", "1"}, {"B", "2"}});
  testing::WriteBytes(home.File("kw.kwl"), "alpha\r\n");
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(home.Path());
  const std::string here = io::CurrentDirectory();
  const ProgramArguments parsed =
      ParseProgramArguments({"--desktop", "--open", "mine.lxf", "--keywords", "kw.kwl"});
  // Uses the directory captured before the change below; "mine.lxf" must become here + "mine.lxf".
  const std::vector<std::string> arguments = AnchoredArguments(parsed, here);
  // The test never creates this directory, so success means it was made on the way.
  ASSERT_TRUE(EnterDirectory(here + "data/litdex/"));
  Settings settings{};
  CurrentDatafile datafile(settings);
  RecordIndex index;
  KeywordList keywords;
  testing::FakeProgress progress;
  // The new directory holds no settings file, and that must pass without a message, unlike an
  // unreadable one.
  RunStartupSequence({io::CurrentDirectory(), false, arguments}, datafile, index, keywords,
                     progress);
  // The working directory is process-wide, so it is restored before the temporary one goes away.
  std::filesystem::current_path(started);
  EXPECT_TRUE(datafile.openFlag);
  EXPECT_EQ(datafile.FullName(), here + "mine.lxf");
  EXPECT_EQ(index.Count(), 2);
  EXPECT_EQ(keywords.Count(), 1);
  EXPECT_TRUE(rec.messages.empty());
}

}  // namespace
}  // namespace litdex
