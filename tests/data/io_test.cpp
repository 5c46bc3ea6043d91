/*
 * Checks the file layer against real files, directories and pipes made for each test. A call that
 * fails returns false and leaves an error number pending on its thread; TakeError hands that
 * number out and clears it, while LastFailure still tells the path and reason afterwards. The
 * fault tests arm an error for a coming operation, by count or by path, and then check which call
 * reports it and that the calls after it work again. The remaining tests cover how lines are
 * split, reading from standard input and renaming over an existing file.
 */
#include "data/io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex::io {
namespace {

using testing::MessageRecorder;
using testing::TempDir;

// Several system errors share one program number, so the mapping cannot be reversed: EACCES, EPERM
// and EROFS all become 5, ENOSPC and EFBIG both 101.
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
  // Ten bytes are asked of a file of three. Read is all or nothing to its caller: a short read
  // counts as a failure, not as a smaller success.
  EXPECT_FALSE(f.Read(buf, sizeof buf));
  EXPECT_EQ(TakeError(), kDiskRead);
  EXPECT_TRUE(f.Close());
  // Closing twice is an error of its own, not a silent no-op.
  EXPECT_FALSE(f.Close());
  EXPECT_EQ(TakeError(), kFileNotOpen);
}

TEST(FaultInjection, FailsTheNthOperationOfAKindOnce) {
  MessageRecorder rec;
  TempDir dir;
  testing::WriteBytes(dir.File("f"), std::string(30, 'x'));
  File f;
  ASSERT_TRUE(f.Open(dir.File("f"), File::Mode::kReadWrite));
  // Counting starts here and takes in reads only, so the open above does not use up the count. The
  // second read fails, and the fault is then spent.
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
  // Starts at a value no call here should give, so a call that failed without setting the count
  // would show.
  size_t got = 9;
  // The third item fails; the two before it arrive.
  InjectFault(Op::kRead, 3, 100);
  EXPECT_FALSE(f.ReadItemsAt(0, buf, 2, 5, got));
  EXPECT_EQ(got, 2u);
  EXPECT_EQ(std::string(buf, 4), "aabb");
  EXPECT_EQ(TakeError(), 100);
  // A fault further on is counted through a whole read into the next.
  InjectFault(Op::kRead, 4, 101);
  // These three items use up counts 1 to 3 of the fault, so the fourth falls on the first item of
  // the next call, which therefore delivers none.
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
  // The offset is in bytes, not items: 2 with items of three bytes starts at "bb", where an item
  // offset would start at byte 6.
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
  // Both faults count from their own arming, and a seek that fails through the first still counts
  // for the second. The second seek therefore fails with 101; were the faults counted one after
  // the other, it would succeed.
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
  EXPECT_TRUE(f.Open(dir.File("a"), File::Mode::kReadOnly));
  EXPECT_FALSE(f.Open(dir.File("b"), File::Mode::kReadOnly));
  EXPECT_EQ(TakeError(), 5);
  EXPECT_TRUE(f.Open(dir.File("b"), File::Mode::kReadOnly));
}

// What a message needs beyond the error number: the path as the caller gave it and the reason,
// the system's for an errno, the layer's own for its conditions, an errno's for a fault.
TEST(LastFailure, KeepsThePathAndTheReasonOfEachKindOfFailure) {
  MessageRecorder rec;
  TempDir dir;
  testing::WriteBytes(dir.File("short"), "abc");
  ASSERT_EQ(::mkdir(dir.File("sub").c_str(), 0777), 0);
  // Opening a FIFO for reading normally waits for a writer, and there is none here, so an Open
  // that did not refuse it would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0666), 0);
  const struct {
    const char* what;
    std::string path;
    std::function<bool(File&)> fail;
    int error;
    const char* text;
  } cases[] = {
      {"missing", dir.File("none"),
       [&](File& f) { return f.Open(dir.File("none"), File::Mode::kReadOnly); }, kFileNotFound,
       "No such file or directory"},
      {"directory", dir.File("sub"),
       [&](File& f) { return f.Open(dir.File("sub"), File::Mode::kReadOnly); }, kAccessDenied,
       "Is a directory"},
      {"fifo", dir.File("fifo"),
       [&](File& f) { return f.Open(dir.File("fifo"), File::Mode::kReadOnly); }, kAccessDenied,
       "Not a regular file"},
      {"short read", dir.File("short"),
       [&](File& f) {
         char buf[10];
         return f.Open(dir.File("short"), File::Mode::kReadOnly) && f.Read(buf, sizeof buf);
       },
       kDiskRead, "Unexpected end of file"},
      {"fault", dir.File("short"),
       [&](File& f) {
         // Armed before the file is opened, yet the open goes through, because a path fault waits
         // for its own kind of operation.
         InjectPathFault(dir.File("short"), Op::kWrite, kDiskWrite);
         return f.Open(dir.File("short"), File::Mode::kReadWrite) && f.Write("x", 1);
       },
       kDiskWrite, "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    File f;
    EXPECT_FALSE(c.fail(f));
    EXPECT_EQ(TakeError(), c.error);
    const Failure failure = LastFailure();  // kept after the error was taken
    EXPECT_EQ(failure.error, c.error);
    EXPECT_EQ(failure.path, c.path);
    EXPECT_EQ(FailureText(failure), c.text);
  }
}

TEST(LastFailure, AHelperThreadsFailureIsToldByTheThreadThatChecksIt) {
  MessageRecorder rec;
  TempDir dir;
  int error = 0;
  std::thread helper([&] {
    File f;
    f.Open(dir.File("none"), File::Mode::kReadOnly);
    // Pending errors belong to the thread they arose on, so the helper has to take its number and
    // pass it over in a variable. The join makes that variable ready to read.
    error = TakeError();
  });
  helper.join();
  EXPECT_EQ(PendingError(), 0);
  SetError(error);  // as a scan hands its helper's error on
  EXPECT_EQ(LastFailure().path, dir.File("none"));
  EXPECT_EQ(FailureText(LastFailure()), "No such file or directory");
  // An error of another number is one of its own, of no known file.
  SetError(kDiskRead);
  // The stored path is used only while its error number matches the one set. For another number
  // the text comes from the number alone, here that of EIO.
  EXPECT_EQ(LastFailure().path, "");
  EXPECT_EQ(FailureText(LastFailure()), "Input/output error");
  TakeError();
}

TEST(TextReader, ReadsStandardInputWhateverItIs) {
  MessageRecorder rec;
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ASSERT_EQ(::write(pipeEnds[1], "one\r\ntwo", 8), 8);
  ::close(pipeEnds[1]);
  const int saved = ::dup(STDIN_FILENO);
  ::dup2(pipeEnds[0], STDIN_FILENO);
  ::close(pipeEnds[0]);
  std::vector<std::string> lines;
  TextReader r;
  const bool opened = r.OpenStandardInput();
  std::string line;
  while (opened && r.ReadLine(line)) lines.push_back(line);
  r.Close();
  // Asked before standard input is put back, since dup2 would open the descriptor again and hide a
  // reader that had closed it.
  const bool stillOpen = ::fcntl(STDIN_FILENO, F_GETFD) != -1;  // the process's own
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  EXPECT_TRUE(opened);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(stillOpen);
}

TEST(TextReader, SplitsCrLfLfAndCrLinesAndKeepsALastLineWithoutEnd) {
  MessageRecorder rec;
  TempDir dir;
  testing::WriteBytes(dir.File("t"), "one\r\ntwo\nthree\r\r\nlast");
  TextReader r;
  ASSERT_TRUE(r.Open(dir.File("t")));
  std::vector<std::string> lines;
  std::string line;
  while (r.ReadLine(line)) lines.push_back(line);
  // After "three" the first CR ends that line and the CR LF behind it ends an empty one, hence the
  // "" before "last".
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
