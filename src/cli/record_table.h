#pragma once
// The record lists of list and search: the lines a reader scans (position, number, authors), or
// a table of more fields for a script (tab-separated or JSON).

#include <optional>
#include <ostream>
#include <string>

#include "cli/console.h"
#include "data/record.h"
#include "data/record_index.h"

namespace litdex::cli {

enum class TableForm { kLines, kTsv, kJson };

// The form an --output value names (lines, tsv or json), lines when none is given; nullopt after
// a usage error.
std::optional<TableForm> TableFormOption(const std::optional<std::string>& given);

// Writes the rows of one list. Tables hold position, number, year, authors, title, journal, type
// and status, their texts in UTF-8 whatever the encoding; the lines follow the encoding.
class RecordTable {
 public:
  // With `files`, each row names the datafile it comes from first (a search of several).
  RecordTable(std::ostream& out, TableForm form, TextEncoding encoding, bool files);

  // Whether a row needs the whole record, not only its index entry.
  bool NeedsRecords() const { return form_ != TableForm::kLines; }
  // `record` may be null for lines. The first row comes after the header line of tsv or the
  // opening of the JSON array.
  void Row(const std::string& file, const IndexEntry& entry, const LitRecord* record);
  // Ends a table that is whole (a list without rows is a header alone, or []); a table left
  // unended after a failure is cut short where it stopped.
  void End();

 private:
  void Begin();

  std::ostream& out_;
  TableForm form_;
  TextEncoding encoding_;
  bool files_;
  bool begun_ = false;
  bool rows_ = false;  // a JSON row was written
};

}  // namespace litdex::cli
