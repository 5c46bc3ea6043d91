/*
 * Merges the records of one datafile into the open one, either whole with MergeAll or by a file of
 * positions with MergeSelected. Both pass records to an ImportTarget, which appends to the
 * datafile and collects index entries, and they tell a MergeObserver the running count. The
 * entries reach the index when the target is flushed or destroyed, so tests end the target's block
 * or call Flush() before they look there. Injected io faults drive the failure tables, and
 * MessageRecorder keeps the messages shown.
 */
#include "import/merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/io.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "data/settings.h"
#include "import/medline.h"
#include "support/datafile_fixture.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::AuthorsInFile;
using testing::IoErrorText;
using testing::MessageRecorder;
using testing::ReadBytes;
using testing::TempDir;

// Keeps the counts as they arrive, which shows that the observer hears of each record and not just
// of the total.
class Counting : public MergeObserver {
 public:
  void Copied(int count) override { counts.push_back(count); }
  std::vector<int> counts;
};

// The open datafile holds Zed at position 0. The six source records carry numbers chosen for how
// they parse: trailing letters, nothing at all and a leading blank.
class MergeTest : public ::testing::Test {
 protected:
  MergeTest() {
    testing::WriteDatafile(into, {{"Zed", "1"}});
    testing::WriteDatafile(
        source, {{"A", "12"}, {"B", "12a"}, {"C", ""}, {"D", " 7"}, {"E", "5"}, {"F", "6"}});
    datafile.Name(dir.Path(), "into");
    datafile.openFlag = true;
    index.Insert(IndexEntry(testing::MakeRecord({"Zed", "1"}), 0, 1));
  }

  // In index order, which is by author, not in file order.
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (int i = 0; i < index.Count(); ++i) numbers.push_back(index.At(i).number);
    return numbers;
  }

  // The order of these members matters, as they are initialised from top to bottom: the two paths
  // need `dir`, and `datafile` is built on `settings`.
  TempDir dir;
  const std::string into = dir.File("into.lxf");
  const std::string source = dir.File("source.lxf");
  Settings settings = DefaultSettings(dir.Path());
  CurrentDatafile datafile{settings};
  RecordIndex index;
  MessageRecorder messages;
  Counting counting;
};

TEST_F(MergeTest, AllRecordsByteForByteWithTheirNumberValues) {
  {
    ImportTarget target(datafile, index);
    EXPECT_TRUE(MergeAll(source, target, counting));
  }
  // Skipping one record leaves out Zed, which was there before; what follows must equal the source
  // exactly.
  EXPECT_EQ(ReadBytes(into).substr(kRecordSize), ReadBytes(source));
  EXPECT_EQ(counting.counts, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Index order A to F, then Zed; "12a" and "" give 0, " 7" gives 7.
  EXPECT_EQ(Numbers(), (std::vector<int>{12, 0, 0, 7, 5, 6, 1}));
  EXPECT_EQ(index.At(0).position, 1);
  // The same source again appends every record again.
  ImportTarget again(datafile, index);
  EXPECT_TRUE(MergeAll(source, again, counting));
  again.Flush();
  EXPECT_EQ(AuthorsInFile(into).size(), 13u);
  EXPECT_EQ(index.Count(), 13);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MergeTest, SelectedPositionsInTheirOrderAndNoneForAnEmptySelection) {
  SelectionsFile selections;
  // Positions count from 0, so 2, 5, 1 are C, F and B, and the merge keeps that order instead of
  // sorting.
  ASSERT_TRUE(WriteSelections(selections.Path(), {2, 5, 1}));
  // Each position takes two bytes, low byte first. The length 6 is given because the text contains
  // NULs.
  EXPECT_EQ(ReadBytes(selections.Path()), std::string("\2\0\5\0\1\0", 6));
  {
    ImportTarget target(datafile, index);
    EXPECT_TRUE(MergeSelected(source, selections.Path(), target, counting));
  }
  EXPECT_EQ(AuthorsInFile(into), (std::vector<std::string>{"Zed", "C", "F", "B"}));
  // A list with no positions is a merge that succeeds with nothing to do, not an error.
  ASSERT_TRUE(WriteSelections(selections.Path(), {}));
  ImportTarget none(datafile, index);
  EXPECT_TRUE(MergeSelected(source, selections.Path(), none, counting));
  EXPECT_EQ(none.Count(), 0);
}

// Another program appends to the datafile between two records of a merge: the merge stops, and
// the records it copied are in the list made anew once, not again from the merge's own entries.
TEST_F(MergeTest, ADatafileChangedBetweenTwoRecordsListsEachRecordOnce) {
  // Writes past the CurrentDatafile, straight into the file, as a foreign program would. The
  // temporary stream closes at the end of its statement, so the bytes are in the file before the
  // merge goes on to its third record.
  struct AppendingBehind : MergeObserver {
    void Copied(int count) override {
      if (count == 2) {
        const LitRecord other = testing::MakeRecord({"Other", "9"});
        std::ofstream(path, std::ios::binary | std::ios::app)
            .write(reinterpret_cast<const char*>(&other), kRecordSize);
      }
    }
    std::string path;
  } behind;
  behind.path = into;
  testing::FakeProgress progress;
  index.Clear();
  ASSERT_TRUE(LoadDatafile(datafile, index, progress));
  // Replaces the whole index from the file, so A and B come in from there. The target still ends
  // after this and must not add them again.
  datafile.listAnew = [&] {
    index.Clear();
    LoadDatafile(datafile, index, progress);
  };
  {
    ImportTarget target(datafile, index);
    EXPECT_FALSE(MergeAll(source, target, behind));
    EXPECT_EQ(target.Count(), 2);
  }
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, MessageText(170) + into);
  const std::vector<std::string> authors = AuthorsInFile(into);
  EXPECT_EQ(authors, (std::vector<std::string>{"Zed", "A", "B", "Other"}));
  ASSERT_EQ(index.Count(), 4);
  std::vector<int> positions;
  for (int i = 0; i < index.Count(); ++i) {
    positions.push_back(index.At(i).position);
    // Ties each entry to the record at its position; the sorted positions below then show that
    // none is missing or listed twice.
    EXPECT_EQ(index.At(i).Key(), authors.at(static_cast<size_t>(index.At(i).position)));
  }
  std::sort(positions.begin(), positions.end());
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(MergeTest, SelectionsFileIsPrivateAndRemoved) {
  std::string path;
  {
    SelectionsFile selections;
    path = selections.Path();
    ASSERT_TRUE(WriteSelections(path, {1}));
    EXPECT_TRUE(io::Exists(path));
  }
  EXPECT_FALSE(io::Exists(path));
  // The file has a directory of its own, which goes with it.
  EXPECT_FALSE(io::Exists(path.substr(0, path.rfind('/'))));
}

// Each failure: its message and site code, and the records copied before it stay.
TEST_F(MergeTest, FailureRows) {
  SelectionsFile selections;
  const std::string numbers = selections.Path();
  const struct {
    bool all;
    std::function<void()> inject;
    int message, error, site;
    size_t appended;
  } rows[] = {
      {true, [&] { io::InjectPathFault(source, io::Op::kOpen, 2); }, 65, 2, 29, 0},
      {true, [] { io::InjectFault(io::Op::kRead, 3, 100); }, 71, 100, 59, 2},
      {true, [] { io::InjectFault(io::Op::kWrite, 2, 101); }, 74, 101, 66, 1},
      {true, [&] { io::InjectPathFault(source, io::Op::kClose, 6); }, 66, 6, 30, 6},
      {true, [&] { io::InjectPathFault(into, io::Op::kOpen, 5); }, 42, 5, 1, 0},
      {false, [&] { io::InjectPathFault(source, io::Op::kOpen, 2); }, 65, 2, 31, 0},
      {false, [&] { io::InjectPathFault(numbers, io::Op::kOpen, 2); }, 73, 2, 36, 0},
      {false, [&] { io::InjectPathFault(numbers, io::Op::kRead, 100); }, 73, 100, 60, 0},
      {false, [&] { io::InjectPathFault(source, io::Op::kRead, 100); }, 71, 100, 61, 0},
      {false, [] { io::InjectFault(io::Op::kWrite, 3, 101); }, 74, 101, 67, 2},
      {false, [&] { io::InjectPathFault(source, io::Op::kClose, 6); }, 66, 6, 32, 3},
  };
  for (const auto& row : rows) {
    testing::WriteDatafile(into, {{"Zed", "1"}});
    datafile.Name(dir.Path(), "into");
    ASSERT_TRUE(WriteSelections(numbers, {0, 3, 4}));
    messages.messages.clear();
    // Comes after the datafile and the selections are written, so that a numbered fault counts the
    // merge's own reads and writes.
    row.inject();
    ImportTarget target(datafile, index);
    const bool merged = row.all ? MergeAll(source, target, counting)
                                : MergeSelected(source, numbers, target, counting);
    io::ClearFaults();
    EXPECT_FALSE(merged) << row.message << "/" << row.site;
    ASSERT_FALSE(messages.messages.empty()) << row.site;
    // Looks at the first message alone, since others may follow it.
    EXPECT_EQ(messages.messages[0].text, IoErrorText(row.message, row.error, row.site));
    EXPECT_EQ(target.Count(), static_cast<int>(row.appended)) << row.site;
    EXPECT_EQ(AuthorsInFile(into).size(), 1 + row.appended) << row.site;
  }
}

TEST_F(MergeTest, SelectionsWriteFailures) {
  SelectionsFile selections;
  const struct {
    io::Op op;
    int message, site;
  } rows[] = {{io::Op::kCreate, 75, 69}, {io::Op::kWrite, 76, 70}, {io::Op::kClose, 76, 70}};
  // A failed close is reported just like a failed write, with message 76 and site 70; a failed
  // create has its own message and site.
  for (const auto& row : rows) {
    messages.messages.clear();
    io::InjectPathFault(selections.Path(), row.op, 101);
    EXPECT_FALSE(WriteSelections(selections.Path(), {1, 2}));
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].text, IoErrorText(row.message, 101, row.site));
  }
}

// An import that would pass the index's 16380 records stops before the first that does not
// fit, says how many were taken, and keeps what the datafile held.
TEST_F(MergeTest, NeverMoreThanTheIndexHolds) {
  const LitRecord filler = testing::MakeRecord({"Filler", ""});
  // Zed is in the index already, so 16377 fillers make 16378 and leave room for two. A and B are
  // taken, and C stops the merge.
  std::vector<IndexEntry> entries(RecordIndex::kMaxEntries - 3, IndexEntry(filler, 0, 0));
  index.InsertAll(std::move(entries));
  ImportTarget merged(datafile, index);
  EXPECT_FALSE(MergeAll(source, merged, counting));
  merged.Flush();
  EXPECT_EQ(index.Count(), RecordIndex::kMaxEntries);
  EXPECT_EQ(AuthorsInFile(into), (std::vector<std::string>{"Zed", "A", "B"}));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, MessageText(kIndexFullMessage) + "2");
  EXPECT_EQ(messages.messages[0].caption, "Warning");

  // A full index takes nothing from a download either.
  messages.messages.clear();
  // The same limit reached through a reader: the first of the two records is refused, the sink
  // reports failure and the message ends in 0.
  ImportTarget imported(datafile, index);
  TargetSink sink(imported, {});
  ReadMedline(MemoryBlocks("AU: A\r\nSO: S\r\nAU: B\r\nSO: S\r\n"), sink);
  EXPECT_TRUE(sink.Failed());
  EXPECT_EQ(imported.Count(), 0);
  EXPECT_EQ(AuthorsInFile(into).size(), 3u);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, MessageText(kIndexFullMessage) + "0");
}

}  // namespace
}  // namespace litdex
