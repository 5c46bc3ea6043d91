/*
 * Opens, closes and creates the current datafile, and reads and writes its records, each found at
 * its position times kRecordSize. OpenDatafile compares the file with the identity noted for the
 * record list, and CloseDatafile renews that note after writing, so every successful open needs
 * its close. The functions on single records leave an error pending for the caller, while those
 * that open or close the current datafile report it through CheckIO. For long walks,
 * IndexInFileOrder sorts the index by position and RecordStream reads neighbouring records
 * together.
 */
#include "data/datafile.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "data/messages.h"
#include "data/paths.h"

namespace litdex {
namespace {

constexpr int kNoDatafileRefused = 127;
constexpr int kChangedBehindTheList = 170;

}  // namespace

std::string CurrentDatafile::FullName() const {
  if (!path_.empty()) return path_;
  return ResolveName(Directory() + BaseName() + kDatafileExtension);
}

void CurrentDatafile::Name(const std::string& directory, const std::string& baseName) {
  // FullName prefers the path, so a path left over from NamePath would hide the name set here.
  path_.clear();
  settings.datafileDirectory.Set(directory);
  settings.datafileName.Set(baseName);
}

void CurrentDatafile::NamePath(const std::string& path) { path_ = path; }

// Does not close `file` and leaves the list's name and identity as they are.
void CurrentDatafile::Forget() {
  path_.clear();
  openFlag = false;
  settings.datafileName.Set("");
  settings.datafileDirectory.Set("");
}

bool OpenDatafile(CurrentDatafile& datafile, DatafileAccess access) {
  const std::string name = datafile.FullName();
  datafile.file.Open(name, access == DatafileAccess::kReadOnly ? io::File::Mode::kReadOnly
                                                               : io::File::Mode::kReadWrite);
  if (CheckIO(42, 1)) {
    datafile.Forget();
    return false;
  }
  datafile.writing = access == DatafileAccess::kReadWrite;
  if (datafile.Lists(name) && !(datafile.file.Identity() == datafile.listIdentity)) {
    // Closed before the warning and listAnew, so that the routine can open the datafile itself. An
    // error from closing is dropped and does not turn up in a later check.
    datafile.file.Close();
    io::TakeError();
    ShowWarning(kChangedBehindTheList, name);
    if (datafile.listAnew) {
      // Counted before the call, so code run by listAnew already sees the new number.
      ++datafile.listsAnew;
      datafile.listAnew();
    }
    return false;
  }
  return true;
}

bool CloseDatafile(CurrentDatafile& datafile) {
  // Locked since it was opened for writing: what changed meanwhile is this program's own.
  if (datafile.writing && datafile.Lists(datafile.file.Path())) {
    // Taken while the file is still open. Without it the next OpenDatafile would take this
    // program's own writes for another program's change.
    datafile.listIdentity = datafile.file.Identity();
  }
  datafile.file.Close();
  return !CheckIO(41, 2);
}

bool ReadRecord(io::File& file, int position, LitRecord& record) {
  return file.Seek(static_cast<int64_t>(position) * kRecordSize) && file.Read(&record, kRecordSize);
}

bool WriteRecord(io::File& file, int position, const LitRecord& record) {
  if (file.Seek(static_cast<int64_t>(position) * kRecordSize) && file.Write(&record, kRecordSize)) {
    return true;
  }
  // A write past the end may have left part of the record (a full disk): the file is cut back to
  // its last whole record, so that it stays a datafile.
  const int error = io::TakeError();
  const int64_t size = file.Size();
  // With records of 100 bytes, a file of 250 would be cut to 200. A negative size means that Size
  // failed, and then nothing is cut.
  if (size > 0 && size % kRecordSize != 0) file.Truncate(size - size % kRecordSize);
  // The write's own error is put back, so the caller reports that one and not a later one from
  // Size or Truncate.
  io::SetError(error);
  return false;
}

// A negative count, such as the -1 of a failed RecordCount, gives an empty stream.
RecordStream::RecordStream(io::File& file, int first, int count)
    : RecordStream(file, std::vector<int>(static_cast<size_t>(std::max(count, 0)))) {
  std::iota(positions_.begin(), positions_.end(), first);
}

RecordStream::RecordStream(io::File& file, std::vector<int> positions)
    : file_(file),
      positions_(std::move(positions)),
      run_(std::make_unique<LitRecord[]>(kRecordsPerRead)) {}

RecordStream::RecordStream(io::File& file, std::span<const FilePlace> records)
    : RecordStream(file, std::vector<int>(records.size())) {
  for (size_t i = 0; i < records.size(); ++i) positions_[i] = records[i].position;
}

// Measures the run first: for positions 5, 6, 7, 9 it reads three records at once and leaves 9 to
// the next run.
void RecordStream::ReadRun(size_t from) {
  size_t length = 1;
  while (length < static_cast<size_t>(kRecordsPerRead) && from + length < positions_.size() &&
         positions_[from + length] == positions_[from] + static_cast<int>(length)) {
    ++length;
  }
  runStart_ = from;
  file_.ReadItemsAt(int64_t{positions_[from]} * int64_t{kRecordSize}, run_.get(), kRecordSize,
                    length, runCount_);
  if (runCount_ < length) {
    // The records read before the failure are still handed out; the error is kept until Next
    // reaches the one that failed.
    failedAt_ = from + runCount_;
    failedError_ = io::TakeError();
  }
}

// Call it only while AtEnd() is false, as it does not check the end itself. If a run from 0 fails
// at 4, calls give 0 to 3 from memory, then nullptr without another read, and the next call starts
// a new run at 5.
const LitRecord* RecordStream::Next() {
  const size_t i = next_++;
  if (i >= runStart_ + runCount_) {
    if (i != failedAt_) ReadRun(i);
    if (i == failedAt_) {
      failedAt_ = static_cast<size_t>(-1);
      runCount_ = 0;
      io::SetError(failedError_);
      return nullptr;
    }
  }
  io::SetError(0);
  return &run_[i - runStart_];
}

std::vector<FilePlace> IndexInFileOrder(const RecordIndex& index) {
  // A counting sort by position: the positions lie below the file's record count.
  int end = 0;
  for (int i = 0; i < index.Count(); ++i) end = std::max(end, index.At(i).position + 1);
  std::vector<int> first(static_cast<size_t>(end) + 1, 0);
  // Counts are stored one entry higher, so that after the summing first[p] is the number of
  // records before position p. Positions 2, 0, 1 give sums 0, 1, 2, 3, and the record at position
  // 2 goes to slot 2.
  for (int i = 0; i < index.Count(); ++i) ++first[static_cast<size_t>(index.At(i).position) + 1];
  std::partial_sum(first.begin(), first.end(), first.begin());
  std::vector<FilePlace> records(static_cast<size_t>(index.Count()));
  for (int i = 0; i < index.Count(); ++i) {
    const int position = index.At(i).position;
    // The increment moves on to the next slot, so entries with equal positions keep their index
    // order.
    records[static_cast<size_t>(first[static_cast<size_t>(position)]++)] = {position, i};
  }
  return records;
}

bool ReadInFileOrder(io::File& file, std::span<const FilePlace> records,
                     const std::function<void(int place, const LitRecord* record)>& take,
                     const std::function<bool()>& keepOn) {
  RecordStream stream(file, records);
  for (size_t k = 0; k < records.size(); ++k) {
    // Not asked before the first record, so a stretch of up to 64 records cannot be stopped.
    if (k > 0 && k % RecordStream::kRecordsPerRead == 0 && !keepOn()) return false;
    // The stream was built from the same stretch, so its k-th record belongs to records[k]; this
    // holds only with exactly one Next per step.
    take(records[k].place, stream.Next());
  }
  return true;
}

int RecordCount(io::File& file) {
  const int64_t size = file.Size();
  // The division drops an incomplete record at the end.
  return size < 0 ? -1 : static_cast<int>(size / static_cast<int64_t>(kRecordSize));
}

bool AppendRecord(io::File& file, const LitRecord& record, int& position) {
  const int count = RecordCount(file);
  if (count < 0) return false;
  // Set before writing, so the caller gets the position even when the write fails.
  position = count;
  return WriteRecord(file, position, record);
}

bool OpenForAppending(io::File& file, const std::string& path, int openProblem, int openSite) {
  file.Open(path, io::File::Mode::kReadWrite);
  if (CheckIO(openProblem, openSite)) return false;
  const int64_t size = file.Size();
  if (CheckIO(openProblem, openSite) || size % static_cast<int64_t>(kRecordSize) != 0) {
    // A negative size was already reported by CheckIO; the warning is for a readable size that
    // does not fit.
    if (size >= 0) ShowWarning(kNoDatafileRefused);
    file.Close();
    io::TakeError();
    return false;
  }
  return true;
}

bool CreateDatafile(CurrentDatafile& datafile, const std::string& directory,
                    const std::string& baseName) {
  if (!CheckSettingsName(directory, baseName)) {
    datafile.Forget();
    return false;
  }
  // Named before opening because FullName builds the path from these settings; Forget takes the
  // name back if creating fails.
  datafile.Name(directory, baseName);
  datafile.listIdentity = {};  // a new file: the list of an old one of that name is gone
  datafile.file.Open(datafile.FullName(), io::File::Mode::kCreate);
  if (CheckIO(55, 33)) {
    datafile.Forget();
    return false;
  }
  return true;
}

bool DatafileExists(const std::string& fullName) {
  io::File file;
  const bool exists = file.Open(fullName, io::File::Mode::kProbe) && file.Close();
  // Drops the error of a failed probe, which the next CheckIO would otherwise report.
  io::TakeError();
  return exists;
}

}  // namespace litdex
