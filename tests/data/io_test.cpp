/*
 * Exercises the file layer on real files in a temporary directory: error numbers, reads, renaming,
 * text lines and the injected faults that other tests rely on. A failing call returns false and
 * leaves an error number pending; TakeError hands it over and clears it, so a test takes it before
 * the next operation. InjectFault names a kind of operation, which one of them is to fail, and the
 * error.
 */
#include "data/io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex::io {
namespace {

using testing::MessageRecorder;
using testing::TempDir;

// Several errno values share one number: no permission and a read-only file system both give 5, a
// full disk and a file too large both 101.
TEST(ErrorFromErrno, MapsToTheProgramsNumbers) {
  const struct {
    int errnoValue, error;
  } cases[] = {{ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4},   {ENFILE, 4},  {EACCES, 5}, {EPERM, 5},
               {EROFS, 5},  {EBADF, 6},   {ENOSPC, 101}, {EFBIG, 101}, {EIO, 100}};
  for (const auto& c : cases) EXPECT_EQ(ErrorFromErrno(c.errnoValue), c.error) << c.errnoValue;
}

TEST(File, ReportsMissingFileAndShortRead) {
  MessageRecorder rec;
  TempDir dir;
  File f;
  EXPECT_FALSE(f.Open(dir.File("none"), File::Mode::kReadWrite));
  EXPECT_EQ(TakeError(), kFileNotFound);
  testing::WriteBytes(dir.File("short"), "abc");
  ASSERT_TRUE(f.Open(dir.File("short"), File::Mode::kReadWrite));
  char buf[10];
  // Ten bytes are asked of a file of three: a short read counts as a failure, not as a smaller
  // success.
  EXPECT_FALSE(f.Read(buf, sizeof buf));
  EXPECT_EQ(TakeError(), kDiskRead);
  EXPECT_TRUE(f.Close());
  EXPECT_FALSE(f.Close());
  EXPECT_EQ(TakeError(), kFileNotOpen);
}

TEST(FaultInjection, FailsTheNthOperationOfAKindOnce) {
  MessageRecorder rec;
  TempDir dir;
  testing::WriteBytes(dir.File("f"), std::string(30, 'x'));
  File f;
  ASSERT_TRUE(f.Open(dir.File("f"), File::Mode::kReadWrite));
  InjectFault(Op::kRead, 2, 101);
  char buf[10];
  EXPECT_TRUE(f.Read(buf, 10));
  EXPECT_FALSE(f.Read(buf, 10));
  EXPECT_EQ(TakeError(), 101);
  EXPECT_TRUE(f.Read(buf, 10));
  EXPECT_EQ(PendingError(), 0);
}

TEST(FaultInjection, ReadsOfSeveralItemsCountEachItem) {
  MessageRecorder rec;
  TempDir dir;
  testing::WriteBytes(dir.File("f"), "aabbccddeef");
  File f;
  ASSERT_TRUE(f.Open(dir.File("f"), File::Mode::kReadOnly));
  char buf[10] = {};
  // Starts at a count none of the reads below gives, so a read that left it unset would show.
  size_t got = 9;
  // The third item fails; the two before it arrive.
  InjectFault(Op::kRead, 3, 100);
  EXPECT_FALSE(f.ReadItemsAt(0, buf, 2, 5, got));
  EXPECT_EQ(got, 2u);
  EXPECT_EQ(std::string(buf, 4), "aabb");
  EXPECT_EQ(TakeError(), 100);
  // A fault further on is counted through a whole read into the next.
  InjectFault(Op::kRead, 4, 101);
  // These three items use up counts one to three, so the fourth falls on the first item of the
  // next read and nothing arrives there.
  EXPECT_TRUE(f.ReadItemsAt(4, buf, 2, 3, got));
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(std::string(buf, 6), "ccddee");
  EXPECT_FALSE(f.ReadItemsAt(0, buf, 2, 2, got));
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(TakeError(), 101);
  // The file ends inside the sixth item: five arrive, then error 100.
  EXPECT_FALSE(f.ReadItemsAt(0, buf, 2, 6, got));
  EXPECT_EQ(got, 5u);
  EXPECT_EQ(TakeError(), kDiskRead);
  // Bytes 2 to 10 end exactly with the file of eleven, which is not yet an error.
  EXPECT_TRUE(f.ReadItemsAt(2, buf, 3, 3, got));
  EXPECT_EQ(std::string(buf, 9), "bbccddeef");
  EXPECT_EQ(PendingError(), 0);
}

TEST(FaultInjection, CountsEveryFaultOfAKindFromItsOwnStart) {
  MessageRecorder rec;
  TempDir dir;
  testing::WriteBytes(dir.File("f"), std::string(30, 'x'));
  File f;
  ASSERT_TRUE(f.Open(dir.File("f"), File::Mode::kReadWrite));
  InjectFault(Op::kSeek, 1, 100);
  // The second fault's count includes the seek that the first one fails, so two seeks in a row
  // fail and the third works.
  InjectFault(Op::kSeek, 2, 101);
  EXPECT_FALSE(f.Seek(0));
  EXPECT_EQ(TakeError(), 100);
  EXPECT_FALSE(f.Seek(0));
  EXPECT_EQ(TakeError(), 101);
  EXPECT_TRUE(f.Seek(0));
}

TEST(FaultInjection, FailsTheNextOperationOnAPath) {
  MessageRecorder rec;
  TempDir dir;
  testing::WriteBytes(dir.File("a"), "1");
  testing::WriteBytes(dir.File("b"), "2");
  InjectPathFault(dir.File("b"), Op::kOpen, 5);
  File f;
  // Opening another file does not use up the fault set for b.
  EXPECT_TRUE(f.Open(dir.File("a"), File::Mode::kReadOnly));
  EXPECT_FALSE(f.Open(dir.File("b"), File::Mode::kReadOnly));
  EXPECT_EQ(TakeError(), 5);
  EXPECT_TRUE(f.Open(dir.File("b"), File::Mode::kReadOnly));
}

TEST(TextReader, SplitsCrLfLfAndCrLinesAndKeepsALastLineWithoutEnd) {
  MessageRecorder rec;
  TempDir dir;
  // After three, the first CR ends the line and the CR LF behind it ends an empty one.
  testing::WriteBytes(dir.File("t"), "one\r\ntwo\nthree\r\r\nlast");
  TextReader r;
  ASSERT_TRUE(r.Open(dir.File("t")));
  std::vector<std::string> lines;
  std::string line;
  while (r.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "", "last"}));
  EXPECT_EQ(PendingError(), 0);
}

TEST(Rename, ReplacesAnExistingFile) {
  MessageRecorder rec;
  TempDir dir;
  testing::WriteBytes(dir.File("new"), "new");
  testing::WriteBytes(dir.File("old"), "old");
  EXPECT_TRUE(Rename(dir.File("new"), dir.File("old")));
  EXPECT_EQ(testing::ReadBytes(dir.File("old")), "new");
  EXPECT_FALSE(Exists(dir.File("new")));
}

}  // namespace
}  // namespace litdex::io
