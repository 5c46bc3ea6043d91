// The record manager's window-free rules: line texts, detail names, the incremental search,
// the hit corrections after a delete, the capped clipboard text and the block copy.

#include "records/record_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using Ints = std::vector<int>;

// The default width is 21 and counts spaces, so the first name is cut right after "Alexander". A
// carriage return and a line feed each become one space, which is why two spaces stand between the
// authors. A second argument replaces the width.
TEST(ManagerLineText, KeepsTwentyOneCharactersOnOneLine) {
  EXPECT_EQ(ManagerLineText("Smith, John Alexander and Brown"), "Smith, John Alexander");
  EXPECT_EQ(ManagerLineText("Smith, J.\r\nBrown, K."), "Smith, J.  Brown, K.");
  EXPECT_EQ(ManagerLineText("Smith, J.\r\nBrown, K. and Green", 150),
            "Smith, J.  Brown, K. and Green");
  EXPECT_EQ(ManagerLineText(""), "");
}

// Only codes 1 to 5 have a type of their own, and any other value reads as "Error". Only code 1
// gives "In".
TEST(DetailNames, NameEveryStoredCode) {
  const struct {
    int code;
    const char* type;
    const char* status;
  } cases[] = {
      {0, "Error", "Out"},         {1, "Article", "In"}, {2, "Book", "Out"},  {3, "Report", "Out"},
      {4, "Communication", "Out"}, {5, "Other", "Out"},  {6, "Error", "Out"}, {255, "Error", "Out"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(DetailTypeName(c.code), c.type) << c.code;
    EXPECT_STREQ(DetailStatusName(c.code), c.status) << c.code;
  }
}

TEST(IncrementalMatch, FindsTheFirstLineAtOrAfterTheTypedText) {
  // Lines as the list folds them.
  const std::vector<std::string> lines = {"Adams", "Meyer", "Muller, B.", "Muller, A.", "Nagel"};
  const struct {
    const char* typed;
    int line;
  } cases[] = {
      {"", -1},
      {"a", 0},
      {"ME", 1},
      {"m\xFCl", 2},  // accents and case do not count
      {"M\xDCLLER, B.", 2},
      {"m\xFCller, c", 4},
      {"zz", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(IncrementalMatch(lines, c.typed), c.line) << c.typed;
  // Only the first 40 typed characters count.
  const std::string forty(40, 'k');
  // Uncut, the 42 characters would sort after the line of 40 and give -1.
  EXPECT_EQ(IncrementalMatch({forty}, forty + "zz"), 0);
}

TEST(DeleteHits, DropsTheLinesAndKeepsTheOthersOnTheirRecords) {
  const struct {
    Ints hits;
    Ints lines;
    Ints kept;
    Ints deleted;
  } cases[] = {
      {{1, 2, 4, 5, 7, 9}, {1, 4}, {1, 3, 4, 7}, {2, 7}},
      {{0, 1, 2}, {0, 1, 2}, {}, {0, 1, 2}},
      {{3, 8}, {}, {3, 8}, {}},
      {{3, 8}, {1, 5}, {3}, {8}},  // a line past the end is passed over
  };
  for (const auto& c : cases) {
    // DeleteHits changes its argument in place, so it works on a copy of the constant case.
    Ints hits = c.hits;
    EXPECT_EQ(DeleteHits(hits, c.lines), c.deleted);
    EXPECT_EQ(hits, c.kept);
  }
}

TEST(AppendCapped, StopsAtTheLimit) {
  std::string text;
  AppendCapped(text, "abcd", 6);
  AppendCapped(text, "efgh", 6);
  AppendCapped(text, "ijkl", 6);
  EXPECT_EQ(text, "abcdef");
}

class CopyBlocksTest : public ::testing::Test {
 protected:
  // Both files must exist on disk before this call. A failed assertion leaves only this helper,
  // not the test that called it.
  void Open(io::File& from, io::File& to) {
    ASSERT_TRUE(from.Open(dir.File("from"), io::File::Mode::kReadOnly));
    ASSERT_TRUE(to.Open(dir.File("to"), io::File::Mode::kAppend));
  }
  testing::TempDir dir;
  testing::MessageRecorder recorder;  // clears the faults afterwards
};

TEST_F(CopyBlocksTest, CopiesEverythingInBlocks) {
  std::string bytes(2500, 'x');
  // The letters repeat every 26 bytes, which does not divide 1024, so swapped blocks would show in
  // the comparison.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
  testing::WriteBytes(dir.File("from"), bytes);
  testing::WriteBytes(dir.File("to"), "old\r\n");
  io::File from;
  io::File to;
  Open(from, to);
  int blocks = 0;
  EXPECT_EQ(CopyBlocks(from, to, [&] { ++blocks; }), CopyResult::kCopied);
  to.Close();
  EXPECT_EQ(testing::ReadBytes(dir.File("to")), "old\r\n" + bytes);
  EXPECT_EQ(blocks, 4);  // 1024, 1024, 452 and the end
}

TEST_F(CopyBlocksTest, TellsWhichSideFailed) {
  testing::WriteBytes(dir.File("from"), std::string(3000, 'x'));
  const struct {
    io::Op op;
    CopyResult result;
  } cases[] = {{io::Op::kRead, CopyResult::kReadFailed},
               {io::Op::kWrite, CopyResult::kWriteFailed}};
  for (const auto& c : cases) {
    // The target is opened for appending, so it is emptied before each case to keep the size check
    // at one block.
    testing::WriteBytes(dir.File("to"), "");
    io::File from;
    io::File to;
    Open(from, to);
    // The fault strikes the second read or write. The first block of 1024 bytes has then already
    // reached the target.
    io::InjectFault(c.op, 2, io::kDiskRead);
    EXPECT_EQ(CopyBlocks(from, to, nullptr), c.result);
    // Both cases use the same error code, so only the CopyResult tells the failing side.
    EXPECT_EQ(io::TakeError(), io::kDiskRead);
    to.Close();
    EXPECT_EQ(testing::ReadBytes(dir.File("to")).size(), 1024u);
  }
}

}  // namespace
}  // namespace litdex
