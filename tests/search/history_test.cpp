/*
 * Checks the list of earlier search keys in memory and its text file on disk. Keys go in at the
 * front of a HistoryList, WriteHistoryFile stores them one per line, and ReadHistoryFile brings
 * them back in the same order. The file tests work in a temporary directory, make single steps of
 * the io layer fail, and then look at the bytes on disk, the file names, the recorded messages and
 * the pending error. A write either replaces the whole file or leaves the old one as it was.
 */
#include "search/history.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/io.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::MessageRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Lets a test prove that a write left nothing beside the history file. The names come in the order
// of the listing, unsorted, which is enough while one name is expected.
std::vector<std::string> FileNames(const std::string& directory) {
  std::vector<io::DirEntry> entries;
  io::ListDirectory(directory, entries);
  std::vector<std::string> names;
  for (const io::DirEntry& e : entries) names.push_back(e.name);
  return names;
}

TEST(HistoryListTest, AddPutsAKeyFirstUnlessItIsFirstAlready) {
  HistoryList list;
  // Only the front entry is compared, with case: A, then B A, then A B A; the second A in a row is
  // dropped, and the small a goes in front. An older duplicate further down stays.
  for (const char* key : {"A", "B", "A", "A", "a"}) list.Add(key);
  EXPECT_THAT(list.Entries(), ElementsAre("a", "A", "B", "A"));
  list.RemoveAt(0);
  list.Add("A");
  EXPECT_THAT(list.Entries(), ElementsAre("A", "B", "A"));
}

TEST(HistoryListTest, EntriesAreCutTo51Characters) {
  const std::string key(60, 'k');
  HistoryList list;
  list.Add(key);
  // The key is cut before it is compared with the front entry; compared uncut, it would be added
  // as a second, identical line.
  list.Add(key + "different tail");  // equal to the first entry once cut
  EXPECT_THAT(list.Entries(), ElementsAre(std::string(51, 'k')));
  list.Assign({"short", key});
  EXPECT_THAT(list.Entries(), ElementsAre("short", std::string(51, 'k')));
}

class HistoryFileTest : public ::testing::Test {
 protected:
  std::string HistoryFile() const { return dir_.File(kHistoryFileName); }

  TempDir dir_;
  MessageRecorder recorder_;
};

TEST_F(HistoryFileTest, WrittenEntriesReadBackInOrder) {
  HistoryList list;
  // An empty key is an entry like the others and becomes an empty line in the file, so reading
  // must not skip empty lines.
  for (const char* key : {"A", "", "B", "A"}) list.Add(key);
  EXPECT_TRUE(WriteHistoryFile(dir_.Path(), list));
  EXPECT_EQ(ReadBytes(HistoryFile()), "A\r\nB\r\n\r\nA\r\n");
  EXPECT_THAT(FileNames(dir_.Path()), ElementsAre(kHistoryFileName));

  HistoryList read;
  // Reading replaces what the list held, so this entry must be gone afterwards.
  read.Add("stale");
  ReadHistoryFile(dir_.Path(), read);
  EXPECT_EQ(read.Entries(), list.Entries());
  EXPECT_THAT(recorder_.messages, IsEmpty());
}

TEST_F(HistoryFileTest, AnOldUpperCaseFileIsReadAndReplaced) {
  WriteBytes(dir_.File("HISTLIST.LX4"), "old key\r\n");
  HistoryList list;
  ReadHistoryFile(dir_.Path(), list);
  EXPECT_THAT(list.Entries(), ElementsAre("old key"));
  list.Add("new key");
  // The write goes to the file that was found under its old spelling. A second file under the
  // usual name would leave two histories in the directory.
  EXPECT_TRUE(WriteHistoryFile(dir_.Path(), list));
  EXPECT_THAT(FileNames(dir_.Path()), ElementsAre("HISTLIST.LX4"));
  EXPECT_EQ(ReadBytes(dir_.File("HISTLIST.LX4")), "new key\r\nold key\r\n");
}

TEST_F(HistoryFileTest, ReadingCutsLongLinesAndSurvivesAMissingFile) {
  HistoryList list;
  ReadHistoryFile(dir_.Path(), list);
  EXPECT_THAT(list.Entries(), IsEmpty());

  // The characters of a long line beyond the 51st are dropped and do not become another entry. A
  // bare line feed also ends a line, and the last line counts without one.
  WriteBytes(HistoryFile(), std::string(300, 'x') + "\r\nnext\nlast");
  ReadHistoryFile(dir_.Path(), list);
  EXPECT_THAT(list.Entries(), ElementsAre(std::string(51, 'x'), "next", "last"));
  EXPECT_THAT(recorder_.messages, IsEmpty());
  EXPECT_EQ(io::PendingError(), 0);
}

TEST_F(HistoryFileTest, AReadErrorKeepsTheEntriesReadBeforeIt) {
  // Large enough to need more than one read.
  std::string text;
  std::vector<std::string> lines;
  for (int i = 0; i < 20000; ++i) {
    lines.push_back("key number " + std::to_string(i));
    text += lines.back() + "\r\n";
  }
  // The text is 348890 bytes long: 13 fixed characters for each of the 20000 lines, plus 88890
  // digits.
  WriteBytes(HistoryFile(), text);
  io::InjectFault(io::Op::kRead, 2, io::kDiskRead);
  HistoryList list;
  ReadHistoryFile(dir_.Path(), list);

  ASSERT_FALSE(list.Entries().empty());
  ASSERT_LT(list.Entries().size(), lines.size());
  // The size check above keeps this comparison within lines. It also shows that a line broken off
  // where the first read ended is not kept as a shortened entry.
  EXPECT_TRUE(std::equal(list.Entries().begin(), list.Entries().end(), lines.begin()));
  EXPECT_THAT(recorder_.messages, IsEmpty());
  EXPECT_EQ(io::PendingError(), 0);
}

// Goes through the steps of a write in turn. Whichever one fails, the old bytes must still be
// there and no half-made file may remain, so the new text cannot be written straight over the old
// file.
TEST_F(HistoryFileTest, AFailedWriteKeepsTheOldFile) {
  struct Case {
    const char* what;
    io::Op op;
    int nth;
    int error;
  };
  for (const Case& c : {Case{"create", io::Op::kCreate, 1, io::kAccessDenied},
                        Case{"write", io::Op::kWrite, 1, io::kDiskWrite},
                        Case{"sync", io::Op::kSync, 1, io::kDiskWrite},
                        Case{"close", io::Op::kClose, 1, io::kDiskWrite},
                        Case{"rename", io::Op::kRename, 1, io::kAccessDenied}}) {
    SCOPED_TRACE(c.what);
    WriteBytes(HistoryFile(), "old\r\n");
    recorder_.messages.clear();
    HistoryList list;
    list.Add("new");
    io::InjectFault(c.op, c.nth, c.error);

    EXPECT_FALSE(WriteHistoryFile(dir_.Path(), list));
    // A fault still waiting would otherwise hit the io calls of the checks below.
    io::ClearFaults();
    ASSERT_FALSE(recorder_.messages.empty());
    EXPECT_EQ(recorder_.messages[0].text, testing::IoErrorText(90, c.error, 19));
    EXPECT_EQ(ReadBytes(HistoryFile()), "old\r\n");
    EXPECT_THAT(FileNames(dir_.Path()), ElementsAre(kHistoryFileName));
    EXPECT_EQ(io::PendingError(), 0);
  }
}

// Only the first sync decides the result. When the second one fails the new text is already in
// place, so the write counts as done, gives no message and clears the pending error.
TEST_F(HistoryFileTest, ADirectoryThatCannotBeSyncedIsNoFailure) {
  WriteBytes(HistoryFile(), "old\r\n");
  HistoryList list;
  list.Add("new");
  io::InjectFault(io::Op::kSync, 2, io::kDiskWrite);  // the first sync is the file's
  EXPECT_TRUE(WriteHistoryFile(dir_.Path(), list));
  EXPECT_EQ(ReadBytes(HistoryFile()), "new\r\n");
  EXPECT_THAT(recorder_.messages, IsEmpty());
  EXPECT_EQ(io::PendingError(), 0);
}

}  // namespace
}  // namespace litdex
