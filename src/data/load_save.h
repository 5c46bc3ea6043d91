#pragma once
// Filling the record index from the current datafile, and writing the datafile back in index order.

#include "data/datafile.h"
#include "data/progress.h"
#include "data/record_index.h"

namespace litdex {

// Loads every record of the current datafile into `index` (which the caller emptied), moving
// gauge 1 as the records are read. Stops with message 72 (site 63) at a read error, keeping
// what was read. A file of more records than the index holds loads the first ones and keeps
// the rest as the index's tail, with a warning. Returns true when every record was read.
bool LoadDatafile(CurrentDatafile& datafile, RecordIndex& index, Progress& progress);

// Rewrites the current datafile with the indexed records in index order (then the tail),
// through a temporary file that replaces the datafile only when it is complete and on disk.
// Returns true when the datafile was replaced; then entry i is at position i. On any failure
// the old datafile and the index are unchanged.
bool SaveDatafile(CurrentDatafile& datafile, RecordIndex& index, Progress& progress);

}  // namespace litdex
