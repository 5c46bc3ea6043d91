#pragma once
// Checking the keywords of every record of a datafile against the keyword list.

#include <cstddef>
#include <functional>
#include <string>

#include "data/datafile.h"
#include "data/progress.h"
#include "data/record_index.h"
#include "keywords/keyword_list.h"

namespace litdex {

// What the user made of one unlisted keyword: the codes of the keyword checker (1 added to the
// list, 2 discarded, 3 replaced by `replacement`, 4 the checker could not show the list).
struct KeywordDecision {
  int code;
  std::string replacement;
};
inline constexpr int kKeywordReplaced = 3;

// Asked with the keyword in lower case and the place the list would hold it.
using UnlistedKeywordRoutine =
    std::function<KeywordDecision(const std::string& keyword, size_t insertPosition)>;

enum class FileCheckStatus {
  kDone,         // every record was checked; the datafile is closed
  kCancelled,    // progress.Cancelled() stopped the walk before a record; the caller closes
  kNotOpened,    // the datafile could not be opened (reported)
  kReadFailed,   // a record could not be read (reported); the datafile is closed
  kWriteFailed,  // a changed record could not be written (reported); the datafile is closed
  kCloseFailed,  // every record was checked, but closing the datafile failed (reported)
};

// Walks the indexed records in index order and asks about every filled keyword slot that the
// list does not hold (letter case aside, accents not). A replacement is stored in its slot and
// the record written back at its position at once; the list is looked up anew for every slot,
// so a keyword added on the way passes from then on.
FileCheckStatus CheckDatafileKeywords(CurrentDatafile& datafile, const RecordIndex& index,
                                      const KeywordList& list, Progress& progress,
                                      const UnlistedKeywordRoutine& ask);

}  // namespace litdex
