#pragma once
// Replacing a text by another in chosen fields of every record of a datafile.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/io.h"
#include "data/progress.h"
#include "data/record.h"
#include "data/record_index.h"

namespace litdex {

// The longest find and replacement texts.
inline constexpr size_t kReplaceTextLimit = 149;
// The work buffer a text is changed in.
inline constexpr size_t kReplaceWorkLimit = 1500;

struct ReplaceFields {
  bool author = false;
  bool year = false;
  bool title = false;
  bool journal = false;
  bool keywords = false;
  bool number = false;
  bool abstract = false;

  bool Any() const { return author || year || title || journal || keywords || number || abstract; }
};

struct ReplaceRequest {
  std::string find;
  std::string replacement;
  ReplaceFields fields;
  bool ignoreCase = false;  // A to Z and a to z match each other
};

// Replaces the find text in one text, first occurrence first, and gives the number of
// replacements. Each search starts again from the beginning, so an occurrence that a
// replacement creates with the text before it is replaced too ('aabb' with 'ab' -> 'a' gives
// 'aa'). A replacement that holds the find text would create one at the same place for ever:
// then the search goes on behind the inserted text. The text is kept within the work buffer.
int ReplaceInText(std::string& text, const ReplaceRequest& request);

// Replaces in the chosen fields of a record in the order authors, year, title, journal,
// number, abstract, then the ten keywords one by one; a changed text is stored cut to its
// field's capacity. Gives the number of replacements.
int ReplaceInRecord(LitRecord& record, const ReplaceRequest& request);

enum class ReplaceEnd { kComplete, kCancelled, kFailed };

// A record whose authors or number a run changed, for bringing the record index up to date.
struct ChangedKey {
  int position;
  IndexEntry entry;
};

struct ReplaceRun {
  ReplaceRequest request;
  bool timeSlicing = false;
  bool write = true;  // false counts the replacements without writing anything
  int64_t replacements = 0;
  // Told the running count after every record.
  std::function<void(int64_t replacements)> counted;
  std::vector<ChangedKey> changedKeys;
};

// Goes through every record of the open datafile `file` in file order, through `record`:
// reads it (failure: message 72, site 76), replaces, writes it back changed or not (failure:
// message 74, site 77). Polls progress.Cancelled() before each record; records written before
// a cancel or a failure keep their changes.
ReplaceEnd FindAndReplace(io::File& file, LitRecord& record, Progress& progress, ReplaceRun& run);

// Gives the index entries of changed records their new authors and number, and sorts the index
// again when authors changed (entries with equal authors keep their order).
void UpdateIndexKeys(RecordIndex& index, const std::vector<ChangedKey>& changed);

}  // namespace litdex
