// The walk of a search run: the rate and gauge arithmetic, files mode over several datafiles,
// active mode through the record index, the running flag, and the failures with what survives.

#include "search/search_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/datafile.h"
#include "data/messages.h"
#include "data/paths.h"
#include "support/datafile_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::AuthorsInFile;
using testing::IoErrorText;
using testing::RecordSpec;
using Lines = std::vector<std::string>;

// Stands in for the dialog: it keeps what the walk reports, in order, and lets a test step in
// between records through onSlice, for instance to clear `running` the way Cancel would.
class RecordingView : public SearchRunView {
 public:
  void ShowStatus(const std::string& text) override { status.push_back(text); }
  void ShowRate(int rate) override { rates.push_back({rate, records}); }
  void ShowPercent(int percent) override { percents.push_back(percent); }
  void ShowHits(int hits) override { shownHits.push_back(hits); }
  // The count goes up before onSlice runs, so the hook sees the number of records tested including
  // the current one.
  void TimeSlice() override {
    ++records;
    if (onSlice) onSlice(records);
  }
  bool Running() const override { return running; }

  // Pairs a rate with the number of records tested when it was shown, which pins down when the
  // walk reports it and not just the value.
  struct Rate {
    int rate, recordsBefore;
    bool operator==(const Rate&) const = default;
  };
  Lines status;
  std::vector<Rate> rates;
  std::vector<int> percents;
  std::vector<int> shownHits;
  int records = 0;  // tested so far (time-slicing is on in these tests)
  bool running = true;
  std::function<void(int)> onSlice;
};

// Records whose authors name them; those with "hit" in the title match the query.
std::vector<RecordSpec> Records(const std::string& prefix, int n, const std::vector<int>& hits) {
  std::vector<RecordSpec> out;
  for (int i = 0; i < n; ++i) {
    const bool hit = std::find(hits.begin(), hits.end(), i) != hits.end();
    out.push_back({prefix + std::to_string(i), std::to_string(i + 1), hit ? "a hit" : "none"});
  }
  return out;
}

// One key, looked for in the title alone, so no operator has anything to join.
SearchQuery HitQuery() {
  SearchQuery q;
  q.keyCount = 1;
  q.keys[0] = {"hit", kTitleField};
  q.operators = {kNoOperator, kNoOperator, kNoOperator, kNoOperator};
  return q;
}

class SearchRunTest : public ::testing::Test {
 protected:
  SearchRunTest() : matcher(HitQuery(), MatchOptions{}) {}

  // The clock is wrapped in a lambda that looks up the member at each read, so a test may replace
  // `clock` at any time. The `true` turns time slicing on, without which the view's record count
  // would stay at 0.
  SearchWalk Walk(SearchWalk::Sink sink) {
    return SearchWalk(
        matcher, record, view, [this] { return clock(); }, true, sink);
  }
  // A result datafile, created empty.
  io::File& Result() {
    result.Open(dir.File("search1.lxf"), io::File::Mode::kCreate);
    return result;
  }

  testing::MessageRecorder messages;
  testing::TempDir dir;
  RecordMatcher matcher;
  LitRecord record{};
  RecordingView view;
  std::function<int64_t()> clock = [] { return int64_t{0}; };
  io::File result;
};

// A record takes 2448 bytes, so the halfway point is 1224: 1223 rounds down to 0 and 1224 up to 1.
// A negative size gives 0.
TEST(RecordsInBytes, RoundsToTheNearestWholeRecord) {
  const struct {
    int64_t bytes;
    int records;
  } cases[] = {{0, 0}, {1223, 0}, {1224, 1}, {2448 * 30, 30}, {2448 * 30 + 1224, 31}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(RecordsInBytes(c.bytes), c.records) << c.bytes;
}

TEST_F(SearchRunTest, TwoFilesMoveTheGaugeToOneHundredAndTheRateEvery14Records) {
  testing::WriteDatafile(dir.File("a.lxf"), Records("a", 10, {2}));
  testing::WriteDatafile(dir.File("B.LXF"), Records("b", 20, {0, 19}));
  // The clock runs faster and faster, so that every rate computed differs from the one before.
  clock = [this] { return int64_t{view.records} * view.records; };
  SearchWalk walk = Walk({&Result(), nullptr});
  EXPECT_EQ(walk.SearchFiles({dir.File("a.lxf"), dir.File("B.LXF")}, 30), WalkEnd::kDone);

  EXPECT_EQ(walk.Hits(), 3);
  EXPECT_EQ(view.shownHits, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(view.status, (Lines{"Searching file: " + LowerAZ(dir.File("a.lxf")),
                                "Searching file: " + LowerAZ(dir.File("B.LXF"))}));
  // Before the 14th record 13 were examined in 169 ms, before the 28th 27 in 729 ms.
  EXPECT_EQ(view.rates, (std::vector<RecordingView::Rate>{{77, 13}, {37, 27}}));
  ASSERT_FALSE(view.percents.empty());
  EXPECT_EQ(view.percents.front(), 3);
  EXPECT_EQ(view.percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(view.percents.begin(), view.percents.end()));
  EXPECT_EQ(std::adjacent_find(view.percents.begin(), view.percents.end()), view.percents.end());
  result.Close();
  EXPECT_EQ(AuthorsInFile(dir.File("search1.lxf")), (Lines{"a2", "b0", "b19"}));
  // What the walk says it wrote is what the file holds: quitting erases the file by it.
  EXPECT_EQ(FingerprintOf(dir.File("search1.lxf")), walk.Written());
  EXPECT_TRUE(messages.messages.empty());
}

// The clock stands still and the total is 0, the two values that would otherwise be divided by.
// Thirty records pass both rate points, at the 14th and the 28th, so the missing rates are not due
// to a short walk.
TEST_F(SearchRunTest, NoRateWhileNoTimeHasPassedAndNoGaugeWithoutATotal) {
  testing::WriteDatafile(dir.File("a.lxf"), Records("a", 30, {}));
  SearchWalk walk = Walk({&Result(), nullptr});
  EXPECT_EQ(walk.SearchFiles({dir.File("a.lxf")}, 0), WalkEnd::kDone);
  EXPECT_TRUE(view.rates.empty());
  EXPECT_TRUE(view.percents.empty());
  EXPECT_EQ(view.records, 30);
}

TEST_F(SearchRunTest, ActiveModeWalksTheIndexAndKeepsItsPositions) {
  // File order a0..a4; the index sorts them backwards, so index position i holds record 4 - i.
  testing::WriteDatafile(dir.File("lit.lxf"), Records("a", 5, {1, 3, 4}));
  RecordIndex index;
  for (int i = 0; i < 5; ++i) {
    // The keys run from z9 for record 0 down to z5 for record 4, so record 4 sorts to position 0.
    const LitRecord r = testing::MakeRecord({"z" + std::to_string(9 - i), ""});
    index.Insert(IndexEntry(r, i, 0));
  }
  io::File datafile;
  ASSERT_TRUE(datafile.Open(dir.File("lit.lxf"), io::File::Mode::kReadWrite));
  std::vector<int> hitList;
  SearchWalk walk = Walk({nullptr, &hitList});
  EXPECT_EQ(walk.SearchIndex(datafile, index), WalkEnd::kDone);
  // The list holds index positions, not record numbers, and ascends because the walk follows the
  // index.
  EXPECT_EQ(hitList, (std::vector<int>{0, 1, 3}));  // records 4, 3 and 1
  EXPECT_EQ(view.percents.back(), 100);
}

TEST_F(SearchRunTest, TheRunningFlagIsTestedBeforeEachRecordAndBeforeCountingAHit) {
  const struct {
    int clearedAfter;  // records tested when Cancel comes
    int hits;
    int tested;
  } cases[] = {
      {1, 0, 1},  // after a record that did not match
      {2, 0, 2},  // after a matching record, before it is counted
      {3, 1, 3},
  };
  for (const auto& c : cases) {
    testing::WriteDatafile(dir.File("a.lxf"), Records("a", 6, {1, 2, 4}));
    view = RecordingView();
    view.onSlice = [&](int records) {
      if (records == c.clearedAfter) view.running = false;
    };
    SearchWalk walk = Walk({&Result(), nullptr});
    EXPECT_EQ(walk.SearchFiles({dir.File("a.lxf")}, 6), WalkEnd::kStopped);
    EXPECT_EQ(walk.Hits(), c.hits) << c.clearedAfter;
    EXPECT_EQ(view.records, c.tested) << c.clearedAfter;
    result.Close();
    EXPECT_EQ(AuthorsInFile(dir.File("search1.lxf")).size(), static_cast<size_t>(c.hits));
    EXPECT_EQ(FingerprintOf(dir.File("search1.lxf")), walk.Written()) << c.clearedAfter;
  }
}

TEST_F(SearchRunTest, FailuresAbandonTheWalkAndKeepTheHitsWrittenBefore) {
  const struct {
    const char* what;
    io::Op op;
    int nth;
    int messageId, error, site;
    Lines kept;
  } cases[] = {
      {"second file cannot be opened", io::Op::kOpen, 2, 42, io::kFileNotFound, 1, {"a2"}},
      {"reading a record", io::Op::kRead, 4, 72, io::kDiskRead, kSearchReadSite, {"a2"}},
      {"appending the second hit", io::Op::kWrite, 2, 47, io::kDiskWrite, 80, {"a2"}},
  };
  testing::WriteDatafile(dir.File("a.lxf"), Records("a", 3, {2}));
  testing::WriteDatafile(dir.File("b.lxf"), Records("b", 3, {0}));
  for (const auto& c : cases) {
    messages.messages.clear();
    view = RecordingView();
    io::File& out = Result();
    io::InjectFault(c.op, c.nth, c.error);
    SearchWalk walk = Walk({&out, nullptr});
    EXPECT_EQ(walk.SearchFiles({dir.File("a.lxf"), dir.File("b.lxf")}, 6), WalkEnd::kAbandoned)
        << c.what;
    io::ClearFaults();
    ASSERT_FALSE(messages.messages.empty()) << c.what;
    EXPECT_EQ(messages.messages[0].text, IoErrorText(c.messageId, c.error, c.site)) << c.what;
    result.Close();
    EXPECT_EQ(AuthorsInFile(dir.File("search1.lxf")), c.kept) << c.what;
    EXPECT_EQ(FingerprintOf(dir.File("search1.lxf")), walk.Written()) << c.what;
  }
}

// A FIFO named like a datafile is refused as it is opened, instead of holding the run up for
// ever: the run stops with the open's message, as for a file that cannot be opened.
TEST_F(SearchRunTest, AChosenFifoIsRefusedWithoutWaitingOnIt) {
  ::alarm(20);
  testing::WriteDatafile(dir.File("a.lxf"), Records("a", 3, {2}));
  ASSERT_EQ(::mkfifo(dir.File("pipe.lxf").c_str(), 0666), 0);
  SearchWalk walk = Walk({&Result(), nullptr});
  EXPECT_EQ(walk.SearchFiles({dir.File("a.lxf"), dir.File("pipe.lxf")}, 3), WalkEnd::kAbandoned);
  ::alarm(0);
  ASSERT_FALSE(messages.messages.empty());
  EXPECT_EQ(messages.messages[0].text, IoErrorText(42, io::kAccessDenied, 1));
  result.Close();
  EXPECT_EQ(AuthorsInFile(dir.File("search1.lxf")), Lines{"a2"});
}

}  // namespace
}  // namespace litdex
