/*
 * Tests how a datafile is read into the sorted record index and written back from it. A test
 * usually writes a file and makes it current with Use, loads it, changes the index, saves, and
 * reads the file again. A save writes the indexed records in index order, then the tail of records
 * the index does not hold, into a temporary file that takes the datafile's place. Failures are
 * injected into the file layer, and the tests check the message, the index and the bytes left on
 * disk. The load that shares its reading among several workers must give the same index as the
 * plain one.
 */
#include "data/load_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>

#include "data/messages.h"
#include "support/datafile_fixture.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::AuthorsInFile;
using testing::FakeProgress;
using testing::IoErrorText;
using testing::MessageRecorder;
using testing::ReadBytes;
using testing::RecordSpec;
using testing::TempDir;
using testing::WriteDatafile;

// Gives each test an empty directory, a current datafile and an index of its own.
class LoadSaveTest : public ::testing::Test {
 protected:
  LoadSaveTest() : settings(DefaultSettings(dir.Path())), datafile(settings) {}

  // Writes the file and marks it current by hand, without opening it. Calling it again with the
  // same base name replaces the file and makes it current once more, which the loops over failures
  // rely on after a case that dropped the datafile.
  void Use(const std::vector<RecordSpec>& records, const std::string& base = "books") {
    WriteDatafile(dir.File(base + ".lxf"), records);
    datafile.Name(dir.Path(), base);
    datafile.openFlag = true;
  }
  std::vector<std::string> IndexAuthors() const {
    std::vector<std::string> out;
    for (int i = 0; i < index.Count(); ++i) out.emplace_back(index.At(i).Key());
    return out;
  }

  MessageRecorder rec;
  TempDir dir;
  // The order of these members matters: the settings are built from the directory's path and the
  // datafile from the settings, and members are constructed in the order they are declared.
  Settings settings;
  CurrentDatafile datafile;
  RecordIndex index;
  FakeProgress progress;
};

// Record i is named "Author " and 1000 + i, so a test can work out a record's text from its
// position. Up to 9000 records the numbers have four digits, and sorting them as text keeps the
// file's order.
std::vector<RecordSpec> Numbered(int n) {
  std::vector<RecordSpec> out;
  for (int i = 0; i < n; ++i) out.push_back({"Author " + std::to_string(1000 + i), ""});
  return out;
}

TEST_F(LoadSaveTest, LoadsSortedWithLaterEqualRecordsFirst) {
  Use({{"Smith, J.", "1"}, {"Clark", " 2"}, {"smith, j.", "x"}, {"de Vries", "4"}});
  LoadDatafile(datafile, index, progress);
  // Letter case is ignored: by plain byte values "de Vries" would come after "Smith, J.". The two
  // Smiths are equal keys, and the one later in the file goes first.
  EXPECT_EQ(IndexAuthors(),
            (std::vector<std::string>{"Clark", "de Vries", "smith, j.", "Smith, J."}));
  // The number field " 2" is read past its leading blank, while "x" below, which is no number,
  // gives 0.
  EXPECT_EQ(index.At(0).number, 2);
  EXPECT_EQ(index.At(2).number, 0);
  EXPECT_EQ(index.At(2).position, 2);
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_TRUE(datafile.openFlag);
}

TEST_F(LoadSaveTest, GaugeEndsWhereTheRoundingLeavesIt) {
  // The last position is that of the last record counted from zero, 100 * (n - 1) / n rounded: 3
  // records give 66.7, shown as 67; 199 give 99.497, shown as 99; 200 give 99.5, shown as 100. A
  // single record stays at 0.
  const struct {
    int records, last;
  } cases[] = {{0, 0}, {1, 0}, {3, 67}, {100, 99}, {199, 99}, {200, 100}};
  for (const auto& c : cases) {
    Use(Numbered(c.records));
    index.Clear();
    progress = FakeProgress();
    LoadDatafile(datafile, index, progress);
    EXPECT_EQ(index.Count(), c.records);
    EXPECT_EQ(progress.positions[1], c.last) << c.records;
    // The gauge moves only when its rounded value changes, not once a record, while the pump below
    // runs for each record.
    EXPECT_LE(progress.steps.size(), 100u);
    EXPECT_EQ(progress.pumps, c.records);  // time-slicing is on by default
  }
}

TEST_F(LoadSaveTest, IgnoresATrailingPartialBlock) {
  Use(Numbered(2));
  testing::WriteBytes(dir.File("books.lxf"),
                      ReadBytes(dir.File("books.lxf")) + std::string(100, 'p'));
  LoadDatafile(datafile, index, progress);
  EXPECT_EQ(index.Count(), 2);
  EXPECT_TRUE(SaveDatafile(datafile, index, progress));
  // The 100 stray bytes are not carried over, so the saved file is exactly two records long.
  EXPECT_EQ(ReadBytes(dir.File("books.lxf")).size(), 2 * kRecordSize);
}

TEST_F(LoadSaveTest, SaveAfterDeletingCompactsInIndexOrder) {
  Use({{"E", ""}, {"D", ""}, {"C", ""}, {"B", ""}, {"A", ""}});
  LoadDatafile(datafile, index, progress);
  // The index holds A to E in order, the reverse of the file. Once B is gone the later entries
  // move down by one, so D is then at 2.
  index.DeleteAt(1);  // B
  index.DeleteAt(2);  // D
  progress = FakeProgress();
  ASSERT_TRUE(SaveDatafile(datafile, index, progress));
  EXPECT_EQ(AuthorsInFile(dir.File("books.lxf")), (std::vector<std::string>{"A", "C", "E"}));
  for (int i = 0; i < index.Count(); ++i) EXPECT_EQ(index.At(i).position, i);
  // Three records written out of five is 60 percent.
  EXPECT_EQ(progress.positions[1], 60);  // the total counted the deleted records
  EXPECT_FALSE(io::Exists(dir.File("books.tmp")));
}

TEST_F(LoadSaveTest, FindsADatafileWhoseNameDiffersInCase) {
  Use(Numbered(3), "BOOKS");
  datafile.Name(dir.Path(), "books");
  LoadDatafile(datafile, index, progress);
  EXPECT_EQ(index.Count(), 3);
  // The save has to go to the file that was found. Writing to the name as given would leave a
  // second datafile beside it, differing only in case.
  ASSERT_TRUE(SaveDatafile(datafile, index, progress));
  EXPECT_EQ(AuthorsInFile(dir.File("BOOKS.lxf")).size(), 3u);
  EXPECT_FALSE(io::Exists(dir.File("books.lxf")));
}

TEST_F(LoadSaveTest, SaveReplacesALinkedDatafileWhereItLiesAndKeepsItsPermissions) {
  std::filesystem::create_directory(dir.File("real"));
  WriteDatafile(dir.File("real/books.lxf"), {{"B", ""}, {"A", ""}});
  std::filesystem::permissions(dir.File("real/books.lxf"), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write);
  // Renaming a new file over books.lxf would replace the link and leave the real file as it was,
  // so the save must follow the link first. The new file must also take over the old one's
  // permissions, here narrowed to the owner.
  std::filesystem::create_symlink(dir.File("real/books.lxf"), dir.File("books.lxf"));
  datafile.Name(dir.Path(), "books");
  datafile.openFlag = true;
  LoadDatafile(datafile, index, progress);
  ASSERT_TRUE(SaveDatafile(datafile, index, progress));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("books.lxf")));
  EXPECT_EQ(AuthorsInFile(dir.File("real/books.lxf")), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(std::filesystem::status(dir.File("real/books.lxf")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(LoadSaveTest, SaveNeverUsesTheDatafileItselfAsTheTemporaryFile) {
  // The datafile's real name ends in .tmp. A temporary name formed from that base name would be
  // the datafile itself, and creating it would empty the file before its records were copied.
  WriteDatafile(dir.File("real.tmp"), {{"B", ""}, {"A", ""}});
  std::filesystem::create_symlink(dir.File("real.tmp"), dir.File("books.lxf"));
  datafile.Name(dir.Path(), "books");
  datafile.openFlag = true;
  LoadDatafile(datafile, index, progress);
  ASSERT_TRUE(SaveDatafile(datafile, index, progress));
  EXPECT_EQ(AuthorsInFile(dir.File("books.lxf")), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(rec.messages.empty());
}

TEST_F(LoadSaveTest, KeepsRecordsBeyondTheIndexLimit) {
  const int n = RecordIndex::kMaxEntries + 5;
  std::vector<RecordSpec> specs = Numbered(n);
  // This record lies in the tail, which the index never sees, so finding it after the save shows
  // that the tail was copied.
  specs[n - 1].authors = "Last beyond the limit";
  Use(specs);
  LoadDatafile(datafile, index, progress);
  EXPECT_EQ(index.Count(), RecordIndex::kMaxEntries);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "Warning");
  index.DeleteAt(0);
  ASSERT_TRUE(SaveDatafile(datafile, index, progress));
  const auto authors = AuthorsInFile(dir.File("books.lxf"));
  ASSERT_EQ(authors.size(), static_cast<size_t>(n - 1));
  EXPECT_EQ(authors.back(), "Last beyond the limit");
  // With one entry deleted, the tail starts one position earlier in the new file than in the old.
  EXPECT_EQ(index.TailStart(), RecordIndex::kMaxEntries - 1);
}

TEST_F(LoadSaveTest, ARecordStreamReadsRunsAndGoesOnAfterARecordItCouldNotRead) {
  // Runs of reads: 0 to 2, then 4 to 67 (as many as one read takes), then 68 to 73.
  constexpr int kLast = 3 + RecordStream::kRecordsPerRead + 1;
  const int n = kLast + 6;
  Use(Numbered(n));
  std::vector<int> positions;
  for (int p = 0; p < n; ++p) {
    // Leaving out position 3 breaks the first run, since one read can only cover neighbouring
    // records.
    if (p != 3) positions.push_back(p);
  }
  io::File file;
  ASSERT_TRUE(file.Open(dir.File("books.lxf"), io::File::Mode::kReadOnly));
  // The second record read, in the middle of a run, and the first of the last run.
  io::InjectFault(io::Op::kRead, 2, io::kDiskRead);
  // Reads are counted from 1 and position 3 is skipped, so from position 4 on the nth read is of
  // position n. Read kLast is thus position kLast, the first of the last run.
  io::InjectFault(io::Op::kRead, kLast, io::kAccessDenied);
  RecordStream stream(file, positions);
  for (int p : positions) {
    ASSERT_FALSE(stream.AtEnd());
    const LitRecord* record = stream.Next();
    // Taken after each record: an error must come with the record it belongs to, not with the
    // first record of its run, and must not stay pending for the next one.
    const int error = io::TakeError();
    if (p == 1 || p == kLast) {
      EXPECT_EQ(record, nullptr) << p;
      EXPECT_EQ(error, p == 1 ? io::kDiskRead : io::kAccessDenied);
    } else {
      ASSERT_NE(record, nullptr) << p;
      EXPECT_EQ(error, 0);
      EXPECT_EQ(GetField(*record, Field::kAuthors), "Author " + std::to_string(1000 + p));
    }
  }
  EXPECT_TRUE(stream.AtEnd());
  io::ClearFaults();
}

// Counts what a shared load hands out, and checks it against the file.
class CountingVisitor final : public RecordVisitor {
 public:
  // Sizes the counters before any visit and sets them back to zero, so one visitor can serve
  // several loads.
  void Start(int records, int shares) override {
    seen.assign(static_cast<size_t>(records), 0);
    this->shares = shares;
  }
  void Visit(int share, int position, const LitRecord& record) override {
    // Shares run at once, but each position is counted by the one share that reads it.
    if (share >= 0 && share < shares &&
        GetField(record, Field::kAuthors) == "Author " + std::to_string(1000 + position)) {
      ++seen[static_cast<size_t>(position)];
    }
  }
  // One counter for each position. Shares running at once write to different elements, which needs
  // no lock with int elements.
  std::vector<int> seen;
  int shares = 0;
};

// Each failure: the message and site shown, and what is left afterwards, by either load.
TEST_F(LoadSaveTest, LoadFailuresReportAndKeepWhatWasRead) {
  // A failed open drops the datafile as the current one. A failed third read keeps the two records
  // before it, and a failed close comes after all four are indexed; in both cases the datafile
  // stays current.
  const struct {
    io::Op op;
    int nth, error, message, site;
    int indexed;
    bool stillCurrent;
  } cases[] = {
      {io::Op::kOpen, 1, 5, 42, 1, 0, false},
      {io::Op::kRead, 3, 100, 72, 63, 2, true},
      {io::Op::kClose, 1, 6, 41, 2, 4, true},
  };
  for (const bool shared : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(shared ? "shared" : "alone");
      Use(Numbered(4));
      index.Clear();
      rec.messages.clear();
      io::InjectFault(c.op, c.nth, c.error);
      CountingVisitor visitor;
      if (shared) {
        LoadDatafileShared(datafile, index, visitor);
      } else {
        LoadDatafile(datafile, index, progress);
      }
      ASSERT_GE(rec.messages.size(), 1u);
      // Only the first message is compared, so a load may say more after it.
      EXPECT_EQ(rec.messages[0].text, IoErrorText(c.message, c.error, c.site));
      EXPECT_EQ(index.Count(), c.indexed) << c.message;
      EXPECT_EQ(datafile.openFlag, c.stillCurrent) << c.message;
      EXPECT_EQ(datafile.BaseName().empty(), !c.stillCurrent) << c.message;
      // A fault that was not reached would otherwise strike the next case.
      io::ClearFaults();
    }
  }
}

// A load stopped by a read error shows what it read, but a save afterwards must not drop the
// records it could not read: with the fault gone they are all written again, and while the
// record stays unreadable the save fails and leaves the file as it is.
TEST_F(LoadSaveTest, ASaveAfterAFailedLoadKeepsTheUnreadRecords) {
  for (const bool shared : {false, true}) {
    for (const bool stillBad : {false, true}) {
      SCOPED_TRACE(std::string(shared ? "shared" : "alone") + (stillBad ? ", still bad" : ""));
      Use({{"D", ""}, {"C", ""}, {"B", ""}, {"A", ""}});
      const std::string before = ReadBytes(dir.File("books.lxf"));
      index.Clear();
      // The file holds D, C, B, A, so the third read is B. The index gets D and C, while B and A
      // are left to the tail.
      io::InjectFault(io::Op::kRead, 3, io::kDiskRead);
      CountingVisitor visitor;
      if (shared) {
        LoadDatafileShared(datafile, index, visitor);
      } else {
        LoadDatafile(datafile, index, progress);
      }
      ASSERT_EQ(IndexAuthors(), (std::vector<std::string>{"C", "D"}));
      // Deletes C. The save must tell this record, removed on purpose, from B and A, which were
      // merely never read.
      index.DeleteAt(0);
      rec.messages.clear();
      if (stillBad) io::InjectFault(io::Op::kRead, 2, io::kDiskRead);  // D, then B again
      EXPECT_EQ(SaveDatafile(datafile, index, progress), !stillBad);
      io::ClearFaults();
      if (stillBad) {
        ASSERT_GE(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].text, IoErrorText(72, io::kDiskRead, 62));
        EXPECT_EQ(ReadBytes(dir.File("books.lxf")), before);
      } else {
        // D comes from the index; B and A follow in the order of the file, unsorted, since no key
        // was ever read for them.
        EXPECT_EQ(AuthorsInFile(dir.File("books.lxf")), (std::vector<std::string>{"D", "B", "A"}));
      }
    }
  }
}

TEST_F(LoadSaveTest, ASharedLoadOfALargeFileReadsEachRecordOnceAndIndexesAsTheLoad) {
  // Enough records for several shares, and more than the index holds.
  const int n = RecordIndex::kMaxEntries + 3;
  std::vector<RecordSpec> specs = Numbered(n);
  // Gives every seventh record a number, so that comparing the numbers of the two loads is more
  // than comparing equal values.
  for (int i = 0; i < n; i += 7) specs[static_cast<size_t>(i)].number = std::to_string(i % 90);
  Use(specs);
  LoadDatafile(datafile, index, progress);
  RecordIndex alone = index;
  index.Clear();
  rec.messages.clear();
  CountingVisitor visitor;
  ASSERT_TRUE(LoadDatafileShared(datafile, index, visitor));
  // Exactly one visit for each position the index can hold; the three records beyond it are not
  // handed to the visitor.
  EXPECT_EQ(visitor.seen, std::vector<int>(RecordIndex::kMaxEntries, 1));
  ASSERT_EQ(index.Count(), alone.Count());
  for (int i = 0; i < index.Count(); ++i) {
    ASSERT_EQ(index.At(i).position, alone.At(i).position) << i;
    ASSERT_EQ(index.At(i).number, alone.At(i).number) << i;
  }
  EXPECT_EQ(index.TailStart(), alone.TailStart());
  EXPECT_EQ(index.TailCount(), 3);
  ASSERT_EQ(rec.messages.size(), 1u);  // the warning of the records beyond the index
  EXPECT_EQ(rec.messages[0].caption, "Warning");

  // A failed read, wherever it falls among the shares, keeps exactly the records before it.
  index.Clear();
  rec.messages.clear();
  // Shares read at the same time, so the position hit by the 9000th read differs from run to run.
  // The checks below therefore ask for no fixed count, only for a whole stretch of positions from
  // 0.
  io::InjectFault(io::Op::kRead, 9000, 100);
  EXPECT_FALSE(LoadDatafileShared(datafile, index, visitor));
  io::ClearFaults();
  ASSERT_GE(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, IoErrorText(72, 100, 63));
  EXPECT_GT(index.Count(), 0);
  EXPECT_LT(index.Count(), RecordIndex::kMaxEntries);
  std::vector<int> positions;
  for (int i = 0; i < index.Count(); ++i) positions.push_back(index.At(i).position);
  std::sort(positions.begin(), positions.end());
  std::vector<int> before(static_cast<size_t>(index.Count()));
  std::iota(before.begin(), before.end(), 0);
  // Records that other shares read beyond the failed one must be left out again. If they stayed,
  // the positions would have a gap, and a tail given by a start and a count could not describe the
  // rest.
  EXPECT_EQ(positions, before);
  EXPECT_EQ(index.TailStart(), index.Count());  // the unread records are kept for a save
  EXPECT_EQ(index.TailCount(), n - index.Count());
}

TEST_F(LoadSaveTest, SaveFailuresLeaveTheOldFileAndTheIndex) {
  const struct {
    io::Op op;
    int nth, error, message, site;
    bool stillCurrent;
  } cases[] = {
      {io::Op::kCreate, 1, 5, 55, 12, true},  // the temporary file
      {io::Op::kOpen, 1, 5, 42, 1, false},    // the datafile
      {io::Op::kRead, 2, 100, 72, 62, true}, {io::Op::kWrite, 3, 101, 74, 75, true},
      {io::Op::kClose, 1, 6, 41, 2, true},  // the datafile is closed first
      {io::Op::kSync, 1, 101, 47, 13, true}, {io::Op::kRename, 1, 5, 47, 14, true},
  };
  for (const auto& c : cases) {
    Use({{"C", ""}, {"B", ""}, {"A", ""}});
    index.Clear();
    LoadDatafile(datafile, index, progress);
    const std::string before = ReadBytes(dir.File("books.lxf"));
    rec.messages.clear();
    // Armed after the load, so the counts take in only what the save does.
    io::InjectFault(c.op, c.nth, c.error);
    EXPECT_FALSE(SaveDatafile(datafile, index, progress)) << c.message << "/" << c.site;
    ASSERT_GE(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, IoErrorText(c.message, c.error, c.site));
    // Whatever step fails, even the rename at the end, the old file must still be there byte for
    // byte.
    EXPECT_EQ(ReadBytes(dir.File("books.lxf")), before);
    // The index still starts with A, third in the old file. Had the save renumbered the entries
    // before the new file was in place, this would be 0 and point at C.
    EXPECT_EQ(index.At(0).position, 2) << c.site;  // positions still those of the old file
    EXPECT_EQ(datafile.openFlag, c.stillCurrent);
    EXPECT_FALSE(io::Exists(dir.File("books.tmp"))) << c.site;
    io::ClearFaults();
  }
}

TEST_F(LoadSaveTest, AFailedTemporaryCloseIsReportedAndTheSaveGoesOn) {
  Use({{"B", ""}, {"A", ""}});
  LoadDatafile(datafile, index, progress);
  io::InjectFault(io::Op::kClose, 2, 6);  // the datafile's close, then the temporary file's
  // Unlike a failed close of the datafile, this failure does not stop the save: the message is
  // shown and the sorted file still takes its place.
  EXPECT_TRUE(SaveDatafile(datafile, index, progress));
  ASSERT_GE(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, IoErrorText(41, 6, 15));
  EXPECT_EQ(AuthorsInFile(dir.File("books.lxf")), (std::vector<std::string>{"A", "B"}));
}

// The record list stands for the file it was made from: this program's own writes keep it so, a
// change by another program (records appended, the file replaced, its time set) is noticed at the
// next open, which then acts on nothing, warns and lets the program list the records anew; a save
// over such a change is refused and leaves the file as the other program left it.
TEST_F(LoadSaveTest, AFileChangedBehindTheListIsNotActedOn) {
  const struct {
    const char* what;
    std::function<void(const std::string& path)> change;
  } cases[] = {
      {"appended", [](const std::string& path) {
         // Appends through a file object of its own, so the datafile has no part in the write, as
         // with another program.
         io::File other;
         ASSERT_TRUE(other.Open(path, io::File::Mode::kAppend));
         int position = 0;
         ASSERT_TRUE(AppendRecord(other, testing::MakeRecord({"Later, L.", "9"}), position));
       }},
      {"replaced", [this](const std::string& path) {
         WriteDatafile(dir.File("new.lxf"), {{"Other, O.", "1"}});
         std::filesystem::rename(dir.File("new.lxf"), path);
       }},
      {"time set", [](const std::string& path) {
         // Size and contents stay the same here, so the time alone has to give the change away.
         std::filesystem::last_write_time(
             path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Use({{"Smith, J.", "1"}, {"Clark", "2"}});
    index.Clear();
    ASSERT_TRUE(LoadDatafile(datafile, index, progress));
    // Its own write keeps the list standing for the file.
    ASSERT_TRUE(OpenDatafile(datafile));
    int position = 0;
    ASSERT_TRUE(AppendRecord(datafile.file, testing::MakeRecord({"Adams", "3"}), position));
    ASSERT_TRUE(CloseDatafile(datafile));
    // Opening again succeeds although the file has grown, which shows that the program's own
    // append was taken into account.
    ASSERT_TRUE(OpenDatafile(datafile));
    ASSERT_TRUE(CloseDatafile(datafile));
    c.change(dir.File("books.lxf"));
    const std::string changed = ReadBytes(dir.File("books.lxf"));
    int listedAnew = 0;
    // Only counts the call and does not load again, so the list stays out of date and the save
    // further down must still be refused.
    datafile.listAnew = [&] { ++listedAnew; };
    rec.messages.clear();
    EXPECT_FALSE(OpenDatafile(datafile));
    EXPECT_FALSE(datafile.file.IsOpen());
    EXPECT_EQ(listedAnew, 1);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, MessageText(170) + dir.File("books.lxf"));
    EXPECT_EQ(datafile.BaseName(), "books");  // still current
    EXPECT_FALSE(SaveDatafile(datafile, index, progress));
    EXPECT_EQ(ReadBytes(dir.File("books.lxf")), changed);
    EXPECT_FALSE(io::Exists(dir.File("books.tmp")));
    // The callback refers to a local of this turn of the loop, while the datafile lives on, so it
    // must not be kept.
    datafile.listAnew = nullptr;
  }
}

}  // namespace
}  // namespace litdex
