#include "data/io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace litdex::io {
namespace {

// Each thread has its own pending error: a helper thread that reads never disturbs the error
// another thread is about to check.
thread_local int pendingError = 0;
thread_local std::string lockedPath;

// The layer's own words for the failures no errno stands behind.
constexpr const char* kNotRegular = "Not a regular file";
constexpr const char* kEndOfFile = "Unexpected end of file";
constexpr const char* kShortWrite = "Short write";
constexpr const char* kLocked = "Locked by another program, which did not finish in time";
constexpr const char* kNotOpen = "File not open";
constexpr const char* kNoTemporary = "No temporary file could be made beside it";

Failure lastFailure;
std::mutex lastFailureMutex;

void RecordFailure(int error, int systemError, const char* condition, const std::string& path) {
  std::lock_guard lock(lastFailureMutex);
  lastFailure = {error, systemError, condition, path};
}

// One planned failure, removed once it fires. An empty path is what marks it as a counted fault.
struct Fault {
  Op op;
  int countdown;     // for counted faults; 0 for path faults
  std::string path;  // empty for counted faults
  int error;
};
std::vector<Fault> faults;
std::mutex faultsMutex;

// Returns the injected error for this operation (on one path, or two for a rename), or 0.
int InjectedError(Op op, const std::string& path, const std::string& otherPath) {
  // Both callers hold faultsMutex. A path fault fires at once and returns before the loop below,
  // so the counted faults do not count that operation.
  for (auto it = faults.begin(); it != faults.end(); ++it) {
    if (it->op == op && !it->path.empty() && (it->path == path || it->path == otherPath)) {
      const int error = it->error;
      faults.erase(it);
      return error;
    }
  }
  // Every counted fault of the kind counts this operation; the first that reaches it fires.
  int error = 0;
  for (auto it = faults.begin(); it != faults.end();) {
    // The countdown drops with each operation of the kind: a fault set with nth = 3 lets two
    // through and fails the third.
    if (it->op == op && it->path.empty() && --it->countdown == 0 && error == 0) {
      error = it->error;
      it = faults.erase(it);
    } else {
      ++it;
    }
  }
  return error;
}

// Sets the pending error from an injected fault; true when the operation must fail.
bool Injected(Op op, const std::string& path, const std::string& otherPath = {}) {
  std::lock_guard lock(faultsMutex);
  if (faults.empty()) return false;
  const int error = InjectedError(op, path, otherPath);
  if (error == 0) return false;
  pendingError = error;
  RecordFailure(error, 0, nullptr, path);
  return true;
}

// How many of `count` operations of a kind in a row go through before an injected fault fails
// one (`count` when none does); `error` is then that fault's error.
size_t InjectedAmong(Op op, const std::string& path, size_t count, int& error) {
  error = 0;
  std::lock_guard lock(faultsMutex);
  if (faults.empty()) return count;
  for (size_t done = 0; done < count; ++done) {
    // One call per item, so a read of many items uses up counted faults just as that many single
    // reads would.
    if ((error = InjectedError(op, path, {})) != 0) return done;
  }
  return count;
}

bool Succeed() {
  pendingError = 0;
  return true;
}

// Fails with one of the layer's own conditions (or a fault's error, without one).
bool FailWith(const std::string& path, int error, const char* condition) {
  pendingError = error;
  RecordFailure(error, 0, condition, path);
  return false;
}

bool FailWithErrno(const std::string& path, int systemError) {
  pendingError = ErrorFromErrno(systemError);
  RecordFailure(pendingError, systemError, nullptr, path);
  return false;
}

bool FailFromErrno(const std::string& path) { return FailWithErrno(path, errno); }

bool FailLocked(const std::string& path) {
  lockedPath = path;
  return FailWith(path, kLockViolation, kLocked);
}

// A path that is no regular file, refused.
bool FailNotRegular(const std::string& path, const struct stat& st) {
  return S_ISDIR(st.st_mode) ? FailWithErrno(path, EISDIR)
                             : FailWith(path, kAccessDenied, kNotRegular);
}

// The failure just recorded is told under `path`: the name a caller gave rather than the one
// the layer resolved it to.
bool FailedAs(const std::string& path) {
  std::lock_guard lock(lastFailureMutex);
  lastFailure.path = path;
  return false;
}

FileIdentity IdentityFrom(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
          static_cast<int64_t>(st.st_size),
          int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// The write locks this process holds. An OFD lock belongs to one open file description, so a
// second open of a locked file in this process would wait for itself: it shares the lock
// instead. The lock is kept on a duplicate descriptor of the registry's own, so that it lasts
// until the last sharer lets go, in whatever order they close.
struct HeldLock {
  uint64_t device;
  uint64_t inode;
  int descriptor;
  int sharers;
};
std::vector<HeldLock> heldLocks;
std::mutex heldLocksMutex;
std::atomic<int> lockWaitMilliseconds{10'000};

enum class LockResult { kLocked, kUnsupported, kTimedOut };

// Takes the exclusive lock of the whole file open at `fd` (for writing), waiting for another
// writer at most the lock wait. A file system without locks gives kUnsupported: the write goes
// on as it would have without them.
LockResult LockFile(int fd, const struct stat& st, int waitMilliseconds) {
  {
    std::lock_guard guard(heldLocksMutex);
    for (HeldLock& held : heldLocks) {
      if (held.device == st.st_dev && held.inode == st.st_ino) {
        ++held.sharers;
        return LockResult::kLocked;
      }
    }
  }
  // Waited for without the registry's mutex: another thread of this program may let go
  // meanwhile.
  struct flock region {};
  region.l_type = F_WRLCK;
  region.l_whence = SEEK_SET;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
  auto pause = std::chrono::milliseconds(1);
  while (::fcntl(fd, F_OFD_SETLK, &region) != 0) {
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EACCES) return LockResult::kUnsupported;
    if (std::chrono::steady_clock::now() >= deadline) return LockResult::kTimedOut;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
  const int keeper = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (keeper < 0) {
    region.l_type = F_UNLCK;
    ::fcntl(fd, F_OFD_SETLK, &region);
    return LockResult::kUnsupported;
  }
  std::lock_guard guard(heldLocksMutex);
  heldLocks.push_back(
      {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), keeper, 1});
  return LockResult::kLocked;
}

void UnlockFile(uint64_t device, uint64_t inode) {
  std::lock_guard guard(heldLocksMutex);
  for (auto it = heldLocks.begin(); it != heldLocks.end(); ++it) {
    if (it->device == device && it->inode == inode) {
      if (--it->sharers == 0) {
        ::close(it->descriptor);
        heldLocks.erase(it);
      }
      return;
    }
  }
}

void ClearNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

bool SameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name of the file with `prefix` before its file name and `suffix` after it.
std::string BesideName(const std::string& path, const std::string& prefix,
                       const std::string& suffix) {
  const size_t slash = path.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, nameStart) + prefix + path.substr(nameStart) + suffix;
}

// Removes what stands at a temporary file's name before it is created anew: a link or a file a
// writer left when it died. A temporary file another writer is still at work on is locked: it is
// waited for (and gone with its rename), and a directory is never removed.
bool RemoveLeftover(const std::string& name, int waitMilliseconds) {
  struct stat st;
  if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT ? Succeed() : FailFromErrno(name);
  if (S_ISDIR(st.st_mode)) return FailWithErrno(name, EISDIR);
  if (S_ISREG(st.st_mode)) {
    const int fd = ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Succeed() : FailFromErrno(name);
    struct stat opened;
    const LockResult lock = ::fstat(fd, &opened) == 0 ? LockFile(fd, opened, waitMilliseconds)
                                                      : LockResult::kUnsupported;
    if (lock == LockResult::kTimedOut) {
      ::close(fd);
      return FailLocked(name);
    }
    struct stat now;
    const bool same = ::lstat(name.c_str(), &now) == 0 && SameInode(now, opened);
    const bool removed = !same || ::unlink(name.c_str()) == 0 || errno == ENOENT;
    if (lock == LockResult::kLocked) UnlockFile(opened.st_dev, opened.st_ino);
    ::close(fd);
    return removed ? Succeed() : FailFromErrno(name);
  }
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) return FailFromErrno(name);
  return Succeed();
}

}  // namespace

FileIdentity IdentityOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  return IdentityFrom(st);
}

bool SameFile(const std::string& a, const std::string& b) {
  const FileIdentity first = IdentityOf(a);
  const FileIdentity second = IdentityOf(b);
  if (first.Exists() && second.Exists()) return first.SameFile(second);
  return RealPath(a) == RealPath(b);
}

void SetLockWait(int milliseconds) { lockWaitMilliseconds = std::max(milliseconds, 0); }

int ErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case ENXIO:  // a FIFO nobody reads, a device that is not there
      return kAccessDenied;
    case EBADF:
      return kInvalidHandle;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return kDiskWrite;
    case EIO:
    default:
      return kDiskRead;
  }
}

int PendingError() { return pendingError; }

const std::string& LockedPath() { return lockedPath; }

// Reads and clears in one step, so the same error is not reported twice.
int TakeError() { return std::exchange(pendingError, 0); }

void SetError(int error) {
  pendingError = error;
  if (error == 0) return;
  std::lock_guard lock(lastFailureMutex);
  if (lastFailure.error != error) lastFailure = {error, 0, nullptr, {}};
}

Failure LastFailure() {
  std::lock_guard lock(lastFailureMutex);
  return lastFailure;
}

std::string PendingErrorReason() {
  if (pendingError == 0) return {};
  const Failure failure = LastFailure();
  return FailureText(failure.error == pendingError ? failure : Failure{pendingError});
}

std::string FailureText(const Failure& failure) {
  if (failure.condition) return failure.condition;
  int systemError = failure.systemError;
  if (systemError == 0) {
    // A fault stands for the system failure its number is mapped from.
    switch (failure.error) {
      case kFileNotFound:
        systemError = ENOENT;
        break;
      case kPathNotFound:
        systemError = ENOTDIR;
        break;
      case kTooManyOpenFiles:
        systemError = EMFILE;
        break;
      case kAccessDenied:
        systemError = EACCES;
        break;
      case kInvalidHandle:
        systemError = EBADF;
        break;
      case kDiskRead:
        systemError = EIO;
        break;
      case kDiskWrite:
        systemError = ENOSPC;
        break;
      case kFileNotOpen:
        return kNotOpen;
      case kLockViolation:
        return kLocked;
      default:
        return "I/O error " + std::to_string(failure.error);
    }
  }
  char buffer[256];
  return ::strerror_r(systemError, buffer, sizeof buffer);
}

void InjectFault(Op op, int nth, int error) {
  std::lock_guard lock(faultsMutex);
  faults.push_back({op, nth, {}, error});
}

void InjectPathFault(const std::string& path, Op op, int error) {
  std::lock_guard lock(faultsMutex);
  faults.push_back({op, 0, path, error});
}

void ClearFaults() {
  std::lock_guard lock(faultsMutex);
  faults.clear();
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      locked_(std::exchange(other.locked_, false)),
      lockDevice_(other.lockDevice_),
      lockInode_(other.lockInode_) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    locked_ = std::exchange(other.locked_, false);
    lockDevice_ = other.lockDevice_;
    lockInode_ = other.lockInode_;
  }
  return *this;
}

File::~File() { Release(); }

void File::Release() {
  if (locked_) UnlockFile(lockDevice_, lockInode_);
  locked_ = false;
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void File::Adopt(int fd, const std::string& path) {
  Release();
  fd_ = fd;
  path_ = path;
}

FileIdentity File::Identity() const {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
  return IdentityFrom(st);
}

bool File::Fails(Op op) { return Injected(op, path_); }

bool File::Open(const std::string& path, Mode mode) {
  Release();
  path_ = path;
  // An append to a file that is not there yet creates it.
  const bool creates =
      mode == Mode::kCreate || mode == Mode::kCreateNew || (mode == Mode::kAppend && !Exists(path));
  if (Fails(creates ? Op::kCreate : Op::kOpen)) return false;
  if ((mode == Mode::kReadWrite || mode == Mode::kAppend || mode == Mode::kProbe) &&
      Fails(Op::kOpenForWriting)) {
    return false;
  }
  switch (mode) {
    case Mode::kReadWrite:
      return OpenRegular(path, O_RDWR, true, false);
    case Mode::kCreate:
      return OpenRegular(path, O_RDWR | O_CREAT, true, true);
    case Mode::kReadOnly:
      return OpenRegular(path, O_RDONLY, false, false);
    case Mode::kAppend:
      return OpenRegular(path, O_WRONLY | O_CREAT | O_APPEND, true, false);
    case Mode::kProbe:
      return OpenRegular(path, O_RDWR, false, false);
    case Mode::kCreateNew:
      return CreateNew(path);
  }
  return FailWith(path, kAccessDenied, nullptr);
}

bool File::OpenStandardInput() {
  Release();
  path_ = "-";
  if (Fails(Op::kOpen)) return false;
  // A descriptor of its own, so that closing it leaves the process's standard input open.
  const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return FailFromErrno(path_);
  fd_ = fd;
  return Succeed();
}

bool File::CreateNew(const std::string& path) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      struct stat st;
      // Locked, so that another writer does not take it for a leftover while it is written.
      if (::fstat(fd, &st) == 0 && LockFile(fd, st, 0) == LockResult::kLocked) {
        locked_ = true;
        lockDevice_ = st.st_dev;
        lockInode_ = st.st_ino;
      }
      fd_ = fd;
      return Succeed();
    }
    if (errno != EEXIST) return FailFromErrno(path);
    if (!RemoveLeftover(path, lockWaitMilliseconds)) return false;
  }
  return FailWith(path, kAccessDenied, kNoTemporary);
}

bool File::ShareLock() const {
  if (!locked_) return false;
  std::lock_guard guard(heldLocksMutex);
  for (HeldLock& held : heldLocks) {
    if (held.device == lockDevice_ && held.inode == lockInode_) {
      ++held.sharers;
      return true;
    }
  }
  return false;
}

bool File::OpenRegular(const std::string& path, int flags, bool lock, bool empty) {
  Release();
  path_ = path;
  // A writer that waited for the lock may find that the file it opened was replaced meanwhile
  // (renamed over by the writer before it): it opens the name again, a bounded number of times.
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Non-blocking, so that a FIFO or a device cannot hold the open up before it is refused.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return FailFromErrno(path);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
      const int error = errno;
      ::close(fd);
      return FailWithErrno(path, error);
    }
    if (!S_ISREG(st.st_mode)) {
      ::close(fd);
      return FailNotRegular(path, st);
    }
    if (lock) {
      const LockResult result = LockFile(fd, st, lockWaitMilliseconds);
      if (result == LockResult::kTimedOut) {
        ::close(fd);
        return FailLocked(path);
      }
      struct stat now;
      if (result == LockResult::kLocked) {
        if (::stat(path.c_str(), &now) != 0 || !SameInode(now, st)) {
          UnlockFile(st.st_dev, st.st_ino);
          ::close(fd);
          continue;
        }
        locked_ = true;
        lockDevice_ = st.st_dev;
        lockInode_ = st.st_ino;
      }
    }
    fd_ = fd;
    if (empty && ::ftruncate(fd, 0) != 0) {
      const int error = errno;
      Release();
      return FailWithErrno(path, error);
    }
    ClearNonBlocking(fd);
    return Succeed();
  }
  return FailLocked(path);
}

bool File::Seek(int64_t offset) {
  if (fd_ < 0) return FailWith(path_, kFileNotOpen, kNotOpen);
  if (Fails(Op::kSeek)) return false;
  if (::lseek(fd_, offset, SEEK_SET) < 0) return FailFromErrno(path_);
  return Succeed();
}

bool File::ReadSome(void* buffer, size_t size, size_t& got) {
  got = 0;
  if (fd_ < 0) return FailWith(path_, kFileNotOpen, kNotOpen);
  if (Fails(Op::kRead)) return false;
  auto* bytes = static_cast<char*>(buffer);
  while (got < size) {
    const ssize_t n = ::read(fd_, bytes + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FailFromErrno(path_);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return Succeed();
}

bool File::ReadAt(int64_t offset, void* buffer, size_t size) {
  if (fd_ < 0) return FailWith(path_, kFileNotOpen, kNotOpen);
  if (Fails(Op::kRead)) return false;
  auto* bytes = static_cast<char*>(buffer);
  size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd_, bytes + got, size - got, offset + static_cast<int64_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return FailFromErrno(path_);
    }
    if (n == 0) return FailWith(path_, kDiskRead, kEndOfFile);
    got += static_cast<size_t>(n);
  }
  return Succeed();
}

bool File::ReadItemsAt(int64_t offset, void* buffer, size_t size, size_t count, size_t& got) {
  got = 0;
  if (fd_ < 0) return FailWith(path_, kFileNotOpen, kNotOpen);
  int injected = 0;
  const size_t allowed = InjectedAmong(Op::kRead, path_, count, injected);
  // The items before an injected failure are read as they would be before a bad spot.
  auto* bytes = static_cast<char*>(buffer);
  const size_t wanted = allowed * size;
  size_t done = 0;
  int systemError = 0;
  bool ended = false;
  while (done < wanted) {
    const ssize_t n =
        ::pread(fd_, bytes + done, wanted - done, offset + static_cast<int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      systemError = errno;
      break;
    }
    if (n == 0) {
      ended = true;
      break;
    }
    done += static_cast<size_t>(n);
  }
  got = size == 0 ? allowed : done / size;
  if (systemError != 0) return FailWithErrno(path_, systemError);
  if (ended) return FailWith(path_, kDiskRead, kEndOfFile);
  if (injected != 0) return FailWith(path_, injected, nullptr);
  return Succeed();
}

bool File::Read(void* buffer, size_t size) {
  size_t got = 0;
  if (!ReadSome(buffer, size, got)) return false;
  if (got < size) return FailWith(path_, kDiskRead, kEndOfFile);
  return true;
}

bool File::Write(const void* buffer, size_t size) {
  if (fd_ < 0) return FailWith(path_, kFileNotOpen, kNotOpen);
  if (Fails(Op::kWrite)) return false;
  const auto* bytes = static_cast<const char*>(buffer);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd_, bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FailFromErrno(path_);
    }
    if (n == 0) return FailWith(path_, kDiskWrite, kShortWrite);
    done += static_cast<size_t>(n);
  }
  return Succeed();
}

bool File::Sync() {
  if (fd_ < 0) return FailWith(path_, kFileNotOpen, kNotOpen);
  if (Fails(Op::kSync)) return false;
  if (::fsync(fd_) != 0) return FailFromErrno(path_);
  return Succeed();
}

void File::StartWriteback() {
  // Length 0 means up to the end of the file. This only starts the writing, does not wait and
  // ignores the result; Sync is still needed before relying on the data being on disk.
  if (fd_ >= 0) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

int64_t File::Size() {
  if (fd_ < 0) {
    FailWith(path_, kFileNotOpen, kNotOpen);
    return -1;
  }
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    FailFromErrno(path_);
    return -1;
  }
  Succeed();
  return st.st_size;
}

bool File::Truncate(int64_t size) {
  if (fd_ < 0) return FailWith(path_, kFileNotOpen, kNotOpen);
  if (::ftruncate(fd_, size) != 0) return FailFromErrno(path_);
  return Succeed();
}

bool File::Close() {
  if (fd_ < 0) return FailWith(path_, kFileNotOpen, kNotOpen);
  const int fd = std::exchange(fd_, -1);
  // The descriptor is released even when an injected fault reports the close as failed.
  const bool injected = Fails(Op::kClose);
  const int rc = ::close(fd);
  const int closeError = errno;
  if (locked_) UnlockFile(lockDevice_, lockInode_);
  locked_ = false;
  if (injected) return false;
  if (rc != 0) return FailWithErrno(path_, closeError);
  return Succeed();
}

bool TextReader::Open(const std::string& path) {
  buffer_.clear();
  start_ = 0;
  eof_ = false;
  pendingCr_ = false;
  return file_.Open(path, File::Mode::kReadOnly);
}

bool TextReader::OpenStandardInput() {
  buffer_.clear();
  start_ = 0;
  eof_ = false;
  pendingCr_ = false;
  return file_.OpenStandardInput();
}

// Drops the consumed text, moves the rest to the front and appends up to one chunk. Offsets into
// buffer_ from before the call are no longer valid. The end of the file and a read error both set
// eof_, after which nothing more is read.
bool TextReader::Fill() {
  if (eof_) return false;
  buffer_.erase(0, start_);
  start_ = 0;
  const size_t old = buffer_.size();
  constexpr size_t kChunk = 64 * 1024;
  buffer_.resize(old + kChunk);
  size_t got = 0;
  const bool ok = file_.ReadSome(buffer_.data() + old, kChunk, got);
  buffer_.resize(old + got);
  if (!ok || got == 0) eof_ = true;
  return ok && got > 0;
}

// Accepts LF, CR and CR LF as line ends. For a, CR, LF, b the first call returns "a" and notes the
// CR; the second skips the LF and returns "b".
bool TextReader::ReadLine(std::string& line) {
  for (;;) {
    // The LF may arrive only with the next chunk, so the flag waits until there is a character to
    // look at.
    if (pendingCr_ && start_ < buffer_.size()) {
      if (buffer_[start_] == '\n') ++start_;
      pendingCr_ = false;
    }
    const size_t end = buffer_.find_first_of("\r\n", start_);
    if (end != std::string::npos) {
      line.assign(buffer_, start_, end - start_);
      start_ = end + 1;
      if (buffer_[end] == '\r') pendingCr_ = true;
      return true;
    }
    if (!Fill()) {
      // After a read error the remaining text is not passed off as a last line. Otherwise text
      // without a line end is returned once, and a file that ends in a line end yields no extra
      // empty line.
      if (PendingError() != 0 || start_ >= buffer_.size()) return false;
      line.assign(buffer_, start_, std::string::npos);
      start_ = buffer_.size();
      return true;
    }
  }
}

Replacement::~Replacement() { ReleaseTemporaryLock(); }

void Replacement::ReleaseTemporaryLock() {
  if (temporaryLocked_) UnlockFile(temporaryDevice_, temporaryInode_);
  temporaryLocked_ = false;
}

bool Replacement::Begin(const std::string& path, Naming naming) {
  target_ = RealPath(path);
  struct stat st;
  if (::stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return FailWithErrno(path, EISDIR);
    if (!S_ISREG(st.st_mode)) return BeginInPlace() || FailedAs(path);
    // The old file stays locked until it is replaced: no other writer changes it meanwhile.
    if (!lock_.OpenRegular(target_, O_WRONLY, true, false)) return FailedAs(path);
  } else if (errno != ENOENT) {
    return FailFromErrno(path);
  }
  std::string temporaryName = target_ + ".tmp";
  if (naming == Naming::kHidden) {
    temporaryName = BesideName(target_, ".", ".tmp");
  } else if (naming == Naming::kExtensionReplaced) {
    const size_t nameStart = target_.rfind('/') == std::string::npos ? 0 : target_.rfind('/') + 1;
    const size_t dot = target_.rfind('.');
    if (dot != std::string::npos && dot >= nameStart && target_.substr(dot) != ".tmp") {
      temporaryName = target_.substr(0, dot) + ".tmp";  // a target named *.tmp keeps .tmp.tmp
    }
  }
  return CreateTemporary(temporaryName);
}

bool Replacement::BeginInPlace() {
  const int fd = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return FailFromErrno(target_);
  ClearNonBlocking(fd);
  temporary_.Adopt(fd, target_);
  inPlace_ = true;
  return Succeed();
}

bool Replacement::CreateTemporary(const std::string& name) {
  if (!temporary_.Open(name, File::Mode::kCreateNew)) return false;
  created_ = true;
  // Its lock lasts until the temporary file has replaced the target, after it is closed.
  if (temporary_.ShareLock()) {
    const FileIdentity identity = temporary_.Identity();
    temporaryLocked_ = true;
    temporaryDevice_ = identity.device;
    temporaryInode_ = identity.inode;
  }
  if (lock_.IsOpen()) CopyMode(target_, name);
  return true;
}

bool Replacement::Sync() {
  // Nothing written into a device or a FIFO can be synced.
  return inPlace_ ? Succeed() : temporary_.Sync();
}

bool Replacement::Rename() {
  if (inPlace_) return Succeed();
  if (!io::Rename(temporary_.Path(), target_)) return false;
  const size_t slash = target_.rfind('/');
  SyncDirectory(slash == std::string::npos ? std::string() : target_.substr(0, slash + 1));
  replaced_ = IdentityOf(target_);
  ReleaseTemporaryLock();
  lock_.Release();
  return Succeed();
}

void Replacement::Discard() {
  const int error = pendingError;
  const Failure failure = LastFailure();
  if (temporary_.IsOpen()) temporary_.Close();
  if (created_) Erase(temporary_.Path());  // never a file this did not create
  ReleaseTemporaryLock();
  lock_.Release();
  pendingError = error;
  std::lock_guard lock(lastFailureMutex);
  lastFailure = failure;
}

bool Erase(const std::string& path) {
  if (Injected(Op::kErase, path)) return false;
  if (::unlink(path.c_str()) != 0) return FailFromErrno(path);
  return Succeed();
}

bool Rename(const std::string& from, const std::string& to) {
  if (Injected(Op::kRename, from, to)) return false;
  if (::rename(from.c_str(), to.c_str()) != 0) return FailFromErrno(to);
  return Succeed();
}

// Follows links, so a link whose target is gone counts as not existing. The pending error is left
// alone.
bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Gives -1 for anything but a regular file, and sets no pending error.
int64_t FileSize(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return st.st_size;
}

std::string CurrentDirectory() {
  char* path = ::getcwd(nullptr, 0);
  if (!path) return {};
  std::string out(path);
  std::free(path);
  // The result ends in a slash, ready for a name to be added; the root directory already has one.
  return out.back() == '/' ? out : out + '/';
}

std::string RealPath(const std::string& path) {
  if (char* resolved = ::realpath(path.c_str(), nullptr)) {
    std::string out(resolved);
    std::free(resolved);
    return out;
  }
  // A file that is not there yet: its directory's links are resolved all the same.
  const size_t slash = path.find_last_of('/');
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty() || name == "." || name == "..") return path;
  char* directory =
      ::realpath(slash == std::string::npos ? "." : path.substr(0, slash + 1).c_str(), nullptr);
  if (!directory) return path;
  std::string out(directory);
  std::free(directory);
  return (out == "/" ? out : out + "/") + name;
}

void CopyMode(const std::string& from, const std::string& to) {
  struct stat st;
  if (::stat(from.c_str(), &st) == 0) ::chmod(to.c_str(), st.st_mode & 07777);
}

bool MakeDirectories(const std::string& path) {
  if (IsDirectory(path)) return true;
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && !IsDirectory(part) && ::mkdir(part.c_str(), 0777) != 0 &&
        errno != EEXIST) {
      return FailFromErrno(part);
    }
    if (slash == std::string::npos) break;
  }
  return Succeed();
}

bool SyncDirectory(const std::string& directory) {
  if (Injected(Op::kSync, directory)) return false;
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return FailFromErrno(directory);
  const int rc = ::fsync(fd);
  const int syncError = errno;  // before the close can change it
  ::close(fd);
  // Some file systems cannot sync a directory; the rename has happened all the same.
  if (rc != 0 && syncError != EINVAL && syncError != EROFS) {
    return FailWithErrno(directory, syncError);
  }
  return Succeed();
}

bool MakePrivateDirectory(const std::string& prefix, std::string& path) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = tmp && *tmp == '/' ? tmp : "/tmp";
  if (pattern.back() != '/') pattern += '/';
  pattern += prefix + "XXXXXX";
  if (Injected(Op::kCreate, pattern)) return false;
  if (!::mkdtemp(pattern.data())) return FailFromErrno(pattern);
  path = pattern + '/';
  return Succeed();
}

bool RemoveDirectory(const std::string& path) {
  if (Injected(Op::kErase, path)) return false;
  return ::rmdir(path.c_str()) == 0 ? Succeed() : FailFromErrno(path);
}

bool ListDirectory(const std::string& directory, std::vector<DirEntry>& entries) {
  entries.clear();
  if (Injected(Op::kList, directory)) return false;
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return FailFromErrno(directory);
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string full = directory;
    if (!full.empty() && full.back() != '/') full += '/';
    entries.push_back({name, IsDirectory(full + name)});
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return Succeed();
}

}  // namespace litdex::io
