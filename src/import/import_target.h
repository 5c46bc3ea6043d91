#pragma once
// Where imported and merged records go: appended to the current datafile, each with its entry
// in the record index, never more than the index holds.

#include <functional>
#include <vector>

#include "data/datafile.h"
#include "data/record_index.h"
#include "import/record_sink.h"

namespace litdex {

// Our own warning when the index is full; the number of records taken follows it.
inline constexpr int kIndexFullMessage = 140;

class ImportTarget {
 public:
  ImportTarget(CurrentDatafile& datafile, RecordIndex& index)
      : datafile_(datafile), index_(index) {}
  ~ImportTarget() { Flush(); }
  ImportTarget(const ImportTarget&) = delete;
  ImportTarget& operator=(const ImportTarget&) = delete;

  CurrentDatafile& Datafile() { return datafile_; }

  // True when the index can take one more record; otherwise tells the user (once) how many
  // records were taken and returns false: the import must stop there.
  bool HasRoom();
  // Appends the record to the open datafile and notes its index entry (number value from its
  // number text when `keepNumber`, else 0). On a write failure reports message 74 with the
  // site code and returns false.
  bool Append(const LitRecord& record, int site, bool keepNumber);
  // Opens the datafile, appends and closes it again (message 42 or 41 on those failures).
  bool AppendAlone(const LitRecord& record, int site, bool keepNumber);
  // Records appended so far.
  int Count() const { return count_; }
  // Puts the entries of the appended records into the index, as one insert each would have.
  void Flush();

 private:
  CurrentDatafile& datafile_;
  RecordIndex& index_;
  std::vector<IndexEntry> pending_;
  int count_ = 0;
  bool warned_ = false;
};

// What the MEDLINE and DSI readers write through.
class TargetSink : public RecordSink {
 public:
  static constexpr int kWriteSite = 79;

  struct Options {
    // The datafile is open for the whole import (MEDLINE), or opened around each record (DSI).
    bool heldOpen = false;
    // After a failed write: go on with the next citation (the program's MEDLINE import) or stop.
    bool goOnAfterWriteFailure = false;
    // The index entry takes the record's number (a reader that fills it, as RIS does), or 0.
    bool keepNumber = false;
    std::function<void()> between;            // when time-slicing is on
    std::function<void(int count)> appended;  // after each record appended
  };

  TargetSink(ImportTarget& target, Options options)
      : target_(target), options_(std::move(options)) {}

  bool Take(const LitRecord& record) override;
  void Between() override;
  // A record could not be written, or did not fit into the index.
  bool Failed() const { return failed_; }

 private:
  ImportTarget& target_;
  Options options_;
  bool failed_ = false;
};

// Shows the warning that the index is full after `count` records of an import.
void ShowIndexFull(int count);

}  // namespace litdex
