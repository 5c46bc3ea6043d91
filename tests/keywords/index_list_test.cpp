// The keyword index: the bytes of the straightforward method (every keyword searched in every
// record, the hits gone through once per keyword), made in one pass per record.

#include "keywords/index_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "keywords/keyword_matcher.h"
#include "keywords/keyword_records.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"

namespace litdex {
namespace {

using testing::FakeProgress;
using testing::KeywordRecord;
using testing::LoadedBooks;
using testing::MessageRecorder;

KeywordList ListOf(const std::vector<std::string>& texts) {
  KeywordList list;
  for (const std::string& text : texts) list.Insert(text);
  return list;
}

// The reference: each keyword looked for in each record's lower-cased title, abstract and
// keyword fields; the hits kept in the order found and gone through once per keyword.
std::string NaiveIndex(const LoadedBooks& books, const KeywordList& list) {
  const std::string bytes = testing::ReadBytes(books.File());
  struct Hit {
    size_t keyword;
    std::string number;
  };
  std::vector<Hit> hits;
  for (int i = 0; i < books.index.Count(); ++i) {
    LitRecord r;
    bytes.copy(reinterpret_cast<char*>(&r), kRecordSize,
               static_cast<size_t>(books.index.At(i).position) * kRecordSize);
    std::vector<std::string> texts = {LowerAZ(GetField(r, Field::kTitle)),
                                      LowerAZ(GetField(r, Field::kAbstract))};
    for (int k = 0; k < kKeywordCount; ++k) texts.push_back(LowerAZ(GetKeyword(r, k)));
    for (size_t j = 0; j < list.Count(); ++j) {
      const std::string& keyword = list.At(j);
      if (keyword.empty()) continue;
      for (const std::string& text : texts) {
        if (text.find(keyword) != std::string::npos) {
          hits.push_back({j, GetField(r, Field::kNumber)});
          break;
        }
      }
    }
  }
  std::string out;
  for (size_t j = 0; j < list.Count(); ++j) {
    bool first = true;
    for (const Hit& hit : hits) {
      if (hit.keyword != j) continue;
      out += first ? list.At(j) + "\t" + hit.number : ", " + hit.number;
      first = false;
    }
    if (!first) out += "\r\n";
  }
  return out;
}

// `count` pieces picked at random, one after the other.
std::string RandomText(std::mt19937& random, const std::vector<std::string>& pieces, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
  return text;
}

struct IndexRun {
  IndexStatus collected;
  IndexStatus written;
  std::string text;
};

IndexRun FastIndex(LoadedBooks& books, const KeywordList& list, Progress& progress) {
  KeywordHits hits;
  IndexRun run{CollectKeywordHits(books.datafile, books.index, list, progress, hits),
               IndexStatus::kCancelled, ""};
  if (run.collected != IndexStatus::kDone) return run;
  run.written = WriteKeywordIndex(hits, list, progress, [&run](std::string_view bytes) {
    run.text += bytes;
    return true;
  });
  return run;
}

std::string FastIndex(LoadedBooks& books, const KeywordList& list) {
  FakeProgress progress;
  return FastIndex(books, list, progress).text;
}

TEST(KeywordIndexTest, TheSpecimenLines) {
  LoadedBooks books({
      {"Zeta", "12", {"growth"}, "Cellular growth in the LIVER"},
      {"Alpha", "7", {"Tumour"}},
      {"Beta", "", {}, "", "A tumour grows"},
      {"Gamma", "7", {"tumours"}},
  });
  const std::string index = FastIndex(books, ListOf({"cell", "tumour", "absent", "liver"}));
  // In list order; the numbers in index order (Alpha, Beta, Gamma, Zeta); no line for a keyword
  // without hits; a record without a number and a number twice both show.
  EXPECT_EQ(index, "cell\t12\r\nliver\t12\r\ntumour\t7, , 7\r\n");
}

TEST(KeywordIndexTest, OnlyTitleAbstractAndKeywordsAreSearchedAndNoMatchCrossesThem) {
  KeywordRecord r{"cell author", "1", {"ab", "cd"}, "", ""};
  LitRecord stored = testing::MakeKeywordRecord(r);
  SetField(stored, Field::kJournal, "cell journal");
  SetField(stored, Field::kYear, "cell");
  LoadedBooks books({r, {"Second", "2", {}, "title ends in ab", "cd starts the abstract"}});
  ASSERT_TRUE(OpenDatafile(books.datafile));
  ASSERT_TRUE(WriteRecord(books.datafile.file, 0, stored));
  ASSERT_TRUE(CloseDatafile(books.datafile));
  EXPECT_EQ(FastIndex(books, ListOf({"cell", "abcd", "bc", "ab", ""})), "ab\t1, 2\r\n");
}

TEST(KeywordIndexTest, GivesTheBytesOfTheStraightforwardMethod) {
  // Short syllables make keywords overlap, nest and repeat; upper case, accented bytes and
  // blanks test what is folded and what is not; long abstracts run in several lanes.
  const std::vector<std::string> syllables = {"a",    "ab", "ba", "cel", "ell", "L", "\xE9",
                                              "\xC9", " ",  "ca", "AB",  "lu",  "x", "\xFF"};
  std::mt19937 random(7);
  const auto text = [&](size_t words) { return RandomText(random, syllables, words); };
  std::vector<KeywordRecord> records;
  for (int i = 0; i < 300; ++i) {
    KeywordRecord r{
        text(3), std::to_string(random() % 50), {}, text(random() % 40), text(random() % 700)};
    for (int k = random() % 11; k > 0; --k) r.keywords.push_back(text(1 + random() % 5));
    records.push_back(r);
  }
  LoadedBooks books(records);
  std::vector<std::string> keywords = {
      "",     "a",     "ab",  "abab", "cell", "ell",   "l",
      "\xE9", "\xC9l", "a b", " ",    "xxx",  "lu lu", std::string(31, 'a')};
  for (int j = 0; j < 150; ++j) keywords.push_back(text(1 + random() % 4));
  const KeywordList list = ListOf(keywords);
  const std::string expected = NaiveIndex(books, list);
  EXPECT_GT(std::count(expected.begin(), expected.end(), '\n'), 50);
  EXPECT_EQ(FastIndex(books, list), expected);
  // Without a free separator byte the matcher runs field by field: the same bytes.
  for (int c = 1; c < 256; ++c) {
    if (c != '\r' && c != '\n' && !(c >= 'A' && c <= 'Z'))
      keywords.push_back(std::string(1, char(c)) + "q");
  }
  const KeywordList every = ListOf(keywords);
  EXPECT_EQ(FastIndex(books, every), NaiveIndex(books, every));
}

TEST(KeywordIndexTest, AFullerDatafileSharedAmongThreadsGivesTheSameBytes) {
  // Enough records and hits for the passes to share the work out; the records stored out of
  // index order, so that the file is read in another order than the index walks.
  const std::vector<std::string> words = {"cell", "ab", "ba", "Lu", "x", "abba", "\xE9l", " "};
  std::mt19937 random(11);
  const auto text = [&](size_t count) { return RandomText(random, words, count); };
  std::vector<KeywordRecord> records;
  for (int i = 0; i < 2600; ++i) {
    records.push_back({text(2),
                       std::to_string(random() % 100000),
                       {text(1), text(2)},
                       text(8),
                       text(random() % 100)});
  }
  LoadedBooks books(records);
  std::vector<std::string> keywords;
  for (int j = 0; j < 80; ++j) keywords.push_back(text(1 + random() % 3));
  const KeywordList list = ListOf(keywords);
  const std::string expected = NaiveIndex(books, list);
  EXPECT_GT(std::count(expected.begin(), expected.end(), ','), 2 * 32768);
  EXPECT_EQ(FastIndex(books, list), expected);
}

TEST(KeywordIndexTest, AnUnreadableRecordIsLeftOutInIndexOrder) {
  MessageRecorder recorder;
  // Index order A, B, C; the file holds C first, and that is the read that fails.
  LoadedBooks books({{"C", "3", {"x"}}, {"A", "1", {"x", "y"}}, {"B", "2", {"y"}}});
  io::InjectFault(io::Op::kRead, 1, io::kDiskRead);
  FakeProgress progress;
  const IndexRun run = FastIndex(books, ListOf({"x", "y"}), progress);
  EXPECT_EQ(run.text, "x\t1\r\ny\t1, 2\r\n");
  ASSERT_FALSE(recorder.messages.empty());
  EXPECT_EQ(recorder.messages[0].text, testing::IoErrorText(72, io::kDiskRead, 46));
}

TEST(KeywordMatcherTest, ReportsEachKeywordOnceAPass) {
  const KeywordMatcher matcher({"he", "she", "his", "hers", "", "HE"});
  KeywordMatcher::Scratch scratch = matcher.MakeScratch();
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<int> found;
    matcher.Match(scratch, {"ushers", "she", "HIS hers"}, [&](int k) { found.push_back(k); });
    std::sort(found.begin(), found.end());
    EXPECT_THAT(found, ::testing::ElementsAre(0, 1, 2, 3, 5)) << pass;
  }
}

TEST(KeywordIndexTest, GaugeGoesOverTheRecordsThenBackAndOverTheKeywords) {
  LoadedBooks books({{"A", "1", {"x"}}, {"B", "2", {"y"}}, {"C", "3", {"z"}}, {"D", "4", {}}});
  FakeProgress progress;
  const IndexRun run = FastIndex(books, ListOf({"x", "y", "z"}), progress);
  EXPECT_EQ(run.text, "x\t1\r\ny\t2\r\nz\t3\r\n");
  // 25, 50, 75, 100 over the records; back to 0; then (j + 1) / (L - 1): 50, 100, 150.
  EXPECT_THAT(progress.steps, ::testing::ElementsAre(25, 25, 25, 25, 50, 50, 50));
  EXPECT_EQ(progress.positions[1], 100);
}

TEST(KeywordIndexTest, CancelStopsEitherPassAtItsNextStep) {
  LoadedBooks books({{"A", "1", {"x"}}, {"B", "2", {"y"}}});
  const KeywordList list = ListOf({"x", "y"});
  FakeProgress progress;
  progress.cancelled = true;
  EXPECT_EQ(FastIndex(books, list, progress).collected, IndexStatus::kCancelled);
  KeywordHits hits;
  progress.cancelled = false;
  ASSERT_EQ(CollectKeywordHits(books.datafile, books.index, list, progress, hits),
            IndexStatus::kDone);
  progress.cancelled = true;
  std::string text;
  EXPECT_EQ(WriteKeywordIndex(hits, list, progress,
                              [&](std::string_view b) {
                                text += b;
                                return true;
                              }),
            IndexStatus::kCancelled);
  EXPECT_EQ(text, "");
}

TEST(KeywordIndexTest, FileErrorsAreReportedWithTheirSite) {
  MessageRecorder recorder;
  LoadedBooks books({{"A", "1", {"x"}}, {"B", "2", {"x"}}, {"C", "3", {"x"}}});
  const KeywordList list = ListOf({"x"});
  // An unreadable record is reported and left out; the run goes on.
  io::InjectFault(io::Op::kRead, 2, io::kDiskRead);
  FakeProgress progress;
  KeywordHits hits;
  EXPECT_EQ(CollectKeywordHits(books.datafile, books.index, list, progress, hits),
            IndexStatus::kDone);
  EXPECT_EQ(hits.unreadRecords, 1);
  ASSERT_EQ(recorder.messages.size(), 2u);
  EXPECT_EQ(recorder.messages[0].text, testing::IoErrorText(72, io::kDiskRead, 46));
  EXPECT_FALSE(books.datafile.file.IsOpen());
  // A failed write is reported once and ends the pass.
  recorder.messages.clear();
  int writes = 0;
  EXPECT_EQ(WriteKeywordIndex(hits, list, progress,
                              [&](std::string_view) {
                                ++writes;
                                io::SetError(io::kDiskWrite);
                                return false;
                              }),
            IndexStatus::kFailed);
  EXPECT_EQ(writes, 1);
  ASSERT_EQ(recorder.messages.size(), 2u);
  EXPECT_EQ(recorder.messages[0].text, "Problem writing to index-file101\rCode: 82");
}

TEST(KeywordIndexTest, ACopyThatFailsLeavesNothingUnderTheChosenName) {
  MessageRecorder recorder;
  testing::TempDir dir;
  const std::string from = dir.File("INDEX.TMP");
  const std::string to = dir.File("index.txt");
  testing::WriteBytes(from, "cell\t12\r\n");
  struct Case {
    io::Op op;
    int site;
  };
  for (const Case& c :
       {Case{io::Op::kOpen, 84}, Case{io::Op::kCreate, 83}, Case{io::Op::kRead, 84},
        Case{io::Op::kWrite, 84}, Case{io::Op::kSync, 84}, Case{io::Op::kRename, 84}}) {
    SCOPED_TRACE(c.site);
    recorder.messages.clear();
    io::InjectFault(c.op, 1, io::kDiskWrite);
    EXPECT_FALSE(CopyIndexFile(from, to));
    io::ClearFaults();
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_EQ(recorder.messages[0].text,
              "Problem writing to index-file101\rCode: " + std::to_string(c.site));
    EXPECT_FALSE(io::Exists(to));
    EXPECT_FALSE(io::Exists(to + ".tmp"));
  }
  EXPECT_TRUE(CopyIndexFile(from, to));
  EXPECT_EQ(testing::ReadBytes(to), "cell\t12\r\n");
}

}  // namespace
}  // namespace litdex
