#pragma once
// A PubMed, RIS or BibTeX file appended to the open datafile through the importers' target, as
// the program's Import and litdex-cli import run it.

#include <functional>
#include <string>
#include <string_view>

#include "import/import_target.h"
#include "import/interchange.h"

namespace litdex {

// Message and site codes of reading a citation file.
inline constexpr int kCitationReadMessage = 150;
inline constexpr int kCitationOpenSite = 150;
inline constexpr int kCitationReadSite = 151;

// The whole file; false after message 150 (site 150 for the open, 151 for the read).
bool ReadCitationFile(const std::string& path, std::string& bytes);

// Hands the records of `bytes` to the sink in order until it refuses one (a full index, a failed
// write); `line` gets the line each entry begins on and the source's number of lines.
ImportReport ImportCitations(InterchangeFormat format, std::string_view bytes, RecordSink& sink,
                             const std::function<void(int line, int lines)>& line);

// The report as the program shows it after an import: the summary, then the first `most` notes
// with their lines, and how many more there are. Lines end in '\n'.
std::string ImportReportText(const ImportReport& report, size_t most);

}  // namespace litdex
