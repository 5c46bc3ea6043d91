#pragma once
// The current datafile and the record-by-position access every part of the program uses.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/io.h"
#include "data/record.h"
#include "data/record_index.h"
#include "data/settings.h"

namespace litdex {

inline constexpr const char* kDatafileExtension = ".lxf";

// The current datafile: named by the directory and base name in the settings (or by a whole path
// a user gave), plus the flag that one is loaded. The file is open only between OpenDatafile and
// CloseDatafile.
struct CurrentDatafile {
  explicit CurrentDatafile(Settings& s) : settings(s) {}

  Settings& settings;
  bool openFlag = false;
  io::File file;
  // The file the record list was made from (by its name), as it was then or after this program's
  // own writes since: when the file on disk is no longer that, another program changed it, and
  // positions in the list may name other records. Not Exists() while no list is kept; a search
  // may name another file current for a while and then this one again.
  io::FileIdentity listIdentity;
  std::string listName;
  bool writing = false;  // opened for writing
  // Called when OpenDatafile finds the file changed behind the list, after the warning: the
  // program lists the records anew there. None in the tools, which then just fail.
  std::function<void()> listAnew;
  // How often listAnew has run: whatever keeps places of the list notes it, and after a failed
  // open that changed it lets them go.
  int listsAnew = 0;

  std::string Directory() const { return settings.datafileDirectory.Get(); }
  std::string BaseName() const { return settings.datafileName.Get(); }
  // Directory + base name + ".lxf", as found on disk (see ResolveName); or the path it was named
  // by.
  std::string FullName() const;
  // Names a datafile in the settings (does not load it).
  void Name(const std::string& directory, const std::string& baseName);
  // Names the datafile by its whole path, exactly as given, whatever its name (a file named on
  // the command line: BOOKS.LXF, books.lxf.bak); the settings are left as they are.
  void NamePath(const std::string& path);
  // Whether the record list was made from the file of this name.
  bool Lists(const std::string& fullName) const {
    return listIdentity.Exists() && listName == fullName;
  }
  // No current datafile: the flag, the base name and the directory cleared.
  void Forget();

 private:
  std::string path_;  // the path it was named by; empty when the settings name it
};

// How a datafile is opened: the program itself always asks for writing too; a tool that only
// reads (litdex-cli list, dump, format) asks for reading only, so that it works on a read-only
// file.
enum class DatafileAccess { kReadWrite, kReadOnly };

// Opens the current datafile (for reading and writing unless told otherwise, and then locked
// for writing until it is closed). On failure reports message 42 (site 1), leaves no current
// datafile and returns false. A file that another program changed since the record list was
// made is not acted on: warning 170 names it, listAnew runs, and the result is false with the
// datafile still current.
bool OpenDatafile(CurrentDatafile& datafile, DatafileAccess access = DatafileAccess::kReadWrite);
// Closes it; on failure reports message 41 (site 2) and returns false. After a write (an open
// for writing) the list stands for the file as this program left it.
bool CloseDatafile(CurrentDatafile& datafile);

// Record access on any file of records; the caller checks the result with its own message. A
// failed write leaves the file with whole records only.
bool ReadRecord(io::File& file, int position, LitRecord& record);
bool WriteRecord(io::File& file, int position, const LitRecord& record);

// An indexed record: its position in the file and its place in the index.
struct FilePlace {
  int position;
  int place;
};

// Hands out the records at ascending positions of an open file one after the other, reading each
// run of consecutive positions in one read: for the walks over every record, which a read per
// record slows down. Fault injection still counts a read per record.
class RecordStream {
 public:
  static constexpr int kRecordsPerRead = 64;  // 153 KB: a run stays in the cache while used

  // Records `first` to `first + count - 1`.
  RecordStream(io::File& file, int first, int count);
  // The records at `positions`, in ascending order.
  RecordStream(io::File& file, std::vector<int> positions);
  // The records of a stretch of IndexInFileOrder.
  RecordStream(io::File& file, std::span<const FilePlace> records);

  bool AtEnd() const { return next_ >= positions_.size(); }
  // The next record (valid until the next call), clearing the pending error as a read does; or
  // nullptr with the read's error pending. After a record that could not be read, the stream
  // goes on with the one after it.
  const LitRecord* Next();

 private:
  void ReadRun(size_t from);

  io::File& file_;
  std::vector<int> positions_;
  std::unique_ptr<LitRecord[]> run_;
  size_t next_ = 0;      // in positions_
  size_t runStart_ = 0;  // positions_[runStart_] is run_[0]
  size_t runCount_ = 0;
  size_t failedAt_ = static_cast<size_t>(-1);  // the record whose read failed after the run
  int failedError_ = 0;
};

// The indexed records in file order, the order in which a RecordStream reads them fastest.
std::vector<FilePlace> IndexInFileOrder(const RecordIndex& index);

// Reads the records of a stretch of IndexInFileOrder through a RecordStream and gives each to
// take(place, record), `record` being nullptr with the read's error pending when it could not
// be read; asks keepOn() between runs of reads and stops when it says no, returning false.
bool ReadInFileOrder(io::File& file, std::span<const FilePlace> records,
                     const std::function<void(int place, const LitRecord* record)>& take,
                     const std::function<bool()>& keepOn);

// Writes the record after the last whole record and gives its position.
bool AppendRecord(io::File& file, const LitRecord& record, int& position);
// Opens an existing file to append records to. False after the report when it cannot be opened
// (message `openProblem` at site `openSite`), or, with warning 127, when its size is not a whole
// number of records: records written after its last whole record would overwrite its end, or
// all of a short file that is no datafile.
bool OpenForAppending(io::File& file, const std::string& path, int openProblem, int openSite);
// The number of whole records in an open file, or -1 with the pending error set.
int RecordCount(io::File& file);

// Creates (or empties) directory + base name + ".lxf", names it current and leaves it open for
// CloseDatafile. On failure reports message 55 (site 33) and leaves no current datafile; a name
// the settings cannot hold is refused with its own message, before anything is created.
bool CreateDatafile(CurrentDatafile& datafile, const std::string& directory,
                    const std::string& baseName);

// True when the file can be opened for reading and writing; reports nothing.
bool DatafileExists(const std::string& fullName);

}  // namespace litdex
