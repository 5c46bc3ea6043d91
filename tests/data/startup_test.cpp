/*
 * Runs the whole start twice with the same objects: settings, datafile and index first, then the
 * keyword list. The first run meets a settings file that is too short, the second a good one, so
 * the test shows that a failed step does not stop the later ones and that a new start replaces old
 * contents.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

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
  // An entry left from before shows that the list is emptied even when there is no file to load.
  keywords.Insert("stale");
  testing::FakeProgress progress;
  RunStartupSequence({dir.Path(), false, {dir.File("B.LXF")}}, datafile, index, keywords,
                     progress);
  EXPECT_EQ(rec.messages.size(), 2u);  // the read failure and its explanation
  EXPECT_TRUE(keywords.Empty());       // no keyword file named in the defaults
  EXPECT_FALSE(datafile.openFlag);     // B.lxf does not exist
  testing::WriteDatafile(dir.File("B.lxf"), {{"A", "1"}});
  settings.keywordFileName.Set("kw");
  settings.keywordFileDirectory.Set(dir.Path());
  testing::WriteBytes(dir.File("LITDEX36.INI"),
                      std::string(reinterpret_cast<char*>(&settings), sizeof settings));
  testing::WriteBytes(dir.File("kw.kwl"), "beta\r\nAlpha\r\n");
  // The argument names the datafile and the settings name the keyword file; one start has to load
  // both.
  RunStartupSequence({dir.Path(), false, {dir.File("B.LXF")}}, datafile, index, keywords,
                     progress);
  EXPECT_TRUE(datafile.openFlag);
  EXPECT_EQ(index.Count(), 1);
  // The words come out in lower case, sorted, and without their line ends.
  EXPECT_EQ(keywords.Entries(), (std::vector<std::string>{"alpha", "beta"}));
}

}  // namespace
}  // namespace litdex
