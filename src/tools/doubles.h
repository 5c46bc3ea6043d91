#pragma once
// Finding double records in the record index and removing the later one of each pair.

#include <functional>

#include "data/io.h"
#include "data/progress.h"
#include "data/record.h"
#include "data/record_index.h"

namespace litdex {

// Which fields beyond authors and journal must agree.
struct DoublesOptions {
  bool abstract = false;
  bool title = false;
  bool number = false;
};

// The answers for one pair, as the pair dialog returns them.
inline constexpr int kKeepBoth = 2;
inline constexpr int kDeleteFirst = 3;
inline constexpr int kDeleteSecond = 4;

// Message and site code of a record that cannot be read during the scan.
inline constexpr int kDoublesReadProblem = 72;
inline constexpr int kDoublesReadSite = 100;

enum class ScanEnd { kComplete, kCancelled, kReadFailed };

struct DoublesRun {
  DoublesOptions options;
  bool timeSlicing = false;
  // Asked for every pair found, with both records read; answers one of the three above. Left
  // empty, every pair answers kDeleteSecond (no confirmation).
  std::function<int(const LitRecord& first, const LitRecord& second)> ask;
  // Told the running count after every removal.
  std::function<void(int erased)> counted;
  // Told each removal: the file positions and records of the pair, the one that stays first.
  std::function<void(int kept, const LitRecord& keptRecord, int erased,
                     const LitRecord& erasedRecord)>
      erasedPair;
  int erased = 0;
};

// True when the two records are doubles for the options: journal always, title, abstract and
// number as asked, each compared exactly. (The authors are compared on the index entries.)
bool AgreeAsDoubles(const LitRecord& first, const LitRecord& second, const DoublesOptions& options);

// Scans the index of the open datafile `file` and removes the entries of double records (the
// records stay in the file until the datafile is saved). From each entry it looks ahead over
// the neighbours whose authors equal its own ignoring case (the index keeps them together) and
// reads from the file only those whose authors are exactly its own. Of a pair the later entry
// is removed and the earlier one compared further; kDeleteFirst removes the earlier one and
// the entry that moved into its place is scanned from there. The two buffers receive the pair.
// Polls progress.Cancelled() before each step; a record that cannot be read is reported with
// kDoublesReadProblem and kDoublesReadSite and ends the scan. Entries removed so far stay
// removed in every case.
ScanEnd EraseDoubles(io::File& file, RecordIndex& index, LitRecord& first, LitRecord& second,
                     Progress& progress, DoublesRun& run);

}  // namespace litdex
