// The file layer where it meets other programs: locks, paths that are no regular file,
// temporary files at names something else stands at, links, and writes cut short.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "data/datafile.h"
#include "data/io.h"
#include "support/temp_dir.h"

namespace litdex::io {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Another program's write lock on a file: an open file description of its own.
class ForeignLock {
 public:
  // An open file description lock belongs to this one open, not to the process, so it conflicts
  // with locks taken elsewhere in the same test program and can stand in for another program. A
  // write lock needs a descriptor open for writing, and without O_CREAT the file must exist
  // already.
  explicit ForeignLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR)) {
    // Zeroed on purpose: start 0 with length 0 covers the whole file however far it grows, and the
    // kernel demands a process id of 0 for this kind of lock.
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    // F_OFD_SETLK does not wait, so a lock held by someone else shows at once as Locked() being
    // false.
    locked_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &region) == 0;
  }
  ~ForeignLock() { Release(); }
  bool Locked() const { return locked_; }
  // Closing the only descriptor drops the lock. The -1 makes a second call, such as the one from
  // the destructor, do nothing. Locked() goes on telling what the constructor got.
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool locked_ = false;
};

// A lock wait short enough for a test, put back afterwards.
struct ShortLockWait {
  // The wait is one setting for the whole program. The destructor puts back a fixed 10 seconds,
  // not the value found before, so these guards are not meant to be nested.
  explicit ShortLockWait(int milliseconds) { SetLockWait(milliseconds); }
  ~ShortLockWait() { SetLockWait(10'000); }
};

// A test that would hang on a blocking open ends the test program instead.
struct Deadline {
  // SIGALRM ends the process by default, so a hang fails after 20 seconds; leaving the scope in
  // time cancels the alarm.
  Deadline() { ::alarm(20); }
  ~Deadline() { ::alarm(0); }
};

TEST(WriteLock, EveryWriterWaitsForAnotherProgramsLockAndThenGivesUpLeavingTheFile) {
  TempDir dir;
  const std::string path = dir.File("books.lxf");
  WriteBytes(path, "records");
  ForeignLock other(path);
  ASSERT_TRUE(other.Locked());
  // Each refused open below may use up the full wait, so it is kept to 50 milliseconds.
  ShortLockWait wait(50);
  for (const File::Mode mode : {File::Mode::kReadWrite, File::Mode::kCreate, File::Mode::kAppend}) {
    File f;
    EXPECT_FALSE(f.Open(path, mode)) << static_cast<int>(mode);
    EXPECT_EQ(TakeError(), kLockViolation);
    // The refusal also records which file was locked, so that a message can name it.
    EXPECT_EQ(LockedPath(), path);
  }
  // A replacement would write to another file first, yet it has to respect the lock on its target
  // and give up before a temporary is left behind.
  Replacement replacement;
  EXPECT_FALSE(replacement.Begin(path, Replacement::Naming::kExtensionAdded));
  EXPECT_EQ(TakeError(), kLockViolation);
  // A create never empties a file it could not lock; readers are not held up.
  EXPECT_EQ(ReadBytes(path), "records");
  EXPECT_FALSE(Exists(path + ".tmp"));
  File reader;
  EXPECT_TRUE(reader.Open(path, File::Mode::kReadOnly));
  EXPECT_TRUE(reader.Open(path, File::Mode::kProbe));
}

TEST(WriteLock, AWriterGoesOnOnceTheOtherLetsGo) {
  TempDir dir;
  const std::string path = dir.File("books.lxf");
  WriteBytes(path, "x");
  ForeignLock other(path);
  ASSERT_TRUE(other.Locked());
  // The lock is released 100 milliseconds after the start, so the open below has to wait for it.
  // No ShortLockWait is used here: a wait shorter than that would make the open fail.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    other.Release();
  });
  File f;
  EXPECT_TRUE(f.Open(path, File::Mode::kReadWrite));
  // Must come before `other` goes out of scope, as the thread holds a reference to it.
  release.join();
  // Held now: another program is kept out.
  EXPECT_FALSE(ForeignLock(path).Locked());
  f.Close();
  EXPECT_TRUE(ForeignLock(path).Locked());
}

TEST(WriteLock, OneProgramSharesItsLockAndHoldsItUntilTheLastOpenEnds) {
  TempDir dir;
  const std::string path = dir.File("books.lxf");
  WriteBytes(path, "x");
  // With no wait at all, a lock conflict between the two opens would fail at once instead of after
  // a delay.
  ShortLockWait wait(0);
  File first, second;
  ASSERT_TRUE(first.Open(path, File::Mode::kReadWrite));
  ASSERT_TRUE(second.Open(path, File::Mode::kAppend));
  // Closing a descriptor drops all classic record locks the process has on that file, so the lock
  // must be kept in a way that outlives the end of the first open.
  first.Close();  // not in the order they were opened
  EXPECT_FALSE(ForeignLock(path).Locked());
  second.Close();
  EXPECT_TRUE(ForeignLock(path).Locked());
}

TEST(WriteLock, AWriterThatWaitedOnAFileSinceReplacedWritesTheNewOne) {
  TempDir dir;
  const std::string path = dir.File("books.lxf");
  WriteBytes(path, "old");
  // Held by pointer so that the thread can end the lock by destroying it.
  auto other = std::make_unique<ForeignLock>(path);
  ASSERT_TRUE(other->Locked());
  std::thread replace([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The order matters: the new file takes the name while the old one is still locked, so the
    // waiting writer gets its lock on a file that `path` no longer names.
    WriteBytes(dir.File("new"), "new");
    ::rename(dir.File("new").c_str(), path.c_str());
    other.reset();
  });
  File f;
  ASSERT_TRUE(f.Open(path, File::Mode::kAppend));
  replace.join();
  // A writer that kept the old descriptor would append to a file without a name, and the "+" would
  // vanish when it was closed.
  EXPECT_TRUE(f.Identity().SameFile(IdentityOf(path)));
  ASSERT_TRUE(f.Write("+", 1));
  f.Close();
  EXPECT_EQ(ReadBytes(path), "new+");
}

TEST(PathKinds, WhatIsNoRegularFileIsRefusedBeforeAnyOpenCouldWait) {
  TempDir dir;
  Deadline deadline;
  // Opening a FIFO normally blocks until the other end is opened, which never happens here. The
  // kind of the path has to be known before such an open; the deadline catches a mistake.
  ASSERT_EQ(::mkfifo(dir.File("fifo.lxf").c_str(), 0666), 0);
  ::mkdir(dir.File("dir.lxf").c_str(), 0777);
  for (const std::string& path : {dir.File("fifo.lxf"), dir.File("dir.lxf"), std::string("/dev/null")}) {
    for (const File::Mode mode : {File::Mode::kReadOnly, File::Mode::kReadWrite, File::Mode::kCreate,
                                  File::Mode::kAppend}) {
      File f;
      EXPECT_FALSE(f.Open(path, mode)) << path << " " << static_cast<int>(mode);
      EXPECT_EQ(TakeError(), kAccessDenied) << path;
    }
    TextReader reader;
    EXPECT_FALSE(reader.Open(path));
    // Clears the pending error so that it is not taken for one of the next path.
    TakeError();
  }
  struct stat st;
  // The device must still be a device, neither removed nor replaced by a regular file, after the
  // attempts to create it.
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(PathKinds, AReplacementOfADeviceOrFifoWritesIntoIt) {
  TempDir dir;
  Deadline deadline;
  {
    Replacement devnull;
    ASSERT_TRUE(devnull.Begin("/dev/null", Replacement::Naming::kExtensionAdded));
    // A rename over a device would put a regular file in its place, so Temporary() writes to the
    // target itself and the later steps still report success.
    EXPECT_TRUE(devnull.WritesInPlace());
    EXPECT_TRUE(devnull.Temporary().Write("text", 4));
    EXPECT_TRUE(devnull.Sync() && devnull.Close() && devnull.Rename());
  }
  struct stat st;
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  {
    // A full device says so.
    Replacement full;
    // Every write to /dev/full fails for lack of space. The error has to surface at the write,
    // since no rename follows that could hold it back.
    ASSERT_TRUE(full.Begin("/dev/full", Replacement::Naming::kExtensionAdded));
    EXPECT_FALSE(full.Temporary().Write("text", 4));
    EXPECT_EQ(TakeError(), kDiskWrite);
    full.Discard();
  }
  const std::string fifo = dir.File("out.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  {
    // Nobody reads: refused at once rather than waited on.
    Replacement unread;
    EXPECT_FALSE(unread.Begin(fifo, Replacement::Naming::kExtensionAdded));
    EXPECT_EQ(TakeError(), kAccessDenied);
  }
  // O_NONBLOCK lets the reading end open without a writer. From here on the FIFO has a reader, so
  // the same Begin that was refused above succeeds.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  {
    Replacement piped;
    ASSERT_TRUE(piped.Begin(fifo, Replacement::Naming::kExtensionAdded));
    EXPECT_TRUE(piped.Temporary().Write("piped", 5));
    EXPECT_TRUE(piped.Close() && piped.Rename());
  }
  // Five bytes are read into eight zeroed ones, which leaves a terminator for the string
  // comparison.
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  EXPECT_STREQ(got, "piped");
  ::close(reader);
  EXPECT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Writes `text` as the whole of `path` through a replacement.
bool Replace(const std::string& path, Replacement::Naming naming, const std::string& text) {
  // Begin must succeed before anything else is used; a failure after it discards the temporary.
  // The chain stops at the first failing step, so the rename happens only once the text is
  // written, synced and closed. The error is left for the caller to take.
  Replacement r;
  if (!r.Begin(path, naming)) return false;
  if (!r.Temporary().Write(text.data(), text.size()) || !r.Sync() || !r.Close()) {
    r.Discard();
    return false;
  }
  return r.Rename();
}

TEST(Temporaries, AreMadeAnewNeverThroughWhatStandsAtTheirName) {
  TempDir dir;
  const struct {
    const char* target;
    Replacement::Naming naming;
    const char* temporary;
  } cases[] = {{"books.lxf", Replacement::Naming::kExtensionReplaced, "books.tmp"},
               {"kw.kwl", Replacement::Naming::kExtensionAdded, "kw.kwl.tmp"},
               {"notes.txt", Replacement::Naming::kHidden, ".notes.txt.tmp"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string target = dir.File(c.target);
    const std::string temporary = dir.File(c.temporary);
    WriteBytes(target, "old");
    // A link planted at the temporary name leads nowhere.
    WriteBytes(dir.File("victim"), "victim");
    // Opening this name in the ordinary way would follow the link and overwrite the victim, so the
    // link itself has to be removed first.
    ASSERT_EQ(::symlink(dir.File("victim").c_str(), temporary.c_str()), 0);
    ASSERT_TRUE(Replace(target, c.naming, "new"));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(ReadBytes(dir.File("victim")), "victim");
    EXPECT_FALSE(Exists(temporary));
    // What a writer that died left is removed, however often it happened: nothing piles up.
    for (int crash = 0; crash < 3; ++crash) {
      WriteBytes(temporary, "half a save");
      ASSERT_TRUE(Replace(target, c.naming, "newer"));
    }
    EXPECT_FALSE(Exists(temporary));
    std::vector<DirEntry> entries;
    // Looks through the whole directory, since a writer that dodged the leftover by choosing
    // another temporary name would pass the check above.
    ASSERT_TRUE(ListDirectory(dir.Path(), entries));
    for (const DirEntry& e : entries) EXPECT_EQ(e.name.find(".tmp"), std::string::npos) << e.name;
  }
}

TEST(Temporaries, AFileOfTheProgramsOwnIsCreatedAnewAtItsFixedName) {
  TempDir dir;
  WriteBytes(dir.File("victim"), "victim");
  ASSERT_EQ(::symlink(dir.File("victim").c_str(), dir.File("INDEX.TMP").c_str()), 0);
  File f;
  ASSERT_TRUE(f.Open(dir.File("INDEX.TMP"), File::Mode::kCreateNew));
  ASSERT_TRUE(f.Write("index", 5));
  f.Close();
  EXPECT_EQ(ReadBytes(dir.File("victim")), "victim");
  EXPECT_EQ(ReadBytes(dir.File("INDEX.TMP")), "index");
  // The same name a second time, now with five bytes in it: the file starts empty again instead of
  // failing because it exists.
  ASSERT_TRUE(f.Open(dir.File("INDEX.TMP"), File::Mode::kCreateNew));  // a leftover
  EXPECT_EQ(f.Size(), 0);
}

TEST(Temporaries, AnotherWritersTemporaryIsWaitedForNotTaken) {
  TempDir dir;
  const std::string temporary = dir.File("new.txt.tmp");
  WriteBytes(temporary, "being written");
  // The lock is on the temporary, and new.txt itself does not exist, so the refusal can only come
  // from the temporary. A leftover without a lock would have been removed instead.
  ForeignLock other(temporary);
  ASSERT_TRUE(other.Locked());
  ShortLockWait wait(50);
  EXPECT_FALSE(Replace(dir.File("new.txt"), Replacement::Naming::kExtensionAdded, "mine"));
  EXPECT_EQ(TakeError(), kLockViolation);
  EXPECT_EQ(ReadBytes(temporary), "being written");
}

TEST(Identity, TheSameFileIsTheSameInodeThroughLinksOfEitherKind) {
  TempDir dir;
  WriteBytes(dir.File("a.lxf"), "a");
  // Same content as a.lxf but a file of its own, so comparing bytes would give the wrong answer.
  WriteBytes(dir.File("b.lxf"), "a");
  ASSERT_EQ(::link(dir.File("a.lxf").c_str(), dir.File("hard.lxf").c_str()), 0);
  // The link text is relative and is resolved from the directory of the link, not from the working
  // directory.
  ASSERT_EQ(::symlink("a.lxf", dir.File("soft.kwl").c_str()), 0);
  const struct {
    std::string other;
    bool same;
  } cases[] = {{dir.File("hard.lxf"), true},     {dir.File("soft.kwl"), true},
               {dir.Path() + "./a.lxf", true},    {dir.File("b.lxf"), false},
               {dir.File("missing.lxf"), false}};
  for (const auto& c : cases) EXPECT_EQ(SameFile(dir.File("a.lxf"), c.other), c.same) << c.other;
  // Before either is there, one path is one file.
  EXPECT_TRUE(SameFile(dir.File("new.lxf"), dir.Path() + "./new.lxf"));
}

TEST(WholeRecords, AWriteCutShortLeavesTheFileAtItsLastWholeRecord) {
  TempDir dir;
  const std::string path = dir.File("books.lxf");
  LitRecord record{};
  {
    File f;
    ASSERT_TRUE(f.Open(path, File::Mode::kCreate));
    int position = 0;
    ASSERT_TRUE(AppendRecord(f, record, position));
    ASSERT_TRUE(AppendRecord(f, record, position));
  }
  // A disk that fills up in the middle of a record: the file may grow by a part of one only.
  ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit old;
  ::getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  // Room for the two records already there and 1000 bytes of a third. This relies on a record
  // being longer than 1000 bytes, otherwise the append would fit. Only the soft limit is lowered,
  // so it can be raised again.
  small.rlim_cur = 2 * kRecordSize + 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  File f;
  ASSERT_TRUE(f.Open(path, File::Mode::kAppend));
  int position = 0;
  // The results are kept in variables and checked after the limit is lifted, because the limit
  // holds for every file this process writes, test reports included.
  const bool appended = AppendRecord(f, record, position);
  const int error = TakeError();
  f.Close();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(appended);
  EXPECT_EQ(error, kDiskWrite);
  // The 1000 bytes that did fit were cut off again, so the next append starts on a record
  // boundary.
  EXPECT_EQ(FileSize(path), 2 * kRecordSize);
}

}  // namespace
}  // namespace litdex::io
