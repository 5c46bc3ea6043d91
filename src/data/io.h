#pragma once
// The file layer: every file operation of the program goes through here, so that every failure
// has an error number (read and cleared by CheckIO) and can be provoked in a test.

#include <cstdint>
#include <string>
#include <vector>

namespace litdex::io {

// Error numbers of the old run-time library, which the message texts are written around.
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kDiskRead = 100;
inline constexpr int kDiskWrite = 101;
inline constexpr int kFileNotOpen = 103;
// Another program holds the write lock of the file and did not let it go in time (the number the
// old system gave a lock violation).
inline constexpr int kLockViolation = 33;

// The error number for an errno value (one table for the whole program).
int ErrorFromErrno(int errnoValue);

// The pending error of the last file operation of this thread: every operation sets it (0 on
// success).
int PendingError();
// The file whose lock the last kLockViolation of this thread waited for in vain.
const std::string& LockedPath();
// The system's words for the pending error ("No such file or directory"): the reason the system
// gave, or for a failure it gave none for (an injected fault, a file that ended early) that of
// the error number's usual cause. Empty when no error is pending.
std::string PendingErrorReason();
// Returns the pending error and clears it.
int TakeError();
// Sets the pending error; the last failure (below) stays when it has that number, and is otherwise
// one of that number alone.
void SetError(int error);

// What is known of the last failure beyond its number, so that a message can name the file and
// give the system's reason, as Unix tools do. Every failure sets it, for the whole process (a
// helper thread's failure is checked by the thread that started it); taking the error leaves it.
struct Failure {
  int error = 0;
  int systemError = 0;              // errno; 0 when the layer failed the operation itself
  const char* condition = nullptr;  // then the layer's own words, if it has any (not for a fault)
  std::string path;                 // the path the operation was given; empty when unknown
};
Failure LastFailure();
// The reason of a failure in one line: the system's text for its errno ("No such file or
// directory"), the layer's own words ("Not a regular file", "Unexpected end of file"), or for an
// injected fault the system's text of an errno that gives its error number.
std::string FailureText(const Failure& failure);

enum class Op {
  kOpen,
  kCreate,
  kSeek,
  kRead,
  kWrite,
  kSync,
  kClose,
  kErase,
  kRename,
  kList,
  // An open of an existing file that asks for writing (read-write or append), as a read-only
  // file refuses it; an open for reading only is not one. (Tests run as root, which a
  // read-only mode does not stop.)
  kOpenForWriting,
};

// Fault injection: the nth operation of a kind from now on (1 = the next one) fails with
// `error`; or the next operation of a kind on a path. Faults are used up when they fire. A read
// of several items (File::ReadItemsAt) is that many reads.
void InjectFault(Op op, int nth, int error);
void InjectPathFault(const std::string& path, Op op, int error);
void ClearFaults();

// What tells one file from another (device and inode, whatever names lead to it), and whether
// its contents changed since (size and modification time).
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = -1;     // -1: no file
  int64_t modified = 0;  // nanoseconds

  bool Exists() const { return size >= 0; }
  bool SameFile(const FileIdentity& other) const {
    return Exists() && other.Exists() && device == other.device && inode == other.inode;
  }
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a path names (links followed); not Exists() when there is none.
FileIdentity IdentityOf(const std::string& path);
// True when both paths name one file: the same device and inode, through links of either kind;
// or, while one of them is not there yet, the same path once links are resolved.
bool SameFile(const std::string& a, const std::string& b);

// How long a writer waits for another program to let go of a file's write lock before it gives
// up with kLockViolation; 10 seconds unless set.
void SetLockWait(int milliseconds);

class File {
 public:
  // Only regular files are opened: a FIFO, a device or a directory is refused (error 5) before
  // anything could wait on it. A mode that writes takes the file's exclusive write lock (an OFD
  // lock, seen by every other Litdex process) until the file is closed, waiting for another
  // writer as SetLockWait says; one process may open a file it has locked again.
  enum class Mode {
    kReadWrite,  // an existing file, for reading and writing
    kCreate,     // a new or emptied file, for reading and writing (emptied once it is locked)
    kReadOnly,   // an existing file, for reading
    kAppend,     // an existing file or a new one, writes at the end
    kProbe,      // an existing file, for reading and writing, without the lock: to see that it
                 // could be written
    kCreateNew,  // a file of the program's own at a name it gives, for reading and writing:
                 // created anew, never through what stands at the name (a planted link would
                 // lead the write elsewhere); what a writer that died left there goes first, and
                 // one another writer is still at work on is waited for
  };

  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();  // closes without a check: callers close explicitly where the result matters

  bool Open(const std::string& path, Mode mode);
  // Standard input, for reading, whatever it is (a pipe, a terminal, a file): what a subcommand
  // reads where the user names a text "-". Its path is "-"; closing it leaves the process's own.
  bool OpenStandardInput();
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }
  // The identity of the open file; not Exists() when it is not open.
  FileIdentity Identity() const;

  bool Seek(int64_t offset);
  // Reads exactly `size` bytes; fewer (the end of the file) fails with error 100.
  bool Read(void* buffer, size_t size);
  // Reads exactly `size` bytes at `offset`, leaving the position where it was; several threads
  // may read one file so at once.
  bool ReadAt(int64_t offset, void* buffer, size_t size);
  // Reads `count` items of `size` bytes each at `offset`, as ReadAt does, and gives in `got`
  // how many whole items arrived before a failure (a file that ends early fails with error
  // 100): those are good. Fault injection counts each item as one read, so that a test fails
  // the read of a chosen record however many are read at once.
  bool ReadItemsAt(int64_t offset, void* buffer, size_t size, size_t count, size_t& got);
  // Reads what is there, up to `size` bytes, into `got`.
  bool ReadSome(void* buffer, size_t size, size_t& got);
  bool Write(const void* buffer, size_t size);
  bool Sync();
  // Starts writing what was written so far to disk without waiting for it, so that a later
  // Sync has less to wait for. Only a hint: it reports nothing.
  void StartWriteback();
  // The size in bytes, or -1 with the pending error set.
  int64_t Size();
  // Cuts the file to `size` bytes.
  bool Truncate(int64_t size);
  bool Close();

 private:
  friend class Replacement;
  bool Fails(Op op);
  // Opens the path with `flags`: only a regular file, locked for writing when `lock` is set.
  bool OpenRegular(const std::string& path, int flags, bool lock, bool empty);
  bool CreateNew(const std::string& path);
  // Counts one more sharer of this file's lock, released with UnlockFile; false when it holds
  // none.
  bool ShareLock() const;
  // Takes ownership of an open descriptor of something that is not a regular file.
  void Adopt(int fd, const std::string& path);
  void Release();

  int fd_ = -1;
  std::string path_;
  bool locked_ = false;  // holds (a share of) this process's lock on the file
  uint64_t lockDevice_ = 0;
  uint64_t lockInode_ = 0;
};

// A text file read line by line; lines end in CR LF, LF or CR, and the last may have no end.
class TextReader {
 public:
  bool Open(const std::string& path);
  bool OpenStandardInput();
  // Gets the next line without its end; false at the end of the file or on a read error (the
  // pending error tells which).
  bool ReadLine(std::string& line);
  bool Close() { return file_.Close(); }

 private:
  bool Fill();

  File file_;
  std::string buffer_;
  size_t start_ = 0;
  bool eof_ = false;
  bool pendingCr_ = false;
};

// A file written anew without ever being missing or partly written: the new contents go to a
// temporary file beside the file a path really names (links resolved, so a symbolic link stays
// a link and its target is replaced), which takes the old file's permissions and replaces it in
// one rename once it is complete and on disk. The old file is locked for writing meanwhile (so it
// must be writable), and the temporary file is created anew, never through a name or a link that
// is there; one left at its name by a writer that died is removed first. A target that is no
// regular file (a device, a FIFO) is written into instead, as cp would. Each step leaves its
// error pending on failure, for the caller's own message; the old file is then untouched.
class Replacement {
 public:
  enum class Naming {
    kExtensionReplaced,  // books.lxf is written as books.tmp
    kExtensionAdded,     // kw.kwl is written as kw.kwl.tmp
    kHidden,             // notes.txt as .notes.txt.tmp: for any file a user may name, beside
                         // files of any name
  };

  Replacement() = default;
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement();

  // Creates the temporary file for `path`, which need not exist yet.
  bool Begin(const std::string& path, Naming naming);
  // True when the target is no regular file and is written into directly.
  bool WritesInPlace() const { return inPlace_; }
  File& Temporary() { return temporary_; }
  // The file that will be replaced: `path` with every link resolved.
  const std::string& Target() const { return target_; }
  bool Sync();
  bool Close() { return temporary_.Close(); }
  // Puts the closed temporary file in the target's place, then syncs the directory (a directory
  // that cannot be synced is no failure: the rename has happened).
  bool Rename();
  // The file that replaced the target, as it was before the lock on it was let go.
  const FileIdentity& Replaced() const { return replaced_; }
  // Closes and removes the temporary file; keeps the pending error as it was.
  void Discard();

 private:
  bool BeginInPlace();
  bool CreateTemporary(const std::string& name);
  void ReleaseTemporaryLock();

  std::string target_;
  File lock_;  // the old file, held open for its lock
  File temporary_;
  bool created_ = false;
  bool inPlace_ = false;
  FileIdentity replaced_;
  bool temporaryLocked_ = false;
  uint64_t temporaryDevice_ = 0;
  uint64_t temporaryInode_ = 0;
};

bool Erase(const std::string& path);
// Replaces `to` atomically when it exists.
bool Rename(const std::string& from, const std::string& to);
// True when the path names an existing file or directory. Sets no error.
bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// The size of a file as a directory listing reports it, or -1 when it cannot be had.
int64_t FileSize(const std::string& path);
// The process's current directory, ending in '/'; empty when it cannot be had (it was removed).
std::string CurrentDirectory();
// The path with every symbolic link resolved (those of its directory only, for a file that is not
// there yet); the path itself when that cannot be done.
std::string RealPath(const std::string& path);
// Gives `to` the permission bits of `from`, as far as it can; sets no error.
void CopyMode(const std::string& from, const std::string& to);
// Makes a directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);
// Syncs a directory, so that a rename inside it survives a crash.
bool SyncDirectory(const std::string& directory);
// Makes a new directory of this user's alone (mode 0700) in $TMPDIR, else /tmp, named from
// `prefix`; its path, ending in '/', goes into `path`.
bool MakePrivateDirectory(const std::string& prefix, std::string& path);
// Removes an empty directory.
bool RemoveDirectory(const std::string& path);

struct DirEntry {
  std::string name;
  bool isDirectory = false;
};
// The entries of a directory (without "." and ".."), sorted by name.
bool ListDirectory(const std::string& directory, std::vector<DirEntry>& entries);

}  // namespace litdex::io
