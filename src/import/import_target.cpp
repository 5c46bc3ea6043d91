#include "import/import_target.h"

#include "data/messages.h"

namespace litdex {

bool ImportTarget::HasRoom() {
  if (index_.Count() + static_cast<int>(pending_.size()) < RecordIndex::kMaxEntries) return true;
  if (!warned_) ShowIndexFull(count_);
  warned_ = true;
  return false;
}

bool ImportTarget::Append(const LitRecord& record, int site, bool keepNumber) {
  int position = 0;
  AppendRecord(datafile_.file, record, position);
  // The pending entry and the count follow only a successful write, so neither covers a record
  // that failed here.
  if (CheckIO(74, site)) return false;
  // Entries wait here and go into the index at once: one sorted insert per record would move
  // the whole index each time.
  pending_.emplace_back(record, position, keepNumber ? RecordNumber(record) : 0);
  ++count_;
  return true;
}

bool ImportTarget::AppendAlone(const LitRecord& record, int site, bool keepNumber) {
  const int listsAnew = datafile_.listsAnew;
  if (!OpenDatafile(datafile_)) {
    // Listed anew from the file, the records appended so far are in the index already.
    if (datafile_.listsAnew != listsAnew) pending_.clear();
    return false;
  }
  if (!Append(record, site, keepNumber)) {
    CloseDatafile(datafile_);
    return false;
  }
  return CloseDatafile(datafile_);
}

void ImportTarget::Flush() {
  if (pending_.empty()) return;
  index_.InsertAll(std::move(pending_));
  // A moved-from vector is in an unspecified state; clearing it makes a second Flush, such as the
  // destructor's, find nothing.
  pending_.clear();
}

bool TargetSink::Take(const LitRecord& record) {
  if (!target_.HasRoom()) {
    // A full index stops the reader whatever the options say, unlike a failed write below.
    failed_ = true;
    return false;
  }
  const bool appended = options_.heldOpen
                            ? target_.Append(record, kWriteSite, options_.keepNumber)
                            : target_.AppendAlone(record, kWriteSite, options_.keepNumber);
  if (!appended) {
    failed_ = true;
    // An open datafile that is gone ends every import.
    return options_.heldOpen && options_.goOnAfterWriteFailure;
  }
  if (options_.appended) options_.appended(target_.Count());
  return true;
}

void TargetSink::Between() {
  if (options_.between && target_.Datafile().settings.timeSlicing) options_.between();
}

void ShowIndexFull(int count) {
  Beep(0);
  MessageBox(MessageText(kIndexFullMessage) + std::to_string(count), MessageText(23),
             kMbOk | kMbIconExclamation | kMbTaskModal);
}

}  // namespace litdex
