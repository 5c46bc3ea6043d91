// The doubles scan over the record index: what counts as a double, which entry goes, the
// answers for a pair, Cancel and a failed read.

#include "tools/doubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/load_save.h"
#include "support/datafile_fixture.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::FakeProgress;
using testing::RecordSpec;
using Pairs = std::vector<std::pair<int, int>>;  // file positions of the records asked about

class DoublesTest : public ::testing::Test {
 protected:
  DoublesTest() : settings(DefaultSettings(dir.Path())), datafile(settings) {}

  // Writes and loads the datafile; the index then lists equal authors in reverse file order.
  void Load(const std::vector<RecordSpec>& records) {
    testing::WriteDatafile(dir.File("books.lxf"), records);
    datafile.Name(dir.Path(), "books");
    datafile.openFlag = true;
    index.Clear();
    NoProgress quiet;
    ASSERT_TRUE(LoadDatafile(datafile, index, quiet));
  }
  ScanEnd Scan() {
    EXPECT_TRUE(OpenDatafile(datafile));
    const ScanEnd end = EraseDoubles(datafile.file, index, *first, *second, progress, run);
    CloseDatafile(datafile);
    return end;
  }
  // Every pair is answered from `answers` in turn, and remembered.
  void AnswerWith(std::vector<int> answers) {
    run.ask = [this, answers, n = size_t{0}](const LitRecord& a, const LitRecord& b) mutable {
      asked.emplace_back(PositionOf(a), PositionOf(b));
      return n < answers.size() ? answers[n++] : kKeepBoth;
    };
  }
  // The fixture's records carry their file position as their number.
  static int PositionOf(const LitRecord& r) { return RecordNumber(r); }
  std::vector<int> Positions() const {
    std::vector<int> out;
    for (int i = 0; i < index.Count(); ++i) out.push_back(index.At(i).position);
    return out;
  }
  static std::vector<RecordSpec> Numbered(std::vector<RecordSpec> records) {
    for (size_t i = 0; i < records.size(); ++i) records[i].number = std::to_string(i);
    return records;
  }

  testing::MessageRecorder messages;
  testing::TempDir dir;
  Settings settings;
  CurrentDatafile datafile;
  RecordIndex index;
  FakeProgress progress;
  DoublesRun run;
  Pairs asked;
  std::unique_ptr<LitRecord> first = std::make_unique<LitRecord>();
  std::unique_ptr<LitRecord> second = std::make_unique<LitRecord>();
};

TEST_F(DoublesTest, ThreeEqualRecordsLeaveTheLastWrittenOne) {
  Load(Numbered({{"Smith, J.", "", "A", "Nature"},
                 {"Adams", "", "B", "Cell"},
                 {"Smith, J.", "", "A", "Nature"},
                 {"Smith, J.", "", "A", "Nature"}}));
  std::vector<int> counts;
  run.counted = [&](int n) { counts.push_back(n); };
  EXPECT_EQ(Scan(), ScanEnd::kComplete);
  EXPECT_EQ(run.erased, 2);
  EXPECT_EQ(counts, (std::vector<int>{1, 2}));
  EXPECT_EQ(Positions(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DoublesTest, WhichFieldsMustAgree) {
  const struct {
    const char* name;
    RecordSpec other;
    DoublesOptions options;
    bool doubles;
  } cases[] = {
      {"title differs, not compared", {"Smith", "", "Other", "Nature", "Abs"}, {}, true},
      {"title differs, compared", {"Smith", "", "Other", "Nature", "Abs"}, {false, true}, false},
      {"abstract differs, compared", {"Smith", "", "T", "Nature", "abs"}, {true}, false},
      {"abstract differs, not compared", {"Smith", "", "T", "Nature", "abs"}, {}, true},
      {"number differs, compared",
       {"Smith", "9", "T", "Nature", "Abs"},
       {false, false, true},
       false},
      {"all compared and equal", {"Smith", "", "T", "Nature", "Abs"}, {true, true, true}, true},
      {"year, keywords differ",
       {"Smith", "", "T", "Nature", "Abs", "1999", {"x"}},
       {true, true, true},
       true},
      {"journal differs", {"Smith", "", "T", "Lancet", "Abs"}, {}, false},
      {"journal differs in case", {"Smith", "", "T", "nature", "Abs"}, {}, false},
      {"authors differ in case", {"smith", "", "T", "Nature", "Abs"}, {}, false},
      {"authors with a trailing blank", {"Smith ", "", "T", "Nature", "Abs"}, {}, false},
  };
  for (const auto& c : cases) {
    Load({{"Smith", "", "T", "Nature", "Abs"}, c.other});
    run = DoublesRun();
    run.options = c.options;
    Scan();
    EXPECT_EQ(run.erased, c.doubles ? 1 : 0) << c.name;
    EXPECT_EQ(index.Count(), c.doubles ? 1 : 2) << c.name;
  }
}

// The look-ahead goes over every neighbour whose authors equal ignoring case, so records written
// in other letters between two exact equals do not hide them from each other.
TEST_F(DoublesTest, DifferentlyCasedNeighboursDoNotHideADouble) {
  const struct {
    std::vector<RecordSpec> records;
    Pairs asked;
    std::vector<int> left;
  } cases[] = {
      // Index order: Smith J added last, smith j, Smith J added first.
      {{{"Smith J", "", "T", "J"}, {"smith j", "", "T", "J"}, {"Smith J", "", "T", "J"}},
       {{2, 0}},
       {2, 1}},
      {{{"Smith J", "", "T", "J"},
        {"smith j", "", "T", "J"},
        {"SMITH J", "", "T", "J"},
        {"Smith J", "", "T", "J"}},
       {{3, 0}},
       {3, 2, 1}},
  };
  for (const auto& c : cases) {
    Load(Numbered(c.records));
    run = DoublesRun();
    asked.clear();
    AnswerWith({kDeleteSecond});
    Scan();
    EXPECT_EQ(asked, c.asked) << c.records.size();
    EXPECT_EQ(Positions(), c.left) << c.records.size();
  }
}

TEST_F(DoublesTest, EachAnswerForAPair) {
  const std::vector<RecordSpec> three = Numbered(
      {{"Lee", "", "T", "J"}, {"Lee", "", "T", "J"}, {"Lee", "", "T", "J"}, {"Zed", "", "T", "J"}});
  const struct {
    const char* name;
    std::vector<int> answers;
    Pairs asked;
    std::vector<int> left;
  } cases[] = {
      // Index order of the three: positions 2, 1, 0.
      {"keep both, then go on with the next neighbour",
       {kKeepBoth, kDeleteSecond, kKeepBoth},
       {{2, 1}, {2, 0}},
       {2, 1, 3}},
      {"keep every pair", {}, {{2, 1}, {2, 0}, {1, 0}}, {2, 1, 0, 3}},
      {"delete the first: its successor is scanned from there",
       {kDeleteFirst, kKeepBoth},
       {{2, 1}, {1, 0}},
       {1, 0, 3}},
      {"delete the first twice", {kDeleteFirst, kDeleteFirst}, {{2, 1}, {1, 0}}, {0, 3}},
  };
  for (const auto& c : cases) {
    Load(three);
    run = DoublesRun();
    asked.clear();
    AnswerWith(c.answers);
    EXPECT_EQ(Scan(), ScanEnd::kComplete) << c.name;
    EXPECT_EQ(asked, c.asked) << c.name;
    EXPECT_EQ(Positions(), c.left) << c.name;
    EXPECT_EQ(run.erased, static_cast<int>(4 - c.left.size())) << c.name;
  }
}

TEST_F(DoublesTest, CancelStopsAtTheNextStepAndKeepsWhatWasRemoved) {
  Load(Numbered({{"Lee", "", "T", "J"},
                 {"Lee", "", "T", "J"},
                 {"Lee", "", "T", "J"},
                 {"May", "", "T", "J"},
                 {"May", "", "T", "J"}}));
  run.counted = [&](int) { progress.cancelled = true; };
  EXPECT_EQ(Scan(), ScanEnd::kCancelled);
  EXPECT_EQ(run.erased, 1);
  EXPECT_EQ(index.Count(), 4);
}

TEST_F(DoublesTest, AFailedReadIsReportedAndEndsTheScan) {
  Load(Numbered({{"Lee", "", "T", "J"},
                 {"Lee", "", "T", "J"},
                 {"May", "", "T", "J"},
                 {"May", "", "T", "J"}}));
  // The first pair's two reads succeed, the second pair's first read fails.
  io::InjectFault(io::Op::kRead, 3, io::kDiskRead);
  EXPECT_EQ(Scan(), ScanEnd::kReadFailed);
  ASSERT_EQ(messages.messages.size(), 2u);
  EXPECT_EQ(messages.messages[0].text, testing::IoErrorText(72, io::kDiskRead, 100));
  EXPECT_EQ(run.erased, 1);
  EXPECT_EQ(index.Count(), 3);
}

// Only the neighbours with the very same authors are read from the file.
TEST_F(DoublesTest, DifferentAuthorsAreRejectedWithoutReading) {
  Load({{"Adams", ""}, {"adams", ""}, {"Brown", ""}, {"Clark", ""}});
  io::InjectFault(io::Op::kRead, 1, io::kDiskRead);
  EXPECT_EQ(Scan(), ScanEnd::kComplete);
  EXPECT_TRUE(messages.messages.empty());
  io::ClearFaults();
}

TEST_F(DoublesTest, GaugeFollowsTheShrinkingIndex) {
  const struct {
    std::vector<RecordSpec> records;
    std::vector<int> steps;
    int pumps;
  } cases[] = {
      {{{"A", ""}}, {}, 0},
      {{{"A", ""}, {"B", ""}, {"C", ""}}, {50, 50, 50}, 3},
      // One of the two A goes at the first place: 1 / 3, then 2 / 2 and 3 / 2 of what is left;
      // the fourth place is past the end by then.
      {{{"A", ""}, {"A", ""}, {"B", ""}, {"C", ""}}, {33, 67, 50}, 3},
  };
  for (const auto& c : cases) {
    Load(c.records);
    run = DoublesRun();
    run.timeSlicing = true;
    progress = FakeProgress();
    Scan();
    EXPECT_EQ(progress.steps, c.steps) << c.records.size();
    EXPECT_EQ(progress.pumps, c.pumps) << c.records.size();
  }
}

}  // namespace
}  // namespace litdex
