/*
 * Copies records from another datafile to the end of the current one, either all of them or those
 * named by a file of positions. Both merges go through CopyRecord, which stops at the first
 * failure and leaves earlier copies in place. WriteSelections produces the position file that
 * MergeSelected reads back, so the two must agree on its byte layout. SelectionsFile gives that
 * file a private directory and must outlive the merge that reads it.
 */
#include "import/merge.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "data/busy.h"
#include "data/messages.h"
#include "data/paths.h"

namespace litdex {
namespace {

constexpr int kAllWriteSite = 66;
constexpr int kSelectedWriteSite = 67;

// Copies one record of the open source to the target; false when it stopped the merge.
bool CopyRecord(io::File& source, int position, int readSite, int writeSite, LitRecord& record,
                ImportTarget& target, MergeObserver& observer) {
  // The order matters: a failed read must not reach the target, and the observer hears only of
  // records that were really appended.
  ReadRecord(source, position, record);
  if (CheckIO(71, readSite)) return false;
  if (!target.HasRoom()) return false;
  if (!target.AppendAlone(record, writeSite, true)) return false;
  observer.Copied(target.Count());
  return true;
}

}  // namespace

bool MergeAll(const std::string& sourcePath, ImportTarget& target, MergeObserver& observer) {
  io::File source;
  source.Open(sourcePath, io::File::Mode::kReadOnly);
  // The one check below covers both the open and the count; -1 stands in when there is no open
  // file to count.
  const int count = source.IsOpen() ? RecordCount(source) : -1;
  if (CheckIO(65, 29)) return false;
  BusyCursor busy;
  auto record = std::make_unique<LitRecord>();
  for (int k = 0; k < count; ++k) {
    if (target.Datafile().settings.timeSlicing) observer.Between();
    if (!CopyRecord(source, k, 59, kAllWriteSite, *record, target, observer)) return false;
  }
  source.Close();
  return !CheckIO(66, 30);
}

bool MergeSelected(const std::string& sourcePath, const std::string& selectionsPath,
                   ImportTarget& target, MergeObserver& observer) {
  io::File source;
  source.Open(sourcePath, io::File::Mode::kReadOnly);
  if (CheckIO(65, 31)) return false;
  io::File selections;
  selections.Open(selectionsPath, io::File::Mode::kReadOnly);
  const int64_t size = selections.IsOpen() ? selections.Size() : -1;
  if (CheckIO(73, 36)) return false;
  BusyCursor busy;
  auto record = std::make_unique<LitRecord>();
  // Two bytes make one position, so an odd last byte is ignored and an empty file copies nothing.
  for (int64_t i = 0; i < size / 2; ++i) {
    unsigned char bytes[2];
    selections.Read(bytes, sizeof bytes);
    if (CheckIO(73, 60)) return false;
    if (target.Datafile().settings.timeSlicing) observer.Between();
    // Low byte first: the bytes 44 and 1 give 44 + 256 = 300.
    const int position = bytes[0] | bytes[1] << 8;
    if (!CopyRecord(source, position, 61, kSelectedWriteSite, *record, target, observer)) {
      return false;
    }
  }
  selections.Close();
  io::TakeError();  // only read: its close cannot lose anything
  source.Close();
  return !CheckIO(66, 32);
}

bool WriteSelections(const std::string& path, const std::vector<uint16_t>& positions) {
  io::File file;
  file.Open(path, io::File::Mode::kCreate);
  if (CheckIO(75, 69)) return false;
  std::string bytes;
  bytes.reserve(positions.size() * 2);
  for (const uint16_t p : positions) {
    bytes.push_back(static_cast<char>(p & 0xff));
    bytes.push_back(static_cast<char>(p >> 8));
  }
  // With no positions the file is still created, but stays empty.
  if (!bytes.empty()) file.Write(bytes.data(), bytes.size());
  if (CheckIO(76, 70)) return false;
  // A file not closed whole would hand the merge fewer positions than were chosen.
  file.Close();
  return !CheckIO(76, 70);
}

SelectionsFile::SelectionsFile() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = WithSeparator(tmp && *tmp ? tmp : "/tmp") + "litdex-XXXXXX";
  if (::mkdtemp(pattern.data())) {
    directory_ = pattern;
    path_ = directory_ + "/numbers.tmp";
  } else {
    path_ = pattern + "/numbers.tmp";
  }
}

SelectionsFile::~SelectionsFile() {
  // An empty directory_ means mkdtemp failed, so there is nothing of ours to remove.
  if (directory_.empty()) return;
  // The pending error is put back after the erase, so that cleaning up, perhaps of a file never
  // written, does not change what a later check sees.
  const int pending = io::PendingError();
  io::Erase(path_);
  io::SetError(pending);
  ::rmdir(directory_.c_str());
}

}  // namespace litdex
