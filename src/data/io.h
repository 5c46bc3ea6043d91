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

// The error number for an errno value (one table for the whole program).
int ErrorFromErrno(int errnoValue);

// The pending error of the last file operation of this thread: every operation sets it (0 on
// success).
int PendingError();
// Returns the pending error and clears it.
int TakeError();
void SetError(int error);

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

class File {
 public:
  enum class Mode {
    kReadWrite,  // an existing file, for reading and writing
    kCreate,     // a new or emptied file, for reading and writing
    kReadOnly,   // an existing file, for reading
    kAppend,     // an existing file or a new one, writes at the end
  };

  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();  // closes without a check: callers close explicitly where the result matters

  bool Open(const std::string& path, Mode mode);
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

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
  bool Close();

 private:
  bool Fails(Op op);

  int fd_ = -1;
  std::string path_;
};

// A text file read line by line; lines end in CR LF, LF or CR, and the last may have no end.
class TextReader {
 public:
  bool Open(const std::string& path);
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
// one rename once it is complete and on disk. Each step leaves its error pending on failure, for
// the caller's own message; the old file is then untouched.
class Replacement {
 public:
  enum class Naming {
    kExtensionReplaced,  // books.lxf is written as books.tmp
    kExtensionAdded,     // kw.kwl is written as kw.kwl.tmp
    kHiddenFresh,        // notes.txt as .notes.txt.tmp, or .notes.txt.1.tmp when that exists:
                         // for any file a user may name, beside files of any name
  };

  // Creates the temporary file for `path`, which need not exist yet.
  bool Begin(const std::string& path, Naming naming);
  File& Temporary() { return temporary_; }
  // The file that will be replaced: `path` with every link resolved.
  const std::string& Target() const { return target_; }
  bool Sync() { return temporary_.Sync(); }
  bool Close() { return temporary_.Close(); }
  // Puts the closed temporary file in the target's place, then syncs the directory (a directory
  // that cannot be synced is no failure: the rename has happened).
  bool Rename();
  // Closes and removes the temporary file; keeps the pending error as it was.
  void Discard();

 private:
  std::string target_;
  File temporary_;
  bool created_ = false;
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
// The path with every symbolic link resolved; the path itself when that cannot be done.
std::string RealPath(const std::string& path);
// Gives `to` the permission bits of `from`, as far as it can; sets no error.
void CopyMode(const std::string& from, const std::string& to);
// Makes a directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);
// Syncs a directory, so that a rename inside it survives a crash.
bool SyncDirectory(const std::string& directory);

struct DirEntry {
  std::string name;
  bool isDirectory = false;
};
// The entries of a directory (without "." and ".."), sorted by name.
bool ListDirectory(const std::string& directory, std::vector<DirEntry>& entries);

}  // namespace litdex::io
