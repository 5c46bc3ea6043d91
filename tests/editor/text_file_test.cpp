/*
 * Checks how editor text passes between memory and disk: line ends become one break on the way in
 * and CR LF on the way out, searches work on the text in between, and a failed load or save gives
 * one message. The conversion and search tests need no file. The file tests share a fixture with a
 * directory and a message recorder, and on failure they look at the result, the message, the
 * caller's text and the file on disk together.
 */
#include "editor/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/io.h"
#include "data/messages.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::MessageRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// `saved` is made from `text`, not from `bytes`, so a file with other line ends does not come back
// byte for byte. CR LF is one break, and a CR or LF alone is one too: "a\n\r\nb\r\r" holds LF, CR
// LF, CR and CR, which gives two breaks after a and two after b.
TEST(EditorTextTest, AnyLineEndReadsAsOneBreakAndIsWrittenAsCrLf) {
  const struct {
    std::string bytes;
    std::string text;
    std::string saved;
  } cases[] = {
      {"a\r\nb\r\n", "a\nb\n", "a\r\nb\r\n"},
      {"a\nb\n", "a\nb\n", "a\r\nb\r\n"},
      {"a\rb", "a\nb", "a\r\nb"},
      {"a\n\r\nb\r\r", "a\n\nb\n\n", "a\r\n\r\nb\r\n\r\n"},
      {"no end", "no end", "no end"},
      {"", "", ""},
      // Bytes above 127 are text like any other.
      {"caf\xE9 \x80\x81\xA0\xFF\n", "caf\xE9 \x80\x81\xA0\xFF\n", "caf\xE9 \x80\x81\xA0\xFF\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(EditorTextFromBytes(c.bytes), c.text);
    EXPECT_EQ(FileBytesFromEditorText(c.text), c.saved);
  }
}

TEST(FindTextTest, FindsFromAPlaceWithOrWithoutCase) {
  // The three spellings of alpha start at 0, 11 and 21 and the accented word at 17. Without case,
  // a search from 1 passes the first and finds 11. An empty pattern, or a start at or past the
  // end, gives npos.
  const std::string text = "Alpha beta ALPHA \xC9t\xE9 alpha";
  const struct {
    std::string pattern;
    size_t from;
    bool matchCase;
    size_t found;
  } cases[] = {
      {"alpha", 0, false, 0},
      {"alpha", 1, false, 11},
      {"alpha", 0, true, 21},
      {"ALPHA", 12, true, std::string::npos},
      {"BETA", 0, false, 6},
      // Only A to Z fold: an accented capital does not find its small letter.
      {"\xE9t\xE9", 0, false, std::string::npos},
      {"\xC9t\xE9", 0, false, 17},
      {"", 0, false, std::string::npos},
      {"alpha", text.size(), false, std::string::npos},
      {"alpha", text.size() + 5, false, std::string::npos},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern + " from " + std::to_string(c.from));
    EXPECT_EQ(FindText(text, c.pattern, c.from, c.matchCase), c.found);
    EXPECT_EQ(TextFinder(text, c.pattern, c.matchCase).Find(c.from), c.found);
  }
}

// One finder, folded once, finds place after place as a search from each would.
TEST(FindTextTest, AFinderFindsEveryPlaceInTurn) {
  const std::string text = "In the bin, IN a tin: INN";
  for (const bool matchCase : {false, true}) {
    SCOPED_TRACE(matchCase);
    const TextFinder finder(text, "in", matchCase);
    std::vector<size_t> found;
    // Going on at + 2 steps over the two letters just found. The test for npos has to come before
    // that sum, since npos + 2 wraps round to 1 and the search would start again.
    for (size_t at = finder.Find(0); at != std::string::npos; at = finder.Find(at + 2)) {
      found.push_back(at);
    }
    EXPECT_EQ(found,
              (matchCase ? std::vector<size_t>{8, 18} : std::vector<size_t>{0, 8, 12, 18, 22}));
  }
}

// Googletest builds the fixture anew for each test, so a test can count messages and directory
// entries without regard to the others.
class TextFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  MessageRecorder recorder;
};

TEST_F(TextFileTest, LoadsAndSavesBytes) {
  WriteBytes(dir.File("lf.txt"), "one\ntwo\xE9\n");
  std::string text;
  ASSERT_TRUE(LoadTextFile(dir.File("lf.txt"), text));
  EXPECT_EQ(text, "one\ntwo\xE9\n");
  ASSERT_TRUE(SaveTextFile(dir.File("lf.txt"), text + "three"));
  EXPECT_EQ(ReadBytes(dir.File("lf.txt")), "one\r\ntwo\xE9\r\nthree");
  ASSERT_TRUE(SaveTextFile(dir.File("new.txt"), ""));
  EXPECT_EQ(ReadBytes(dir.File("new.txt")), "");
  EXPECT_TRUE(recorder.messages.empty());
  // Nothing is left beside the files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST_F(TextFileTest, ALinkedFileIsReplacedWhereItLiesAndKeepsItsPermissions) {
  WriteBytes(dir.File("real.txt"), "old");
  ::chmod(dir.File("real.txt").c_str(), 0640);
  std::filesystem::create_symlink(dir.File("real.txt"), dir.File("link.txt"));
  ASSERT_TRUE(SaveTextFile(dir.File("link.txt"), "new\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.txt")));
  EXPECT_EQ(ReadBytes(dir.File("real.txt")), "new\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("real.txt").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(TextFileTest, AFileWithNulBytesIsNotOpened) {
  // The length is given because a plain C string would end at the first NUL. The 14 bytes are 5
  // letters, 3 NULs, the LF, 4 digits and the literal's own closing NUL.
  WriteBytes(dir.File("books.lxf"), std::string("Smith\0\0\0\n1995", 14));
  std::string text = "kept";
  EXPECT_FALSE(LoadTextFile(dir.File("books.lxf"), text));
  EXPECT_EQ(text, "kept");
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].text, MessageText(112));
  EXPECT_EQ(recorder.messages[0].caption, "Error");
}

TEST_F(TextFileTest, FailuresAreReportedAndLeaveTextAndFileAsTheyWere) {
  // An injected fault has no reason from the system: the error number's usual cause is given.
  const struct {
    bool save;
    io::Op op;
    int error;
    int messageId;
    int siteCode;
    int reason;  // errno
  } cases[] = {
      {false, io::Op::kOpen, io::kFileNotFound, 110, 120, ENOENT},
      {false, io::Op::kRead, io::kDiskRead, 110, 121, EIO},
      {true, io::Op::kOpenForWriting, io::kAccessDenied, 111, 122, EACCES},  // a read-only file
      {true, io::Op::kCreate, io::kAccessDenied, 111, 122, EACCES},
      {true, io::Op::kWrite, io::kDiskWrite, 111, 123, ENOSPC},
      {true, io::Op::kSync, io::kDiskWrite, 111, 124, ENOSPC},
      {true, io::Op::kClose, io::kDiskWrite, 111, 125, ENOSPC},
      {true, io::Op::kRename, io::kAccessDenied, 111, 126, EACCES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.siteCode);
    WriteBytes(dir.File("notes.txt"), "old\r\n");
    recorder.messages.clear();
    std::string text = "unsaved\n";
    // The fault is set after the file is written and cleared before it is read back, so that it is
    // meant for the load or save alone.
    io::InjectFault(c.op, 1, c.error);
    EXPECT_FALSE(c.save ? SaveTextFile(dir.File("notes.txt"), text)
                        : LoadTextFile(dir.File("notes.txt"), text));
    io::ClearFaults();
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, testing::IoErrorText(c.messageId, c.error, c.siteCode) +
                                             "\r\r" + std::generic_category().message(c.reason));
    EXPECT_EQ(text, "unsaved\n");
    EXPECT_EQ(ReadBytes(dir.File("notes.txt")), "old\r\n");
    // One entry means that a save that failed part way, even at the rename, left no second file
    // beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    EXPECT_EQ(io::PendingError(), 0);
  }
}

// The system's own reason follows the message, in place of the explanations, which speak of
// datafiles ("1. Not a LXF format file ..."): a text file is none.
TEST_F(TextFileTest, ASystemFailureIsReportedWithTheSystemsReason) {
  ASSERT_TRUE(io::MakeDirectories(dir.File("folder")));
  // The system's reason can be finer than the error number: loading a folder counts as access
  // denied, yet the message ends with the text for EISDIR, not the EACCES that an injected fault
  // gets.
  const struct {
    bool save;
    std::string path;
    int error;
    int messageId;
    int siteCode;
    int reason;
  } cases[] = {
      {false, dir.File("missing.txt"), io::kFileNotFound, 110, 120, ENOENT},
      {false, dir.File("folder"), io::kAccessDenied, 110, 120, EISDIR},
      {true, dir.File("gone/notes.txt"), io::kFileNotFound, 111, 122, ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    recorder.messages.clear();
    std::string text = "unsaved\n";
    EXPECT_FALSE(c.save ? SaveTextFile(c.path, text) : LoadTextFile(c.path, text));
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, testing::IoErrorText(c.messageId, c.error, c.siteCode) +
                                             "\r\r" + std::generic_category().message(c.reason));
    EXPECT_EQ(recorder.messages[0].caption, "Error");
    EXPECT_EQ(text, "unsaved\n");
  }
}

// What was read or written is the file as it is on disk then, to tell a later change by.
TEST_F(TextFileTest, LoadAndSaveGiveTheIdentityOfTheFile) {
  WriteBytes(dir.File("notes.txt"), "old");
  std::string text;
  io::FileIdentity read;
  ASSERT_TRUE(LoadTextFile(dir.File("notes.txt"), text, &read));
  EXPECT_EQ(read, io::IdentityOf(dir.File("notes.txt")));
  io::FileIdentity saved;
  ASSERT_TRUE(SaveTextFile(dir.File("notes.txt"), "new", &saved));
  EXPECT_EQ(saved, io::IdentityOf(dir.File("notes.txt")));
  // Both contents are three bytes long, so the identities cannot differ by size alone.
  EXPECT_NE(saved, read);
}

}  // namespace
}  // namespace litdex
