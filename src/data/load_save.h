#pragma once
// Filling the record index from the current datafile, and writing the datafile back in index order.

#include <string>

#include "data/datafile.h"
#include "data/progress.h"
#include "data/record_index.h"

namespace litdex {

// Loads every record of the current datafile into `index` (which the caller emptied), moving
// gauge 1 as the records are read. Stops with message 72 (site 63) at a read error, keeping
// what was read, and the unread records as the index's tail. A file of more records than the
// index holds loads the first ones and keeps the rest as the index's tail, with a warning.
// Returns true when every record was read.
bool LoadDatafile(CurrentDatafile& datafile, RecordIndex& index, Progress& progress,
                  DatafileAccess access = DatafileAccess::kReadWrite);

// What a shared load hands every record it reads to, on the thread that read it.
class RecordVisitor {
 public:
  virtual ~RecordVisitor() = default;
  // Before any record: the positions to be read (0 to records - 1) and the number of shares.
  virtual void Start(int records, int shares) = 0;
  // The record at `position`, read in share `share`; a share's records come in file order.
  virtual void Visit(int share, int position, const LitRecord& record) = 0;
};

// Loads as LoadDatafile does, without a gauge, for a tool that does more with every record: a
// large file is read in parts on a few threads, and every record read is also given to
// `visitor`. A read error ends the load with message 72 (site 63) for the first record that
// failed, keeping the records before it, and the rest as the index's tail.
bool LoadDatafileShared(CurrentDatafile& datafile, RecordIndex& index, RecordVisitor& visitor,
                        DatafileAccess access = DatafileAccess::kReadWrite);

// A datafile written anew through io::Replacement (books.tmp beside books.lxf), with the
// datafile's messages for each failed step.
class DatafileReplacement {
 public:
  // Creates the temporary file for `datafileName` (which need not exist yet); on failure
  // reports message 55 (site 12) and returns false.
  bool Begin(const std::string& datafileName);
  io::File& Temporary() { return replacement_.Temporary(); }
  const std::string& Target() const { return replacement_.Target(); }
  // Syncs and closes the temporary file and renames it over the datafile (messages 47 site 13,
  // 41 site 15 and the save goes on, 47 site 14). False, with the temporary file removed and
  // the old datafile in place, when it could not replace it.
  bool Commit();
  // Closes and removes the temporary file (no message).
  void Discard();
  // The datafile as Commit left it.
  const io::FileIdentity& Replaced() const { return replacement_.Replaced(); }

 private:
  io::Replacement replacement_;
};

// Rewrites the current datafile with the indexed records in index order (then the tail),
// through a temporary file that replaces the datafile only when it is complete and on disk.
// Returns true when the datafile was replaced; then entry i is at position i. On any failure
// the old datafile and the index are unchanged.
bool SaveDatafile(CurrentDatafile& datafile, RecordIndex& index, Progress& progress);

}  // namespace litdex
