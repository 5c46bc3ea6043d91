// Find and replace: the first-occurrence rule, the fields and their capacities, and the run
// over the datafile with its failures, Cancel and the count.

#include "tools/find_replace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/datafile.h"
#include "support/datafile_fixture.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::RecordSpec;

// Checks find and replace at three levels: on one string, on the chosen fields of one record, and
// over a whole datafile on disk. Request sets what to find and what to put in but chooses no
// field, so the record and run tests set the field flags afterwards. The fixture writes a file,
// opens it, runs FindAndReplace over it and closes it again, and the tests compare the titles or
// raw bytes read back. One run object carries the request in and the total and the changed keys
// out.
ReplaceRequest Request(std::string find, std::string replacement, bool ignoreCase = false) {
  ReplaceRequest r;
  r.find = std::move(find);
  r.replacement = std::move(replacement);
  r.ignoreCase = ignoreCase;
  return r;
}

TEST(ReplaceInText, FirstOccurrenceFirstAndBounded) {
  // The first row shows the search starting over: aabb becomes aab, where the replacement has
  // formed a new ab, and then aa, which makes two. In the second row aab becomes ab and then b.
  // Where the replacement holds the find text, starting over would never end, so the search
  // resumes behind it and aaa gives aaaaaa in three steps.
  const struct {
    const char* text;
    const char* find;
    const char* replacement;
    bool ignoreCase;
    const char* result;
    int count;
  } cases[] = {
      {"aabb", "ab", "a", false, "aa", 2},
      {"aab", "ab", "b", false, "b", 2},  // the new occurrence begins before the old one
      {"colour and colours", "colour", "color", false, "color and colors", 2},
      {"nowhere", "x", "y", false, "nowhere", 0},
      {"ab", "ab", "", false, "", 1},
      // A replacement holding the find text: each occurrence once, the search goes on behind.
      {"colour, colour", "colour", "colours", false, "colours, colours", 2},
      {"aaa", "a", "aa", false, "aaaaaa", 3},
      {"ab", "b", "bb", false, "abb", 1},
      {"Colour COLOUR colour", "colour", "color", false, "Colour COLOUR color", 1},
      {"Colour COLOUR colour", "colour", "color", true, "color color color", 3},
      {"Colour", "COLOUR", "colour", true, "colour", 1},  // holds the find text ignoring case
      {"\xC9T\xC9 \xE9t\xE9", "\xC9T\xC9", "x", true, "x \xE9t\xE9", 1},  // only A to Z fold
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(ReplaceInText(text, Request(c.find, c.replacement, c.ignoreCase)), c.count)
        << c.text << " " << c.find;
    EXPECT_EQ(text, c.result) << c.text << " " << c.find;
  }
}

TEST(ReplaceInText, AGrowingTextStaysWithinTheWorkBuffer) {
  // Unbounded, 1499 replacements would give 2998 characters. The text must stop at exactly
  // kReplaceWorkLimit, and with no 'a' left over, so what is pushed past the limit is dropped and
  // not left unreplaced.
  std::string text(1499, 'a');
  ReplaceRequest r = Request("a", "bb");
  ReplaceInText(text, r);
  EXPECT_EQ(text.size(), kReplaceWorkLimit);
  EXPECT_EQ(text.find('a'), std::string::npos);
}

TEST(ReplaceInRecord, FieldsAreWorkedOnSeparatelyAndCutToTheirCapacity) {
  RecordSpec colours{"Colour, A.", "1", "A colour; b colour", "Colour Res", "", "1995", {}};
  colours.keywords = {"colour colour", "col", "our", "colour"};
  LitRecord record = testing::MakeRecord(colours);
  ReplaceRequest r = Request("colour", "color");
  r.fields.title = true;
  r.fields.keywords = true;
  // Two in the title, two in the first keyword and one in the last make five. The author and
  // journal also hold the word, but their flags are off.
  EXPECT_EQ(ReplaceInRecord(record, r), 5);
  EXPECT_EQ(GetField(record, Field::kTitle), "A color; b color");
  EXPECT_EQ(GetKeyword(record, 0), "color color");
  EXPECT_EQ(GetKeyword(record, 1), "col");  // no occurrence across two keywords
  EXPECT_EQ(GetKeyword(record, 2), "our");
  EXPECT_EQ(GetKeyword(record, 3), "color");
  EXPECT_EQ(GetField(record, Field::kAuthors), "Colour, A.");  // not chosen
  EXPECT_EQ(GetField(record, Field::kJournal), "Colour Res");

  ReplaceRequest year = Request("5", "5 and 1996");
  year.fields.year = true;
  year.fields.keywords = true;
  // The result would be "1995 and 1996", of which the year field keeps eight characters. It counts
  // once, as the new text holds the 5 it replaced and the search goes on behind it.
  EXPECT_EQ(ReplaceInRecord(record, year), 1);
  EXPECT_EQ(GetField(record, Field::kYear), "1995 and");

  ReplaceRequest keyword = Request("color", std::string(40, 'k'));
  keyword.fields.keywords = true;
  // Keyword 0 counts twice although 40 k's alone overfill the field, so the cut to 30 comes after
  // the replacing and not between two occurrences.
  EXPECT_EQ(ReplaceInRecord(record, keyword), 3);
  EXPECT_EQ(GetKeyword(record, 3), std::string(30, 'k'));
}

class FindAndReplaceTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so dir must stay ahead of settings and
  // settings ahead of datafile, whatever the order written here.
  FindAndReplaceTest() : settings(DefaultSettings(dir.Path())), datafile(settings) {}

  // Lays the file down afresh, so calling it again within a test undoes what an earlier run
  // changed.
  void Write(const std::vector<RecordSpec>& records) {
    testing::WriteDatafile(dir.File("books.lxf"), records);
    datafile.Name(dir.Path(), "books");
    datafile.openFlag = true;
  }
  // The file is closed however the run ends, so the tests can read the bytes back from disk and a
  // second Run can open it again.
  ReplaceEnd Run() {
    EXPECT_TRUE(OpenDatafile(datafile));
    const ReplaceEnd end = FindAndReplace(datafile.file, *record, progress, run);
    CloseDatafile(datafile);
    return end;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    const std::string bytes = testing::ReadBytes(dir.File("books.lxf"));
    // Steps through whole records; a shorter remainder at the end of the file would be ignored.
    for (size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
      LitRecord r;
      bytes.copy(reinterpret_cast<char*>(&r), kRecordSize, at);
      out.push_back(GetField(r, Field::kTitle));
    }
    return out;
  }
  void ReplaceInTitles(const std::string& find, const std::string& replacement) {
    // The assignment replaces the whole request, clearing any field flags set before, so the title
    // flag has to be set after it.
    run.request = Request(find, replacement);
    run.request.fields.title = true;
  }

  testing::MessageRecorder messages;
  testing::TempDir dir;
  Settings settings;
  CurrentDatafile datafile;
  testing::FakeProgress progress;
  ReplaceRun run;
  std::unique_ptr<LitRecord> record = std::make_unique<LitRecord>();
};

const std::vector<RecordSpec> kColours = {
    {"A", "1", "colour and colour"}, {"B", "2", "grey"}, {"C", "3", "colours"}};

TEST_F(FindAndReplaceTest, CountsEveryOccurrenceInEveryRecordInFileOrder) {
  Write(kColours);
  ReplaceInTitles("colour", "color");
  run.timeSlicing = true;
  std::vector<int64_t> shown;
  // The callback gets the running total once per record, also for one without a match: 2, 2, 3.
  run.counted = [&](int64_t n) { shown.push_back(n); };
  EXPECT_EQ(Run(), ReplaceEnd::kComplete);
  EXPECT_EQ(run.replacements, 3);
  EXPECT_EQ(shown, (std::vector<int64_t>{2, 2, 3}));
  EXPECT_EQ(Titles(), (std::vector<std::string>{"color and color", "grey", "colors"}));
  // The steps add up to 100: the three records take the progress to 33, 67 and 100 percent.
  EXPECT_EQ(progress.steps, (std::vector<int>{33, 34, 33}));
  EXPECT_EQ(progress.pumps, 3);
  EXPECT_TRUE(messages.messages.empty());
}

// Every record is written back, changed or not: a write fault at the last record shows it.
TEST_F(FindAndReplaceTest, ATextFoundNowhereStillWritesEveryRecord) {
  Write(kColours);
  const std::string before = testing::ReadBytes(dir.File("books.lxf"));
  ReplaceInTitles("mauve", "purple");
  EXPECT_EQ(Run(), ReplaceEnd::kComplete);
  EXPECT_EQ(run.replacements, 0);
  EXPECT_EQ(testing::ReadBytes(dir.File("books.lxf")), before);

  // The third write is that of the last record. If unchanged records were skipped, the fault would
  // never strike and the run would end complete.
  io::InjectFault(io::Op::kWrite, 3, io::kDiskWrite);
  EXPECT_EQ(Run(), ReplaceEnd::kFailed);
  ASSERT_FALSE(messages.messages.empty());
  EXPECT_EQ(messages.messages[0].text, testing::IoErrorText(74, io::kDiskWrite, 77));
}

TEST_F(FindAndReplaceTest, AFailureEndsTheRunAndKeepsWhatWasWritten) {
  const struct {
    io::Op op;
    int nth;
    int error;
    int message;
    int site;
    std::vector<std::string> titles;
  } cases[] = {
      {io::Op::kRead, 2, io::kDiskRead, 72, 76, {"color and color", "grey", "colours"}},
      {io::Op::kWrite, 3, io::kDiskWrite, 74, 77, {"color and color", "grey", "colours"}},
      {io::Op::kWrite, 1, io::kDiskWrite, 74, 77, {"colour and colour", "grey", "colours"}},
  };
  for (const auto& c : cases) {
    Write(kColours);
    ReplaceInTitles("colour", "color");
    run.replacements = 0;
    // The recorder outlives each case, so without this messages[0] would still be the first case's
    // message.
    messages.messages.clear();
    io::InjectFault(c.op, c.nth, c.error);
    EXPECT_EQ(Run(), ReplaceEnd::kFailed);
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].text, testing::IoErrorText(c.message, c.error, c.site));
    EXPECT_EQ(Titles(), c.titles);
  }
}

TEST_F(FindAndReplaceTest, CancelStopsBeforeTheNextRecord) {
  Write(kColours);
  ReplaceInTitles("colour", "color");
  // Cancel is raised while the first record is being worked on. That record is still written, and
  // the second is not reached.
  run.counted = [&](int64_t) { progress.cancelled = true; };
  EXPECT_EQ(Run(), ReplaceEnd::kCancelled);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"color and color", "grey", "colours"}));
}

TEST_F(FindAndReplaceTest, WithoutWritingTheFileStaysAsItWas) {
  Write(kColours);
  const std::string before = testing::ReadBytes(dir.File("books.lxf"));
  ReplaceInTitles("colour", "color");
  run.write = false;
  EXPECT_EQ(Run(), ReplaceEnd::kComplete);
  // Turning writing off affects the file alone; the count is the same as in a writing run.
  EXPECT_EQ(run.replacements, 3);
  EXPECT_EQ(testing::ReadBytes(dir.File("books.lxf")), before);
}

// More replacements than a 16-bit count holds are counted in full.
TEST_F(FindAndReplaceTest, TheCountDoesNotWrap) {
  // 22 times 1499 is 32978, just past the 32767 that a signed 16-bit count can hold; 21 records
  // would give 31479 and prove nothing.
  Write(std::vector<RecordSpec>(22, RecordSpec{"A", "", "", "", std::string(1499, 'a')}));
  run.request = Request("a", "b");
  run.request.fields.abstract = true;
  Run();
  EXPECT_EQ(run.replacements, 22 * 1499);
}

TEST_F(FindAndReplaceTest, ChangedAuthorsAndNumbersReachTheIndex) {
  Write({{"Brown", "1"}, {"Adams", "2"}, {"Clark", "3"}});
  RecordIndex index;  // as loading leaves it: sorted by authors
  for (const auto& [authors, position, number] :
       {std::tuple{"Adams", 1, 2}, std::tuple{"Brown", 0, 1}, std::tuple{"Clark", 2, 3}}) {
    // The position is the record's place in the file, not in the index: Adams sorts first but is
    // record 1.
    index.Insert(IndexEntry(testing::MakeRecord({authors, ""}), position, number));
  }
  run.request = Request("Brown", "Zorn");
  run.request.fields.author = true;
  Run();
  ReplaceRun numbers;
  numbers.request = Request("3", "30");
  numbers.request.fields.number = true;
  // After the swap run holds the number request, while numbers, despite its name, holds the
  // finished author run and its changed keys.
  std::swap(run, numbers);
  Run();
  std::vector<ChangedKey> changed = numbers.changedKeys;
  // The keys go in the order of the runs, authors first and then numbers.
  changed.insert(changed.end(), run.changedKeys.begin(), run.changedKeys.end());
  UpdateIndexKeys(index, changed);
  ASSERT_EQ(index.Count(), 3);
  EXPECT_EQ(index.At(0).Key(), "Adams");
  EXPECT_EQ(index.At(1).Key(), "Clark");
  EXPECT_EQ(index.At(1).number, 30);
  // Brown became Zorn and moves from the middle to the end of the index, but still points at
  // record 0, as the file order has not changed.
  EXPECT_EQ(index.At(2).Key(), "Zorn");
  EXPECT_EQ(index.At(2).position, 0);
}

}  // namespace
}  // namespace litdex
