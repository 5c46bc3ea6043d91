#pragma once
// Making the keyword list anew from the keywords the records of a datafile use.

#include <cstdint>
#include <string>

#include "data/datafile.h"
#include "data/progress.h"
#include "data/record_index.h"
#include "keywords/keyword_list.h"

namespace litdex {

// The status lines a walk over records shows as it goes: Progress::SetStatusText line n sets
// control 100 + n, so these are the controls 205 (keyword uses) and 206 (list entries).
inline constexpr int kTotalKeywordsLine = 105;
inline constexpr int kNewKeywordsLine = 106;

struct MakeListOutcome {
  enum class Status {
    kDone,        // every record was read
    kCancelled,   // progress.Cancelled() stopped the walk
    kNotOpened,   // the datafile could not be opened (reported)
    kReadFailed,  // a record could not be read (reported); the list holds what was read
  };
  Status status;
  int64_t total;  // keyword uses counted
};

// Empties the list, then inserts the keyword of every filled slot of every indexed record, in
// index order, lower-cased, counting each use. Gauge 1 and the two status lines follow the walk.
// Keywords met once the list is full are left out, with a warning unless the walk is cancelled.
// A record that cannot be read closes the datafile; after a complete walk or a cancel it stays
// open for the caller to close (the dialog asks for the file name first).
MakeListOutcome MakeKeywordList(CurrentDatafile& datafile, const RecordIndex& index,
                                KeywordList& list, Progress& progress,
                                DatafileAccess access = DatafileAccess::kReadWrite);

// round(unique * 100 / total), without overflow for any count; 0 when there are no uses.
int EfficiencyRate(int64_t total, size_t unique);

// The result as the program reports it: the totals and the rate, or "No keywords found.".
std::string MakeListReport(int64_t total, size_t unique);

}  // namespace litdex
