// Making the keyword list from the keywords the records use, and the report of what was found.

#include "keywords/make_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/io.h"
#include "data/messages.h"
#include "keywords/keyword_records.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"

namespace litdex {
namespace {

using ::testing::ElementsAre;
using testing::FakeProgress;
using testing::LoadedBooks;

TEST(MakeKeywordListTest, CountsEveryUseAndKeepsEachKeywordOnce) {
  LoadedBooks books({{"B", "1", {"Cancer", "", "Tumour"}}, {"A", "2", {"cancer"}}});
  KeywordList list;
  list.Insert("old");
  FakeProgress progress;
  const MakeListOutcome made = MakeKeywordList(books.datafile, books.index, list, progress);
  EXPECT_EQ(made.status, MakeListOutcome::Status::kDone);
  EXPECT_EQ(made.total, 3);
  EXPECT_THAT(list.Entries(), ElementsAre("cancer", "tumour"));
  // After each record, in index order (A then B): the uses so far and the list's size.
  EXPECT_THAT(progress.status, ElementsAre("105:1", "106:1", "105:3", "106:2"));
  // (i + 1) / (n - 1): 100 after the first of two records, then 200, which the full gauge
  // takes as no change.
  EXPECT_THAT(progress.steps, ElementsAre(100, 100));
  EXPECT_EQ(progress.positions[1], 100);
  EXPECT_TRUE(books.datafile.file.IsOpen());  // the caller closes it after the file dialog
  CloseDatafile(books.datafile);
}

TEST(MakeKeywordListTest, MoreDifferentKeywordsThanTheListHoldsAreLeftOutWithAWarning) {
  const struct {
    const char* what;
    size_t distinct;
    bool usedAgain;  // the last record repeats the first keyword once more
    bool warned;
  } cases[] = {
      {"just full", kMaxKeywords, true, false},
      {"one more", kMaxKeywords + 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<testing::KeywordRecord> records = testing::RecordsWithDistinctKeywords(c.distinct);
    if (c.usedAgain) records.push_back({"B", "0", {"k00000"}});
    LoadedBooks books(records);
    testing::MessageRecorder recorder;
    KeywordList list;
    FakeProgress progress;
    const MakeListOutcome made = MakeKeywordList(books.datafile, books.index, list, progress);
    CloseDatafile(books.datafile);
    EXPECT_EQ(made.status, MakeListOutcome::Status::kDone);
    EXPECT_EQ(made.total, static_cast<int64_t>(c.distinct) + (c.usedAgain ? 1 : 0));
    EXPECT_EQ(list.Count(), kMaxKeywords);
    EXPECT_TRUE(list.Contains("k16379"));
    EXPECT_FALSE(list.Contains("k16380"));
    if (c.warned) {
      ASSERT_EQ(recorder.messages.size(), 1u);
      EXPECT_EQ(recorder.messages[0].text, MessageText(95));
      EXPECT_EQ(recorder.messages[0].caption, "Warning");
      EXPECT_EQ(recorder.beeps, 1);
    } else {
      EXPECT_THAT(recorder.messages, ::testing::IsEmpty());
    }
  }
}

TEST(MakeKeywordListTest, ReportsTheTotalTheUniqueCountAndTheRate) {
  const struct {
    int64_t total;
    size_t unique;
    const char* report;
  } cases[] = {
      {3, 2,
       "Keyword list is saved. Of 3 keywords total used in the datafile, 2 unique keywords are "
       "stored. This is an efficiency rate of 67%"},
      {800, 400,
       "Keyword list is saved. Of 800 keywords total used in the datafile, 400 unique keywords "
       "are stored. This is an efficiency rate of 50%"},
      {0, 0, "No keywords found."},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeListReport(c.total, c.unique), c.report);
  EXPECT_EQ(EfficiencyRate(163800, 16380), 10);
  EXPECT_EQ(EfficiencyRate(int64_t{1} << 40, 1), 0);  // no overflow
  EXPECT_EQ(EfficiencyRate(200, 1), 1);               // 0.5 rounds up
}

TEST(MakeKeywordListTest, CancelStopsBeforeTheNextRecord) {
  LoadedBooks books({{"A", "1", {"x"}}, {"B", "2", {"y"}}, {"C", "3", {"z"}}});
  KeywordList list;
  list.Insert("old");
  FakeProgress progress;
  progress.cancelled = true;
  const MakeListOutcome made = MakeKeywordList(books.datafile, books.index, list, progress);
  EXPECT_EQ(made.status, MakeListOutcome::Status::kCancelled);
  EXPECT_TRUE(list.Empty());                  // the old list is gone once the walk starts
  EXPECT_TRUE(books.datafile.file.IsOpen());  // the caller closes it
  CloseDatafile(books.datafile);
}

TEST(MakeKeywordListTest, AnUnreadableRecordStopsTheWalkWithItsSite) {
  testing::MessageRecorder recorder;
  LoadedBooks books({{"A", "1", {"x"}}, {"B", "2", {"y"}}, {"C", "3", {"z"}}});
  KeywordList list;
  FakeProgress progress;
  io::InjectFault(io::Op::kRead, 2, io::kDiskRead);
  const MakeListOutcome made = MakeKeywordList(books.datafile, books.index, list, progress);
  EXPECT_EQ(made.status, MakeListOutcome::Status::kReadFailed);
  EXPECT_THAT(list.Entries(), ElementsAre("x"));  // as far as it was built
  ASSERT_EQ(recorder.messages.size(), 2u);
  EXPECT_EQ(recorder.messages[0].text, testing::IoErrorText(72, io::kDiskRead, 50));
  EXPECT_FALSE(books.datafile.file.IsOpen());
}

}  // namespace
}  // namespace litdex
