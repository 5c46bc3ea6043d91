#pragma once
// The search options of litdex-cli (keys, fields, operators, filters and the matching options),
// shared by the subcommands that work on the records a search finds.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/io.h"
#include "data/record_index.h"
#include "search/matching.h"

namespace litdex::cli {

struct SearchWords {
  SearchQuery query;
  MatchOptions options{.ignoreCase = true};
  std::vector<std::string> arguments;         // the words that are no options
  std::map<std::string, std::string> values;  // the subcommand's own valued options given
  std::set<std::string> flags;                // and its own flags
  bool help = false;
};

// A subcommand's own options besides the search words ("--template", "-o").
struct OwnOptions {
  std::vector<std::string> valued;
  std::vector<std::string> flags;
};

// The long names of the search options ParseSearchWords reads, for completion.
const std::vector<std::string>& SearchOptionNames();

// Reads the words in order: a field belongs to the key before it, an operator joins the keys on
// either side of it. False after a message "litdex-cli SUBCOMMAND: ..." for a usage error.
// Without `keysRequired` no key means every record (the filters still hold).
bool ParseSearchWords(const std::vector<std::string>& words, const std::string& subcommand,
                      const OwnOptions& own, bool keysRequired, SearchWords& out);

// Whether a record is one the search words ask for.
class Selection {
 public:
  explicit Selection(const SearchWords& words)
      : matcher_(words.query, words.options), everyRecord_(words.query.keyCount == 0) {}
  bool Selects(const LitRecord& record) {
    return everyRecord_ ? matcher_.PassesFilters(record) : matcher_.Matches(record);
  }

 private:
  RecordMatcher matcher_;
  bool everyRecord_;
};

// A datafile opened for reading only.
class RecordReader {
 public:
  // False (after the message) when the file cannot be opened or measured.
  bool Open(const std::string& path);
  int Count() const { return count_; }
  io::File& File() { return file_; }
  // Closes the file; `good` and the close must both have gone well.
  bool Close(bool good);

 private:
  io::File file_;
  int count_ = 0;
};

// The records a search found, in file order.
struct Found {
  std::vector<IndexEntry> entries;
  std::vector<LitRecord> records;  // theirs, when the output needs whole records
  int error = 0;                   // the I/O error that ended the scan early, 0 when none did
};

// The records from..to − 1 of an open datafile that the search words select, in file order. A
// large range is shared out among a few threads, each reading its own part with its own
// matcher; false after the message when a read fails.
bool ScanFile(io::File& file, int from, int to, const SearchWords& words, bool wantRecords,
              Found& all);

// The records of one datafile that the search words select, in the order of its record list:
// each(entry, record), the record given only when `wantRecords` (else null). A file of more
// records than the list holds goes on with the records beyond it in file order, as a save writes
// them. False after the message when the file could not be read.
bool ForEachListed(const std::string& path, const SearchWords& words, bool wantRecords,
                   const std::function<void(const IndexEntry&, const LitRecord*)>& each);

}  // namespace litdex::cli
