#pragma once
// Where the records a search run found go: a datafile of the user's, an ASCII file, the
// clipboard text and the printer. Each output reads the found records from the current
// datafile one after another through the CurrentRecord buffer, and reports its own failures.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session_log.h"
#include "data/datafile.h"
#include "data/record_index.h"
#include "search/query.h"

namespace litdex {

inline constexpr size_t kSearchKeyLineLimit = 320;
inline constexpr const char* kNoAsciiName = "noname.txt";
inline constexpr const char* kSearchPrintTitle = "Search result, Litdex 3.64";

// Message texts for the files of the outputs that the older program did not check: one of our
// own, the text editor's and the record manager's.
inline constexpr int kAsciiCreateProblem = 130;
inline constexpr int kAsciiWriteProblem = 111;
inline constexpr int kExportOpenProblem = 123;
inline constexpr int kOwnDatafileRefused = 124;

// Site codes of our own.
inline constexpr int kAsciiCreateSite = 145;  // the temporary file of the ASCII output (130)
inline constexpr int kAsciiWriteSite = 146;   // writing it (111)
inline constexpr int kAsciiCloseSite = 147;   // putting it on disk and closing it (50)
inline constexpr int kAsciiRenameSite = 148;  // putting it in the place of the named file (50)
inline constexpr int kExportOpenSite = 149;   // opening an existing datafile for appending (123)
inline constexpr int kExportReadSite = 150;   // reading a found record for it (72)
inline constexpr int kExportCloseSite = 151;  // closing it (78)

// The records found, as the outputs read them from the current datafile: in active mode the
// records of the index entries the hits name, in hit order; otherwise every record of the file
// (the result datafile) in file order. Both are looked at when an output starts, so that an
// earlier output that changed them (the record manager deletes) is seen.
struct FoundRecords {
  const std::vector<int>* hits = nullptr;  // active mode
  const RecordIndex* index = nullptr;
};

// "Search keys: " and each key with its field and the operator after it, at most 320
// characters.
std::string SearchKeyLine(const SearchQuery& query);

// Appends the found records to the datafile `target`, which is created when it does not exist.
// False after a reported failure; a datafile that existed keeps its records in any case. The
// current datafile itself is refused (message 124): its records would be read while they grow.
// A name ending in .ris, .bib or .json gets the records in that format (ExportFile): appended to
// an existing RIS or BibTeX file, a CSL JSON file written anew once the user agreed to replace
// one that exists.
bool AppendToDatafile(CurrentDatafile& datafile, const FoundRecords& found, LitRecord& record,
                      const std::string& target);

// Writes the texts of the found records, and nothing else, into the file `path`. The text goes
// into a temporary file beside it that takes its place only when it is whole, so a failure
// leaves no half-written file and an older file of that name as it was. On success tells the
// user where the text is (message 18). The current datafile itself is refused (message 124).
bool WriteAsciiFile(CurrentDatafile& datafile, const FoundRecords& found, LitRecord& record,
                    std::string_view outputTemplate, const std::string& path);

// The texts of the found records, cut at the clipboard's 65,529 characters; nullopt after a
// reported failure.
std::optional<std::string> ClipboardText(CurrentDatafile& datafile, const FoundRecords& found,
                                         LitRecord& record, std::string_view outputTemplate);

// Prints the found records under a heading: the date and time, the searched files (one line
// each, as given) and the key line. A printer that cannot start a job prints nothing (the line
// printer has told the user). False after a reported read failure; the job then ends with what
// was printed so far.
bool PrintSearchResult(CurrentDatafile& datafile, const FoundRecords& found, LitRecord& record,
                       std::string_view outputTemplate, const LocalTime& now,
                       const std::vector<std::string>& searched, const SearchQuery& query);

}  // namespace litdex
