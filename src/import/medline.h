#pragma once
// The MEDLINE reader: a tagged text download ("AU:", "TI:", "SO:", "AB:" and continuation lines)
// turned into one record per citation.

#include <string>
#include <string_view>

#include "import/line_reader.h"
#include "import/record_sink.h"

namespace litdex {

inline constexpr size_t kMedlineLineLimit = 1498;
// Bytes per citation a download has on average: the file size over this is the gauge's total.
inline constexpr double kMedlineBytesPerCitation = 1046.0;

// Field codes of the tag table.
enum MedlineField {
  kMedlineNone = 0,
  kMedlineAuthors = 1,
  kMedlineTitle = 2,
  kMedlineSource = 3,
  kMedlineAbstract = 4,
  kMedlineIgnored = 5
};

// The field code of the last group of the tag table whose tag the line holds anywhere; 0 when it
// holds none.
int MedlineFieldCode(std::string_view line);
// A line with seven blanks in a row or "MDL/CD-" is neither a tag nor text.
bool IsSkippedMedlineLine(std::string_view line);
// One leading blank, then one leading ':' dropped; then, when the text holds two blanks in a
// row, a '-', a CR or an LF: CR and LF become blanks, runs of blanks one blank, '-' a blank.
std::string CleanMedlineText(std::string_view text);
// The four characters after the first ", " (else the first '.') of the source; empty without.
std::string MedlineYear(std::string_view source);

// Reads the download and gives each citation that has a journal or an abstract to the sink,
// when the next citation's authors or title (or the end) follow.
void ReadMedline(BlockSource source, RecordSink& sink);

// The estimated number of citations of a download of `size` bytes (0 for a size below 0).
long MedlineEstimate(long long size);

}  // namespace litdex
